// SPDX-License-Identifier: Apache-2.0
#include "core/allocation.h"

#include "core/number_text.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quilvar {

namespace {

// The rows are decimal texts held as doubles, so portions that use up the amount exactly
// can leave a remainder a few units in the last place either side of zero: 0.05 and
// 9999.95 of 10000 leave about -7e-13. Only a shortfall larger than the rounding of the
// inputs can explain is a real over-allocation.
bool ExceedsAmount(double amount, std::span<const double> portions, double remainder)
{
    long double magnitude = std::fabs(amount);
    for (const double portion : portions)
        magnitude += std::fabs(portion);
    return remainder < -2 * std::numeric_limits<double>::epsilon() * magnitude;
}

} // namespace

double AllocationRemainder(double amount, std::span<const double> portions)
{
    long double remainder = amount;
    for (const double portion : portions)
        remainder -= portion;
    return static_cast<double>(remainder);
}

std::string FeeShareText(double portion, double amount, double fee)
{
    // Kept in extended precision up to the text: 3333 of 10000 of a fee of 50 is 16.665,
    // which must round to 16.67, while the nearest double lies below the half.
    return FormatFixed2(static_cast<long double>(portion) / amount * fee);
}

double ShareDifference(double fee, std::span<const std::string> shareTexts)
{
    long double sum = 0;
    for (const std::string& text : shareTexts)
        sum += ParseDecimal(text);
    return static_cast<double>(fee - sum);
}

std::string AllocationSummaryText(double difference)
{
    const std::string text = FormatFixed2(difference);
    if (text == "0.00")
        return " 分项诉讼费与总诉讼费 相符！  ";
    return " 因四舍五入，总诉讼费与分项诉讼费之和相差" + text;
}

AllocationStep AllocateFee(double amount, double fee, const std::array<double, 4>& rows, int editedRow)
{
    if (editedRow < 1 || editedRow > 3)
        throw std::invalid_argument("fee allocation: no handler for row " + std::to_string(editedRow));
    const auto own = static_cast<std::size_t>(editedRow);

    AllocationStep step;
    const std::span<const double> portions = std::span(rows).first(own);
    step.remainder = AllocationRemainder(amount, portions);
    step.remainderText = FormatFixed2(step.remainder);
    step.overAllocated = ExceedsAmount(amount, portions, step.remainder);
    if (step.overAllocated)
        return step;

    for (std::size_t row = 0; row < step.shareTexts.size(); ++row) {
        const double portion = row < own ? rows[row] : row == own ? step.remainder : 0;
        step.shareTexts[row] = FeeShareText(portion, amount, fee);
    }
    step.difference = ShareDifference(fee, step.shareTexts);
    step.summaryText = AllocationSummaryText(step.difference);
    // The row opens on the text it shows, so a remainder under half a fen keeps it shut.
    step.nextRowOpens = editedRow < 3 && ParseDecimal(step.remainderText) > 0;
    return step;
}

} // namespace quilvar
