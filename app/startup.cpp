// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/about_window.h"
#include "app/backdrop.h"
#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "construction/construction_window.h"
#include "drills/unit10_window.h"
#include "drills/unit5_window.h"
#include "transformation/transformation_window.h"
#include "ui/first_paint.h"
#include "ui/layout.h"
#include "ui/window_registry.h"
#include "ui/window_stacking.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <memory>
#include <utility>

namespace {

// The splash is on screen for a fifth of a second: what the main menu needs
// is made ready meanwhile, so that the menu comes at once when it is due.
void prepareMainMenu()
{
    for (const CatalogueRow& row : exerciseCatalogue)
        exerciseIcon(row).pixmap(QSize(40, 40), qApp->devicePixelRatio());
    for (const QFont& font :
         {layoutFont(QStringLiteral("MS Sans Serif"), 9.75),
          layoutFont(QStringLiteral("Times New Roman"), 12),
          layoutFont(QStringLiteral("MS Serif"), 9.75), QApplication::font("QMenuBar")})
        QFontMetrics(font).horizontalAdvance(QStringLiteral("5/4/a Cerrar Ayuda"));
    // The first menu bar of the program asks the style for the icon of its
    // overflow button, and reading that picture loads the image plugins.
    QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // The menu's load step asks this (of the X server, on X11).
    windowSystemKeepsWindowsBeneath();
}

} // namespace

void registerWindows()
{
    WindowRegistry::registerWindow(QStringLiteral("sobre"), [] { return new AboutWindow; });
    WindowRegistry::registerWindow(QStringLiteral("alap"), [] { return new MainMenu; });
    WindowRegistry::setHome(QStringLiteral("alap"));
    WindowRegistry::registerWindow(QStringLiteral("hatter"), [] { return new Backdrop; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn1"), [] { return new Unit5Window; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn2"),
                                   [] { return new TransformationWindow; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn3"),
                                   [] { return new ConstructionWindow; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn4"), [] { return new Unit10Window; });
}

void startProgram()
{
    registerWindows();
    QWidget* splash = WindowRegistry::show(QStringLiteral("sobre"));
    // The windows' icon and the menu's pictures need not hold up the splash.
    // Should the splash go without ever having been painted (a desktop that
    // never showed it), they come as it goes.
    auto prepared = std::make_shared<bool>(false);
    auto prepare = [prepared] {
        if (std::exchange(*prepared, true))
            return;
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/program.svg")));
        prepareMainMenu();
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
