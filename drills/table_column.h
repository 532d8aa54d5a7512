// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QStringView>

// One column of a bank, as the texts of a window's item table.
template <class Rows, class Row>
QStringList tableColumn(const Rows& bank, QStringView Row::*field)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(bank.size()));
    for (const Row& item : bank)
        texts.append((item.*field).toString());
    return texts;
}
