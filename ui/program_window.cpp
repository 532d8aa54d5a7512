// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program_window.h"

#include "ui/spoken_titles.h"

#include "ui/always_on_top.h"
#include "ui/announcer.h"
#include "ui/answer_box.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

bool takesKeys(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled();
}

} // namespace

ProgramWindow::ProgramWindow(QWidget* parent)
    : QMainWindow(parent)
    , background(new QWidget(this))
{
    background->setObjectName(QStringLiteral("background"));
    paintBackground(background, Palette::lightGrey);
    setCentralWidget(background);
    // A listener hears the title in words, whatever marks it shows.
    namesItsTitleInWords(this);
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
    onTopItem = menu->addAction(itemCaption);
    onTopItem->setObjectName(QStringLiteral("mnuOntop"));
    bindOnTopItem(this, onTopItem);
    return menu;
}

void ProgramWindow::toggleOnTop()
{
    onTopItem->trigger();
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
    WindowRegistry::showHome();
    event->accept();
}

void ProgramWindow::keysToStart()
{
    if (QPushButton* start = keysStartButton(); takesKeys(start))
        start->setFocus();
}

bool ProgramWindow::event(QEvent* event)
{
    if (event->type() == MessageBoxes::openedEvent()) {
        if (!keysToSettle)
            keysToSettle = BeforeTheBox{runGoesOn(), takesKeys(keysAnswerBox())};
        return true;
    }
    if (event->type() == MessageBoxes::closedEvent()) {
        // The action that opened the box goes on once the box has closed: a
        // zero timer fires when it has returned to the event loop.
        QTimer::singleShot(0, this, &ProgramWindow::settleKeysOnceTheActionIsOver);
        return true;
    }
    return QMainWindow::event(event);
}

void ProgramWindow::settleKeysOnceTheActionIsOver()
{
    if (!keysToSettle)
        return;
    if (MessageBoxes::anyOpen()) {
        // Another box of the same action, or of another window, holds the program.
        MessageBoxes::whenAllClosed(this, [this] {
            QTimer::singleShot(0, this, &ProgramWindow::settleKeysOnceTheActionIsOver);
        });
        return;
    }
    const BeforeTheBox before = *keysToSettle;
    keysToSettle.reset();
    if (isVisible())
        settleKeys(before);
}

void ProgramWindow::settleKeys(const BeforeTheBox& before)
{
    AnswerBox* answer = keysAnswerBox();
    if (runGoesOn() && takesKeys(answer)) {
        answer->focusAtEnd();
        return;
    }
    const bool runEnded = before.runWasOn && !runGoesOn();
    const bool answerHidden = before.answerBoxWasShown && !takesKeys(answer);
    if (runEnded || answerHidden || !takesKeys(focusWidget()))
        keysToStart();
}

void ProgramWindow::describeItem(const QString& spoken)
{
    itemDescribed = spoken;
    disconnect(newsInTheBox);
    newsInTheBox = {};
    if (AnswerBox* answer = keysAnswerBox())
        answer->setAccessibleDescription(spoken);
}

void ProgramWindow::tellTheListener(const QString& news, AndTheItem item)
{
    AnswerBox* answer = keysAnswerBox();
    // After a message box the window gets the keys back, and a screen reader
    // reads the answer box as they come, before anything said meanwhile. The
    // news of the action, a verdict, comes first there: the box describes it
    // before its item until the learner's next key.
    const bool keysComeBack = keysToSettle.has_value() || !isActiveWindow();
    if (keysComeBack && item == AndTheItem::Yes && answer && !news.isEmpty() &&
        !itemDescribed.isEmpty()) {
        answer->setAccessibleDescription(news + u' ' + itemDescribed);
        if (!newsInTheBox)
            newsInTheBox = connect(answer, &AnswerBox::keyPressed, this,
                                   [this] { describeItem(itemDescribed); });
        return;
    }
    QStringList parts;
    if (!news.isEmpty())
        parts << news;
    if (item == AndTheItem::Yes && !itemDescribed.isEmpty() && !keysComeBack)
        parts << itemDescribed;
    if (parts.isEmpty())
        return;
    if (!announcer)
        announcer = new Announcer(background);
    announcer->say(parts.join(u' '));
}
