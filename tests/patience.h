// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How long a test waits for a window system, window manager, compositor or
// X tool before it gives up. Every such wait ends as soon as what it waits for
// has happened, so a passing test never waits this long, whatever the
// machine; only a fault does. A slow or busy machine must not pass for a fault.
constexpr int patienceMs = 60000;

// QTRY_VERIFY and QTRY_COMPARE with that patience.
#define QTRY_VERIFY_PATIENTLY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, patienceMs)
#define QTRY_VERIFY2_PATIENTLY(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, patienceMs)
#define QTRY_COMPARE_PATIENTLY(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, patienceMs)
