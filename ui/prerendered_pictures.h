// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <span>

// A picture drawn by the build at one size: premultiplied ARGB pixels, one
// 32-bit word each, row after row.
struct PrerenderedPicture {
    const char16_t* path;
    int width;
    int height;
    const quint32* pixels;
};

// Made by the build (prerender_pictures) from the list in ui/CMakeLists.txt.
extern const std::span<const PrerenderedPicture> prerenderedPictures;
