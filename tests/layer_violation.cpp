// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Built, by a test, as a source of the lowest layer: its include of a layer
// above must not be found, so that such a source never compiles.

#include "drills/drill_window.h"
