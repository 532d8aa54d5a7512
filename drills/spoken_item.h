// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/spoken_words.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What a screen reader says of a drill: the item as a learner sees it, and
// the news that a learner sees appear, in Spanish words (ui/spoken_words.h).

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

// An exercise by its name, from its description ("Unidad 5, ejercicio 4/a:
// …"): "Unidad 5, ejercicio 4 a".
QString spokenExerciseName(QStringView description);
// What the exercise practises, from its description, in words.
QString spokenExerciseTopic(QStringView description);
