// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/InterestTabView.h"

#include "core/number_text.h"
#include "ui/AmountBand.h"
#include "ui/platform/Platform.h"
#include "ui/tabs/TabPage.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/Text.h"

#include <QLabel>
#include <QPlainTextEdit>

// Takes the same steps in the same order as InterestTab::Show, but through the context's amount
// band and platform. A conversion error is thrown rather than returned, so the caller must catch
// quilvar::ConversionError.
void ShowInterestTabView(
    const quilvar::InterestTabView& view, QLabel* interval, QPlainTextEdit* memo, TabContext& context)
{
    interval->setText(FromStd(view.intervalText));
    if (view.amountEmpty)
        context.amount.ClearEcho();
    // The message box is parented to the memo's window, since this free function has no widget of
    // its own.
    if (!view.message.empty())
        context.platform.ShowMessage(memo->window(), FromStd(view.message));
    if (view.clearMemo)
        memo->clear();
    if (view.amountEcho)
        context.amount.ShowEcho(*view.amountEcho);
    if (!view.memoLines.empty())
        SetLines(memo, view.memoLines);
    // The throw comes after the memo is written, so the lines computed before the error stay
    // visible.
    if (!view.error.empty())
        throw quilvar::ConversionError(view.error);
}
