// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/ApplicationFeeTab.h"

#include "core/fees.h"
#include "core/sheets/application_fee_sheet.h"
#include "ui/AmountBand.h"
#include "ui/platform/EventRunner.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ResultSlot.h"
#include "ui/widgets/Text.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

ApplicationFeeTab::ApplicationFeeTab(QWidget* page, TabContext& context, std::function<void()> openOtherFees)
    : CalculatorTab(page, context.runner, "Button2", QStringLiteral("Button2"))
    , context_(context)
    , openOtherFees_(std::move(openOtherFees))
{
}

void ApplicationFeeTab::Build()
{
    panel_ = AddTabPanel(Page(), "Panel5");
    displayBox_ = AddChoiceBox(panel_, "GroupBox3", 10);
    digitsOption_ = AddChoice(displayBox_, "RadioButton4", QStringLiteral("小写"), 12);
    capitalOption_ = AddChoice(displayBox_, "RadioButton5", QStringLiteral("大写"), 80);
    digitsOption_->setChecked(true);
    for (QRadioButton* option : { digitsOption_, capitalOption_ })
        runner_.Connect(option, &QRadioButton::clicked, this, &ApplicationFeeTab::Recalculate);

    executionRow_ = AddRowName("Label18", QStringLiteral("执行案件"), 66);
    preservationRow_ = AddRowName("Label20", QStringLiteral("财产保全"), 120);
    paymentOrderRow_ = AddRowName("Label21", QStringLiteral("支付令"), 174);
    executionFeeSlot_ = AddResultSlot(panel_, "SpeedButton4", executionRow_, 66, context_);
    preservationFeeSlot_ = AddResultSlot(panel_, "SpeedButton7", preservationRow_, 120, context_);
    paymentOrderFeeSlot_ = AddResultSlot(panel_, "SpeedButton8", paymentOrderRow_, 174, context_);
    AddOtherFeesCommand(panel_, "OtherFeesTabSheet5", context_, this, [this] { openOtherFees_(); });
    AddSheetCommand(panel_, QRect(396, 238, 76, 26), context_, this, [this] {
        return quilvar::ApplicationFeeSheet(context_.amount.Text(), Mode(), ToCoreDate(context_.today));
    });
}

QLabel* ApplicationFeeTab::AddRowName(const char* name, const QString& caption, int top)
{
    QLabel* label = AddLabel(panel_, name, caption, QRect(24, top, 200, 34));
    label->setFont(SongFont(15, true));
    SetTextColor(label, Qt::black);
    return label;
}

quilvar::DisplayMode ApplicationFeeTab::Mode() const
{
    return digitsOption_->isChecked() ? quilvar::DisplayMode::Digits : quilvar::DisplayMode::Capital;
}

void ApplicationFeeTab::Recalculate()
{
    context_.amount.Focus();
    const std::optional<double> amount = context_.amount.ReadFeeAmount();
    if (!amount)
        return;
    const quilvar::ApplicationFees fees = quilvar::ComputeApplicationFees(*amount);
    const quilvar::DisplayMode mode = Mode();
    executionFeeSlot_->ShowResult(FromStd(quilvar::FormatResult(fees.execution, mode)));
    preservationFeeSlot_->ShowResult(FromStd(quilvar::FormatResult(fees.preservation, mode)));
    paymentOrderFeeSlot_->ShowResult(FromStd(quilvar::FormatResult(fees.paymentOrder, mode)));
}
