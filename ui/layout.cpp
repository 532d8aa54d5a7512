// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout.h"

#include "ui/fitting_label.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

// The faces the layouts name, and the installed faces drawn for them. Asked
// for by a name it does not have, the toolkit would ask fontconfig for a
// fallback, once for every face, while the first window waits.
struct FaceStandIn {
    QLatin1StringView layoutFace;
    QLatin1StringView installedFace;
};

constexpr FaceStandIn standIns[] = {
    {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
    {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
    {QLatin1StringView("MS Serif"), QLatin1StringView("Liberation Serif")},
};

QString installedFace(const QString& layoutFace)
{
    for (const FaceStandIn& standIn : standIns)
        if (layoutFace == standIn.layoutFace)
            return standIn.installedFace;
    return layoutFace;
}

} // namespace

QFont layoutFont(const QString& family, qreal pointSize, bool bold)
{
    QFont font(installedFace(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// Paints a window's background in its own colour without giving the window a
// palette of its own. Every window then shares the application palette: the
// style caches what it draws under the palette's key, and a palette for every
// window opened would fill that cache anew each time.
class BackgroundPainter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            QPainter painter(widget);
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(),
                             widget->property("backgroundColour").value<QColor>());
        }
        return false;
    }
};

} // namespace

void paintBackground(QWidget* widget, const QColor& colour)
{
    static BackgroundPainter painter;
    widget->setProperty("backgroundColour", colour);
    widget->installEventFilter(&painter);
}

QLabel* makeLabel(QWidget* parent, QAnyStringView name, QRect geometry, QAnyStringView caption,
                  const LabelLook& look)
{
    const QString text = caption.toString();
    QLabel* label = look.longCaption == LongCaption::Shrunk ? new FittingLabel(text, parent)
                                                            : new QLabel(text, parent);
    label->setObjectName(name.toString());
    label->setGeometry(geometry);
    label->setFont(look.font);
    label->setAlignment(look.alignment);
    label->setWordWrap(look.lines == Lines::Wrapped);
    // Captions are shown as they stand; "&" in a text is a letter, not an access key.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::Window, look.back);
    label->setPalette(palette);
    // A transparent label lets what lies beneath show through.
    label->setAutoFillBackground(look.back.alpha() > 0);
    if (look.border == Border::Single) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

QPushButton* makeButton(QWidget* parent, QAnyStringView name, QRect geometry,
                        QAnyStringView caption, const QFont& font)
{
    auto* button = new QPushButton(caption.toString(), parent);
    button->setObjectName(name.toString());
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

void setTabOrderOf(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}
