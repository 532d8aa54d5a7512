// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recording_desktop.h"

#include "ui/modal_message_box.h"

// Installs this desktop in place of whatever desktop was current, keeping that one to put back
// when this one is destroyed.
RecordingDesktop::RecordingDesktop()
    : previous(installDesktop(this))
{
    bool isSeed = false;
    // A number that fails to parse leaves the boxes answered at once; any number that parses is a
    // seed for the box holds.
    const auto seed = qEnvironmentVariable("ZOA_TEST_HOLD_BOXES").toULongLong(&isSeed);
    if (isSeed)
        holdBoxes(seed);
}

RecordingDesktop::~RecordingDesktop()
{
    installDesktop(previous);
}

void RecordingDesktop::beep()
{
    ++beeps;
    events << QStringLiteral("beep");
}

void RecordingDesktop::showMessage(QWidget* owner, const QString& title, const QString& text,
                                   Icon icon)
{
    messages.append({title, text, icon});
    events << title + QLatin1Char('|') + text;
    if (!holding)
        return;
    ++boxesHeld;
    // A false return is counted as a box that came back before it was answered.
    if (!runModalMessageBox(owner, title, text, icon, nextHold()))
        ++boxesReturnedUnanswered;
}

void RecordingDesktop::holdBoxes(std::uint64_t seed, int longestMs)
{
    holding = true;
    // Clears a fixed hold set earlier, so that the seeded draws decide each hold.
    fixedHold.reset();
    longestHold = longestMs;
    holds.seed(seed);
}

void RecordingDesktop::holdBoxesFor(int ms)
{
    holding = true;
    fixedHold = ms;
}

void RecordingDesktop::answerAtOnce()
{
    holding = false;
}

int RecordingDesktop::nextHold()
{
    if (fixedHold)
        return *fixedHold;
    // Gives a hold from 0 to longestHold inclusive: with 50, a draw of 123 gives 123 % 51 = 21 ms.
    return int(holds() % std::uint64_t(longestHold + 1));
}

double RecordingDesktop::random()
{
    ++randomDraws;
    // Scripted values come first; only once they run out does the seeded generator serve, or 0.0
    // without one.
    if (scripted.empty())
        return generator ? unitInterval((*generator)()) : 0.0;
    const double value = scripted.front();
    scripted.pop_front();
    return value;
}

void RecordingDesktop::setTopmost(QWidget* window, bool on)
{
    // Drops this window and any destroyed ones, so each window is listed at most once.
    topmost.removeAll(QPointer<QWidget>(window));
    topmost.removeAll(QPointer<QWidget>());
    if (on)
        topmost.append(window);
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window->overrideWindowFlags(flags);
}

void RecordingDesktop::scriptRandom(std::initializer_list<double> values)
{
    scripted.insert(scripted.end(), values.begin(), values.end());
}

bool RecordingDesktop::isTopmost(const QWidget* window) const
{
    for (const auto& w : topmost)
        if (w == window)
            return true;
    return false;
}
