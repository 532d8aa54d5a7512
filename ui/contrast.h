// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// How well a text colour stands out from its back colour, as the web's
// accessibility guidelines measure it: from 1 (none) to 21 (black on white).
// Text a learner must read needs at least 4.5.
double contrastRatio(const QColor& text, const QColor& back);

// Black or white, whichever reads better on that back colour.
QColor readableTextOn(const QColor& back);
