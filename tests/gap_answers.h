// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/unit10_bank.h"
#include "drills/unit5_bank.h"
#include "window_driver.h"

// The answer that a Unit 5 or Unit 10 drill window accepts for the item on
// screen, found in its bank by what the window shows; empty when none matches.
inline QString gapAnswerOnScreen(QWidget* window)
{
    const QString lead = control<QLabel>(window, "Label6")->text();
    const QString tail = control<QLabel>(window, "Label7")->text();
    const QString base = control<QLabel>(window, "Label9")->text();
    auto matches = [&](const GapItem& item) {
        return item.lead.toString() + u' ' == lead && u' ' + item.tail.toString() == tail &&
               (item.baseSentence == base || item.baseSentence == u".");
    };
    if (window->objectName() == u"zoa_prn1") {
        for (const GapItem& item : unit5Bank)
            if (matches(item))
                return item.answer.toString();
    } else {
        for (const Unit10Item& item : unit10Bank)
            if (matches(item.text))
                return item.text.answer.toString();
    }
    return {};
}
