// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise tables tested whole, driven by the program's own tables: each
// menu icon opens the exercise of its row, each exercise's items lie inside
// its bank, and each exercise of each drill window runs to its end with its
// bank's answers. A row added anywhere to any table is tested here as it is.

#include "app/exercise_catalogue.h"
#include "app/startup.h"
#include "drills/spoken_item.h"
#include "drills/unit10_bank.h"
#include "drills/unit10_exercises.h"
#include "drills/unit10_window.h"
#include "drills/unit5_bank.h"
#include "drills/unit5_exercises.h"
#include "drills/unit5_window.h"
#include "exercise_sizes.h"
#include "menu_driver.h"
#include "heard_as_words.h"
#include "transformation/transformation_bank.h"
#include "transformation/transformation_exercises.h"
#include "transformation/transformation_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

namespace {

// A drill window's exercise table and the size of its bank.
struct DrillTable {
    QString window;
    std::vector<const DrillExercise*> exercises;
    int bankSize;
};

std::vector<DrillTable> drillTables()
{
    DrillTable unit5{Unit5Window::registryName.toString(), {}, int(unit5Bank.size())};
    for (const ExerciseRow& row : unit5Exercises)
        unit5.exercises.push_back(&row.exercise);
    DrillTable unit10{Unit10Window::registryName.toString(), {}, int(unit10Bank.size())};
    for (const ExerciseRow& row : unit10Exercises)
        unit10.exercises.push_back(&row.exercise);
    DrillTable transformations{
        TransformationWindow::registryName.toString(), {}, int(transformationBank.size())};
    for (const TransformationExercise& row : transformationExercises)
        transformations.exercises.push_back(&row.row.exercise);
    return {unit5, unit10, transformations};
}

const DrillTable* tableOf(const std::vector<DrillTable>& tables, const QString& window)
{
    for (const DrillTable& table : tables)
        if (table.window == window)
            return &table;
    return nullptr;
}

// An exercise's code as each place writes it, without the marks around it:
// the caption "5/&3", the code "5/3:" or "5/3.", the picture "5-3" all say
// "5/3"; "3&+4+7" and "3plus4plus7" say "3+4+7"; "5/&9 +" says "5/9".
QString bareCode(QString text)
{
    text.remove(u'&');
    text.replace(QStringLiteral("plus"), QStringLiteral("+"));
    text.replace(u'-', u'/');
    if (text.endsWith(QStringLiteral(" +")))
        text.chop(2);
    while (text.endsWith(u'.') || text.endsWith(u':'))
        text.chop(1);
    return text;
}

// The texts that tell the item on screen (the cue or person hint is the
// line beside the base sentence), and the bank's answer to it.
struct ItemText {
    QString base, lead, tail, cue, answer;
};

ItemText itemText(const QString& window, int item)
{
    const auto index = std::size_t(item);
    if (window == TransformationWindow::registryName) {
        const TransformationItem& shown = transformationBank[index];
        return {
            shown.baseSentence.toString(), {}, {}, shown.cue.toString(), shown.answer.toString()};
    }
    const GapItem& shown =
        window == Unit5Window::registryName ? unit5Bank[index] : unit10Bank[index].text;
    return {shown.baseSentence.toString(), shown.lead.toString() + u' ',
            u' ' + shown.tail.toString(), shown.personHint.toString(), shown.answer.toString()};
}

} // namespace

class ExerciseTablesTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void everyIconOpensTheExerciseOfItsRow_data();
    void everyIconOpensTheExerciseOfItsRow();
    void everyExerciseLiesInsideItsBank();
    void everyExerciseRunsToItsEnd_data();
    void everyExerciseRunsToItsEnd();
};

void ExerciseTablesTest::everyIconOpensTheExerciseOfItsRow_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(exerciseCatalogue().size()); ++row)
        QTest::newRow(exerciseCatalogue()[std::size_t(row)].icon.name) << row;
}

void ExerciseTablesTest::everyIconOpensTheExerciseOfItsRow()
{
    QFETCH(int, row);
    const CatalogueRow& entry = exerciseCatalogue()[std::size_t(row)];
    const DrillExercise& exercise = entry.exercise->exercise;
    // The icon's caption, picture, code and description name the exercise of
    // its row, which the code its button writes names too; the construction
    // window writes no code.
    const QString named = bareCode(entry.icon.caption.toString());
    QCOMPARE(bareCode(QString::fromLatin1(entry.icon.picture)), named);
    QCOMPARE(spokenExerciseName(entry.description), spokenExerciseName(exercise.description));
    if (!exercise.code.isEmpty()) {
        QCOMPARE(bareCode(exercise.code.toString()), named);
        QCOMPARE(bareCode(entry.icon.code.toString()), named);
    }

    MainMenu* menu = menuOnScreen();
    QVERIFY(menu);
    QTest::mouseClick(control<QAbstractButton>(menu, entry.icon.name), Qt::LeftButton);
    QWidget* window = WindowRegistry::find(entry.window.toString());
    QVERIFY(window);
    // The chosen exercise is the one disabled exercise button: its row's.
    const std::vector<DrillTable> tables = drillTables();
    if (const DrillTable* table = tableOf(tables, entry.window.toString()))
        for (const DrillExercise* each : table->exercises)
            QCOMPARE(control<QPushButton>(window, each->button)->isEnabled(), each != &exercise);
    else
        QVERIFY(!control<QPushButton>(window, exercise.button)->isEnabled());
}

void ExerciseTablesTest::everyExerciseLiesInsideItsBank()
{
    for (const DrillTable& table : drillTables()) {
        std::set<QString> codes;
        std::set<QString> buttons;
        for (const DrillExercise* exercise : table.exercises) {
            const QString name = table.window + u' ' + exercise->code.toString();
            QVERIFY2(exercise->items.count() > 0,
                     qPrintable(name + QStringLiteral(" runs no item")));
            for (const ItemRange& run : exercise->items.runs())
                QVERIFY2(0 <= run.first && run.first <= run.last && run.last < table.bankSize,
                         qPrintable(name + QStringLiteral(" runs items %1 to %2 of a bank of %3")
                                               .arg(run.first)
                                               .arg(run.last)
                                               .arg(table.bankSize)));
            QVERIFY2(codes.insert(exercise->code.toString()).second, qPrintable(name));
            QVERIFY2(buttons.insert(QString::fromLatin1(exercise->button)).second,
                     qPrintable(name));
        }
    }
}

void ExerciseTablesTest::everyExerciseRunsToItsEnd_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<int>("bankSize");
    for (const DrillTable& table : drillTables())
        for (const DrillExercise* exercise : table.exercises) {
            const std::vector<int> items = exercise->items.items();
            QTest::addRow("%s %s", qPrintable(table.window), qPrintable(exercise->code.toString()))
                << table.window << QByteArray(exercise->button) << exercise->code.toString()
                << QList<int>(items.begin(), items.end()) << table.bankSize;
        }
}

void ExerciseTablesTest::everyExerciseRunsToItsEnd()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, button);
    QFETCH(QString, code);
    QFETCH(QList<int>, items);
    QFETCH(int, bankSize);
    // The exercise has as many items as it is described with.
    const int size = exerciseSize(code);
    QVERIFY2(size > 0, "the exercise's size is written out in tests/exercise_sizes.h");
    QWidget* shown = showWindow(window.toLatin1().constData());
    QVERIFY(shown);
    desktop->seedRandom(qHash(window + QString::fromLatin1(button)));
    QTest::mouseClick(control<QPushButton>(shown, button.constData()), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(shown, "Command1"), Qt::LeftButton);
    auto* answerBox = control<QLineEdit>(shown, "Text2");
    std::set<int> answered;
    const QString endText = QStringLiteral(
        "El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".");
    while (desktop->messages.isEmpty() || desktop->messages.last().text != endText) {
        // The item on screen, found among the exercise's items by its texts.
        int onScreen = -1;
        // Only items of the bank: a row beyond it fails, and does not read past it.
        for (const int item : items) {
            if (item >= bankSize)
                continue;
            const ItemText text = itemText(window, item);
            if (text.base == control<QLabel>(shown, "Label9")->text() &&
                text.lead == control<QLabel>(shown, "Label6")->text() &&
                text.tail == control<QLabel>(shown, "Label7")->text() &&
                text.cue == control<QLabel>(shown, "Label8")->text() && !answered.count(item))
                onScreen = item;
        }
        QVERIFY2(onScreen >= 0, "the item on screen is one of the exercise's, not yet answered");
        // A listener hears every item of every bank in words.
        QVERIFY2(isSpokenAsWords(answerBox->accessibleDescription()),
                 qPrintable(answerBox->accessibleDescription()));
        answered.insert(onScreen);
        answerBox->setText(itemText(window, onScreen).answer);
        QTest::keyClick(answerBox, Qt::Key_Return);
        QVERIFY2(int(answered.size()) <= size, "the run ends with its last item");
    }
    QCOMPARE(int(answered.size()), size);
    QCOMPARE(desktop->beeps, 1); // the end's, and no refusal
    // The transcript holds every sentence, each built from its item.
    const QString transcript = control<QPlainTextEdit>(shown, "Text5")->toPlainText();
    for (const int item : answered)
        QVERIFY2(transcript.contains(itemText(window, item).answer),
                 qPrintable(itemText(window, item).answer));
}

QTEST_MAIN(ExerciseTablesTest)
#include "tst_exercise_tables.moc"
