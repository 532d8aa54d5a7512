// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/always_on_top.h"

#include "ui/desktop.h"

#include <QAction>
#include <QWidget>

void bindOnTopItem(QWidget* window, QAction* item)
{
    // Each trigger hands the new mark to setTopmost, so the mark and the window change together.
    item->setCheckable(true);
    item->setChecked(false);
    // The window is the context, so the connection ends when the window is destroyed.
    QObject::connect(item, &QAction::triggered, window,
                     [window](bool checked) { desktop().setTopmost(window, checked); });
}
