// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/person_pictures.h"

#include <array>

namespace {

// clang-format off
// The person the number above the figure names, and the pronoun the figure
// stands for, as a listener hears them.
constexpr std::array<QStringView, 16> descriptions{
    u"primera persona, yo",                u"primera persona, yo",
    u"segunda persona, tú",                u"segunda persona, tú",
    u"tercera persona, él",                u"tercera persona, ella",
    u"tercera persona, usted",             u"tercera persona, usted",
    u"primera persona del plural, nosotros", u"primera persona del plural, nosotras",
    u"segunda persona del plural, vosotros", u"segunda persona del plural, vosotras",
    u"tercera persona del plural, ellos",  u"tercera persona del plural, ellas",
    u"tercera persona del plural, ustedes", u"tercera persona del plural, ustedes",
};
// clang-format on

} // namespace

QString personDescription(int resource)
{
    if (resource < firstPersonPicture || resource > lastPersonPicture)
        return {};
    return descriptions[static_cast<std::size_t>(resource - firstPersonPicture)].toString();
}

ShownPicture personPicture(int resource)
{
    if (resource < firstPersonPicture || resource > lastPersonPicture)
        return {};
    return {Picture::numbered(resource), personDescription(resource)};
}
