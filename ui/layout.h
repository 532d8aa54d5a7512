// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Window layouts are drawn in twips; 15 twips make one device-independent pixel.
constexpr int twipsPerPixel = 15;

constexpr QRect twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}

constexpr QRect twips(const QRect& inTwips)
{
    return twips(inTwips.x(), inTwips.y(), inTwips.width(), inTwips.height());
}

constexpr QSize twipsSize(int width, int height)
{
    return {width / twipsPerPixel, height / twipsPerPixel};
}

namespace Palette {
inline const QColor lightGrey{192, 192, 192};
inline const QColor darkGrey{64, 64, 64};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
} // namespace Palette

// The layouts name the classic Windows faces; the font is the metric-compatible
// Liberation face that stands in for it: Liberation Sans for Arial and the
// sans-serif screen face, Liberation Serif for Times New Roman and the serif one.
QFont layoutFont(const QString& family, qreal pointSize, bool bold = true);

enum class Border { None, Single };

// A caption stands on one line, or wraps at the label's width.
enum class Lines { One, Wrapped };
// A caption too long for its label is cut at the label's edge, or drawn
// smaller (down to 8 pt) so that it is read whole.
enum class LongCaption { Cut, Shrunk };

struct LabelLook {
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor text = Palette::black;
    QColor back = Palette::lightGrey;
    Border border = Border::None;
    Lines lines = Lines::One;
    LongCaption longCaption = LongCaption::Cut;
};

// Names and captions come as the layout tables write them: the literals of
// the tables are read as UTF-8, as the sources are written.
QLabel* makeLabel(QWidget* parent, QAnyStringView name, QRect geometry, QAnyStringView caption,
                  const LabelLook& look);
QPushButton* makeButton(QWidget* parent, QAnyStringView name, QRect geometry,
                        QAnyStringView caption, const QFont& font);

// Fills a widget's background with one colour (its "backgroundColour" property).
void paintBackground(QWidget* widget, const QColor& colour);

// Tab from each control of the list to the next.
void setTabOrderOf(const QList<QWidget*>& controls);
