// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Real key presses of an English keyboard, on a real X server: the test starts
// its own Xvfb, shows the Unit 5 window on it and types with xdotool, so the
// keys travel the whole way from the X server to the answer box.

#include "drills/zoa_prn1.h"
#include "ui/recording_desktop.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pid of the Xvfb child. It stays 0 until the fork and becomes -1 if fork fails, so
// stopXServer signals only a started child.
pid_t xServer = 0;

// Starts Xvfb on a free display and points this process at it.
bool startXServer()
{
    // Xvfb writes its chosen display number into this pipe through -displayfd.
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    xServer = fork();
    if (xServer == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        // execlp returns only on failure, and _exit keeps the child from running the tests.
        _exit(127);
    }
    // With its write end closed here, the read loop ends at EOF if Xvfb exits without writing.
    close(fds[1]);
    char display[32] = {};
    ssize_t got = 0;
    // Reads byte by byte up to a newline, EOF or 31 bytes; "99\n" leaves got = 2 and sets DISPLAY
    // to ":99".
    for (ssize_t n;
         got < ssize_t(sizeof display) - 1 && (n = read(fds[0], display + got, 1)) > 0;) {
        if (display[got] == '\n')
            break;
        got += n;
    }
    close(fds[0]);
    display[got] = '\0';
    if (got == 0)
        return false;
    setenv("DISPLAY", (std::string(":") + display).c_str(), 1);
    // Selects Qt's xcb plugin so the window opens on Xvfb, where xdotool can reach it.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

void stopXServer()
{
    if (xServer > 0) {
        kill(xServer, SIGTERM);
        // Reaping the child keeps it from lingering as a zombie.
        waitpid(xServer, nullptr, 0);
    }
}

bool xdotool(const QStringList& arguments)
{
    // Blocks until xdotool exits; a missing binary or a nonzero exit gives false.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

} // namespace

class RealKeysTest : public QObject {
    Q_OBJECT
private slots:
    void englishKeysTypeSpanishLetters();
};

void RealKeysTest::englishKeysTypeSpanishLetters()
{
    RecordingDesktop desktop;
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn1"), [] { return new zoa_prn1; });
    QPointer<QWidget> window = WindowRegistry::show(QStringLiteral("zoa_prn1"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* transcript = window->findChild<QPlainTextEdit*>(QStringLiteral("Text5"));

    // Exercise 3, item 9: "los miráis".
    desktop.scriptRandom({9.5 / 12});
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    // Command5 picks the exercise and Command1 starts it, drawing the scripted item.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    const QString id = QString::number(window->winId());
    // The --sync flag waits until X reports the focus, so the first keys are not lost.
    QVERIFY(xdotool({"windowfocus", "--sync", id}));

    // Each US keysym is expected to come out as one Spanish character: apostrophe as á through
    // numbersign as ¿.
    QVERIFY(xdotool({"key", "--delay", "40", "apostrophe", "semicolon", "grave", "backslash",
                     "slash", "bracketleft", "at", "numbersign"}));
    QTRY_COMPARE(box->text(), QStringLiteral("áéíóúñ¡¿"));

    box->clear();
    QVERIFY(xdotool({"type", "--delay", "40", "los mir"}));
    QVERIFY(xdotool({"key", "--delay", "40", "apostrophe", "i", "s", "Return"}));
    QTRY_COMPARE(transcript->toPlainText(), QStringLiteral("Vosotros también los miráis. "));
    // No beep or message was recorded on the way.
    QVERIFY(desktop.events.isEmpty());
    delete window;
}

int main(int argc, char* argv[])
{
    if (!startXServer()) {
        std::fprintf(stderr, "could not start Xvfb: install xvfb (make test does)\n");
        return 1;
    }
    int status = 0;
    {
        // Created only after DISPLAY is set, and scoped so it is destroyed before Xvfb stops.
        QApplication application(argc, argv);
        RealKeysTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    stopXServer();
    return status;
}

#include "tst_real_keys.moc"
