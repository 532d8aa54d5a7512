#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    startProgram();
    const int status = QApplication::exec();
    discardWindows();
    return status;
}
