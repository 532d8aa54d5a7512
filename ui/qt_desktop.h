#pragma once

#include "ui/desktop.h"

#include <cstdint>
#include <random>

// The real desktop: Qt's bell and message boxes, a generator seeded once
// from the clock, and the window manager's stays-on-top hint.
class QtDesktop final : public Desktop {
public:
    QtDesktop();

    void beep() override;
    void message(QWidget* owner, const QString& title, const QString& text, Icon icon) override;
    double random() override;
    void setTopmost(QWidget* window, bool on) override;

private:
    std::mt19937_64 generator;
};
