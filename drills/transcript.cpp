// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/transcript.h"

// A right answer's finished sentence with the separators it needs: the lead, the answer and the
// tail joined by blanks, or by none where a mark sticks to its word.
QString transcriptEntry(const QString& lead, const QString& answer, const QString& tail)
{
    const QString blank = QStringLiteral(" ");
    // A lone mark ends the sentence and follows the answer directly: "Voy al cine", "con ella",
    // "." gives "Voy al cine con ella. ".
    if (tail == u"." || tail == u"?" || tail == u"!")
        return lead + blank + answer + tail + blank;
    if (lead != u"¿" && lead != u"¡")
        return lead + blank + answer + blank + tail + blank;
    // An opening ¿ or ¡ takes no blank before the answer.
    return lead + answer + blank + tail + blank;
}
