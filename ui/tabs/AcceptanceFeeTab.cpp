// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/AcceptanceFeeTab.h"

#include "core/sheets/acceptance_fee_sheet.h"
#include "settings/settings_file.h"
#include "ui/AmountBand.h"
#include "ui/platform/EventRunner.h"
#include "ui/platform/Platform.h"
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

AcceptanceFeeTab::AcceptanceFeeTab(
    QWidget* page, TabContext& context, const quilvar::IniFile& feeBaseFile, Requests requests)
    : CalculatorTab(page, context.runner, "Button1", QStringLiteral("输入完毕"))
    , context_(context)
    , feeBaseFile_(feeBaseFile)
    , requests_(std::move(requests))
{
}

void AcceptanceFeeTab::Build()
{
    panel_ = AddTabPanel(Page(), "Panel4");
    scopeBox_ = AddChoiceBox(panel_, "GroupBox1", 10);
    fullOption_ = AddChoice(scopeBox_, "RBall", QStringLiteral("全额"), 12);
    halfOption_ = AddChoice(scopeBox_, "RBhalf", QStringLiteral("减半"), 80);
    displayBox_ = AddChoiceBox(panel_, "GroupBox2", 170);
    digitsOption_ = AddChoice(displayBox_, "RBxiao", QStringLiteral("小写"), 12);
    capitalOption_ = AddChoice(displayBox_, "RBda", QStringLiteral("大写"), 80);
    fullOption_->setChecked(true);
    digitsOption_->setChecked(true);
    for (QRadioButton* option : { fullOption_, halfOption_, digitsOption_, capitalOption_ })
        runner_.Connect(option, &QRadioButton::clicked, this, &AcceptanceFeeTab::Recalculate);
    // A right click on "减半" only answers "ok".
    halfOption_->setContextMenuPolicy(Qt::CustomContextMenu);
    runner_.Connect(halfOption_, &QWidget::customContextMenuRequested, this,
        [this] { context_.platform.ShowMessage(Page()->window(), QStringLiteral("ok")); });

    feeBaseCaption_ = AddLabel(panel_, "Label29", QStringLiteral("基数设置"), QRect(360, 16, 64, 22));
    SetTextColor(feeBaseCaption_, Qt::darkBlue);
    feeBaseCommand_ = new QToolButton(panel_);
    feeBaseCommand_->setObjectName(QStringLiteral("SpeedButtonjishu"));
    feeBaseCommand_->setAutoRaise(true);
    feeBaseCommand_->setCursor(Qt::PointingHandCursor);
    feeBaseCommand_->setToolTip(QStringLiteral("点击此处，设置起算基数"));
    feeBaseCommand_->setFont(SongCaptionFont(13));
    SetTextColor(feeBaseCommand_, Qt::red);
    feeBaseCommand_->setGeometry(424, 12, 176, 30);
    runner_.Connect(feeBaseCommand_, &QToolButton::clicked, this, &AcceptanceFeeTab::EditFeeBases);

    // The watermark lies beneath the slots, so it is made first.
    halfWatermark_ = AddLabel(panel_, "Label26", QStringLiteral("50%"), QRect(200, 54, 400, 170));
    halfWatermark_->setFont(SongFont(133));
    SetTextColor(halfWatermark_, Page()->palette().color(QPalette::ToolTipBase));
    halfWatermark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    halfWatermark_->setAlignment(Qt::AlignCenter);
    halfWatermark_->setVisible(false);

    propertyRow_ = AddRowName("SpeedButton11", QStringLiteral("财产案件"), 66);
    divorceRow_ = AddRowName("SpeedButton12", QStringLiteral("离婚案件(涉及财产)"), 120);
    personalityRow_ = AddRowName("SpeedButton13", QStringLiteral("人格权侵权损害赔偿"), 174);
    runner_.Connect(propertyRow_, &QToolButton::clicked, this,
        [this] { requests_.allocation(&quilvar::AcceptanceFees::property, propertyRow_->text()); });
    runner_.Connect(divorceRow_, &QToolButton::clicked, this,
        [this] { requests_.allocation(&quilvar::AcceptanceFees::divorce, divorceRow_->text()); });
    runner_.Connect(personalityRow_, &QToolButton::clicked, this,
        [this] { requests_.allocation(&quilvar::AcceptanceFees::personality, personalityRow_->text()); });
    propertyFeeSlot_ = AddResultSlot(panel_, "SpeedButton3", propertyRow_, 66, context_);
    divorceFeeSlot_ = AddResultSlot(panel_, "SpeedButton5", divorceRow_, 120, context_);
    personalityFeeSlot_ = AddResultSlot(panel_, "SpeedButton6", personalityRow_, 174, context_);

    // Each row's name, then its figure.
    SetTabOrder({ context_.amount.Entry(), fullOption_, digitsOption_, feeBaseCommand_, propertyRow_,
        propertyFeeSlot_, divorceRow_, divorceFeeSlot_, personalityRow_, personalityFeeSlot_ });

    allocationHint_ = AddLabel(panel_, "Label6", QStringLiteral("点击上列名称，按胜败诉金额比例分配诉讼费"),
        QRect(18, 240, 400, 22));
    SetTextColor(allocationHint_, Qt::gray);
    AddOtherFeesCommand(panel_, "OtherFeesTabSheet1", context_, this, [this] { requests_.otherFees(); });
    AddSheetCommand(panel_, QRect(396, 238, 76, 26), context_, this, [this] {
        const std::string amountText = context_.amount.Text();
        const quilvar::FeeBases bases = quilvar::ReadFeeBases(feeBaseFile_);
        return quilvar::AcceptanceFeeSheet({ .amountText = amountText,
                                               .divorceBase = bases.divorce,
                                               .personalityBase = bases.personality,
                                               .scope = Scope(),
                                               .mode = Mode() },
            ToCoreDate(context_.today));
    });
}

QToolButton* AcceptanceFeeTab::AddRowName(const char* name, const QString& caption, int top)
{
    auto* button = new QToolButton(panel_);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("点击进入诉讼费分配窗口"));
    button->setFont(SongCaptionFont(15, true));
    SetTextColor(button, Qt::black);
    button->setGeometry(14, top, 212, 34);
    return button;
}

quilvar::FeeBases AcceptanceFeeTab::ShowFeeBases()
{
    const quilvar::FeeBases bases = quilvar::ReadFeeBases(feeBaseFile_);
    feeBaseCommand_->setText(FromStd(quilvar::FeeBaseCaption(bases.divorce, bases.personality)));
    return bases;
}

quilvar::FeeScope AcceptanceFeeTab::Scope() const
{
    return halfOption_->isChecked() ? quilvar::FeeScope::Half : quilvar::FeeScope::Full;
}

quilvar::DisplayMode AcceptanceFeeTab::Mode() const
{
    return digitsOption_->isChecked() ? quilvar::DisplayMode::Digits : quilvar::DisplayMode::Capital;
}

void AcceptanceFeeTab::Recalculate()
{
    context_.amount.Focus();
    const quilvar::FeeBases bases = ShowFeeBases();
    const std::optional<double> amount = context_.amount.ReadFeeAmount();
    if (!amount)
        return;
    const quilvar::AcceptanceFees fees
        = quilvar::ComputeAcceptanceFees(*amount, bases.divorce, bases.personality, Scope());
    requests_.feesShown(fees);
    halfWatermark_->setVisible(halfOption_->isChecked());
    const quilvar::DisplayMode mode = Mode();
    propertyFeeSlot_->ShowResult(FromStd(quilvar::FormatResult(fees.property, mode)));
    divorceFeeSlot_->ShowResult(FromStd(quilvar::FormatResult(fees.divorce, mode)));
    personalityFeeSlot_->ShowResult(FromStd(quilvar::FormatResult(fees.personality, mode)));
}

void AcceptanceFeeTab::EditFeeBases()
{
    requests_.feeBases();
    Recalculate();
}
