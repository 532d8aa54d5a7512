// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform_choice.h"

namespace {

// Qt reads "-platform NAME" and "--platform NAME", and ignores the option
// without a name after it; "-platform=NAME" is not an option it knows.
bool choosesPlatform(const QByteArrayList& arguments)
{
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    return false;
}

QByteArrayList commandLineAfterName(int argc, char* argv[])
{
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

} // namespace

std::optional<QByteArray> platformsToAskFor(const QByteArray& qtPlatform, const QByteArray& display,
                                            const QByteArrayList& arguments)
{
    // Qt takes an empty QT_QPA_PLATFORM as unset, and no X client can reach
    // an X server through an empty DISPLAY.
    if (!qtPlatform.isEmpty() || display.isEmpty() || choosesPlatform(arguments))
        return std::nullopt;
    return QByteArrayLiteral("xcb;wayland");
}

ApplicationArguments::ApplicationArguments(int argc, char* argv[],
                                           const std::optional<QByteArray>& platforms)
{
    for (int i = 0; i < argc; ++i) {
        pointers.push_back(argv[i]);
        // Right after the name: a trailing "-platform" without a name, which
        // Qt ignores, would otherwise take the list for its name.
        if (i == 0 && platforms) {
            platformOption = QByteArrayLiteral("-platform");
            platformList = *platforms;
            pointers.push_back(platformOption.data());
            pointers.push_back(platformList.data());
        }
    }
    argumentCount = int(pointers.size());
    pointers.push_back(nullptr);
}

ApplicationArguments::ApplicationArguments(int argc, char* argv[])
    : ApplicationArguments(argc, argv,
                           platformsToAskFor(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                             commandLineAfterName(argc, argv)))
{
}
