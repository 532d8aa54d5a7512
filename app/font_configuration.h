// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own. The toolkit
// reads it only when the splash first needs a font, after it has connected
// to the window system, and that reading is the largest single step between
// the program's start and its splash on screen. Begun before the application
// object, it is done while the toolkit connects, and the toolkit finds it
// read.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    // Returns once the configuration is read; before the first window, so
    // that the toolkit never reads it a second time alongside.
    void wait();

private:
    std::thread reader;
};
