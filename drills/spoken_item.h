// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What a screen reader says of a drill: the item as a learner sees it, and
// the news that a learner sees appear. Spoken texts are Spanish, as the
// program's are, and words: a screen reader spells out most marks ("·" as
// "middle dot", "/" as "slash", ":" as "colon", a lone "." as "dot", "…" as
// "dot dot dot"), so none of them is in what the program has it say. "¿" and
// "¡" stay: they belong to the Spanish.

// The texts of an item on screen, each as shown, empty where nothing shows.
struct ShownItem {
    QString baseSentence{};
    // The words before and after the gap, when the answer fills a gap.
    bool gap = false;
    QString lead{};
    QString tail{};
    // The person hint beside the sentence, as shown ("2 2").
    QString personHint{};
    // The cue and what it is called ("Pista", "Preposición").
    QString cueName{};
    QString cue{};
    QString questionWord{};
    // What each picture shows, in words.
    QStringList pictures{};
};

// The item in reading order: base sentence, the words before the gap, the
// word "hueco" for the gap, the words after it, the person hint, the cue, the
// question word, each picture. Each part ends as a sentence does: "Tú esperas
// a las chicas. Yo también hueco. Tercera persona, ella."
QString spokenItem(const ShownItem& item);

// The parts as sentences in words, each ending as a sentence does, so that a
// screen reader pauses between them; the empty ones left out.
QString spokenSentences(const QStringList& parts);

// A part by its name ("Pista, querer", "Solución, Te lo doy."); empty when it
// says nothing.
QString spokenNamed(const QString& name, const QString& text);

// A right answer: "Correcto." and the sentence as accepted.
QString spokenRightAnswer(const QString& sentence);

// A person hint in words: "2 2" is "segunda persona del plural"; a hint of
// no person is said as it stands.
QString spokenPerson(QStringView hint);

// A text of the program in words: each mark a screen reader would spell out
// becomes the words or the pause it stands for ("lo/la" is "lo o la", a colon
// a comma, brackets and "…" a pause).
QString spokenWords(QStringView text);

// An exercise by its name, from its description ("Unidad 5, ejercicio 4/a:
// …"): "Unidad 5, ejercicio 4 a".
QString spokenExerciseName(QStringView description);
// What the exercise practises, from its description, in words.
QString spokenExerciseTopic(QStringView description);
