// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/help_text.h"

#include "ui/spoken_language.h"

// The Hungarian text writes ő and ű as "õ" and "û", as the program always has:
// the learner reads "mezõbe", "billentyût".
QString drillHelpText(const QString& spanishBoxColour, const QString& hungarianBoxColour)
{
    // The two colour arguments are spliced in unchanged: the Spanish one inside "(en la casilla
    // …)" and the Hungarian one inside its own parentheses, so "blanca" gives "(en la casilla
    // blanca)". The CRLF pair leaves a blank line between the paragraphs, and each paragraph opens
    // with six blanks. Only the Hungarian paragraph, its colour included, goes through
    // hungarian().
    return QStringLiteral("      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . "
                          "Ponga su solución (en la casilla ") +
           spanishBoxColour +
           QStringLiteral("), luego -para comprobar su solución y pasar a la oración siguiente- "
                          "pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  Para recibir "
                          "información sobre el uso de las letras acentuadas, en caso de "
                          "necesidad, consulte \"Ayuda/Cómo ...\" en el menú principal.") +
           QStringLiteral("\r\n\r\n      ") +
           hungarian(
               QStringLiteral("A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja "
                              "be a megoldását a megfelelõ (") +
               hungarianBoxColour +
               QStringLiteral(") mezõbe, majd nyomja le az \"Enter\" billentyût, vagy kattintson a "
                              "\"Siguiente\" gombra! Ha a megoldása helyes volt, továbblép a "
                              "következõ mondatra, ellenkezõ esetben ki kell javítania, mielõtt "
                              "továbbléphet. Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" pontjában "
                              "megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
                              "információkat."));
}
