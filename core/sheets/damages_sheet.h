// SPDX-License-Identifier: Apache-2.0
// The sheets of the "违约金" tab: damages at an agreed rate, or overdue interest at the
// benchmark rates segment by segment.
#pragma once

#include "core/calendar.h"
#include "core/interest.h"
#include "core/sheets/sheet.h"

#include <optional>
#include <string_view>

namespace quilvar {

// DamagesTabView's inputs: an agreed rate gives the 违约金计算书, no agreed rate the
// 逾期利息计算书, every segment as the memo shows it.
SheetOutcome DamagesSheet(std::string_view amountText, std::string_view rateText,
    std::optional<DamagesRateOption> agreedRate, Date start, Date end, Date madeOn);

} // namespace quilvar
