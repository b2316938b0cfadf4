// SPDX-License-Identifier: Apache-2.0
// The sheet of the "迟延利息" tab: the doubled interest of delayed performance.
#pragma once

#include "core/calendar.h"
#include "core/sheets/sheet.h"

#include <string_view>

namespace quilvar {

// The memo's figures: the days, the rate, and the interest as the memo writes it.
SheetOutcome DelayedInterestSheet(std::string_view amountText, Date start, Date end, Date madeOn);

} // namespace quilvar
