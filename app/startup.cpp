// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/about_window.h"
#include "app/backdrop.h"
#include "app/main_menu.h"
#include "construction/construction_window.h"
#include "drills/unit10_window.h"
#include "drills/unit5_window.h"
#include "transformation/transformation_window.h"
#include "ui/first_paint.h"
#include "ui/spoken_language.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <memory>
#include <utility>

void registerWindows()
{
    const auto add = [](QStringView name, WindowRegistry::Factory create) {
        WindowRegistry::registerWindow(name.toString(), std::move(create));
    };
    add(AboutWindow::registryName, [] { return new AboutWindow; });
    add(MainMenu::registryName, [] { return new MainMenu; });
    WindowRegistry::setHome(MainMenu::registryName.toString());
    add(Backdrop::registryName, [] { return new Backdrop; });
    add(Unit5Window::registryName, [] { return new Unit5Window; });
    add(TransformationWindow::registryName, [] { return new TransformationWindow; });
    add(ConstructionWindow::registryName, [] { return new ConstructionWindow; });
    add(Unit10Window::registryName, [] { return new Unit10Window; });
}

void startProgram()
{
    declareSpanish();
    registerWindows();
    QWidget* splash = WindowRegistry::show(AboutWindow::registryName.toString());
    // The windows' icon and the menu's pictures need not hold up the splash.
    // Should the splash go without ever having been painted (a desktop that
    // never showed it), they come as it goes.
    auto prepared = std::make_shared<bool>(false);
    auto prepare = [prepared] {
        if (std::exchange(*prepared, true))
            return;
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/program.svg")));
        MainMenu::prepareLooks();
    };
    afterFirstPaint(splash, prepare);
    QObject::connect(splash, &QObject::destroyed, qApp, prepare, Qt::QueuedConnection);
}

void discardWindows()
{
    // The program ends with whatever is open, without any window's closing step.
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets())
        open.append(window);
    for (const QPointer<QWidget>& window : open)
        delete window.data();
}
