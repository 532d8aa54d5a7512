// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of every window of the program, the drill windows mid-run,
// into the folder given on the command line. Run it on an X server (see
// make-screenshots.sh); QT_SCALE_FACTOR=2 gives the HiDPI pictures.

#include "app/about_window.h"
#include "app/exercise_catalogue.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "drills/unit10_bank.h"
#include "drills/unit5_bank.h"
#include "recording_desktop.h"
#include "transformation/transformation_bank.h"
#include "ui/layout.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

QString outputFolder;

template <class T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

void save(QWidget* window, const QString& name)
{
    // Taken as the learner sees the window: active, its focused control
    // showing the focus. The window system makes it active in its own time,
    // which a busy machine makes long.
    if (!QTest::qWaitForWindowActive(window, 60000))
        std::fprintf(stderr, "%s never became the active window\n", qPrintable(name));
    QApplication::processEvents();
    const QString file = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(file))
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    else
        std::printf("%s\n", qPrintable(file));
}

MainMenu* freshMenu()
{
    return WindowRegistry::showAs<MainMenu>(MainMenu::registryName.toString());
}

QWidget* launch(const char* icon)
{
    freshMenu()->findChild<QAbstractButton*>(QLatin1String(icon))->click();
    for (const CatalogueRow& row : exerciseCatalogue())
        if (qstrcmp(row.icon.name, icon) == 0)
            return WindowRegistry::find(row.window.toString());
    return nullptr;
}

void answer(QWidget* window, const QString& text)
{
    auto* box = child<QLineEdit>(window, "Text2");
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

QString unit5Answer(QWidget* w)
{
    for (const GapItem& item : unit5Bank)
        if (item.baseSentence == child<QLabel>(w, "Label9")->text())
            return item.answer.toString();
    return {};
}

QString unit10Answer(QWidget* w)
{
    for (const Unit10Item& item : unit10Bank)
        if (item.text.lead.toString() + u' ' == child<QLabel>(w, "Label6")->text() &&
            u' ' + item.text.tail.toString() == child<QLabel>(w, "Label7")->text())
            return item.text.answer.toString();
    return {};
}

QString transformationAnswer(QWidget* w)
{
    for (const TransformationItem& item : transformationBank)
        if (item.baseSentence == child<QLabel>(w, "Label9")->text())
            return item.answer.toString();
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zoa_screenshots FOLDER\n");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputFolder);
    // The caret stands still in every picture, wherever its blinking is when
    // the picture is taken.
    QApplication::setCursorFlashTime(0);
    RecordingDesktop desktop; // message boxes are recorded, not shown
    desktop.seedRandom(2026);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/program.svg")));
    registerWindows();

    startupDone = true;
    MainMenu* menu = freshMenu();
    // The pointer over an icon, and its description in the status line: the
    // window system tells the menu of the pointer in its own time, which a
    // busy machine makes long, so the picture waits for the description.
    if (!QTest::qWaitForWindowExposed(menu, 60000))
        std::fprintf(stderr, "the menu never came on screen\n");
    QTest::mouseMove(child<QWidget>(menu, "AniButton3"), QPoint(20, 20));
    const QString description = std::find_if(exerciseCatalogue().begin(), exerciseCatalogue().end(),
                                             [](const CatalogueRow& row) {
                                                 return qstrcmp(row.icon.name, "AniButton3") == 0;
                                             })
                                    ->description.toString();
    if (!QTest::qWaitFor(
            [menu, &description] { return child<QLabel>(menu, "Label3")->text() == description; },
            60000))
        std::fprintf(stderr, "the menu's status line never showed the icon's description\n");
    save(menu, QStringLiteral("alap"));
    menu->findChild<QAction*>(QStringLiteral("acerca"))->trigger();
    QWidget* about = WindowRegistry::find(AboutWindow::registryName.toString());
    save(about, QStringLiteral("sobre"));
    about->close();

    QWidget* unit5 = launch("AniButton3");
    QTest::mouseClick(child<QPushButton>(unit5, "Command1"), Qt::LeftButton);
    answer(unit5, unit5Answer(unit5));
    answer(unit5, unit5Answer(unit5));
    child<QLineEdit>(unit5, "Text2")->setText(unit5Answer(unit5).left(4));
    save(unit5, QStringLiteral("zoa_prn1"));
    unit5->close();

    QWidget* transformation = launch("AniButton13");
    QTest::mouseClick(child<QPushButton>(transformation, "Command1"), Qt::LeftButton);
    answer(transformation, transformationAnswer(transformation));
    child<QLineEdit>(transformation, "Text2")
        ->setText(transformationAnswer(transformation).left(6));
    save(transformation, QStringLiteral("zoa_prn2"));
    transformation->close();

    QWidget* construction = launch("AniButton12");
    QTest::mouseClick(child<QRadioButton>(construction, "Option3D2"), Qt::LeftButton, {},
                      QPoint(8, 10));
    QTest::mouseClick(child<QRadioButton>(construction, "Option3D10"), Qt::LeftButton, {},
                      QPoint(8, 10));
    QTest::mouseClick(child<QRadioButton>(construction, "D1"), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(child<QPushButton>(construction, "Command6"), Qt::LeftButton);
    child<QLineEdit>(construction, "Text2")
        ->setText(child<QLabel>(construction, "Label3")->text().left(8));
    save(construction, QStringLiteral("zoa_prn3"));
    construction->close();

    QWidget* unit10 = launch("AniPushButton2");
    QTest::mouseClick(child<QPushButton>(unit10, "Command1"), Qt::LeftButton);
    answer(unit10, unit10Answer(unit10));
    // Stuck on an item: after two refusals the window offers its solution.
    answer(unit10, QStringLiteral("cerca"));
    answer(unit10, QStringLiteral("cerca de"));
    child<QLineEdit>(unit10, "Text2")->setText(unit10Answer(unit10).left(5));
    save(unit10, QStringLiteral("zoa_prn4"));
    unit10->close();

    discardWindows();
    return 0;
}
