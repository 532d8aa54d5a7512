// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/set_pictures.h"

#include "construction/vocabulary.h"

#include <QStringView>
#include <array>

namespace {

// One scene per set, in the order of the sets, told as the picture shows it.
// clang-format off
constexpr std::array<QStringView, sentenceSetCount> scenes{
    u"El jefe, detrás de su mesa, da un ramo de flores a la secretaria.",
    u"En la biblioteca, el bibliotecario da unos libros a dos lectores.",
    u"Pablo echa una carta al buzón. Las cartas van a dos chicas.",
    u"El camarero da las llaves de un coche rojo al médico, que paga con un billete.",
    u"El cartero trae un paquete a Ana, que está en la puerta de su casa.",
    u"La maestra explica en la pizarra que dos y dos son cuatro a dos niños.",
    u"Carmen escribe una carta y piensa en Juan.",
    u"Dos camareros sirven vino a dos clientes sentados a la mesa.",
};
// clang-format on

} // namespace

QString setPictureDescription(int set)
{
    if (set < 0 || set >= sentenceSetCount)
        return {};
    const auto index = static_cast<std::size_t>(set);
    return scenes[index].toString() + QStringLiteral(" Palabras, ") +
           Vocabulary::words().rowWords[index];
}
