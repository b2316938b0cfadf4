// SPDX-License-Identifier: Apache-2.0
// The sheet of the "还款冲抵" tab: the entries and options, the rule with its legal basis,
// what is owed at the end, and the ledger line by line as the tab shows it.
#pragma once

#include "core/calendar.h"
#include "core/ledger_tab.h"
#include "core/sheets/sheet.h"

namespace quilvar {

// What LedgerTabView is given.
SheetOutcome LedgerSheet(const LedgerTabInput& input, Date madeOn);

} // namespace quilvar
