// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>

// The items of one exercise in its window's bank: `first` to `last`, both
// in, as the bank numbers its items from 0.
struct ItemRange {
    int first = 0;
    int last = -1;

    bool operator==(const ItemRange&) const = default;
};

// A bank is made of sections, one for each exercise, each named where it is
// written; an exercise finds its items by its section's name, never by
// numbers kept by hand. These read the sections as the bank they make.

template <typename Item>
using Sections = std::span<const std::span<const Item>>;

template <typename Item>
constexpr std::size_t itemCount(Sections<Item> sections)
{
    std::size_t count = 0;
    for (const std::span<const Item>& section : sections)
        count += section.size();
    return count;
}

// The sections' items one after the other: the bank.
template <typename Item, std::size_t Count>
constexpr std::array<Item, Count> joined(Sections<Item> sections)
{
    std::array<Item, Count> bank{};
    std::size_t at = 0;
    for (const std::span<const Item>& section : sections)
        for (const Item& item : section)
            bank[at++] = item;
    return bank;
}

// Where `section` stands in the bank that the sections make. A section that
// is none of them stops the build.
template <typename Item>
constexpr ItemRange rangeOf(Sections<Item> sections, std::span<const Item> section)
{
    int first = 0;
    for (const std::span<const Item>& each : sections) {
        if (each.data() == section.data() && each.size() == section.size())
            return {first, first + int(each.size()) - 1};
        first += int(each.size());
    }
    throw "a section that is none of the bank's";
}

// Every item of the bank.
template <typename Item>
constexpr ItemRange wholeOf(Sections<Item> sections)
{
    return {0, int(itemCount(sections)) - 1};
}
