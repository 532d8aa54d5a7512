#include "ui/desktop.h"

#include "ui/qt_desktop.h"

namespace {
Desktop* installed = nullptr;
}

Desktop& desktop()
{
    if (!installed) {
        static QtDesktop real;
        return real;
    }
    return *installed;
}

Desktop* installDesktop(Desktop* replacement)
{
    Desktop* previous = installed;
    installed = replacement;
    return previous;
}
