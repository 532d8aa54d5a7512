#pragma once

#include "ui/desktop.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <deque>

// A desktop for tests: returns at once, remembers what was asked of it in
// order, and serves scripted random numbers (0.0 once the script runs out).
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
    void message(QWidget* owner, const QString& title, const QString& text, Icon icon) override;
    double random() override;
    void setTopmost(QWidget* window, bool on) override;

    void scriptRandom(std::initializer_list<double> values);
    void clearRandomScript() { scripted.clear(); }
    bool isTopmost(const QWidget* window) const;

    // The beeps and messages in the order they happened: "beep" or "title|text".
    QStringList events;
    QList<Message> messages;
    int beeps = 0;
    int randomDraws = 0;

private:
    std::deque<double> scripted;
    QList<QPointer<QWidget>> topmost;
    Desktop* previous = nullptr;
};
