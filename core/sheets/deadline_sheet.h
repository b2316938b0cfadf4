// SPDX-License-Identifier: Apache-2.0
// The sheet of the "日期计算" tab: the deadline, its note and its roll-over.
#pragma once

#include "core/calendar.h"
#include "core/sheets/sheet.h"

#include <span>
#include <string>
#include <string_view>

namespace quilvar {

// The start date, the day count's text and the two lists of "set", as DeadlineTabView
// reads them, and the deadline the tab shows. A deadline picked on the tab writes its day
// count, so this covers the interval too; one picked before the start is refused on the
// tab, which keeps the count it had, and the sheet says the same.
SheetOutcome DeadlineSheet(Date start, std::string_view dayCountText, Date deadlineShown,
    std::span<const std::string> daysOff, std::span<const std::string> workingDays, Date madeOn);

} // namespace quilvar
