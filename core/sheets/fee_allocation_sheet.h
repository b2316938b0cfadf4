// SPDX-License-Identifier: Apache-2.0
// The sheet of the fee allocation dialog: how the case acceptance fee is shared.
#pragma once

#include "core/calendar.h"
#include "core/sheets/sheet.h"

#include <array>
#include <string_view>

namespace quilvar {

// The dialog as it shows itself: the amount and the fee, the four rows of portions and the
// four shares. The shares and the summary are those the dialog shows, since its rows
// cascade and only the shares it wrote last count.
struct FeeAllocationSheetInput {
    std::string_view caseName {}; // the row name that opened the dialog ("财产案件"); may be empty
    std::string_view amountText {}; // the amount in dispute the dialog shows
    std::string_view feeText {}; // the case acceptance fee it shares
    std::array<std::string_view, 4> rowTexts {}; // the four portions of the amount
    std::array<std::string_view, 4> shareTexts {}; // the fee each portion bears, as shown
};
SheetOutcome FeeAllocationSheet(const FeeAllocationSheetInput& input, Date madeOn);

} // namespace quilvar
