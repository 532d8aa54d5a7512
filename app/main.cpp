// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_preparation.h"
#include "app/platform_choice.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The platform goes to Qt as "-platform", not through QT_QPA_PLATFORM, so
    // that the choice stays with this process and the learner's environment
    // stays as it was given; QApplication takes the option off its arguments.
    ApplicationArguments arguments(argc, argv);
    FontPreparation fonts;
    QApplication application(arguments.count(), arguments.values());
    fonts.applicationMade();
    startProgram();
    fonts.wait();
    const int status = QApplication::exec();
    discardWindows();
    return status;
}
