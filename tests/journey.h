// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A learner's journey through the program on a real desktop: steps of real
// key presses and mouse clicks (xdotool), each followed by what must then be
// on screen. The steps run from a timer, so they go on inside the event loop
// of a message box that waits for a real key, as a learner's box does; the
// test itself waits in `run` until the journey is over.

#include "patience.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QEventLoop;
class QProcess;
class QWidget;

class Journey : public QObject {
public:
    using Act = std::function<void(Journey&)>;
    using Check = std::function<bool()>;
    // Where a click goes on the screen, or nowhere.
    using Aim = std::function<std::optional<QPoint>()>;

    explicit Journey(int stepTimeoutMs = patienceMs);
    ~Journey() override;

    // A step: what the learner does, then what must hold before the next step.
    Journey& step(const QString& what, Act act, Check until);
    // A check alone: what must hold before the next step.
    Journey& expect(const QString& what, Check until);

    // What a step's act may do: keys by their X names, text typed letter by
    // letter, a click of the real mouse on a control (its middle, or a point
    // of it), or where an aim finds a point on the screen. They are sent in
    // turn, each once the one before has gone, and a step waits for all of
    // them to be sent before it looks at the screen.
    //
    // A click is aimed only when its turn comes and every window of the
    // program on the screen stands where the program put it, as the X server
    // shows it, and stood there at the look before: mapped, framed by the
    // window manager, and moved nowhere since. So it lands where it was
    // aimed, as a learner's click on what the learner sees. An aim that finds
    // nothing clicks nothing, and the step's check reports it.
    void keys(const QStringList& names);
    void type(const QString& text);
    void click(const QWidget* control);
    void clickAt(const QWidget* control, QPoint local);
    void clickWhere(Aim aim);

    // Walks the journey; false when a step failed, with the reason in failure().
    bool run();
    QString failure() const { return failed; }
    // Every message box seen on the way narrower than its title needs, once
    // the window system showed it.
    QStringList narrowBoxes() const { return narrow; }

private:
    struct Step {
        QString what;
        Act act;
        Check until;
    };
    // xdotool's arguments, or a click yet to be aimed.
    struct Sending {
        QStringList arguments;
        Aim aim;
    };
    void tick();
    void xdotool(const QStringList& arguments);
    void send(Sending sending);
    void sendNext();
    bool keysSent() const;
    bool everyWindowPlaced();
    void lookAtTheOpenBox();
    void fail(const QString& why);

    std::vector<Step> steps;
    std::size_t next = 0;
    bool acted = false;
    QDeadlineTimer stepDeadline;
    int stepTimeoutMs;
    QProcess* sending = nullptr;
    std::deque<Sending> toSend;
    // Every window of the program on the screen as the last look saw it, by
    // its X window; and those that did not stand where the program put them.
    QHash<QString, QString> lastLook;
    QStringList unplaced;
    QTimer clock;
    QEventLoop* running = nullptr;
    bool over = false;
    QString failed;
    QStringList narrow;
};

// The X name of the window that has the keyboard, as the window manager shows it.
QString activeWindowTitle();

// A message box with that title is on screen and has the keyboard.
bool boxOnScreen(const QString& title);

// The xdotool text that types `text` on an English keyboard through the
// program's accent keys: "miráis" becomes "mir'is".
QString throughAccentKeys(const QString& text);
