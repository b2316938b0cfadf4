// SPDX-License-Identifier: Apache-2.0
// Arithmetic of the fee allocation dialog, which splits one case acceptance fee among up
// to four portions of the amount in dispute in proportion to those portions.
//
// The dialog's rows cascade: the handler of row k (1 to 3) writes the rest of the amount
// into row k+1, whose own handler runs at once. That flow, and which rows are open for
// editing, stay in the dialog; everything it computes or writes comes from here. The
// remainders travel between rows as two-decimal texts, so a later remainder can fall a
// fraction of a fen below zero.
#pragma once

#include "core/number_text.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quilvar {

// amount - p1 - p2 - ..., left to right in extended precision.
double AllocationRemainder(double amount, std::span<const double> portions);

// (portion / amount) x fee as "0.00" text, rounded from the extended-precision value.
std::string FeeShareText(double portion, double amount, double fee);

// The fee minus the sum of the shares as shown, so that the rounding of each share counts.
// Throws ConversionError if a share text is not a number.
double ShareDifference(double fee, std::span<const std::string> shareTexts);

// The summary line: a match, or the difference in "0.00" form.
std::string AllocationSummaryText(double difference);

struct AllocationStep {
    double remainder = 0;
    std::string remainderText; // for row k+1
    // The portions exceed the amount, by more than the binary rounding of their decimal
    // texts: the dialog reports the input error and stops after writing the remainder, and
    // the fields below are left empty.
    bool overAllocated = false;
    std::array<std::string, 4> shareTexts; // one per row; rows after k+1 bear nothing
    double difference = 0;
    std::string summaryText;
    // For rows 1 and 2: whether row k+1, holding remainderText, opens for editing.
    bool nextRowOpens = false;
};

// What the handler of row editedRow (1 to 3) computes, from the four rows as numbers;
// rows after editedRow are not used. Depends only on values the handler reads before it
// writes row editedRow+1, so the nested handler that writing starts cannot change it.
// Throws std::invalid_argument for another row.
AllocationStep AllocateFee(double amount, double fee, const std::array<double, 4>& rows, int editedRow);

} // namespace quilvar
