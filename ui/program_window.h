// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

// What the program's windows share around their controls: the grey
// background that the controls are laid out on, a client area of exactly the
// laid-out size, and the window's place in the middle of the screen. The
// exercise windows add an options menu whose on-top item keeps them in front,
// Enter in the answer box for their default button, and a way back to the
// main menu when they close.
class ProgramWindow : public QMainWindow {
    Q_OBJECT
protected:
    explicit ProgramWindow(QWidget* parent = nullptr);

    // Fixes the client area at the laid-out size, and the window around it.
    void fixClientArea(QSize clientArea);

    // "&Opciones" with the on-top item `mnuOntop`, which keeps the window in
    // front of the others while checked. The menu takes the name given.
    QMenu* addOnTopMenu(const QString& menuName, const QString& itemCaption);
    // The exercise windows open in front: their load step triggers the item.
    void toggleOnTop();

    // Enter in the box presses the button, but only while it is the default
    // button and can be pressed: after the end of a run it is not.
    void pressOnEnter(QLineEdit* box, QPushButton* button);

    // Leaving an exercise window, by Salir or by its frame, goes back to the menu.
    void closeEvent(QCloseEvent* event) override;

    QWidget* background;
    QAction* mnuOntop = nullptr;
};
