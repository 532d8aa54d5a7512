// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The background window: a calm backdrop behind the program's windows for
// the whole life of the program.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    explicit Backdrop(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
