// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/option_button.h"

#include <QShortcutEvent>

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
}

bool OptionButton::event(QEvent* event)
{
    // An access key that two controls share moves the keys between them,
    // choosing neither, as the toolkit does.
    if (event->type() == QEvent::Shortcut && isEnabled() &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        click();
        setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QRadioButton::event(event);
}
