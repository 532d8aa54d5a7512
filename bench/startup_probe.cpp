// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, observed: prints the monotonic time at which
// the splash is on screen, the time of the splash timer's first tick and the
// time at which the main menu is on screen; once the backdrop is on screen
// as well, the peak memory of the process, and then it ends. With "splash"
// it ends as soon as the splash is on screen.

#include "app/font_preparation.h"
#include "app/startup.h"
#include "memory.h"
#include "on_screen.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <cstdio>

namespace {

// Prints the time of the first tick of the timer it watches.
class FirstTick : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            std::printf("tick %lld\n", monotonicNanoseconds());
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // The program's own start, as its main() makes it.
    FontPreparation fonts;
    QApplication application(argc, argv);
    fonts.applicationMade();
    // "splash": end with the splash on screen (for profiling the start alone).
    const bool splashOnly = QCoreApplication::arguments().contains(QStringLiteral("splash"));
    OnScreen splash(QStringLiteral("sobre"), [splashOnly](QWidget*) {
        std::printf("on-screen %lld\n", monotonicNanoseconds());
        if (splashOnly)
            QCoreApplication::exit(0);
    });
    bool menuShown = false;
    bool backdropShown = false;
    auto endOnceBothShown = [&] {
        if (!menuShown || !backdropShown)
            return;
        std::printf("peak-kb %ld\n", peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    OnScreen menu(QStringLiteral("alap"), [&](QWidget*) {
        std::printf("menu %lld\n", monotonicNanoseconds());
        menuShown = true;
        endOnceBothShown();
    });
    OnScreen backdrop(QStringLiteral("hatter"), [&](QWidget*) {
        backdropShown = true;
        endOnceBothShown();
    });
    startProgram();
    fonts.wait();
    FirstTick tick;
    if (QWidget* AboutWindow = WindowRegistry::find(QStringLiteral("sobre")))
        if (auto* timer = AboutWindow->findChild<QObject*>(QStringLiteral("Timer1")))
            timer->installEventFilter(&tick);
    const int status = QApplication::exec();
    discardWindows();
    return status;
}
