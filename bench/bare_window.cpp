// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the toolkit sets: a Qt Widgets program that shows one empty
// window (with "text", one line of text in the About window's fonts, which
// costs the font database). Prints the monotonic time at which the window is
// on screen and the peak memory of the process, then ends.

#include "memory.h"
#include "on_screen.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    OnScreen probe(QString(), [](QWidget*) {
        std::printf("on-screen %lld\npeak-kb %ld\n", monotonicNanoseconds(), peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QWidget window;
    window.resize(408, 239);
    if (QCoreApplication::arguments().contains(QStringLiteral("text"))) {
        auto* line = new QLabel(QStringLiteral("(Vadidurudo rerezererora de español)"), &window);
        line->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
    }
    window.show();
    return QApplication::exec();
}
