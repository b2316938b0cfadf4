// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/ApplicationFeeTab.h"

#include "core/fee_tabs.h"
#include "core/fees.h"
#include "core/sheets/application_fee_sheet.h"
#include "ui/AmountBand.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ResultSlot.h"
#include "ui/widgets/Text.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

// Unlike the acceptance fee tab, this tab needs no bases file and no platform. today_ is the date
// handed to the sheet.
ApplicationFeeTab::ApplicationFeeTab(const AmountBand& amount, QDate today, QWidget* parent)
    : CalculatorTab("TabSheet5", "Button2", QStringLiteral("Button2"), amount, parent)
    , today_(today)
{
}

void ApplicationFeeTab::Build()
{
    panel_ = AddTabPanel(this, "Panel5");
    displayBox_ = AddChoiceBox(panel_, "GroupBox3", 10);
    digitsOption_ = AddChoice(displayBox_, "RadioButton4", QStringLiteral("小写"), 12);
    capitalOption_ = AddChoice(displayBox_, "RadioButton5", QStringLiteral("大写"), 80);
    digitsOption_->setChecked(true);
    // Either display option recalculates on click; qOverload<> picks the Recalculate that takes no
    // arguments.
    for (QRadioButton* option : { digitsOption_, capitalOption_ })
        connect(option, &QRadioButton::clicked, this, qOverload<>(&ApplicationFeeTab::Recalculate));

    executionRow_ = AddRowName("Label18", QStringLiteral("执行案件"), 66);
    preservationRow_ = AddRowName("Label20", QStringLiteral("财产保全"), 120);
    paymentOrderRow_ = AddRowName("Label21", QStringLiteral("支付令"), 174);
    executionFeeSlot_ = AddResultSlot(panel_, "SpeedButton4", executionRow_, 66);
    preservationFeeSlot_ = AddResultSlot(panel_, "SpeedButton7", preservationRow_, 120);
    paymentOrderFeeSlot_ = AddResultSlot(panel_, "SpeedButton8", paymentOrderRow_, 174);
    // The lambda reads the amount text and the display mode when the command is clicked, not when
    // it is built.
    QToolButton* sheetCommand = AddSheetCommand(panel_, QRect(396, 238, 76, 26),
        [this] { return quilvar::ApplicationFeeSheet(AmountText(), Mode(), ToCoreDate(today_)); });
    QToolButton* otherFeesCommand = AddOtherFeesCommand(panel_, "OtherFeesTabSheet5");
    connect(otherFeesCommand, &QToolButton::clicked, this, &ApplicationFeeTab::otherFeesRequested);
    // The commands under the rows in reading order, from left to right.
    QWidget::setTabOrder(sheetCommand, otherFeesCommand);
}

QLabel* ApplicationFeeTab::AddRowName(const char* name, const QString& caption, int top)
{
    // Rows here are plain labels: unlike the acceptance fee tab, clicking a row opens nothing.
    QLabel* label = AddLabel(panel_, name, caption, QRect(24, top, 200, 34));
    label->setFont(SongFont(15, true));
    SetTextColor(label, Qt::black);
    return label;
}

quilvar::DisplayMode ApplicationFeeTab::Mode() const
{
    return digitsOption_->isChecked() ? quilvar::DisplayMode::Digits : quilvar::DisplayMode::Capital;
}

void ApplicationFeeTab::Run(const std::string& amountText)
{
    emit amountFocusWanted();
    // The view alone decides the state and the three texts. The tab keeps no fees of its own.
    const quilvar::ApplicationFeeView view = quilvar::ApplicationFeeTabView(amountText, Mode());
    emit amountEchoed(FromStd(view.amountEcho));
    if (view.amountState == quilvar::FeeAmountState::Unusable)
        emit amountRefused();
    // An amount that is not usable leaves the three slots showing the last usable run.
    if (view.amountState != quilvar::FeeAmountState::Usable)
        return;
    executionFeeSlot_->ShowResult(FromStd(view.executionText));
    preservationFeeSlot_->ShowResult(FromStd(view.preservationText));
    paymentOrderFeeSlot_->ShowResult(FromStd(view.paymentOrderText));
}
