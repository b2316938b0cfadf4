// SPDX-License-Identifier: Apache-2.0
// What one run of a fee tab shows. The "受理费" and "申请费" tabs run at every keystroke in
// the amount entry and at every change of their options, each with one call here, and
// write what comes back: the amount echo, then the three result slots.
//
// An amount that a fee schedule cannot use (ReadFeeAmount: not a number, or not above
// zero) is dropped without a word: the tab clears the echo and the entry is emptied.
#pragma once

#include "core/fees.h"

#include <string>
#include <string_view>

namespace quilvar {

enum class FeeAmountState {
    Empty, // nothing typed: the tab clears the echo, and shows nothing more
    Unusable, // what ReadFeeAmount refuses: the tab clears the echo and empties the entry
    Usable, // the fees and their texts
};

// Every field but amountState is empty unless the amount is usable.
struct AcceptanceFeeView {
    FeeAmountState amountState = FeeAmountState::Empty;
    std::string amountEcho {}; // the amount in capital numerals
    AcceptanceFees fees {}; // halved for FeeScope::Half, as the tab keeps them
    std::string propertyText {}; // FormatResult of each fee in the mode chosen
    std::string divorceText {};
    std::string personalityText {};
};

// The bases are the user's per-case fees of divorce and personality-right cases.
AcceptanceFeeView AcceptanceFeeTabView(
    std::string_view amountText, int divorceBase, int personalityBase, FeeScope scope, DisplayMode mode);

struct ApplicationFeeView {
    FeeAmountState amountState = FeeAmountState::Empty;
    std::string amountEcho {};
    ApplicationFees fees {};
    std::string executionText {};
    std::string preservationText {};
    std::string paymentOrderText {};
};

ApplicationFeeView ApplicationFeeTabView(std::string_view amountText, DisplayMode mode);

} // namespace quilvar
