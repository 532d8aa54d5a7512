// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/alap.h"
#include "app/exercise_catalogue.h"
#include "app/hatter.h"
#include "app/sobre.h"
#include "construction/zoa_prn3.h"
#include "drills/zoa_prn1.h"
#include "drills/zoa_prn4.h"
#include "transformation/zoa_prn2.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPointer>
#include <QTimer>

namespace {

// Runs `work` once the window has painted itself for the first time.
void afterFirstPaint(QWidget* window, std::function<void()> work)
{
    struct Watch : QObject {
        std::function<void()> work;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // Like every timer of the program, it waits while a message box is open.
                QTimer::singleShot(0, watched,
                                   [work = work] { MessageBoxes::whenAllClosed(qApp, work); });
                deleteLater();
            }
            return false;
        }
    };
    auto* watch = new Watch;
    watch->work = std::move(work);
    watch->setParent(window);
    window->installEventFilter(watch);
}

// The splash is on screen for a fifth of a second: what the main menu needs
// is made ready meanwhile, so that the menu comes at once when it is due.
void prepareMainMenu()
{
    for (const CatalogueRow& row : exerciseCatalogue)
        exerciseIcon(row).pixmap(QSize(40, 40), qApp->devicePixelRatio());
    for (const QFont& font : {layoutFont(QStringLiteral("MS Sans Serif"), 9.75),
                              layoutFont(QStringLiteral("Times New Roman"), 12),
                              layoutFont(QStringLiteral("MS Serif"), 9.75)})
        QFontMetrics(font).horizontalAdvance(QStringLiteral("5/4/a Cerrar"));
}

} // namespace

void registerWindows()
{
    WindowRegistry::registerWindow(QStringLiteral("sobre"), [] { return new sobre; });
    WindowRegistry::registerWindow(QStringLiteral("alap"), [] { return new alap; });
    WindowRegistry::registerWindow(QStringLiteral("hatter"), [] { return new hatter; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn1"), [] { return new zoa_prn1; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn2"), [] { return new zoa_prn2; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn3"), [] { return new zoa_prn3; });
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn4"), [] { return new zoa_prn4; });
}

void startProgram()
{
    registerWindows();
    QWidget* splash = WindowRegistry::show(QStringLiteral("sobre"));
    // The windows' icon and the menu's pictures need not hold up the splash.
    afterFirstPaint(splash, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/program.svg")));
        prepareMainMenu();
    });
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
