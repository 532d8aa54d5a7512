// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hover_texts.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

HoverTexts::HoverTexts(QLabel* statusLine, QWidget* background, Text backgroundText)
    : QObject(statusLine)
    , statusLine(statusLine)
    , background(background)
    , backgroundText(std::move(backgroundText))
{
    background->setMouseTracking(true);
    background->installEventFilter(this);
}

void HoverTexts::add(QWidget* control, Text text)
{
    controls.insert(control, std::move(text));
    control->setMouseTracking(true);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { controls.remove(control); });
}

void HoverTexts::add(QWidget* control, const QString& fixedText)
{
    add(control, [fixedText]() -> std::optional<QString> { return fixedText; });
}

bool HoverTexts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    if (watched == background) {
        // A move that a control passes up to the window is not a move over
        // the background: only the bare background shows its own text.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!background->childAt(move->position().toPoint()))
            show(backgroundText);
        return false;
    }
    const auto it = controls.constFind(watched);
    if (it != controls.constEnd())
        show(*it);
    return false;
}

void HoverTexts::show(const Text& text)
{
    if (const std::optional<QString> shown = text())
        statusLine->setText(*shown);
}
