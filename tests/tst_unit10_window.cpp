// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/unit10_bank.h"
#include "drills/unit10_exercises.h"
#include "drills/unit10_window.h"
#include "exercise_sizes.h"
#include "ui/picture_box.h"
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

namespace {

// Events from this window carry this title, not the window title checked at the end.
const QString runTitle = QStringLiteral("Pronombres   ---   Unidad 5");
const QString endMessage =
    runTitle +
    QStringLiteral(
        "|El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".");

// What each item shows: its person picture (0: none) and, in 10/6, its
// preposition symbol ("": none).
struct Shown {
    // Compared with Image1's "resource" property.
    int person;
    // A non-empty name is expected in Image2 as the path ":/prepositions/<name>.svg".
    const char* symbol;
};

// clang-format off
const Shown expectedPictures[29] = {
    {33, ""}, {35, ""}, {34, ""}, {41, ""}, {37, ""}, {31, ""}, {44, ""}, {36, ""},
    {39, ""}, {0, ""},  {39, ""}, {37, ""}, {31, ""}, {43, ""}, {43, ""}, {33, ""},
    {41, "detras"}, {36, ""}, {33, "delante"}, {39, "junto"}, {46, "entre"}, {33, ""},
    {36, ""}, {31, "delante"}, {33, ""}, {37, "cerca"}, {33, ""}, {35, ""}, {31, "lejos"},
};
// clang-format on

} // namespace

// The fixture opens the unit 10 window anew for each test function through init and cleanup.
class Unit10WindowTest : public QObject, OneWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wholeRunsShowTheRightPictures_data();
    void wholeRunsShowTheRightPictures();
    void cueBoxHiddenIn106Only();
    void capitalCheckAndTranscript();
    void hoverConditionsAndHelp();

private:
    PictureBox* picture(const char* name) const { return control<PictureBox>(window, name); }
    int itemOnScreen() const;
    // Types the answer key by key and presses Enter.
    void typeAnswer(const QString& text);
};

void Unit10WindowTest::init()
{
    setUp();
    registerAlone<Unit10Window>("zoa_prn4");
    QVERIFY(openUnderTest("zoa_prn4"));
}

void Unit10WindowTest::cleanup()
{
    tearDown();
}

// An item matches when its lead plus a blank equals Label6 and a blank plus its tail equals
// Label7. For items below 16 the base sentence in Label9 must match too; from 16 on Label9 is
// hidden and not compared. Returns -1 when nothing matches.
int Unit10WindowTest::itemOnScreen() const
{
    for (int i = 0; i < int(unit10Bank.size()); ++i)
        if (unit10Bank[i].text.lead.toString() + u' ' == label("Label6")->text() &&
            u' ' + unit10Bank[i].text.tail.toString() == label("Label7")->text() &&
            (i >= 16 || unit10Bank[i].text.baseSentence == label("Label9")->text()))
            return i;
    return -1;
}

// Enter judges the answer, much as the next-item button would.
void Unit10WindowTest::typeAnswer(const QString& text)
{
    typeText(answerBox(), text);
    QTest::keyClick(answerBox(), Qt::Key_Return);
}

void Unit10WindowTest::wholeRunsShowTheRightPictures_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("items");
    for (const ExerciseRow& row : unit10Exercises) {
        const std::vector<int> items = row.exercise.items.items();
        QTest::newRow(qPrintable(row.exercise.code.toString()))
            << QString::fromLatin1(row.exercise.button) << row.exercise.code.toString()
            << QList<int>(items.begin(), items.end());
    }
}

void Unit10WindowTest::wholeRunsShowTheRightPictures()
{
    QFETCH(QString, exercise);
    QFETCH(QString, code);
    QFETCH(QList<int>, items);
    // The run order comes from these scripted values.
    desktop->scriptRandom({0.42, 0.9, 0.13, 0.77, 0.5});
    QTest::mouseClick(button(exercise.toLatin1()), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY(button("Command4")->isVisible());
    std::set<int> shown;
    int lastItem = -1;
    while (!button("Command1")->isEnabled()) {
        const int item = itemOnScreen();
        QVERIFY2(items.contains(item), qPrintable(QString::number(item)));
        QVERIFY(shown.insert(item).second);
        // Indexed by bank item, so only items 0 to 28 can be checked against the table.
        const Shown& expected = expectedPictures[item];
        QCOMPARE(picture("Image1")->property("resource").toInt(), expected.person);
        const QString symbol = picture("Image2")->picture().path();
        QCOMPARE(symbol,
                 *expected.symbol
                     ? QStringLiteral(":/prepositions/%1.svg").arg(QLatin1String(expected.symbol))
                     : QString());
        // The symbol picture has an accessible description exactly when a symbol is shown.
        QCOMPARE(picture("Image2")->accessibleDescription().isEmpty(), !*expected.symbol);
        // Only item 9, which has no person picture, shows a name in Label8.
        QCOMPARE(label("Label8")->text(), item == 9 ? QStringLiteral("Pedro") : QString());
        lastItem = item;
        typeAnswer(unit10Bank[item].text.answer.toString());
    }
    QCOMPARE(int(shown.size()), exerciseSize(code));
    QCOMPARE(desktop->events.last(), endMessage);
    // The end of a run leaves the last item's pictures on screen.
    QCOMPARE(picture("Image1")->property("resource").toInt(), expectedPictures[lastItem].person);
    // With no symbol expected, Image2 is not checked at the end.
    if (*expectedPictures[lastItem].symbol)
        QVERIFY(!picture("Image2")->picture().isNull());
}

void Unit10WindowTest::cueBoxHiddenIn106Only()
{
    // A scripted 0.0 starts 10/6 at its first item, 16, which hides Label9 and shows a symbol.
    desktop->scriptRandom({0.0});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(itemOnScreen(), 16);
    QVERIFY(label("Label9")->isHidden());
    QVERIFY(!picture("Image2")->picture().isNull());

    // Switching to 10/5 shows Label9 and removes the symbol, but keeps item 16's person picture,
    // 41.
    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    QVERIFY(label("Label9")->isVisible());
    QVERIFY(picture("Image2")->picture().isNull());
    QCOMPARE(picture("Image1")->property("resource").toInt(), 41); // kept
    desktop->scriptRandom({0.0});
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(label("Label9")->text(), QStringLiteral("para"));
    QVERIFY(picture("Image2")->picture().isNull());
}

void Unit10WindowTest::capitalCheckAndTranscript()
{
    // 10/6 spans items 16 to 28, thirteen in all. This value, 4.5 / 13, lies in the middle of item
    // 20's share.
    desktop->scriptRandom({(20 - 16 + 0.5) / 13});
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(itemOnScreen(), 20);
    // A small first letter is accepted with a beep and the capital warning. The transcript
    // receives the whole capitalised sentence between blanks.
    typeAnswer(QStringLiteral("entre ustedes"));
    QCOMPARE(desktop->events,
             QStringList({"beep", runTitle + QStringLiteral("|¡Atención a las mayúsculas!")}));
    QCOMPARE(transcript(), QStringLiteral(" Entre ustedes hay muchas chicas bonitas. "));

    desktop->scriptRandom({0.0});
    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(itemOnScreen(), 0);
    typeAnswer(QStringLiteral("para ti"));
    // In the new run the transcript starts afresh. The filled-in sentence begins without a leading
    // blank, since this item's lead comes first.
    QCOMPARE(transcript(), QStringLiteral("El cartero trae una carta para ti. "));
}

void Unit10WindowTest::hoverConditionsAndHelp()
{
    QLabel* status = label("Label3");
    // A hidden button gets no hover, and Label1 and Label8 write nothing while no exercise is
    // chosen.
    QTest::mouseMove(button("Command4"), QPoint(5, 5)); // hidden at load: nothing
    QTest::mouseMove(label("Label1"), QPoint(5, 5));
    QTest::mouseMove(label("Label8"), QPoint(5, 5));
    QCOMPARE(status->text(), QString());
    QTest::mouseMove(button("Command6"), QPoint(5, 5));
    const QString description106 = QStringLiteral(
        "Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con preposiciones (para mí, "
        "delante de ti, etc.)");
    QCOMPARE(status->text(), description106);
    QTest::mouseMove(label("Label8"), QPoint(5, 5)); // nothing chosen: unchanged
    QCOMPARE(status->text(), description106);
    QTest::mouseMove(label("Label9"), QPoint(5, 5));
    QCOMPARE(status->text(), QString());
    // Hovering Command6 only writes its description. The symbol picture then clears the status
    // line, since no exercise has been chosen yet.
    QTest::mouseMove(button("Command6"), QPoint(6, 6));
    QTest::mouseMove(picture("Image2"), QPoint(5, 5));
    QCOMPARE(status->text(), QString());

    QTest::mouseClick(button("Command5"), Qt::LeftButton);
    QTest::mouseMove(label("Label9"), QPoint(5, 5));
    QCOMPARE(status->text(), QStringLiteral("La preposición"));
    QTest::mouseMove(label("Label8"), QPoint(5, 5));
    QCOMPARE(status->text(), QStringLiteral("(La persona del complemento)"));
    QTest::mouseMove(picture("Image1"), QPoint(5, 5));
    QCOMPARE(status->text(), QStringLiteral("La persona del complemento"));
    QTest::mouseMove(label("Label2"), QPoint(5, 5));
    QVERIFY(status->text().startsWith(QStringLiteral("Unidad 10, ejercicio 5:")));

    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    QTest::mouseMove(picture("Image2"), QPoint(6, 6));
    QCOMPARE(status->text(), QStringLiteral("El símbolo de la preposición"));
    // In 10/6 hovering Label8 writes nothing, so the symbol's text remains.
    QTest::mouseMove(label("Label8"), QPoint(6, 6)); // 10/6: unchanged
    QCOMPARE(status->text(), QStringLiteral("El símbolo de la preposición"));
    QTest::mouseMove(answerBox(), QPoint(6, 6));
    QCOMPARE(status->text(), QStringLiteral("Éste es el espacio donde debe entrar sus soluciones "
                                            "(la preposición y el pronombre personal)."));

    // The help button is visible only once a run has begun.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    const QString help = desktop->messages.last().text;
    QVERIFY(help.contains(QStringLiteral("(en la casilla amarilla)")));
    QVERIFY(help.contains(QStringLiteral("megfelelõ (sárga) mezõbe")));
    QCOMPARE(window->windowTitle(),
             QStringLiteral(
                 "        Vadidurudo rerezererora:   Pronombres personales  ---   Unidad 10"));
}

QTEST_MAIN(Unit10WindowTest)
#include "tst_unit10_window.moc"
