// SPDX-License-Identifier: Apache-2.0
// What the compiler checks on every published table, so that a row typed out of place
// or a figure typed wrong stops the build instead of a calculation.
#pragma once

#include "core/calendar.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace quilvar::tables {

// Every date a real one, each after the one before: the lookups search the tables by date.
template <std::ranges::forward_range Rows, class Projection>
constexpr bool RealDatesInOrder(const Rows& rows, Projection date)
{
    return std::ranges::all_of(rows, [&](const auto& row) { return std::invoke(date, row).ok(); })
        && std::ranges::adjacent_find(rows, std::ranges::greater_equal {}, date) == std::ranges::end(rows);
}

// Rates are published in hundredths of a per cent.
constexpr bool InHundredths(long double rate)
{
    const long double hundredths = rate * 100;
    const auto whole = static_cast<long long>(hundredths + 0.5L);
    return hundredths - whole < 1e-9L && whole - hundredths < 1e-9L;
}

} // namespace quilvar::tables
