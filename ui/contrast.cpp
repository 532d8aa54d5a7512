// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel)
{
    // This undoes the sRGB gamma of a channel from 0 to 1: a straight segment up to 0.04045, and a
    // 2.4 power curve above it. For example, 0.5 gives about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    // The weighted linear channels give relative luminance, 0 for black and 1 for white.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& text, const QColor& back)
{
    const double a = luminance(text) + 0.05;
    const double b = luminance(back) + 0.05;
    // The 0.05 offsets keep the ratio finite for black. Dividing the larger by the smaller makes
    // the order of the colours irrelevant: white on black gives 1.05 / 0.05 = 21.
    return std::max(a, b) / std::min(a, b);
}

QColor readableTextOn(const QColor& back)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Ties go to black.
    return contrastRatio(black, back) >= contrastRatio(white, back) ? black : white;
}
