// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/InterestTab.h"

#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/Text.h"

#include <QLabel>
#include <QPlainTextEdit>

// The command's object name also serves as its QString name, converted from Latin-1.
InterestTab::InterestTab(const char* objectName, const char* commandName, const AmountBand& amount,
    Platform& platform, QDate today, QWidget* parent)
    : CalculatorTab(objectName, commandName, QString::fromLatin1(commandName), amount, parent)
    , platform_(platform)
    , today_(today)
{
}

// Each step runs only when the view asks for it, in this order: the interval, the cleared echo,
// the message, the memo's clearing, the new echo, then the memo lines. The error check comes last,
// so everything else is already on screen when the error box opens.
bool InterestTab::Show(const quilvar::InterestTabView& view, QLabel* interval, QPlainTextEdit* memo)
{
    interval->setText(FromStd(view.intervalText));
    if (view.amountEmpty)
        emit amountEchoed(QString());
    if (!view.message.empty())
        platform_.ShowMessage(window(), FromStd(view.message));
    if (view.clearMemo)
        memo->clear();
    if (view.amountEcho)
        emit amountEchoed(FromStd(*view.amountEcho));
    if (!view.memoLines.empty())
        SetLines(memo, view.memoLines);
    if (view.error.empty())
        return true;
    ShowConversionError(platform_, window(), view.error);
    return false;
}
