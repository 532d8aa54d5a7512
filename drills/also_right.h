// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QStringView>
#include <array>

// The other answers to an item that are as right as the stored one: what a
// teacher of Spanish marks right given the item as the learner sees it (its
// sentence, cue, picture, the exercise's model and the forms its description
// names). Solución and Modelo show the stored answer; these are accepted
// letter for letter as it is. A column of a bank, empty where there are none.
using AlsoRight = std::array<QStringView, 8>;

inline QStringList alsoRightAnswers(const AlsoRight& column)
{
    QStringList answers;
    for (const QStringView answer : column)
        if (!answer.isEmpty())
            answers.append(answer.toString());
    return answers;
}
