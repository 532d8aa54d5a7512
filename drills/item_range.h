// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

// A run of items of a bank: `first` to `last`, both in, as the bank numbers
// its items from 0; none when `last` is before `first`.
struct ItemRange {
    int first = 0;
    int last = -1;

    constexpr int size() const { return last < first ? 0 : last - first + 1; }
    bool operator==(const ItemRange&) const = default;
};

// The items an exercise runs: the sections of its window's bank that it
// names, as runs of items in the order of the bank, runs that meet made one.
// An exercise names at most `mostRuns` runs that do not meet; more stop the
// program as its tables are read.
class ExerciseItems {
public:
    static constexpr std::size_t mostRuns = 16;

    constexpr ExerciseItems() = default;
    constexpr ExerciseItems(ItemRange range) { add(range); }
    constexpr ExerciseItems(int first, int last)
        : ExerciseItems(ItemRange{first, last})
    {
    }

    // Adds the run's items, in their place in the bank's order.
    constexpr void add(ItemRange range)
    {
        if (range.size() == 0)
            return;
        std::array<ItemRange, mostRuns + 1> all{};
        std::size_t count = 0;
        bool placed = false;
        for (std::size_t i = 0; i < used; ++i) {
            if (!placed && range.first < held[i].first) {
                all[count++] = range;
                placed = true;
            }
            all[count++] = held[i];
        }
        if (!placed)
            all[count++] = range;
        used = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (used > 0 && all[i].first <= held[used - 1].last + 1) {
                held[used - 1].last = std::max(held[used - 1].last, all[i].last);
                continue;
            }
            if (used == mostRuns)
                throw "an exercise of more runs of items than it can hold";
            held[used++] = all[i];
        }
    }

    // The runs, in the bank's order.
    constexpr std::span<const ItemRange> runs() const { return {held.data(), used}; }
    constexpr int count() const
    {
        int items = 0;
        for (const ItemRange& run : runs())
            items += run.size();
        return items;
    }
    // The items one by one, in the bank's order.
    std::vector<int> items() const
    {
        std::vector<int> all;
        for (const ItemRange& run : runs())
            for (int item = run.first; item <= run.last; ++item)
                all.push_back(item);
        return all;
    }

    constexpr bool operator==(const ExerciseItems& other) const
    {
        if (used != other.used)
            return false;
        for (std::size_t i = 0; i < used; ++i)
            if (!(held[i] == other.held[i]))
                return false;
        return true;
    }

private:
    std::array<ItemRange, mostRuns> held{};
    std::size_t used = 0;
};

// A bank is made of sections, one for each exercise, each named where it is
// written; an exercise finds its items by its sections' names, never by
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
// is none of them stops the program as its tables are read.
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

// The items of the sections named, wherever they stand in the bank.
template <typename Item>
constexpr ExerciseItems itemsOf(Sections<Item> sections,
                                std::initializer_list<std::span<const Item>> named)
{
    ExerciseItems items;
    for (const std::span<const Item>& section : named)
        items.add(rangeOf(sections, section));
    return items;
}
