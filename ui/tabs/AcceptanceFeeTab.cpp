// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/AcceptanceFeeTab.h"

#include "core/fee_tabs.h"
#include "core/sheets/acceptance_fee_sheet.h"
#include "settings/settings_file.h"
#include "ui/AmountBand.h"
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

// The bases file is held by reference and must outlive the tab. today is copied once, so every
// sheet made later carries this date, not the day of the click.
AcceptanceFeeTab::AcceptanceFeeTab(const AmountBand& amount, const quilvar::IniFile& feeBaseFile,
    Platform& platform, QDate today, QWidget* parent)
    : CalculatorTab("TabSheet1", "Button1", QStringLiteral("输入完毕"), amount, parent)
    , feeBaseFile_(feeBaseFile)
    , platform_(platform)
    , today_(today)
{
}

void AcceptanceFeeTab::Build()
{
    panel_ = AddTabPanel(this, "Panel4");
    scopeBox_ = AddChoiceBox(panel_, "GroupBox1", 10);
    fullOption_ = AddChoice(scopeBox_, "RBall", QStringLiteral("全额"), 12);
    halfOption_ = AddChoice(scopeBox_, "RBhalf", QStringLiteral("减半"), 80);
    displayBox_ = AddChoiceBox(panel_, "GroupBox2", 170);
    digitsOption_ = AddChoice(displayBox_, "RBxiao", QStringLiteral("小写"), 12);
    capitalOption_ = AddChoice(displayBox_, "RBda", QStringLiteral("大写"), 80);
    // clicked is emitted only by a user's click, not by setChecked, so these defaults start no
    // calculation.
    fullOption_->setChecked(true);
    digitsOption_->setChecked(true);
    // qOverload<> picks the Recalculate that takes no arguments, so that clicked's checked flag is
    // not passed on. Each of the four options recalculates.
    for (QRadioButton* option : { fullOption_, halfOption_, digitsOption_, capitalOption_ })
        connect(option, &QRadioButton::clicked, this, qOverload<>(&AcceptanceFeeTab::Recalculate));
    // A right click on "减半" only answers "ok".
    halfOption_->setContextMenuPolicy(Qt::CustomContextMenu);
    // window() puts the box over the top-level window rather than the small option.
    connect(halfOption_, &QWidget::customContextMenuRequested, this,
        [this] { platform_.ShowMessage(window(), QStringLiteral("ok")); });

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
    // EditFeeBases asks the window for the dialog and then recalculates.
    connect(feeBaseCommand_, &QToolButton::clicked, this, &AcceptanceFeeTab::EditFeeBases);

    // The watermark lies beneath the slots, so it is made first.
    halfWatermark_ = AddLabel(panel_, "Label26", QStringLiteral("50%"), QRect(200, 54, 400, 170));
    halfWatermark_->setFont(SongFont(133));
    // The colour comes from the palette, so the watermark follows the theme.
    SetTextColor(halfWatermark_, palette().color(QPalette::ToolTipBase));
    // Mouse events pass through the watermark, so it never takes a click meant for a row or slot
    // it covers.
    halfWatermark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    halfWatermark_->setAlignment(Qt::AlignCenter);
    // Run shows the watermark only when "减半" was chosen for a usable amount.
    halfWatermark_->setVisible(false);

    propertyRow_ = AddRowName("SpeedButton11", QStringLiteral("财产案件"), 66);
    divorceRow_ = AddRowName("SpeedButton12", QStringLiteral("离婚案件(涉及财产)"), 120);
    personalityRow_ = AddRowName("SpeedButton13", QStringLiteral("人格权侵权损害赔偿"), 174);
    // Each row is bound to its own field of AcceptanceFees; the field is read only when the row is
    // clicked.
    ConnectRow(propertyRow_, &quilvar::AcceptanceFees::property);
    ConnectRow(divorceRow_, &quilvar::AcceptanceFees::divorce);
    ConnectRow(personalityRow_, &quilvar::AcceptanceFees::personality);
    propertyFeeSlot_ = AddResultSlot(panel_, "SpeedButton3", propertyRow_, 66);
    divorceFeeSlot_ = AddResultSlot(panel_, "SpeedButton5", divorceRow_, 120);
    personalityFeeSlot_ = AddResultSlot(panel_, "SpeedButton6", personalityRow_, 174);

    allocationHint_ = AddLabel(panel_, "Label6", QStringLiteral("点击上列名称，按胜败诉金额比例分配诉讼费"),
        QRect(18, 240, 400, 22));
    SetTextColor(allocationHint_, Qt::gray);
    QToolButton* sheetCommand = AddSheetCommand(panel_, QRect(396, 238, 76, 26), [this] {
        const std::string amountText = AmountText();
        // The bases are read from the file again when the sheet is made. The sheet therefore uses
        // the bases as saved, and reads the amount, scope and mode as they stand at the click.
        const quilvar::FeeBases bases = quilvar::ReadFeeBases(feeBaseFile_);
        return quilvar::AcceptanceFeeSheet({ .amountText = amountText,
                                               .divorceBase = bases.divorce,
                                               .personalityBase = bases.personality,
                                               .scope = Scope(),
                                               .mode = Mode() },
            ToCoreDate(today_));
    });
    QToolButton* otherFeesCommand = AddOtherFeesCommand(panel_, "OtherFeesTabSheet1");
    // The click is forwarded as the tab's signal for the window to handle.
    connect(otherFeesCommand, &QToolButton::clicked, this, &AcceptanceFeeTab::otherFeesRequested);

    // In reading order: each row's name, then its figure; the commands under the rows from
    // left to right.
    SetTabOrder({ AmountEntry(), fullOption_, digitsOption_, feeBaseCommand_, propertyRow_, propertyFeeSlot_,
        divorceRow_, divorceFeeSlot_, personalityRow_, personalityFeeSlot_, sheetCommand, otherFeesCommand });
}

void AcceptanceFeeTab::ConnectRow(QToolButton* row, double quilvar::AcceptanceFees::*fee)
{
    // feesShown_.*fee is read at click time, so the fee sent is the one last shown. Before any
    // usable run it is 0. For example, a click on the divorce row sends feesShown_.divorce with
    // caseName "离婚案件(涉及财产)".
    connect(row, &QToolButton::clicked, this,
        [this, row, fee] { emit allocationRequested(feesShown_.*fee, row->text()); });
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
    // ShowFeeBases returns the same bases it puts on the command, so Run computes with exactly
    // what the user sees.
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

void AcceptanceFeeTab::Run(const std::string& amountText)
{
    // The focus request goes out first, whatever the amount's state.
    emit amountFocusWanted();
    const quilvar::FeeBases bases = ShowFeeBases();
    const quilvar::AcceptanceFeeView view
        = quilvar::AcceptanceFeeTabView(amountText, bases.divorce, bases.personality, Scope(), Mode());
    // The echo is sent in every state. Unusable amounts also raise amountRefused.
    emit amountEchoed(FromStd(view.amountEcho));
    if (view.amountState == quilvar::FeeAmountState::Unusable)
        emit amountRefused();
    // Any state other than Usable leaves the slots, the watermark and feesShown_ as the last
    // usable run left them.
    if (view.amountState != quilvar::FeeAmountState::Usable)
        return;
    // feesShown_ is updated before the slots, so an allocation request always matches the figures
    // on screen.
    feesShown_ = view.fees;
    halfWatermark_->setVisible(halfOption_->isChecked());
    propertyFeeSlot_->ShowResult(FromStd(view.propertyText));
    divorceFeeSlot_->ShowResult(FromStd(view.divorceText));
    personalityFeeSlot_->ShowResult(FromStd(view.personalityText));
}

void AcceptanceFeeTab::EditFeeBases()
{
    // In the same thread the window's handler runs before emit returns. Recalculate then reads the
    // bases the dialog may just have saved.
    emit feeBasesRequested();
    Recalculate();
}
