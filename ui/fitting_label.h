// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that never cuts its text short: a text too long for the label is
// drawn in a smaller size of the label's font, down to 8 pt, until it fits
// (on one line, or in the label's lines where it wraps).
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    static constexpr qreal smallestPointSize = 8;

    // Where the text is drawn: inside the frame, with a little air at the sides.
    QRect room() const;
    // The font the text is drawn in now.
    QFont shownFont() const;

    static bool fits(const QFont& font, const QString& text, const QRect& room, bool wrap);

protected:
    void paintEvent(QPaintEvent* event) override;
};
