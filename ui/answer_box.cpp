// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/answer_box.h"

#include "ui/accent_keys.h"

#include <QKeyEvent>

AnswerBox::AnswerBox(QWidget* parent)
    : QLineEdit(parent)
{
    installAccessibility();
}

void AnswerBox::focusAtEnd()
{
    setFocus();
    deselect();
    end(false);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed();
    const QString mapped = accentKeyMap(event->text());
    if (mapped == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Qt::Key_unknown keeps the translated press from matching a shortcut or
    // an edit command bound to the original key.
    QKeyEvent translated(event->type(), Qt::Key_unknown, event->modifiers(), mapped,
                         event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&translated);
    event->setAccepted(translated.isAccepted());
}
