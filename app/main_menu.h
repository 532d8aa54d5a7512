// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/program_window.h"

#include <QStringView>
#include <vector>

struct CatalogueRow;
class HoverTexts;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// The main menu: one icon per exercise. A click opens the exercise's drill
// window with the exercise already chosen and closes the menu.
class MainMenu : public ProgramWindow {
    Q_OBJECT
public:
    // Its name: the window registry's key for it, and its object name.
    static constexpr QStringView registryName = u"alap";

    explicit MainMenu(QWidget* parent = nullptr);

    // Makes ready what the menu needs to come at once: its icons' pictures
    // at their size, its fonts, the picture its menu bar asks the style for
    // and what its load step asks the window system.
    static void prepareLooks();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void launchExercise(const CatalogueRow& row);
    void showAbout();
    void showAccentHelp();
    // "&Cerrar": the background window goes, and the program ends at once.
    void endProgram();
    // The background window, behind the menu (the second half of the load step).
    void showBackdrop();
    // Each icon with the row of the catalogue it was made from.
    struct Icon {
        QToolButton* button;
        const CatalogueRow* row;
    };
    void addHoverTexts(const std::vector<Icon>& icons);

    bool leavingForExercise = false;
    bool ending = false;

    // The controls, by what they do, each under its laid-out name.
    QLabel* heading;           // Panel3D1 "Seleccione el ejercicio  pulsando sobre el icono"
    QPushButton* closeButton;  // Command1 "&Cerrar"
    QLabel* statusLine;        // Label3
    QMenu* helpMenu;           // ayuda "&Ayuda"
    QAction* aboutAction;      // acerca "&Acerca de ..."
    QAction* accentHelpAction; // como "&Cómo ..."
    HoverTexts* hoverTexts;
};
