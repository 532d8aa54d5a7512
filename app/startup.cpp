#include "app/startup.h"

#include "drills/zoa_prn1.h"
#include "ui/layout.h"
#include "ui/window_registry.h"

void registerWindows() {
    WindowRegistry::registerWindow(QStringLiteral("zoa_prn1"), [] { return new zoa_prn1; });
}

void startProgram() {
    registerFontSubstitutes();
    registerWindows();
    WindowRegistry::show(QStringLiteral("zoa_prn1"));
}
