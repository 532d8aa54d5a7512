// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Says a short text to a screen reader without moving the keys: a control of
// no size, drawn nowhere, that the accessibility layer offers as a notification,
// which a screen reader reads each time it is shown. A learner who listens
// hears with it what a learner who looks sees change on screen: a right
// answer, the next item, a line that appears.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Says the text. While the window is not active, as when a message box
    // has just closed and the window system has not yet given the window its
    // keys back, the text waits until it is: a screen reader stops speaking
    // when a window becomes active, and then reads the control with the keys
    // first; the text follows that.
    void say(const QString& text);
    // The text said last, which the notification offers as its name.
    QString text() const { return said; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sayNow(const QString& text);

    QString said;
    QString waiting;
};
