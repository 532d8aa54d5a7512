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

// A desktop for tests: returns at once, remembers what was asked of it in
// order, and serves scripted random numbers; once the script runs out, 0.0,
// or the numbers of a seeded generator when one is given.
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
    void seedRandom(std::uint64_t seed) { generator.emplace(seed); }
    bool isTopmost(const QWidget* window) const;

    // The beeps and messages in the order they happened: "beep" or "title|text".
    QStringList events;
    QList<Message> messages;
    int beeps = 0;
    int randomDraws = 0;

private:
    std::deque<double> scripted;
    std::optional<std::mt19937_64> generator;
    QList<QPointer<QWidget>> topmost;
    Desktop* previous = nullptr;
};
