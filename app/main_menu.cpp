// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_menu.h"

#include "app/about_window.h"
#include "app/backdrop.h"
#include "app/exercise_catalogue.h"
#include "construction/construction_window.h"
#include "drills/drill_window.h"
#include "drills/spoken_item.h"
#include "ui/desktop.h"
#include "ui/first_paint.h"
#include "ui/hover_texts.h"
#include "ui/layout.h"
#include "ui/menu_item_words.h"
#include "ui/spoken_language.h"
#include "ui/spoken_words.h"
#include "ui/window_placement.h"
#include "ui/window_registry.h"
#include "ui/window_stacking.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace {

// The book's title stands apart from the sentence that introduces it.
constexpr int creditGap = 48;
// The accent keys stand indented under the line that introduces them.
constexpr int accentKeyIndent = 16;

const QString credit =
    QStringLiteral("Las cifras indican las unidades y los ejercicios del libro de ejercicios "
                   "gramaticales de español:") +
    QString(creditGap, u' ') +
    hungarian(QStringLiteral("A ZOA szerzõi: Spanyol nyelvtani gyakorlókönyv"));

// The menu's looks, read by the menu and by its preparation alike.
constexpr QSize iconPictureSize(40, 40);
QFont iconFont()
{
    return layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
}
QFont panelFont()
{
    return layoutFont(QStringLiteral("Times New Roman"), 12);
}
QFont statusFont()
{
    return layoutFont(QStringLiteral("MS Serif"), 9.75);
}

QToolButton* makeIcon(QWidget* parent, const CatalogueRow& row)
{
    auto* icon = new QToolButton(parent);
    icon->setObjectName(QString::fromLatin1(row.icon.name));
    icon->setGeometry(twips(row.icon.left, row.icon.top, 855, 1110));
    icon->setText(row.icon.caption.toString());
    icon->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    icon->setFont(iconFont());
    icon->setIcon(exerciseIcon(row));
    icon->setIconSize(iconPictureSize);
    // A listener hears the exercise by its name and what it practises, in
    // words: a screen reader spells out the marks of "5/4/a" and "(lo/la)".
    icon->setAccessibleName(spokenExerciseName(row.description));
    icon->setAccessibleDescription(spokenExerciseTopic(row.description));
    return icon;
}

} // namespace

MainMenu::MainMenu(QWidget* parent)
    : ProgramWindow(parent)
{
    setObjectName(registryName.toString());
    setWindowTitle(QStringLiteral("ZOArcicios gramaticales --  U. 5-11: pronombres"));

    heading = makeLabel(background, QStringLiteral("Panel3D1"), twips(120, 0, 5655, 870),
                        QStringLiteral("Seleccione el ejercicio  pulsando sobre el icono"),
                        {panelFont(), Qt::AlignCenter});
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setLineWidth(2);

    // Each icon opens the exercise of its own row, and stands in the Tab
    // order as a learner reads the screen, row by row from the left, as the
    // catalogue has them; Cerrar comes last.
    std::vector<Icon> icons;
    for (const CatalogueRow& row : exerciseCatalogue()) {
        icons.push_back({makeIcon(background, row), &row});
        connect(icons.back().button, &QToolButton::clicked, this,
                [this, &row] { launchExercise(row); });
    }

    closeButton = makeButton(background, QStringLiteral("Command1"), twips(2280, 5160, 1335, 615),
                             QStringLiteral("&Cerrar"), iconFont());
    connect(closeButton, &QPushButton::clicked, this, &MainMenu::endProgram);

    QList<QWidget*> tabOrder;
    for (const Icon& icon : icons)
        tabOrder << icon.button;
    setTabOrderOf(tabOrder << closeButton);

    statusLine =
        makeLabel(background, QStringLiteral("Label3"), twips(0, 6120, 5925, 855), QString(),
                  {statusFont(), Qt::AlignCenter, Palette::white, Palette::darkGrey, Border::None,
                   Lines::Wrapped});

    helpMenu = menuBar()->addMenu(QStringLiteral("&Ayuda"));
    helpMenu->setObjectName(QStringLiteral("ayuda"));
    aboutAction = helpMenu->addAction(QStringLiteral("&Acerca de ..."));
    aboutAction->setObjectName(QStringLiteral("acerca"));
    accentHelpAction = helpMenu->addAction(QStringLiteral("&Cómo ..."));
    accentHelpAction->setObjectName(QStringLiteral("como"));
    // Heard without the dots that say a box follows.
    nameInWords(aboutAction, QStringLiteral("Acerca de ZOA"));
    nameInWords(accentHelpAction, QStringLiteral("Cómo escribir las letras acentuadas"));
    connect(aboutAction, &QAction::triggered, this, &MainMenu::showAbout);
    connect(accentHelpAction, &QAction::triggered, this, &MainMenu::showAccentHelp);

    addHoverTexts(icons);

    // Laid out 5880 x 6915, the client area would cut the status line, which
    // reaches to 5925 x 6975: it is made large enough for it, all else in place.
    fixClientArea(twipsSize(5925, 6975));
    const int air = 4;
    statusLine->setContentsMargins(air, air / 2, air, air / 2);

    // The menu's load step: the background goes up behind it, the menu
    // itself in the middle of the screen and in front of everything. The
    // full-screen backdrop costs more to put up than the menu. Where the window
    // system keeps it beneath by itself, it follows the menu's first picture
    // within a few milliseconds, without taking the keys from the menu;
    // elsewhere windows are stacked in the order they come, and it goes first.
    if (windowSystemKeepsWindowsBeneath())
        afterFirstPaint(this, [this] { showBackdrop(); });
    else
        showBackdrop();
    centreOnScreen(this);
    desktop().setTopmost(this, true);
}

void MainMenu::prepareLooks()
{
    for (const CatalogueRow& row : exerciseCatalogue())
        exerciseIcon(row).pixmap(iconPictureSize, qApp->devicePixelRatio());
    for (const QFont& font :
         {iconFont(), panelFont(), statusFont(), QApplication::font("QMenuBar")})
        QFontMetrics(font).horizontalAdvance(QStringLiteral("5/4/a Cerrar Ayuda"));
    // The first menu bar of the program asks the style for the icon of its
    // overflow button, and reading that picture loads the image plugins.
    QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // The menu's load step asks this (of the X server, on X11).
    windowSystemKeepsWindowsBeneath();
}

void MainMenu::showBackdrop()
{
    // Not once the program is ending: "&Cerrar" has taken the backdrop away.
    if (!ending)
        WindowRegistry::showBehind(Backdrop::registryName.toString());
}

void MainMenu::addHoverTexts(const std::vector<Icon>& icons)
{
    hoverTexts = new HoverTexts(statusLine, background, [] { return credit; });
    // The credit names the book in Hungarian.
    speaksInLanguages(statusLine);
    for (const Icon& icon : icons)
        hoverTexts->add(icon.button, icon.row->description.toString());
    hoverTexts->add(closeButton, QStringLiteral("Para salir del programa pulse aquí."));
}

void MainMenu::launchExercise(const CatalogueRow& row)
{
    QWidget* window = WindowRegistry::show(row.window.toString());
    if (!window)
        return;
    // The exercise chosen, its row handed over, and Enter in the new window
    // starts it.
    if (auto* drill = qobject_cast<DrillWindow*>(window))
        drill->openForExercise(*row.exercise);
    else if (auto* construction = qobject_cast<ConstructionWindow*>(window))
        construction->openForExercise();
    // Should the click have come before the menu's first picture, the
    // backdrop goes up now: it stays behind the drill window.
    showBackdrop();
    leavingForExercise = true;
    close();
}

void MainMenu::showAbout()
{
    // One event: no tick of the splash timer can come between these steps.
    auto* about = WindowRegistry::showAs<AboutWindow>(AboutWindow::registryName.toString());
    if (about)
        about->becomeAboutBox();
}

void MainMenu::showAccentHelp()
{
    // Each key is heard by its name, and each mark by its name too: a
    // Spanish voice says nothing for a lone "¿" or "¡", and every voice
    // spells the keys' marks differently or not at all.
    const QString indent(accentKeyIndent, u' ');
    const auto key = [&indent](const QString& line, const QString& words) {
        return inWords(indent + line, words);
    };
    const QStringList lines{
        QStringLiteral(
            "Las letras acentuadas y signos especiales son como sigue (sobre la base del "
            "teclado inglés):"),
        key(QStringLiteral("á = ' "), QStringLiteral("á, la tecla del apóstrofo.")),
        key(QStringLiteral("é = ; "), QStringLiteral("é, la tecla del punto y coma.")),
        key(QStringLiteral("í = ` "), QStringLiteral("í, la tecla del acento grave.")),
        key(QStringLiteral("ó = \\ "), QStringLiteral("ó, la tecla de la barra inversa.")),
        key(QStringLiteral("ú = / "), QStringLiteral("ú, la tecla de la barra.")),
        key(QStringLiteral("ñ = [ "), QStringLiteral("eñe, la tecla del corchete de apertura.")),
        key(QStringLiteral("¡ = @ "),
            QStringLiteral("el signo de exclamación de apertura, la tecla de la arroba.")),
        key(QStringLiteral("¿ = # ."),
            QStringLiteral("el signo de interrogación de apertura, la tecla de la almohadilla.")),
        inWords(QStringLiteral(
                    "Por supuesto, se pueden utilizar también los teclados español o  húngaro "
                    "(insertándose, en este último caso, la \"ñ\", la \"¡\" y la \"¿\" con "
                    "Alt+Número), etc."),
                QStringLiteral("Por supuesto, se pueden utilizar también los teclados español o "
                               "húngaro, insertándose, en este último caso, la eñe, el signo de "
                               "exclamación de apertura y el signo de interrogación de apertura "
                               "con Alt más un número, etc.")),
    };
    desktop().message(this, QStringLiteral("Cómo ..."), lines.join(QStringLiteral("\r\n")),
                      Desktop::Icon::Information);
}

void MainMenu::endProgram()
{
    ending = true;
    // exit(), not quit(): quit() would first ask every open window to close
    // and run its closing step, and the program ends without them.
    if (QWidget* backdrop = WindowRegistry::find(Backdrop::registryName.toString()))
        backdrop->close();
    QCoreApplication::exit(0);
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    // Closing the menu through its frame ends the program, as "&Cerrar" does;
    // only launching an exercise closes it and leaves the program running.
    if (!leavingForExercise)
        endProgram();
    event->accept();
}
