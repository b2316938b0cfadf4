// SPDX-License-Identifier: Apache-2.0
// The sheet of the "受理费" tab: the three case acceptance fees, each worked band by band.
#pragma once

#include "core/calendar.h"
#include "core/fees.h"
#include "core/sheets/sheet.h"

#include <string_view>

namespace quilvar {

// The amount entry's text, the bases the tab read and the options chosen; the results are
// the three slots' texts.
struct AcceptanceFeeSheetInput {
    std::string_view amountText {};
    int divorceBase = 50;
    int personalityBase = 100;
    FeeScope scope = FeeScope::Full;
    DisplayMode mode = DisplayMode::Digits;
};
SheetOutcome AcceptanceFeeSheet(const AcceptanceFeeSheetInput& input, Date madeOn);

} // namespace quilvar
