// SPDX-License-Identifier: Apache-2.0
#include "core/fee_tabs.h"

#include "core/numerals.h"

#include <optional>

namespace quilvar {
namespace {

// The amount's state and echo; the amount itself when the schedules can use it.
template <class View> std::optional<double> ReadAmount(View& view, std::string_view amountText)
{
    // An empty text keeps the default Empty state and leaves the echo empty, so the caller returns
    // a view whose fields are all at their defaults.
    if (amountText.empty())
        return std::nullopt;
    const std::optional<double> amount = ReadFeeAmount(amountText);
    // ReadFeeAmount refuses unreadable text, zero and negative amounts; the state becomes Unusable
    // while the echo stays empty, and the tab takes that state as the cue to empty its entry.
    if (!amount) {
        view.amountState = FeeAmountState::Unusable;
        return std::nullopt;
    }
    view.amountState = FeeAmountState::Usable;
    view.amountEcho = AmountToCapitalText(*amount);
    return amount;
}

} // namespace

AcceptanceFeeView AcceptanceFeeTabView(
    std::string_view amountText, int divorceBase, int personalityBase, FeeScope scope, DisplayMode mode)
{
    AcceptanceFeeView view;
    // On nullopt the fees and their texts keep their defaults, which the tab shows as blank slots.
    const std::optional<double> amount = ReadAmount(view, amountText);
    if (!amount)
        return view;
    // The kept fees are already halved for FeeScope::Half, and the texts are formatted from those
    // kept values, so each slot matches what the view holds.
    view.fees = ComputeAcceptanceFees(*amount, divorceBase, personalityBase, scope);
    view.propertyText = FormatResult(view.fees.property, mode);
    view.divorceText = FormatResult(view.fees.divorce, mode);
    view.personalityText = FormatResult(view.fees.personality, mode);
    return view;
}

ApplicationFeeView ApplicationFeeTabView(std::string_view amountText, DisplayMode mode)
{
    ApplicationFeeView view;
    const std::optional<double> amount = ReadAmount(view, amountText);
    if (!amount)
        return view;
    // The preservation fee arrives here already capped at kPreservationFeeCeiling.
    view.fees = ComputeApplicationFees(*amount);
    view.executionText = FormatResult(view.fees.execution, mode);
    view.preservationText = FormatResult(view.fees.preservation, mode);
    view.paymentOrderText = FormatResult(view.fees.paymentOrder, mode);
    return view;
}

} // namespace quilvar
