// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstring>

// From /proc/self/status: the peak resident memory (VmHWM) or the current
// one (VmRSS), in kilobytes.
inline long memoryKb(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0)
            std::sscanf(line + length, " %ld", &kb);
    std::fclose(status);
    return kb;
}

inline long peakMemoryKb()
{
    return memoryKb("VmHWM:");
}

inline long currentMemoryKb()
{
    return memoryKb("VmRSS:");
}
