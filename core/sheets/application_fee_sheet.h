// SPDX-License-Identifier: Apache-2.0
// The sheet of the "申请费" tab: the three application fees, each worked band by band.
#pragma once

#include "core/calendar.h"
#include "core/fees.h"
#include "core/sheets/sheet.h"

#include <string_view>

namespace quilvar {

// The results are the three slots' texts; the preservation fee is worked with its ceiling,
// the payment-order fee as a third of the property-case fee.
SheetOutcome ApplicationFeeSheet(std::string_view amountText, DisplayMode mode, Date madeOn);

} // namespace quilvar
