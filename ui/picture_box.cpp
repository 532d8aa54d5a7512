// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture_box.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

namespace {

const char* const buttonProperty = "zoaPictureButton";

// The picture as a screen reader is to offer it: a button it can press.
class PictureButtonAccessibility : public QAccessibleWidget {
public:
    explicit PictureButtonAccessibility(PictureBox* picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<PictureBox*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* pictureButtonFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureBox") && object->property(buttonProperty).toBool())
        return new PictureButtonAccessibility(static_cast<PictureBox*>(object));
    return nullptr;
}

} // namespace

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

void PictureBox::offerAsButton()
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setProperty(buttonProperty, true);
    // Tab gives it the keys; a click opens what it opens and leaves them
    // where they were, as a click on a picture always has.
    setFocusPolicy(Qt::TabFocus);
    // Should a screen reader have been told of it as a picture, it learns
    // of it anew.
    if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(this);
        told && told->role() != QAccessible::Button) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
        QAccessible::queryAccessibleInterface(this);
    }
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!shown.isNull())
        paintPicture();
    if (hasFocus()) {
        // The style's focus mark, over the picture's edge, while it has the keys.
        QPainter painter(this);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
    }
}

void PictureBox::paintPicture()
{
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
