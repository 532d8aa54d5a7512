// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QAnyStringView name, QRect geometry, Fit fit, QWidget* parent)
    : QFrame(parent)
    , fit(fit)
{
    setObjectName(name.toString());
    setGeometry(geometry);
    setProperty("resource", 0);
    setAccessibleName(QStringLiteral("Imagen"));
}

void PictureBox::setPicture(const Picture& picture, const QString& description)
{
    shown = picture;
    setProperty("resource", picture.resource());
    setAccessibleDescription(picture.isNull() ? QString() : description);
    update();
}

void PictureBox::clearPicture()
{
    setPicture({});
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF target = contentsRect();
    if (fit == Fit::Centre) {
        // Whole-pixel offsets keep the picture's straight lines on the pixel grid.
        const QSize own = shown.svg()->defaultSize();
        const QRect box = contentsRect();
        target = QRectF(box.x() + (box.width() - own.width()) / 2,
                        box.y() + (box.height() - own.height()) / 2, own.width(), own.height());
    }
    // Pixels the build drew at this very size are copied, not drawn again.
    const QImage ready = devicePixelRatioF() == 1 && target == target.toRect()
                             ? shown.prerendered(target.toRect().size())
                             : QImage();
    if (!ready.isNull())
        painter.drawImage(target.topLeft(), ready);
    else
        shown.svg()->render(&painter, target);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}
