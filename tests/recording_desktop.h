// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/desktop.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

// A desktop for tests: remembers what was asked of it in order, and serves
// scripted random numbers; once the script runs out, 0.0, or the numbers of a
// seeded generator when one is given.
//
// A message returns at once, or, once the test asks for it, is shown as a
// real modal box held open through its own event loop for a while before it
// is answered with Enter, as a learner's box is: timers tick, deferred
// deletes and closes arrive meanwhile. The environment variable ZOA_TEST_HOLD_BOXES, a
// seed, asks for that for a whole test run.
class RecordingDesktop final : public Desktop {
public:
    struct Message {
        QString title;
        QString text;
        Icon icon;
    };

    RecordingDesktop();
    ~RecordingDesktop() override;

    void beep() override;
    double random() override;
    void setTopmost(QWidget* window, bool on) override;

    // Holds each box open for a time drawn from the seed, at most `longestMs`,
    // so that a failing seed replays the same holds.
    void holdBoxes(std::uint64_t seed, int longestMs = 50);
    // Holds each box open for exactly that long.
    void holdBoxesFor(int ms);
    // Holds each box open until it is answered from outside, by a real key or
    // click, as a learner's box is.
    void holdBoxesUntilAnswered() { holdBoxesFor(-1); }
    void answerAtOnce();
    bool holdsBoxes() const { return holding; }

    void scriptRandom(std::initializer_list<double> values);
    void clearRandomScript() { scripted.clear(); }
    void seedRandom(std::uint64_t seed) { generator.emplace(seed); }
    bool isTopmost(const QWidget* window) const;

    // The beeps and messages in the order they happened: "beep" or "title|text".
    QStringList events;
    QList<Message> messages;
    int beeps = 0;
    int randomDraws = 0;
    // The boxes held open as real boxes, and those among them that returned
    // before their answer: a box whose event loop the application's quit
    // ends at once.
    int boxesHeld = 0;
    int boxesReturnedUnanswered = 0;

protected:
    void showMessage(QWidget* owner, const QString& title, const QString& text, Icon icon) override;

private:
    int nextHold();

    bool holding = false;
    std::optional<int> fixedHold;
    int longestHold = 50;
    std::mt19937_64 holds;
    std::deque<double> scripted;
    std::optional<std::mt19937_64> generator;
    QList<QPointer<QWidget>> topmost;
    Desktop* previous = nullptr;
};
