#include "app/startup.h"

#include "app/alap.h"
#include "app/hatter.h"
#include "app/sobre.h"
#include "construction/zoa_prn3.h"
#include "drills/zoa_prn1.h"
#include "drills/zoa_prn4.h"
#include "transformation/zoa_prn2.h"
#include "ui/layout.h"
#include "ui/window_registry.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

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
    registerFontSubstitutes();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/program.svg")));
    registerWindows();
    WindowRegistry::show(QStringLiteral("sobre"));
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
