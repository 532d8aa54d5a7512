// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program has a screen reader say is words: the marks a screen
// reader would spell out become the words or pauses they stand for. And the
// Hungarian passages of its texts are told apart from the Spanish around them.

#include "drills/exercise_descriptions.h"
#include "drills/spoken_item.h"
#include "spoken_words.h"
#include "ui/spoken_language.h"

#include <QTest>

class SpokenTextsTest : public QObject {
    Q_OBJECT
private slots:
    void marksBecomeWords_data();
    void marksBecomeWords();
    void exercisesByName_data();
    void exercisesByName();
    void anItemInWords_data();
    void anItemInWords();
    void hungarianPassagesAreFound_data();
    void hungarianPassagesAreFound();
};

void SpokenTextsTest::marksBecomeWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    // clang-format off
    const std::pair<QStringView, QStringView> rows[] = {
        {u"Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)",
         u"Pronombres personales átonos, complemento directo, 3ra persona, lo o la, los o las"},
        {u"(me/nos, te/os; lo/la, los/las; le/les)",                u"me o nos, te o os, lo o la, los o las, le o les"},
        {u"uso con infinitivo (Lo quiero leer./Quiero leerlo.)",   u"uso con infinitivo, Lo quiero leer. Quiero leerlo."},
        {u"complemento indirecto (a mí [me], a ti [te], etc.)",    u"complemento indirecto, a mí me, a ti te, etc."},
        {u"uso con preposiciones (me ...  a mí mismo, etc.)",      u"uso con preposiciones, me a mí mismo, etc."},
        {u"Persona: 3 3 · ustedes",                                u"Persona, 3 3, ustedes"},
        {u"Yo también … .",                                        u"Yo también"},
        {u"!! director",                                           u"director"},
        {u"¿Qué haces? ¡Ven!",                                     u"¿Qué haces? ¡Ven!"},
    };
    // clang-format on
    for (const auto& [shown, said] : rows)
        QTest::newRow(qPrintable(shown.left(30).toString())) << shown.toString() << said.toString();
}

void SpokenTextsTest::marksBecomeWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(spokenWords(shown), said);
    QVERIFY(isSpokenAsWords(said));
}

void SpokenTextsTest::exercisesByName_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("topic");
    using namespace ExerciseDescription;
    QTest::newRow("5/4/b") << unit5Exercise4b.toString() << "Unidad 5, ejercicio 4 b"
                           << "Pronombres personales átonos, complemento directo y complemento "
                              "indirecto, me o nos, te o os, lo o la, los o las, le o les";
    QTest::newRow("3+4+7") << unit5Exercises3and4and7.toString() << "Unidad 5, ejercicios 3, 4 y 7"
                           << "Pronombres personales átonos, combinación de dos pronombres";
    QTest::newRow("11/12") << unit11Exercise12.toString() << "Unidad 11, ejercicio 12"
                           << "Pronombres personales átonos, uso con el imperativo, Dámelo. No me "
                              "lo des.";
}

void SpokenTextsTest::exercisesByName()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    QFETCH(QString, topic);
    QCOMPARE(spokenExerciseName(description), name);
    QCOMPARE(spokenExerciseTopic(description), topic);
}

void SpokenTextsTest::anItemInWords_data()
{
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("said");
    QTest::newRow("the gap ends the sentence") << "Yo también"
                                               << "."
                                               << ""
                                               << "Tú esperas a las chicas. Yo también hueco.";
    QTest::newRow("the gap opens it") << ""
                                      << "Juan."
                                      << ""
                                      << "Tú esperas a las chicas. Hueco Juan.";
    QTest::newRow("a person hint")
        << "Sí,"
        << "en el bar."
        << "2 2"
        << "Tú esperas a las chicas. Sí, hueco en el bar. Segunda persona del plural.";
}

void SpokenTextsTest::anItemInWords()
{
    QFETCH(QString, lead);
    QFETCH(QString, tail);
    QFETCH(QString, hint);
    QFETCH(QString, said);
    QCOMPARE(spokenItem({.baseSentence = QStringLiteral("Tú esperas a las chicas."),
                         .gap = true,
                         .lead = lead,
                         .tail = tail,
                         .personHint = hint}),
             said);
}

void SpokenTextsTest::hungarianPassagesAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<LanguageRun>>("runs");
    const QString book =
        hungarian(QStringLiteral("A ZOA szerzõi: Spanyol nyelvtani gyakorlókönyv"));
    const QString authors = hungarian(QStringLiteral("A ZOA szerzõi"));
    using L = Language;
    QTest::newRow("Spanish alone")
        << QStringLiteral("Conteste según el modelo:") << QList<LanguageRun>{{0, L::Spanish}};
    QTest::newRow("Hungarian after Spanish")
        << QStringLiteral("Las cifras indican:    ") + book
        << QList<LanguageRun>{{0, L::Spanish}, {23, L::Hungarian}};
    // One passage within another is one Hungarian run, Spanish after it.
    QTest::newRow("passages overlapping")
        << book + QStringLiteral(", Budapest")
        << QList<LanguageRun>{{0, L::Hungarian}, {book.size(), L::Spanish}};
    QTest::newRow("Hungarian twice")
        << authors + QStringLiteral(" y ") + authors
        << QList<LanguageRun>{
               {0, L::Hungarian}, {authors.size(), L::Spanish}, {authors.size() + 3, L::Hungarian}};
    QTest::newRow("nothing") << QString() << QList<LanguageRun>{{0, L::Spanish}};
}

void SpokenTextsTest::hungarianPassagesAreFound()
{
    QFETCH(QString, text);
    QFETCH(QList<LanguageRun>, runs);
    QCOMPARE(languageRuns(text), runs);
}

QTEST_APPLESS_MAIN(SpokenTextsTest)
#include "tst_spoken_texts.moc"
