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
