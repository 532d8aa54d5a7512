// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, observed: prints the monotonic time at which
// the splash is on screen, then waits for the main menu and prints its time
// and the peak memory of the process with the menu open, then ends.

#include "app/startup.h"
#include "memory.h"
#include "on_screen.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    OnScreen splash(QStringLiteral("sobre"), [](QWidget*) {
        std::printf("on-screen %lld\n", monotonicNanoseconds());
        std::fflush(stdout);
    });
    OnScreen menu(QStringLiteral("alap"), [](QWidget*) {
        std::printf("menu %lld\npeak-kb %ld\n", monotonicNanoseconds(), peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    startProgram();
    const int status = QApplication::exec();
    discardWindows();
    return status;
}
