// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The Ayuda box of the sentence-construction window: the Spanish help, a
// blank line, the Hungarian help.
QString constructionHelpText();
