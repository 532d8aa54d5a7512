// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the toolkit sets: a Qt Widgets program that shows one empty
// window (with "text", one line of text in the About window's fonts, which
// costs the font database). Prints the monotonic time at which the window is
// on screen and the peak memory of the process, then ends.
//
// With "menu FILE", the twin of the program's start: the window with one
// line of text, whose timer ticks after a fifth of a second, as the splash's
// does, and shows the twin of the main menu written down in FILE, its
// pictures and fonts made ready before. Prints the times of the tick and of
// the twin on screen.

#include "memory.h"
#include "on_screen.h"
#include "window_copy.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool menu = arguments.size() > 2 && arguments[1] == u"menu";
    WindowCopy menuCopy;
    if (menu && !readWindowCopy(arguments[2], menuCopy))
        return 1;
    OnScreen probe(menu ? QStringLiteral("twin") : QString(), [menu](QWidget*) {
        std::printf("%s %lld\npeak-kb %ld\n", menu ? "menu" : "on-screen", monotonicNanoseconds(),
                    peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QWidget window;
    window.resize(408, 239);
    if (menu || arguments.contains(QStringLiteral("text"))) {
        auto* line = new QLabel(QStringLiteral("(Vadidurudo rerezererora de español)"), &window);
        line->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
    }
    // What the program makes ready while its splash is up, the twin makes
    // ready before its timer ticks.
    if (menu)
        prepareTwin(menuCopy);
    if (menu)
        QTimer::singleShot(200, Qt::PreciseTimer, &window, [&window, &menuCopy] {
            std::printf("tick %lld\n", monotonicNanoseconds());
            buildTwin(menuCopy, QStringLiteral("twin"))->show();
            window.close();
        });
    window.show();
    return QApplication::exec();
}
