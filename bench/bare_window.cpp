// The floor the toolkit sets: a Qt Widgets program that shows one empty
// window. Prints the monotonic time at which the window is on screen and the
// peak memory of the process, then ends.

#include "memory.h"
#include "on_screen.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    OnScreen probe(QString(), [](QWidget*) {
        std::printf("on-screen %lld\npeak-kb %ld\n", monotonicNanoseconds(), peakMemoryKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    QWidget window;
    window.resize(408, 239);
    window.show();
    return QApplication::exec();
}
