// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The Ayuda box of a drill window: the Spanish help, a blank line, the
// Hungarian help. The windows' texts differ only in the colour they give
// for the answer box.
QString drillHelpText(const QString& spanishBoxColour, const QString& hungarianBoxColour);
