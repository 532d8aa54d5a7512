// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program has a screen reader say is words: the marks a screen
// reader would spell out become the words or pauses they stand for. And the
// Hungarian passages of its texts are told apart from the Spanish around them.

#include "drills/exercise_descriptions.h"
#include "drills/spoken_item.h"
#include "heard_as_words.h"
#include "ui/spoken_language.h"
#include "ui/spoken_titles.h"
#include "ui/spoken_words.h"

#include <QTest>

class SpokenTextsTest : public QObject {
    Q_OBJECT
private slots:
    void marksBecomeWords_data();
    void marksBecomeWords();
    void recordedPassagesAndLanguages();
    void titlesInWords_data();
    void titlesInWords();
    void exercisesByName_data();
    void exercisesByName();
    void anItemInWords_data();
    void anItemInWords();
    void hungarianPassagesAreFound_data();
    void hungarianPassagesAreFound();
};

// Each row pairs a text as shown on screen with its language and the words it should be said as,
// and is named by its first 30 characters. For example, "(me/nos, te/os; lo/la, los/las; le/les)"
// in Spanish loses its brackets, each slash becomes " o " and each semicolon a comma, giving "me o
// nos, te o os, lo o la, los o las, le o les". In Hungarian the slash becomes "vagy" instead, so
// the language column decides the word.
void SpokenTextsTest::marksBecomeWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("said");
    using L = Language;
    // The views point into u"" literals, which last for the whole program, and each is turned into
    // a QString only when its row is added.
    struct Row {
        QStringView shown;
        Language language;
        QStringView said;
    };
    // clang-format off
    const Row rows[] = {
        {u"Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)", L::Spanish,
         u"Pronombres personales átonos, complemento directo, tercera persona, lo o la, los o las"},
        {u"(me/nos, te/os; lo/la, los/las; le/les)",                L::Spanish,   u"me o nos, te o os, lo o la, los o las, le o les"},
        {u"uso con infinitivo (Lo quiero leer./Quiero leerlo.)",   L::Spanish,   u"uso con infinitivo, Lo quiero leer. Quiero leerlo."},
        {u"complemento indirecto (a mí [me], a ti [te], etc.)",    L::Spanish,   u"complemento indirecto, a mí me, a ti te, etc."},
        {u"uso con preposiciones (me ...  a mí mismo, etc.)",      L::Spanish,   u"uso con preposiciones, me a mí mismo, etc."},
        {u"Persona: 3 3 · ustedes",                                L::Spanish,   u"Persona, 3 3, ustedes"},
        {u"Yo también … .",                                        L::Spanish,   u"Yo también."},
        {u"!! director",                                           L::Spanish,   u"director"},
        {u"¿Qué haces? ¡Ven!",                                     L::Spanish,   u"¿Qué haces? ¡Ven!"},
        // The help boxes: a word in quotation marks, a full stop set apart,
        // dashes around a clause, a place in the menu.
        {u"pulse sobre el botón \"Comenzar\" . Ponga",             L::Spanish,   u"pulse sobre el botón Comenzar. Ponga"},
        {u"luego -para comprobar su solución- pulse",              L::Spanish,   u"luego, para comprobar su solución, pulse"},
        {u"consulte \"Ayuda/Cómo ...\" en el menú principal.",     L::Spanish,   u"consulte Ayuda, Cómo en el menú principal."},
        {u"a Fõmenü \"Ayuda/Cómo ...\" pontjában",                 L::Hungarian, u"a Fõmenü Ayuda, Cómo pontjában"},
        // A model's person, and two answers side by side.
        {u"(2)     ¿A quién buscas?",                              L::Spanish,   u"segunda persona, ¿A quién buscas?"},
        {u"Llámalo. / No lo llames.",                              L::Spanish,   u"Llámalo. o No lo llames."},
        {u"lo/la",                                                 L::Hungarian, u"lo vagy la"},
        // Keys, numbers, a name joined by a hyphen, a path and an address.
        {u"con Alt+Número), etc.",                                 L::Spanish,   u"con Alt más Número, etc."},
        {u"Unidades 5 - 10",                                       L::Spanish,   u"Unidades 5 a 10"},
        {u"A ZOA szerzõi, ZOA-mûhely, Budapest",                   L::Hungarian, u"A ZOA szerzõi, ZOA mûhely, Budapest"},
        {u"a csomag a /usr/bin mappába telepíti.",                 L::Hungarian, u"a csomag a usr bin mappába telepíti."},
        {u"E-mail: zoa@example.org",                               L::Hungarian, u"E mail, zoa kukac example pont org"},
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::newRow(qPrintable(row.shown.left(30).toString()))
            << row.shown.toString() << row.language << row.said.toString();
}

void SpokenTextsTest::marksBecomeWords()
{
    QFETCH(QString, shown);
    QFETCH(Language, language);
    QFETCH(QString, said);
    // The result must match the expected words exactly, character for character.
    QCOMPARE(spokenWords(shown, language), said);
    // This checks the expected text itself, so a row whose expected words still hold a mark a
    // screen reader would spell out fails here as well.
    QVERIFY(isSpokenAsWords(said));
}

// A passage recorded with its words is said so wherever it stands; the rest
// of a text by its language's words for marks, each language a run of its own.
void SpokenTextsTest::recordedPassagesAndLanguages()
{
    // The key passage is recorded with its spoken form, so its shown marks, the equals sign and
    // the slash, are never put through the Spanish rules.
    const QString key =
        inWords(QStringLiteral("  ú = / "), QStringLiteral("ú, la tecla de la barra."));
    // The passage is marked as Hungarian, so its brackets and slash are spoken by Hungarian rules:
    // "lo/la" becomes "lo vagy la".
    const QString hungarianPart = hungarian(QStringLiteral("Írja be (sárga) lo/la!"));
    const QString shown = QStringLiteral("Las letras:\r\n") + key + QStringLiteral("\r\n") +
                          hungarianPart + QStringLiteral(" Fin: \"Comenzar\".");
    // There are three runs, not four. The colon and line break before the recorded key fold into a
    // space, and the key joins the Spanish run around it. The Hungarian passage stands alone, and
    // the closing Spanish starts a new run.
    QCOMPARE(spokenRuns(shown),
             (QList<SpokenRun>{
                 {QStringLiteral("Las letras ú, la tecla de la barra."), Language::Spanish},
                 {QStringLiteral("Írja be, sárga lo vagy la!"), Language::Hungarian},
                 {QStringLiteral("Fin, Comenzar."), Language::Spanish}}));
    // The spoken text is the three runs joined with single spaces.
    QCOMPARE(spokenText(shown), QStringLiteral("Las letras ú, la tecla de la barra. Írja be, "
                                               "sárga lo vagy la! Fin, Comenzar."));
}

// Each row checks one title-cleaning case. Letters spaced apart join into words, so "A c e r c a"
// becomes "Acerca". Runs of dashes and colons become commas, and "U. 5-11" becomes "Unidades 5 a
// 11". "(+ Unidad 10)" becomes ", y Unidad 10". The short "Cómo ..." is said as its full title.
// Row names are trimmed first because some titles start with spaces.
void SpokenTextsTest::titlesInWords_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("said");
    // clang-format off
    const std::pair<QStringView, QStringView> rows[] = {
        {u"ZOArcicios gramaticales --  U. 5-11: pronombres",                          u"ZOArcicios gramaticales, Unidades 5 a 11, pronombres"},
        {u"        ZOArcicios gramaticales:   Pronombres personales   ---   Unidad  5", u"ZOArcicios gramaticales, Pronombres personales, Unidad 5"},
        {u"Z O A  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)",    u"ZOA, Pronombres personales, Unidad 5, Ejercicio 9, y Unidad 10"},
        {u"A c e r c a   d e   Z  O  A",                                              u"Acerca de ZOA"},
        {u"Pronombres    ---   Unidad 5",                                             u"Pronombres, Unidad 5"},
        {u"Pronombres   ---   Unidades 5 - 10",                                       u"Pronombres, Unidades 5 a 10"},
        {u"ZOA: Pronombres personales",                                               u"ZOA, Pronombres personales"},
        {u"Cómo ...",                                                                 u"Cómo escribir las letras acentuadas"},
        {u"Mi ez?",                                                                   u"Mi ez?"},
        {u"Solución",                                                                 u"Solución"},
    };
    // clang-format on
    for (const auto& [title, said] : rows)
        QTest::newRow(qPrintable(title.trimmed().left(30).toString()))
            << title.toString() << said.toString();
}

void SpokenTextsTest::titlesInWords()
{
    QFETCH(QString, title);
    QFETCH(QString, said);
    // Titles go through titleInWords, not spokenWords. Each expected result is then checked with
    // isSpokenAsWords, as in marksBecomeWords.
    QCOMPARE(titleInWords(title), said);
    QVERIFY(isSpokenAsWords(said));
}

// One stored exercise description yields two spoken parts: a name built from unit and exercise
// numbers, and a topic said as words. Three exercises in one description are named "ejercicios 3,
// 4 y 7".
void SpokenTextsTest::exercisesByName_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("topic");
    using namespace ExerciseDescription;
    // Row names such as "5/4/b" are only labels; they never reach the code under test.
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
    // Both parts come from the same description string, so a row checks that the split between
    // name and topic falls in the right place.
    QCOMPARE(spokenExerciseName(description), name);
    QCOMPARE(spokenExerciseTopic(description), topic);
}

// Each row fills the text before and after a gap in one fixed base sentence. The gap is said as
// "hueco", capitalized when nothing comes before it. A person hint such as "2 2" is said as a
// closing sentence, "Segunda persona del plural."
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
    // Members not named in the initializer keep their default values. Only the gap flag, the two
    // sides of the gap and the hint change from row to row.
    QCOMPARE(spokenItem({.baseSentence = QStringLiteral("Tú esperas a las chicas."),
                         .gap = true,
                         .lead = lead,
                         .tail = tail,
                         .personHint = hint}),
             said);
}

// Each run is a starting character offset and a language, and a run lasts until the next run's
// offset. Text outside the passages marked with hungarian() counts as Spanish.
void SpokenTextsTest::hungarianPassagesAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<LanguageRun>>("runs");
    const QString book =
        hungarian(QStringLiteral("A ZOA szerzõi: Spanyol nyelvtani gyakorlókönyv"));
    const QString authors = hungarian(QStringLiteral("A ZOA szerzõi"));
    using L = Language;
    // Even a text with no Hungarian gives one Spanish run from offset 0.
    QTest::newRow("Spanish alone")
        << QStringLiteral("Conteste según el modelo:") << QList<LanguageRun>{{0, L::Spanish}};
    // "Las cifras indican:" is 19 characters and the four spaces make 23. The spaces stay in the
    // Spanish run, so the Hungarian run starts exactly where the passage does.
    QTest::newRow("Hungarian after Spanish")
        << QStringLiteral("Las cifras indican:    ") + book
        << QList<LanguageRun>{{0, L::Spanish}, {23, L::Hungarian}};
    // One passage within another is one Hungarian run, Spanish after it.
    QTest::newRow("passages overlapping")
        << book + QStringLiteral(", Budapest")
        << QList<LanguageRun>{{0, L::Hungarian}, {book.size(), L::Spanish}};
    // " y " is 3 characters, so the second Hungarian run starts at authors.size() + 3.
    QTest::newRow("Hungarian twice")
        << authors + QStringLiteral(" y ") + authors
        << QList<LanguageRun>{
               {0, L::Hungarian}, {authors.size(), L::Spanish}, {authors.size() + 3, L::Hungarian}};
    // An empty text still yields one Spanish run at offset 0, not an empty list.
    QTest::newRow("nothing") << QString() << QList<LanguageRun>{{0, L::Spanish}};
}

void SpokenTextsTest::hungarianPassagesAreFound()
{
    QFETCH(QString, text);
    QFETCH(QList<LanguageRun>, runs);
    QCOMPARE(languageRuns(text), runs);
}

// The test runs without creating an application object, since none of these functions needs one.
QTEST_APPLESS_MAIN(SpokenTextsTest)
#include "tst_spoken_texts.moc"
