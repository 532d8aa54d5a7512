// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fitting_label.h"

#include <QPainter>
#include <QStyle>

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QRect room = contentsRect().adjusted(margin(), 0, -margin(), 0);
    QFont shown = font();
    while (QFontMetrics(shown).horizontalAdvance(text()) > room.width() && shown.pointSizeF() > 6)
        shown.setPointSizeF(shown.pointSizeF() - 0.5);
    if (shown == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(shown);
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), foregroundRole());
}
