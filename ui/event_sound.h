// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays the desktop sound theme's bell through the freedesktop event-sound
// library. False when no sound server answers, so the caller can fall back
// to the X bell.
bool playBellSound();
