// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A desktop of the test's own for a learner who listens: the listener's own
// folders, an X server with a window manager (real_desktop.h), and, in a PID
// namespace of its own with its own /proc, the session bus, the Orca screen
// reader with its speech server, and the program. Orca allows one Orca per
// user and looks for others by name among the processes it sees; in the
// namespace it sees only its own, so it runs beside a user's own Orca, which it
// neither sees nor ends. When the namespace's first process ends, the kernel
// ends everything in it.

#include "patience.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// What Orca sends to speech, as its debug file records it: one utterance per
// "SPEECH OUTPUT:" line, which may run on over several lines.
class SpeechLog {
public:
    void open(const QString& path) { file.setFileName(path); }

    // Waits until an utterance after the last one taken matches, and takes it
    // and all before it. On a busy machine speech comes later, never not at all.
    QString waitFor(const std::function<bool(const QString&)>& matches, const QString& what,
                    int patience = patienceMs);
    QString waitForExactly(const QString& utterance);
    QString waitForStart(const QString& start);
    // What Orca has said since the last look that holds a mark a speech
    // server would say by its name, but for the echo of a key.
    QStringList heardWithMarks();

    QString failure;

private:
    void readMore();

    QFile file;
    QString pending;
    QStringList heard;
    qsizetype taken = 0;
    qsizetype checkedForMarks = 0;
};

// What Orca says as the program's main menu gets the keys.
extern const QString mainMenuFrame;

class ScreenReaderDesktop {
public:
    ScreenReaderDesktop();
    ~ScreenReaderDesktop();

    // Makes the folders and the X desktop, and starts the namespace with its
    // bus and Orca alone, as a user's own Orca runs: the error is empty once
    // Orca has said it is on.
    QString startOrca(SpeechLog& speech);
    // The same, and then the program in the namespace as a learner starts it:
    // the error is empty once Orca has read the program's main menu.
    QString startWithTheProgram(SpeechLog& speech);
    // Whether the namespace still runs; with Orca alone it lives exactly as
    // long as Orca.
    bool isRunning();
    // Ends the namespace, and everything in it, then the X desktop.
    void stop();

private:
    QString start(SpeechLog& speech, const QString& program);

    QTemporaryDir scratch;
    std::unique_ptr<QProcess> session;
};
