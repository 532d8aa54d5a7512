// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fitting_label.h"

#include <QPainter>
#include <QStyle>

// This is the rectangle the text may fill: the contents minus the margin on every side, plus half
// an x-width on each side when the label is framed.
QRect FittingLabel::room() const
{
    // As much air as a framed label keeps beside its text, on both sides.
    const int air = frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    return contentsRect().adjusted(margin() + air, margin(), -margin() - air, -margin());
}

// Unwrapped text must fit on one line. Wrapped text is measured by the size its lines take when
// wrapped to the room's width.
bool FittingLabel::fits(const QFont& font, const QString& text, const QRect& room, bool wrap)
{
    const QFontMetrics metrics(font);
    if (!wrap)
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont FittingLabel::shownFont() const
{
    QFont shown = font();
    const QRect space = room();
    // The font shrinks in half-point steps, clamped so it stops exactly at smallestPointSize. Text
    // that already fits keeps its size. For example, 12 pt that first fits at 10.5 pt goes 11.5,
    // 11, 10.5.
    while (!fits(shown, text(), space, wordWrap()) && shown.pointSizeF() > smallestPointSize)
        shown.setPointSizeF(std::max(smallestPointSize, shown.pointSizeF() - 0.5));
    return shown;
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    // The frame and text are drawn here so the text uses the shrunk font and room(), the same
    // values shownFont measured with.
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shownFont());
    // visualAlignment mirrors leading and trailing alignment for right-to-left layouts.
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, room(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}
