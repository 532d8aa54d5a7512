// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accent_keys.h"

#include <array>
#include <utility>

namespace {

// Each punctuation key is paired with the letter it types. The keys are all distinct, so the order
// of the pairs never changes a result.
constexpr std::array<std::pair<char16_t, char16_t>, 8> accentKeys{{
    {u'\'', u'á'},
    {u';', u'é'},
    {u'`', u'í'},
    {u'\\', u'ó'},
    {u'/', u'ú'},
    {u'[', u'ñ'},
    {u'@', u'¡'},
    {u'#', u'¿'},
}};

} // namespace

char16_t accentKeyMap(char16_t typed)
{
    for (const auto& [key, letter] : accentKeys)
        if (typed == key)
            return letter;
    // Any character not in the table, including letters and digits, comes back unchanged.
    return typed;
}

QString accentKeyMap(const QString& typed)
{
    QString mapped = typed;
    // Each UTF-16 code unit is mapped on its own. A text containing none of the keys therefore
    // comes back equal to its input, which is how AnswerBox tells an untranslated press.
    for (QChar& c : mapped)
        c = QChar(accentKeyMap(c.unicode()));
    return mapped;
}
