// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A drill run as a value, without a window: each item of the exercise once,
// drawn from the unanswered ones by the numbers it is handed in order, the
// refusals of the item on screen, the transcript, the end, and a run
// abandoned by an exercise change.

#include "drills/drill_run.h"

#include <QTest>
#include <deque>
#include <set>

namespace {

// Hands out the numbers given, in order, and counts what it was asked for.
struct Numbers {
    std::deque<double> left;
    int asked = 0;
    DrillRun::Random random()
    {
        return [this] {
            ++asked;
            if (left.empty())
                return 0.0;
            const double next = left.front();
            left.pop_front();
            return next;
        };
    }
};

} // namespace

class DrillRunTest : public QObject {
    Q_OBJECT
private slots:
    void eachItemOnceInTheOrderOfTheDraws_data();
    void eachItemOnceInTheOrderOfTheDraws();
    void refusalsCountForTheItemOnScreenInARun();
    void anAbandonedRunKeepsItsItemAndStartsAfresh();
};

void DrillRunTest::eachItemOnceInTheOrderOfTheDraws_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("items");
    // A draw r picks the unanswered item at r times their number, counted
    // from the first: uniform over those left.
    QTest::newRow("in order") << 3 << 6 << QList<double>{0, 0, 0, 0} << QList<int>{3, 4, 5, 6};
    QTest::newRow("from the top") << 3 << 6 << QList<double>{0.99, 0.99, 0.99, 0.99}
                                  << QList<int>{6, 5, 4, 3};
    QTest::newRow("each of the left ones")
        << 0 << 3 << QList<double>{0.5, 0.5, 0.5, 0.9} << QList<int>{2, 1, 3, 0};
    QTest::newRow("one item") << 7 << 7 << QList<double>{0.7} << QList<int>{7};
}

void DrillRunTest::eachItemOnceInTheOrderOfTheDraws()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, items);
    DrillRun run(10);
    QVERIFY(!run.goesOn() && !run.hasItem());
    Numbers numbers{{draws.begin(), draws.end()}};
    run.begin(first, last, numbers.random());
    QList<int> shown{run.item()};
    QString written;
    while (true) {
        QVERIFY(run.goesOn());
        const QString line = QStringLiteral("item %1. ").arg(run.item());
        run.accept(line);
        written += line;
        QVERIFY(run.isAnswered(run.item()));
        if (!run.drawNext(first, last, numbers.random()))
            break;
        shown << run.item();
    }
    QCOMPARE(shown, items);
    QCOMPARE(run.shownCount(), items.size());
    // One number for each item drawn, none for the draw that finds none left.
    QCOMPARE(numbers.asked, items.size());
    QCOMPARE(run.transcript(), written);
    // The run goes on until the window has said that it is over.
    QVERIFY(run.goesOn());
    run.end();
    QVERIFY(!run.goesOn());
    for (int item = 0; item < 10; ++item)
        QVERIFY(!run.isAnswered(item));
    QCOMPARE(run.transcript(), written);

    // The next Comenzar starts with every item again, and an empty transcript.
    run.begin(first, last, Numbers{}.random());
    QCOMPARE(run.item(), first);
    QCOMPARE(run.transcript(), QString());
}

void DrillRunTest::refusalsCountForTheItemOnScreenInARun()
{
    DrillRun run(5);
    QCOMPARE(run.refuse(), 0); // no run: nothing to count
    run.begin(0, 4, Numbers{}.random());
    QCOMPARE(run.refuse(), 1);
    QCOMPARE(run.refuse(), 2); // Solución comes after the second
    QCOMPARE(run.refuse(), 3);
    run.accept(QString());
    QVERIFY(run.drawNext(0, 4, Numbers{}.random()));
    QCOMPARE(run.refusals(), 0); // a new item, a new count
    QCOMPARE(run.refuse(), 1);
    // Comenzar again while the run goes on shows the same item afresh.
    const int item = run.item();
    run.begin(0, 4, Numbers{{0.9}}.random());
    QCOMPARE(run.item(), item);
    QCOMPARE(run.refusals(), 0);
    run.abandon();
    QCOMPARE(run.refuse(), 0);
}

void DrillRunTest::anAbandonedRunKeepsItsItemAndStartsAfresh()
{
    DrillRun run(6);
    Numbers numbers{{0.0, 0.0, 0.0}};
    run.begin(0, 5, numbers.random());
    run.accept(QStringLiteral("a. "));
    QVERIFY(run.drawNext(0, 5, numbers.random()));
    QCOMPARE(run.item(), 1);

    // An exercise change: no run, no marks, no transcript; the item stays,
    // and Siguiente still judges it.
    run.abandon();
    QVERIFY(!run.goesOn());
    QVERIFY(run.hasItem());
    QCOMPARE(run.item(), 1);
    QVERIFY(!run.isAnswered(0));
    QCOMPARE(run.transcript(), QString());
    run.accept(QStringLiteral("b. "));
    QVERIFY(run.isAnswered(1));
    QCOMPARE(run.transcript(), QStringLiteral("b. "));
    QVERIFY(!run.goesOn());

    // The next run finds every item of its exercise again, the one just
    // accepted included.
    run.begin(0, 5, numbers.random());
    std::set<int> shown{run.item()};
    for (run.accept(QString()); run.drawNext(0, 5, numbers.random()); run.accept(QString()))
        shown.insert(run.item());
    QCOMPARE(shown, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

QTEST_APPLESS_MAIN(DrillRunTest)
#include "tst_drill_run.moc"
