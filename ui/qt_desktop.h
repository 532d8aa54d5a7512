// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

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
    double random() override;
    void setTopmost(QWidget* window, bool on) override;

protected:
    void showMessage(QWidget* owner, const QString& title, const QString& text, Icon icon) override;

private:
    std::mt19937_64 generator;
};
