// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/person_pictures.h"

#include "ui/picture_box.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<QStringView, 16> descriptions{
    u"1 · yo",         u"1 · yo",         u"2 · tú",         u"2 · tú",
    u"3 · él",         u"3 · ella",       u"3 · usted",      u"3 · usted",
    u"1 1 · nosotros", u"1 1 · nosotras", u"2 2 · vosotros", u"2 2 · vosotras",
    u"3 3 · ellos",    u"3 3 · ellas",    u"3 3 · ustedes",  u"3 3 · ustedes",
};
// clang-format on

} // namespace

QString personDescription(int resource)
{
    if (resource < firstPersonPicture || resource > lastPersonPicture)
        return {};
    return descriptions[static_cast<std::size_t>(resource - firstPersonPicture)].toString();
}

void showPerson(PictureBox* box, int resource)
{
    if (resource < firstPersonPicture || resource > lastPersonPicture) {
        box->clearPicture();
        return;
    }
    box->setPicture(Picture::numbered(resource), personDescription(resource));
}
