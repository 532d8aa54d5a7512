// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform_choice.h"

#include <QTest>

// Each test slot is paired with the _data slot of the same name, and QTest runs the slot once for
// every row that the data slot adds.
class PlatformChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void platformsToAsk_data();
    void platformsToAsk();
    void listGoesRightAfterTheName_data();
    void listGoesRightAfterTheName();
};

// In these rows, "xcb;wayland" is expected only when qtPlatform is empty, display is non-empty,
// and no "-platform" or "--platform" argument is followed by a name; every other row expects
// nothing.
void PlatformChoiceTest::platformsToAsk_data()
{
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("asked"); // empty: Qt chooses
    const QByteArray x11First("xcb;wayland");
    const QByteArray none;
    QTest::newRow("X server named")
        << QByteArray() << QByteArray(":0") << QByteArrayList() << x11First;
    QTest::newRow("no X server") << QByteArray() << QByteArray() << QByteArrayList() << none;
    QTest::newRow("variable chosen")
        << QByteArray("wayland") << QByteArray(":0") << QByteArrayList() << none;
    // Any non-empty display counts, so ":1" gives the same result as ":0".
    QTest::newRow("variable empty")
        << QByteArray() << QByteArray(":1") << QByteArrayList() << x11First;
    QTest::newRow("option chosen")
        << QByteArray() << QByteArray(":0") << QByteArrayList{"-platform", "wayland"} << none;
    QTest::newRow("option with two dashes")
        << QByteArray() << QByteArray(":0") << QByteArrayList{"--platform", "offscreen"} << none;
    // The option is found anywhere in the list, here after "-style fusion" and before "-reverse".
    QTest::newRow("option among others")
        << QByteArray() << QByteArray(":0")
        << QByteArrayList{"-style", "fusion", "-platform", "xcb", "-reverse"} << none;
    // Forms Qt does not read leave the learner without a choice.
    QTest::newRow("option with =")
        << QByteArray() << QByteArray(":0") << QByteArrayList{"-platform=wayland"} << x11First;
    // A final "-platform" with nothing after it names no platform, so the list is still asked for.
    QTest::newRow("option without name")
        << QByteArray() << QByteArray(":0") << QByteArrayList{"-style", "fusion", "-platform"}
        << x11First;
    // Without the option in front of it, "wayland" is just an ordinary argument.
    QTest::newRow("name alone") << QByteArray() << QByteArray(":0") << QByteArrayList{"wayland"}
                                << x11First;
}

void PlatformChoiceTest::platformsToAsk()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, asked);
    // value_or turns an absent result into an empty QByteArray, so rows that expect nothing pass
    // only when no list comes back.
    QCOMPARE(platformsToAskFor(qtPlatform, display, arguments).value_or(QByteArray()), asked);
}

// ApplicationArguments is expected to insert "-platform" and the list right after the program name
// and to keep every given argument after them, in order.
void PlatformChoiceTest::listGoesRightAfterTheName_data()
{
    QTest::addColumn<QByteArrayList>("given");
    QTest::addColumn<QByteArray>("platforms"); // empty: none asked for
    QTest::addColumn<QByteArrayList>("made");
    const QByteArray x11First("xcb;wayland");
    QTest::newRow("name only") << QByteArrayList{"zoa"} << x11First
                               << QByteArrayList{"zoa", "-platform", "xcb;wayland"};
    // The user's trailing "-platform" stays last: {"zoa", "-reverse", "-platform"} becomes five
    // arguments, with the inserted pair in second and third place.
    QTest::newRow("trailing option without name")
        << QByteArrayList{"zoa", "-reverse", "-platform"} << x11First
        << QByteArrayList{"zoa", "-platform", "xcb;wayland", "-reverse", "-platform"};
    // An empty platforms column is passed as nullopt, and the arguments must come back unchanged.
    QTest::newRow("nothing to ask") << QByteArrayList{"zoa", "-platform", "wayland"} << QByteArray()
                                    << QByteArrayList{"zoa", "-platform", "wayland"};
}

void PlatformChoiceTest::listGoesRightAfterTheName()
{
    QFETCH(QByteArrayList, given);
    QFETCH(QByteArray, platforms);
    QFETCH(QByteArrayList, made);
    // argv holds pointers into the QByteArrays of given, which is walked by non-const reference so
    // that data() yields the writable char* an argv needs; given must therefore outlive arguments.
    std::vector<char*> argv;
    for (QByteArray& argument : given)
        argv.push_back(argument.data());
    ApplicationArguments arguments(int(argv.size()), argv.data(),
                                   platforms.isEmpty() ? std::nullopt : std::optional(platforms));
    QByteArrayList values;
    for (int i = 0; i < arguments.count(); ++i)
        values.append(arguments.values()[i]);
    QCOMPARE(values, made);
    // As with the argv of a C main, the array must hold a null pointer at index count().
    QCOMPARE(arguments.values()[arguments.count()], nullptr);
}

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "tst_platform_choice.moc"
