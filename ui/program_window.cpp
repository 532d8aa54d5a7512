// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_window.h"

#include "ui/always_on_top.h"
#include "ui/layout.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

ProgramWindow::ProgramWindow(QWidget* parent)
    : QMainWindow(parent)
    , background(new QWidget(this))
{
    background->setObjectName(QStringLiteral("background"));
    paintBackground(background, Palette::lightGrey);
    setCentralWidget(background);
}

void ProgramWindow::fixClientArea(QSize clientArea)
{
    background->setFixedSize(clientArea);
    adjustSize();
    setFixedSize(size());
}

QMenu* ProgramWindow::addOnTopMenu(const QString& menuName, const QString& itemCaption)
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Opciones"));
    menu->setObjectName(menuName);
    mnuOntop = menu->addAction(itemCaption);
    mnuOntop->setObjectName(QStringLiteral("mnuOntop"));
    bindOnTopItem(this, mnuOntop);
    return menu;
}

void ProgramWindow::toggleOnTop()
{
    mnuOntop->trigger();
}

void ProgramWindow::pressOnEnter(QLineEdit* box, QPushButton* button)
{
    connect(box, &QLineEdit::returnPressed, this, [button] {
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            button->click();
    });
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    WindowRegistry::show(QStringLiteral("alap"));
    event->accept();
}
