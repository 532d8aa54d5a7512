/*
 * Stands in for the desktop in tests. The constructor installs this desktop in place of the one
 * before it, and the destructor puts that one back, so recording desktops nest. Beeps and messages
 * are counted and logged in the order they happen, and random numbers are served from the script
 * first.
 */
#include "ui/recording_desktop.h"

RecordingDesktop::RecordingDesktop()
    : previous(installDesktop(this))
{
}

RecordingDesktop::~RecordingDesktop()
{
    installDesktop(previous);
}

void RecordingDesktop::beep()
{
    ++beeps;
    // Logs the beep in `events`, so the test sees its order among the messages.
    events << QStringLiteral("beep");
}

void RecordingDesktop::message(QWidget*, const QString& title, const QString& text, Icon icon)
{
    messages.append({title, text, icon});
    events << title + QLatin1Char('|') + text;
}

double RecordingDesktop::random()
{
    ++randomDraws;
    if (scripted.empty())
        return generator ? unitInterval((*generator)()) : 0.0;
    const double value = scripted.front();
    scripted.pop_front();
    return value;
}

void RecordingDesktop::setTopmost(QWidget* window, bool on)
{
    // Drops this window's entry and any entry whose widget has been destroyed (its QPointer has
    // gone null), so the list holds each window at most once.
    topmost.removeAll(QPointer<QWidget>(window));
    topmost.removeAll(QPointer<QWidget>());
    if (on)
        topmost.append(window);
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // overrideWindowFlags records the flag without telling the window system, so tests can read
    // windowFlags() without the window being recreated.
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
