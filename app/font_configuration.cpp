// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

// The thread starts at once, and its only work is the call to FcInit.
FontConfigurationReading::FontConfigurationReading()
    : reader([] { FcInit(); })
{
}

FontConfigurationReading::~FontConfigurationReading()
{
    wait();
}

void FontConfigurationReading::wait()
{
    // Only the first call joins; later calls, the destructor's included, return at once.
    if (reader.joinable())
        reader.join();
}
