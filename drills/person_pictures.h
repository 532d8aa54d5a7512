// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/item_display.h"
#include "ui/pictures.h"

#include <QString>

// The person pictures 31 to 46: one stick figure or a pair for each
// grammatical person, with the person's number above the head.
//   31 yo        35 él          39 nosotros    43 ellos
//   32 yo (f)    36 ella        40 nosotras    44 ellas
//   33 tú        37 usted       41 vosotros    45 ustedes
//   34 tú (f)    38 usted (f)   42 vosotras    46 ustedes (f)

// What the picture shows, for a learner who cannot see it, in words:
// "segunda persona del plural, vosotros".
QString personDescription(int resource);

// Person picture `resource` as an item shows it; none for 0.
ShownPicture personPicture(int resource);
