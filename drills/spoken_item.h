// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What a screen reader says of a drill: the item as a learner sees it, and
// the news that a learner sees appear. Spoken texts are Spanish, as the
// program's are.

// The texts of an item on screen, each as shown, empty where nothing shows.
struct ShownItem {
    QString baseSentence{};
    // The words before and after the gap, when the answer fills a gap.
    bool gap = false;
    QString lead{};
    QString tail{};
    QString personHint{};
    // The cue and what it is called ("Pista", "Preposición").
    QString cueName{};
    QString cue{};
    QString questionWord{};
    // What each picture shows, named by spokenNamed.
    QStringList pictures{};
};

// The item in reading order: base sentence, the words before the gap, a mark
// for the gap, the words after it, the person hint, the cue, the question
// word, each picture. Each part ends as a sentence does: "Tú esperas a las
// chicas. Yo también … . Persona: 3 · ella."
QString spokenItem(const ShownItem& item);

// A part by its name ("Persona: 3 · ella", "Solución: …"); empty when it says
// nothing.
QString spokenNamed(const QString& name, const QString& text);

// A right answer: "Correcto: " and the sentence as accepted.
QString spokenRightAnswer(const QString& sentence);
