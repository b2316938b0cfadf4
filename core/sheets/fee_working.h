// SPDX-License-Identifier: Apache-2.0
// The working of a fee schedule on the two fee sheets: the schedule in the regulation's
// words, the bands the amount reaches with the fee each bears, and the fraction the tab
// takes of a fee.
#pragma once

#include "core/fees.h"
#include "core/sheets/sheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace quilvar::sheets {

// Beyond every bound of every schedule, to list a schedule's bands in full.
inline constexpr double kAboveEveryBand = 1e12;

// "小写" or "大写".
std::string ModeName(DisplayMode mode);

enum class FirstBand { SumACase, NothingMore };

// "根据执行金额或者价额分段累计交纳：不超过1万元的，每件50元；超过1万元至50万元的部分，按1.5%；……".
// Where the first band's sum a case is the base already named, it pays nothing more.
std::string ScheduleText(std::string_view measure, const std::vector<FeeBand>& bands, FirstBand firstBand);

// The band table and the sum of one fee, feeText being the schedule's fee in digits.
void AddBandWorking(SheetSection& section, const std::vector<FeeBand>& bands, const std::string& feeText);

// A fraction of a fee, as the tab takes it: 1/2 of the acceptance fees, 1/3 for a payment order.
struct Fraction {
    long long numerator;
    long long denominator;
    std::string_view text; // "50%", "1/3"
};

inline constexpr Fraction kHalf { 1, 2, "50%" };
inline constexpr Fraction kThird { 1, 3, "1/3" };

// "5050.00 × 50% = 2525.00". The tab rounds only the result, so where the rounded
// schedule fee would give another fen, the line names the unrounded one it was taken from.
std::string ProductLine(std::string_view lead, double scheduleFee, Fraction fraction, double result);

// The band fees added up, the schedule's fee before any ceiling.
double SumOfFees(const std::vector<FeeBand>& bands);

} // namespace quilvar::sheets
