// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/spoken_language.h"

#include <QList>
#include <QString>
#include <QStringView>

// What the program has a screen reader say is words. A screen reader spells
// out most marks at its usual punctuation level ("·" as "middle dot", "/" as
// "slash", ":" as "colon", "-" as "dash", a lone "." as "dot", "…" as "dot dot
// dot"), and a speech server does the same with what it is handed, so none of
// them is in what the program has it say. "¿" and "¡" stay: they belong to the
// Spanish.

// A text of the program in words: each mark a screen reader would spell out
// becomes the words or the pause it stands for ("lo/la" is "lo o la", or "lo
// vagy la" in Hungarian; a colon a comma, brackets, dashes and "…" a pause).
QString spokenWords(QStringView text, Language language = Language::Spanish);

// A person hint in words: "2 2" is "segunda persona del plural"; a hint of
// no person is said as it stands.
QString spokenPerson(QStringView hint);

// A passage of the program's texts recorded with the words a listener hears
// for it, where it is written, as the Hungarian passages are:
// `inWords(u"á = ' ", u"á, la tecla del apóstrofo.")` is the shown text
// itself. Wherever the passage stands in a text said in words, its words are
// said.
QString inWords(const QString& shown, const QString& words);

// A whole text in words, each part in its language: its recorded passages by
// their words, the rest by the marks' words of the language it is in.
struct SpokenRun {
    QString text;
    Language language;
    bool operator==(const SpokenRun&) const = default;
};
QList<SpokenRun> spokenRuns(QStringView shown);
QString spokenText(QStringView shown);

// A label whose text a screen reader is to say in words, each part in its
// language; what it shows stays as it is. With `words`, it says those,
// whatever it shows.
void speaksInWords(QLabel* label);
void speaksInWords(QLabel* label, const QList<SpokenRun>& words);
