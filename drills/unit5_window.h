// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/gap_drill_window.h"

// The Unit 5 drill window: seven exercises on the unstressed object pronouns
// over one bank of sixty items.
class Unit5Window : public GapDrillWindow {
    Q_OBJECT
public:
    explicit Unit5Window(QWidget* parent = nullptr);

protected:
    QString helpText() const override;

private:
    void addHoverTexts();
};
