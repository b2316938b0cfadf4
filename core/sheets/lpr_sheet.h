// SPDX-License-Identifier: Apache-2.0
// The sheet of the "LPR利息" tab: every period of the interest as its memo shows it.
#pragma once

#include "core/calendar.h"
#include "core/lpr_tab.h"
#include "core/sheets/sheet.h"

namespace quilvar {

// What LprInterestTabView is given.
SheetOutcome LprInterestSheet(const LprTabInput& input, Date madeOn);

} // namespace quilvar
