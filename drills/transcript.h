// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The completed sentence that a right answer adds to the transcript. Each
// sentence ends with one blank and nothing else separates them.
QString transcriptEntry(const QString& lead, const QString& answer, const QString& tail);
