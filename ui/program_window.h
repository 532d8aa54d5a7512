// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <optional>

class Announcer;
class AnswerBox;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

// What the program's windows share around their controls: the grey
// background that the controls are laid out on, a client area of exactly the
// laid-out size, and the window's place in the middle of the screen. The
// exercise windows add an options menu whose on-top item keeps them in front,
// Enter in the answer box for their default button, and a way back to the
// home window (the main menu) when they close.
class ProgramWindow : public QMainWindow {
    Q_OBJECT
protected:
    explicit ProgramWindow(QWidget* parent = nullptr);

    // An exercise has been chosen for the window: the next Enter starts it.
    void keysToStart();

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

    // Where the learner's keys go once an action that opened a message box is
    // over, whatever the box and whoever opened it: into the answer box, caret
    // at the end, while a run goes on; on the start button when the action
    // ended the run or hid the answer box; otherwise where the action left
    // them (where they were, or the answer box after a refusal), but never on
    // a control that is hidden or disabled. A window with a run tells the rule
    // its answer box, its start button and whether a run goes on.
    virtual AnswerBox* keysAnswerBox() const { return nullptr; }
    virtual QPushButton* keysStartButton() const { return nullptr; }
    virtual bool runGoesOn() const { return false; }
    bool event(QEvent* event) override;

    // What a screen reader says of the item on screen: the answer box's
    // description, which it reads whenever the box gets the keys; empty
    // between runs.
    void describeItem(const QString& spoken);
    // Says news to a screen reader (ui/announcer.h), and, where asked, the
    // item after it, as the answer box describes it. When the action has
    // shown a message box, the window gets its keys back after it, and the
    // answer box is read, item and all: the news alone is said then, after
    // the item; or, where the item goes with it, the box describes the news
    // before the item until the learner's next key, so that a verdict comes
    // before the next item.
    enum class AndTheItem { No, Yes };
    void tellTheListener(const QString& news, AndTheItem item = AndTheItem::No);

    QWidget* background;

private:
    // What the window looked like when the first box of an action opened.
    struct BeforeTheBox {
        bool runWasOn;
        bool answerBoxWasShown;
    };
    void settleKeysOnceTheActionIsOver();
    void settleKeys(const BeforeTheBox& before);

    // The on-top item of the options menu (mnuOntop).
    QAction* onTopItem = nullptr;
    std::optional<BeforeTheBox> keysToSettle;
    // The item on screen as a screen reader says it, and the learner's next
    // key in the answer box while the box describes news before it.
    QString itemDescribed;
    QMetaObject::Connection newsInTheBox;
    // Made when there is first something to say.
    Announcer* announcer = nullptr;
};
