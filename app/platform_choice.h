// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <optional>
#include <vector>

// The windowing platforms the program asks Qt for, in order, or none to leave
// the choice to Qt. Only on X11 may a program centre its windows and keep them
// above the others, so where an X server is named (Wayland desktops name their
// Xwayland in DISPLAY) and the learner has chosen no platform, X11 comes first
// and Wayland after it, for when no X server answers. `qtPlatform` and
// `display` are the values of QT_QPA_PLATFORM and DISPLAY, empty when unset;
// `arguments` is the command line after the program's name.
std::optional<QByteArray> platformsToAskFor(const QByteArray& qtPlatform, const QByteArray& display,
                                            const QByteArrayList& arguments);

// The command line QApplication is made with: the program's own, with
// "-platform <list>" right after the program's name where the program asks for
// platforms. QApplication keeps argc and argv for its whole life, so this
// object must outlive it.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char* argv[], const std::optional<QByteArray>& platforms);
    // The platforms are those the environment and the command line call for.
    ApplicationArguments(int argc, char* argv[]);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    int& count() { return argumentCount; }
    char** values() { return pointers.data(); }

private:
    QByteArray platformOption;
    QByteArray platformList;
    int argumentCount = 0;
    std::vector<char*> pointers;
};
