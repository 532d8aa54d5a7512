// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "construction/construction_help_text.h"

#include "ui/spoken_language.h"

// Each call builds the text afresh from the two literals below; the Spanish paragraph carries its
// own six-blank indent inside its literal, while the Hungarian one gets its indent from the
// joining string.
QString constructionHelpText()
{
    // Six blanks open each paragraph; "õ" and "û" stand for the Hungarian
    // ő and ű, as the program has always written them.
    const QString spanish = QStringLiteral(
        "      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
        "solución (en la casilla blanca), luego -para comprobar su solución y pasar a la "
        "oración siguiente- pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  Si "
        "necesita ayuda sobre los elementos de la oración (palabras), haga clic sobre el "
        "dibujo. Si quiere ver la solución correcta, pulse sobre el botón \"Solución\". Para "
        "recibir información sobre el uso de las letras acentuadas, en caso de necesidad, "
        "consulte \"Ayuda/Cómo ...\" en el menú principal.");
    // The Hungarian literal has no leading blanks of its own; they come with the separator on the
    // return line, so adding them here would double the indent.
    const QString hungarianHelp = QStringLiteral(
        "A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a megoldását "
        "az üres mezõbe, majd nyomja le az \"Enter\" billentyût, vagy kattintson a "
        "\"Siguiente\" gombra! Ha a megoldása helyes volt, továbblép a következõ mondatra. Ha "
        "meg akarja nézni a felhasználandó szavakat, kattintson a képre! A helyes megoldást "
        "megnézheti, ha a \"Solución\" gombra kattint. Szükség esetén a Fõmenü \"Ayuda/Cómo "
        "...\" pontjában megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
        "információkat.");
    // The separator is CR LF twice, which makes the blank line between the paragraphs, then the
    // six blanks; only the Hungarian part goes through hungarian(), and the Spanish one is joined
    // as it stands.
    return spanish + QStringLiteral("\r\n\r\n      ") + hungarian(hungarianHelp);
}
