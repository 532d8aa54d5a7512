// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QLabel;

// The languages of the program's texts, as a screen reader is told them, so
// that one that switches voices reads each in its own. The program speaks
// Spanish; a few of its texts are Hungarian (the second half of the help
// boxes, the "Mi ez?" box, the authors' names and the book's title).
enum class Language { Spanish, Hungarian };

// The application's locale is Spanish: a screen reader asks it for the
// language of the program's texts.
void declareSpanish();

// A Hungarian passage of the program's texts, recorded as such where it is
// written: `hungarian(u"A ZOA szerzõi")` is the text itself.
QString hungarian(const QString& text);

// Where a text changes language: a run starts at `from` and goes on to the
// next run or the end. Every text starts in Spanish; the Hungarian passages
// recorded are found in it by their words.
struct LanguageRun {
    qsizetype from;
    Language language;
    bool operator==(const LanguageRun&) const = default;
};
QList<LanguageRun> languageRuns(QStringView text);

// The attributes a text interface gives a run in the language ("language:es;").
QString textAttributes(Language language);

// A label whose text may hold Hungarian: a screen reader is told the
// language of each part of whatever it shows.
void speaksInLanguages(QLabel* label);
