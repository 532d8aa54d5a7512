// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <QWidget>

// The background window: a calm backdrop behind the program's windows for
// the whole life of the program.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"hatter";

    explicit Backdrop(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
