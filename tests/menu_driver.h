// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving the whole program from its main menu, for the tests that link it all.

#include "app/about_window.h"
#include "app/main_menu.h"
#include "window_driver.h"

// The main menu on screen, as it is once the splash has given way.
inline MainMenu* menuOnScreen()
{
    startupDone = true;
    auto* menu = WindowRegistry::showAs<MainMenu>(MainMenu::registryName.toString());
    return menu && QTest::qWaitForWindowActive(menu, patienceMs) ? menu : nullptr;
}

// The drill window of a menu icon, opened as the learner opens it.
inline QWidget* launchFromMenu(const char* icon, const char* window)
{
    QWidget* menu = menuOnScreen();
    if (!menu)
        return nullptr;
    QTest::mouseClick(control<QToolButton>(menu, icon), Qt::LeftButton);
    QWidget* drill = openWindow(window);
    return drill && QTest::qWaitForWindowActive(drill, patienceMs) ? drill : nullptr;
}
