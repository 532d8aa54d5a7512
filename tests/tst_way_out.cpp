// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A way out for a learner stuck on an item of the Unit 5 and Unit 10 drills:
// after the item on screen has been refused twice in a run, "So&lución"
// shows its answer; until then the windows are as they always were.

#include "drills/unit10_window.h"
#include "drills/unit5_window.h"
#include "gap_answers.h"
#include "ui/layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class WayOutTest : public QObject, OneWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void solutionAfterTwoRefusals_data();
    void solutionAfterTwoRefusals();
};

void WayOutTest::init()
{
    setUp();
    registerAlone<Unit5Window>("zoa_prn1");
    registerAlone<Unit10Window>("zoa_prn4");
}

void WayOutTest::cleanup()
{
    tearDown();
}

void WayOutTest::solutionAfterTwoRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<QByteArray>("otherExercise");
    QTest::addColumn<int>("items");
    QTest::addColumn<QRect>("placeInTwips");
    // In the Unit 10 window Solución stands beside Siguiente, whose row is higher there.
    QTest::newRow("Unit 5, 4/a") << "zoa_prn1" << QByteArray("Command6") << QByteArray("Command5")
                                 << 7 << QRect(5400, 5280, 1215, 495);
    QTest::newRow("Unit 10, 10/6") << "zoa_prn4" << QByteArray("Command6") << QByteArray("Command5")
                                   << 13 << QRect(5400, 5160, 1215, 495);
}

void WayOutTest::solutionAfterTwoRefusals()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, exercise);
    QFETCH(QByteArray, otherExercise);
    QFETCH(int, items);
    QFETCH(QRect, placeInTwips);
    QVERIFY(openUnderTest(qPrintable(name)));
    QPushButton* solucion = button("Command12");
    QCOMPARE(solucion->text(), QStringLiteral("So&lución"));
    const QRect& p = placeInTwips;
    QCOMPARE(solucion->geometry(), twips(p.x(), p.y(), p.width(), p.height()));
    QCOMPARE(solucion->y(), button("Command2")->y());
    QCOMPARE(solucion->font(), button("Command2")->font());
    QVERIFY(solucion->isHidden());

    button(exercise.constData())->click();
    button("Command1")->click();
    const QString firstAnswer = gapAnswerOnScreen(window);
    QVERIFY(!firstAnswer.isEmpty());

    // Once refused: as before. Twice: the way out.
    answer(QStringLiteral("nada"));
    QVERIFY(solucion->isHidden());
    answer(QStringLiteral("nada"));
    QVERIFY(solucion->isVisible());
    QTest::mouseMove(solucion, QPoint(4, 4));
    QTest::mouseMove(solucion, QPoint(5, 5));
    QCOMPARE(control<QLabel>(window, "Label3")->text(), QStringLiteral("La solución correcta"));
    desktop->events.clear();
    solucion->click();
    QCOMPARE(desktop->events,
             QStringList{QStringLiteral("Solución|") + firstAnswer}); // and no beep
    QCOMPARE(desktop->messages.last().icon, Desktop::Icon::Exclamation);
    auto* box = control<QLineEdit>(window, "Text2");
    QCOMPARE(window->focusWidget(), box);
    QCOMPARE(box->text(), QStringLiteral("nada"));
    QCOMPARE(box->cursorPosition(), 4);

    // The next item starts counting afresh.
    answer(firstAnswer);
    QVERIFY(solucion->isHidden());
    answer(QStringLiteral("nada"));
    QVERIFY(solucion->isHidden());

    // Refusals of an item an exercise change has taken away do not count.
    button(otherExercise.constData())->click();
    answer(QStringLiteral("nada"));
    answer(QStringLiteral("nada"));
    QVERIFY(solucion->isHidden());

    // The end of a run hides it.
    button(exercise.constData())->click();
    button("Command1")->click();
    for (int shown = 1; shown <= items; ++shown) {
        if (shown == items) {
            answer(QStringLiteral("nada"));
            answer(QStringLiteral("nada"));
            QVERIFY(solucion->isVisible());
        }
        answer(gapAnswerOnScreen(window));
    }
    QVERIFY(desktop->messages.last().text.startsWith(QStringLiteral("El ejercicio ha terminado")));
    QVERIFY(solucion->isHidden());

    // So does choosing an exercise.
    button("Command1")->click();
    answer(QStringLiteral("nada"));
    answer(QStringLiteral("nada"));
    QVERIFY(solucion->isVisible());
    button(otherExercise.constData())->click();
    QVERIFY(solucion->isHidden());
}

QTEST_MAIN(WayOutTest)
#include "tst_way_out.moc"
