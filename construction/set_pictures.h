// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the picture of a sentence set shows, for a learner who cannot see it:
// the scene, then the words of the set, which a click on the picture shows.
QString setPictureDescription(int set);
