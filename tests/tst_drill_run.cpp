// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A drill run as a value, without a window: each item of the exercise once,
// drawn from the unanswered ones by the numbers it is handed in order, the
// refusals of the item on screen, the end, a run abandoned by an exercise
// change, and, as a table, what the window shows of each state.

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
    void whatTheWindowShows_data();
    void whatTheWindowShows();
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
    run.setItems({first, last});
    QVERIFY(!run.goesOn() && !run.hasItem());
    Numbers numbers{{draws.begin(), draws.end()}};
    run.begin(numbers.random());
    QList<int> shown{run.item()};
    while (true) {
        QVERIFY(run.goesOn());
        run.accept();
        QVERIFY(run.isAnswered(run.item()));
        if (!run.drawNext(numbers.random()))
            break;
        shown << run.item();
    }
    QCOMPARE(shown, items);
    // One number for each item drawn, none for the draw that finds none left.
    QCOMPARE(numbers.asked, items.size());
    // The run goes on until the window has said that it is over.
    QVERIFY(run.goesOn());
    run.end();
    QVERIFY(!run.goesOn());
    for (int item = 0; item < 10; ++item)
        QVERIFY(!run.isAnswered(item));

    // The next Comenzar starts with every item again.
    run.begin(Numbers{}.random());
    QCOMPARE(run.item(), first);
}

void DrillRunTest::refusalsCountForTheItemOnScreenInARun()
{
    DrillRun run(5);
    run.setItems({0, 4});
    QCOMPARE(run.refuse(), 0); // no run: nothing to count
    run.begin(Numbers{}.random());
    QCOMPARE(run.refuse(), 1);
    QCOMPARE(run.refuse(), 2); // Solución comes after the second
    QCOMPARE(run.refuse(), 3);
    run.accept();
    QVERIFY(run.drawNext(Numbers{}.random()));
    QCOMPARE(run.refusals(), 0); // a new item, a new count
    QCOMPARE(run.refuse(), 1);
    // Comenzar again while the run goes on shows the same item afresh.
    const int item = run.item();
    run.begin(Numbers{{0.9}}.random());
    QCOMPARE(run.item(), item);
    QCOMPARE(run.refusals(), 0);
    run.abandon();
    QCOMPARE(run.refuse(), 0);
}

void DrillRunTest::anAbandonedRunKeepsItsItemAndStartsAfresh()
{
    DrillRun run(6);
    run.setItems({0, 5});
    Numbers numbers{{0.0, 0.0, 0.0}};
    run.begin(numbers.random());
    run.accept();
    QVERIFY(run.drawNext(numbers.random()));
    QCOMPARE(run.item(), 1);

    // An exercise change: no run, no marks, the item off the screen; it
    // stays, and Siguiente still judges it.
    run.setItems({0, 5});
    QVERIFY(!run.goesOn());
    QVERIFY(run.hasItem() && !run.itemOnScreen() && run.awaitsAnswer());
    QCOMPARE(run.item(), 1);
    QVERIFY(!run.isAnswered(0));
    run.accept();
    QVERIFY(run.isAnswered(1));
    QVERIFY(!run.goesOn());

    // The next run finds every item of its exercise again, the one just
    // accepted included.
    run.begin(numbers.random());
    std::set<int> shown{run.item()};
    for (run.accept(); run.drawNext(numbers.random()); run.accept())
        shown.insert(run.item());
    QCOMPARE(shown, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

void DrillRunTest::whatTheWindowShows_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");
    // The state after the steps: g = a run goes on, b = it has begun since
    // the items were chosen, s = the item is on screen, w = it waits for its
    // answer; "-" for each that does not hold.
    const QStringList chosen{"choose"};
    QTest::newRow("chosen") << chosen << "----";
    QTest::newRow("Comenzar") << chosen + QStringList{"begin"} << "gbsw";
    QTest::newRow("answered") << chosen + QStringList{"begin", "accept"} << "gbs-";
    QTest::newRow("the next item") << chosen + QStringList{"begin", "accept", "next"} << "gbsw";
    QTest::newRow("the last item answered")
        << chosen + QStringList{"begin", "accept", "next", "accept"} << "gbs-";
    QTest::newRow("the run over") << chosen +
                                         QStringList{"begin", "accept", "next", "accept", "end"}
                                  << "-b--";
    QTest::newRow("another exercise after it")
        << chosen + QStringList{"begin", "accept", "next", "accept", "end", "choose"} << "----";
    QTest::newRow("another exercise mid-run") << chosen + QStringList{"begin", "choose"} << "---w";
    QTest::newRow("its item answered after it")
        << chosen + QStringList{"begin", "choose", "accept"} << "---w";
    QTest::newRow("Comenzar after it")
        << chosen + QStringList{"begin", "choose", "begin"} << "gbsw";
}

void DrillRunTest::whatTheWindowShows()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, state);
    DrillRun run(2);
    for (const QString& step : steps) {
        if (step == u"choose")
            run.setItems({0, 1});
        else if (step == u"begin")
            run.begin(Numbers{}.random());
        else if (step == u"accept")
            run.accept();
        else if (step == u"next")
            QVERIFY(run.drawNext(Numbers{}.random()));
        else if (step == u"end")
            run.end();
    }
    const QString shown = QString(run.goesOn() ? u'g' : u'-') + (run.hasBegun() ? u'b' : u'-') +
                          (run.itemOnScreen() ? u's' : u'-') + (run.awaitsAnswer() ? u'w' : u'-');
    QCOMPARE(shown, state);
}

QTEST_APPLESS_MAIN(DrillRunTest)
#include "tst_drill_run.moc"
