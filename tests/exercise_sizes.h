// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <map>

// How many items each exercise of the drill windows has, as the exercises are
// described, by their code without its closing mark. Written out here rather
// than read from the program: a table or a bank that grows by mistake makes a
// run longer than its exercise, which fails, and so does a run of an exercise
// missing here.
inline const std::map<QString, int> exerciseSizes{
    {"5/3", 12},   {"5/4/a", 7}, {"5/4/b", 9}, {"5/4/c", 14}, {"5/7/a", 11}, {"5/7/b", 7},
    {"3+4+7", 60}, {"10/5", 16}, {"10/6", 13}, {"9/11", 15},  {"5/8", 11},   {"10/7", 9},
    {"10/8", 5},   {"10/11", 8}, {"10/10", 9}, {"11/12", 15}};

// The size of the exercise of that code as a window writes it ("5/3." or
// "5/3:"); -1 for an exercise missing above.
inline int exerciseSize(QString code)
{
    while (code.endsWith(u'.') || code.endsWith(u':'))
        code.chop(1);
    const auto size = exerciseSizes.find(code);
    return size == exerciseSizes.end() ? -1 : size->second;
}
