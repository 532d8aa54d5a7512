// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A contributor who listens runs the tests beside their own screen reader.
// A stand-in for their Orca, a real Orca of the same user on a desktop of its
// own, runs while the screen-reader suite starts its desktop, its own Orca and
// the program, and ends them again; the suite's Orca reads the program, and
// the stand-in is still the Orca that was started.
//
// The stand-in runs in a PID namespace of its own too, as the one process the
// namespace lives for, so that it comes up whatever other Orca of this user
// runs on the machine (the contributor's own among them). The suite's Orca
// could still see and end it, from outside that namespace, as it could a
// contributor's Orca: a suite that started Orca among the user's processes
// would find the stand-in and refuse to start, and one that ended another
// user's Orca would end it.

#include "patience.h"
#include "screen_reader_desktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

class BesideOrcaTest : public QObject {
    Q_OBJECT
private slots:
    void suitesOrcaBesideTheUsersOwn();
};

void BesideOrcaTest::suitesOrcaBesideTheUsersOwn()
{
    ScreenReaderDesktop usersOwn;
    SpeechLog speech;
    const QString error = usersOwn.startOrca(speech);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The suite's desktop, started and ended as the walk's is: its Orca
    // reads the program's main menu. No key is pressed, so that nothing but
    // the two Orcas is tried here.
    QProcess suite;
    suite.setProcessChannelMode(QProcess::ForwardedChannels);
    suite.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_screen_reader"),
                {QStringLiteral("--desktop-only")});
    QVERIFY(suite.waitForStarted(patienceMs));
    // Each of its waits gives up after a minute; ctest's timeout bounds them all.
    QVERIFY(suite.waitForFinished(-1));
    QCOMPARE(suite.exitStatus(), QProcess::NormalExit);
    QCOMPARE(suite.exitCode(), 0);

    QVERIFY2(usersOwn.isRunning(), "the user's own Orca ended while the suite ran");
    usersOwn.stop();
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    BesideOrcaTest suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_screen_reader_beside_orca.moc"
