// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Learners on an English keyboard type Spanish letters with eight punctuation
// keys. Each key press is translated by itself; every other character passes.
//
//   '  ->  á        \  ->  ó        @  ->  ¡
//   ;  ->  é        /  ->  ú        #  ->  ¿
//   `  ->  í        [  ->  ñ
char16_t accentKeyMap(char16_t typed);

// The typed text of one key press with the table applied to it.
QString accentKeyMap(const QString& typed);
