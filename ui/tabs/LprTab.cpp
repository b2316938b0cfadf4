// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/LprTab.h"

#include "core/lpr_tab.h"
#include "core/sheets/lpr_sheet.h"
#include "settings/settings_file.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ResultSlot.h"
#include "ui/widgets/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

namespace {

constexpr quilvar::LprTierChoice kTierChoices[] = { quilvar::LprTierChoice::MatchingTerm,
    quilvar::LprTierChoice::UpTo6Months, quilvar::LprTierChoice::UpTo1Year,
    quilvar::LprTierChoice::UpTo3Years, quilvar::LprTierChoice::UpTo5Years,
    quilvar::LprTierChoice::Over5Years, quilvar::LprTierChoice::WholePeriod };

} // namespace

LprTab::LprTab(const AmountBand& amount, const quilvar::IniFile& lprFile, QDate today, QWidget* parent)
    : CalculatorTab("TabSheetLpr", "ButtonLpr", QStringLiteral("ButtonLpr"), amount, parent)
    , lprFile_(lprFile)
    , today_(today)
{
}

QLabel* LprTab::AddCaption(const char* name, const QString& text, QRect geometry)
{
    return AddLabel(panel_, name, text, geometry);
}

QRadioButton* LprTab::AddOption(const char* name, const QString& text, QRect geometry)
{
    auto* option = new QRadioButton(text, panel_);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    connect(option, &QRadioButton::clicked, this, qOverload<>(&LprTab::Recalculate));
    return option;
}

void LprTab::Build()
{
    panel_ = AddTabPanel(this, "PanelLpr");
    period_
        = AddPeriodPickers(panel_, { "LprStartCaption", "LprStart", "LprEndCaption", "LprEnd" }, 8, today_);
    interval_ = AddCaption("LprInterval", QString(), QRect(410, 12, 192, 22));
    BuildOptions();

    totalCaption_ = AddCaption("LprTotalCaption", QStringLiteral("利息合计(元)"), QRect(12, 104, 110, 28));
    totalCaption_->setFont(SongFont(15, true));
    total_ = AddResultSlot(panel_, "LprTotal", totalCaption_, QRect(124, 100, 300, 34));
    AddSheetCommand(panel_, QRect(520, 104, 80, 26), [this] {
        quilvar::SheetOutcome outcome;
        WithInput(AmountText(), [&](const quilvar::LprTabInput& input) {
            outcome = quilvar::LprInterestSheet(input, ToCoreDate(today_));
        });
        return outcome;
    });

    memo_ = AddMemo(panel_, "LprMemo", QRect(6, 138, 595, 140), 13);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetLines(memo_, quilvar::LprExplanationLines());

    for (QDateEdit* picker : { period_.start, period_.end, fixedAt_ })
        connect(picker, &QDateEdit::dateChanged, this, qOverload<>(&LprTab::Recalculate));
    for (QComboBox* list : { term_, tier_ })
        connect(list, &QComboBox::currentIndexChanged, this, qOverload<>(&LprTab::Recalculate));
    connect(multiplier_, &QComboBox::currentTextChanged, this, qOverload<>(&LprTab::Recalculate));
    connect(bothEnds_, &QCheckBox::clicked, this, qOverload<>(&LprTab::Recalculate));
}

void LprTab::BuildOptions()
{
    termCaption_ = AddCaption("LprTermCaption", QStringLiteral("LPR期限"), QRect(12, 46, 56, 22));
    term_ = new QComboBox(panel_);
    term_->setObjectName(QStringLiteral("LprTerm"));
    term_->setGeometry(70, 42, 100, 28);
    term_->setAccessibleName(termCaption_->text());
    for (quilvar::LprTerm term : { quilvar::LprTerm::OneYear, quilvar::LprTerm::OverFiveYears })
        term_->addItem(FromStd(quilvar::LprTermName(term)));

    multiplierCaption_ = AddCaption("LprMultiplierCaption", QStringLiteral("倍数"), QRect(184, 46, 32, 22));
    multiplier_ = new QComboBox(panel_);
    multiplier_->setObjectName(QStringLiteral("LprMultiplier"));
    multiplier_->setEditable(true);
    multiplier_->setInsertPolicy(QComboBox::NoInsert);
    multiplier_->setGeometry(218, 42, 70, 28);
    multiplier_->setAccessibleName(multiplierCaption_->text());
    for (std::string_view choice : quilvar::kLprMultiplierChoices)
        multiplier_->addItem(FromStd(choice));

    tierCaption_ = AddCaption("LprTierCaption", QStringLiteral("基准利率档次"), QRect(302, 46, 88, 22));
    tier_ = new QComboBox(panel_);
    tier_->setObjectName(QStringLiteral("LprBenchmarkTier"));
    tier_->setGeometry(392, 42, 208, 28);
    tier_->setAccessibleName(tierCaption_->text());
    for (quilvar::LprTierChoice choice : kTierChoices)
        tier_->addItem(FromStd(quilvar::LprTierChoiceName(choice)));

    floating_ = AddOption("LprFloating", QStringLiteral("浮动利率"), QRect(12, 74, 84, 24));
    fixed_ = AddOption("LprFixed", QStringLiteral("固定于"), QRect(98, 74, 66, 24));
    fixedAt_ = MakeDatePicker(panel_, "LprFixedAt", today_);
    fixedAt_->setGeometry(164, 72, 120, 28);
    fixedAt_->setAccessibleName(QStringLiteral("固定利率日"));
    AddCaption("LprFixedAtCaption", QStringLiteral("的利率"), QRect(288, 76, 46, 22));
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->addButton(floating_);
    modeGroup_->addButton(fixed_);
    floating_->setChecked(true);
    fixedAt_->setEnabled(false);

    year365_ = AddOption("LprYear365", QStringLiteral("年365天"), QRect(346, 74, 80, 24));
    year360_ = AddOption("LprYear360", QStringLiteral("年360天"), QRect(428, 74, 80, 24));
    yearGroup_ = new QButtonGroup(this);
    yearGroup_->addButton(year365_);
    yearGroup_->addButton(year360_);
    year365_->setChecked(true);

    bothEnds_ = new QCheckBox(QStringLiteral("首尾均计"), panel_);
    bothEnds_->setObjectName(QStringLiteral("LprBothEnds"));
    bothEnds_->setGeometry(514, 74, 88, 24);
}

void LprTab::WithInput(
    const std::string& amountText, const std::function<void(const quilvar::LprTabInput&)>& use) const
{
    const quilvar::LprFileReading file = quilvar::ReadLprFile(lprFile_);
    const std::string multiplierText = ToStd(multiplier_->currentText());
    const std::string filePath = quilvar::PathText(lprFile_.Path());
    quilvar::LprTabInput input;
    input.amountText = amountText;
    input.multiplierText = multiplierText;
    input.start = ToCoreDate(period_.start->date());
    input.end = ToCoreDate(period_.end->date());
    input.term = term_->currentIndex() == 1 ? quilvar::LprTerm::OverFiveYears : quilvar::LprTerm::OneYear;
    if (fixed_->isChecked())
        input.fixedAt = ToCoreDate(fixedAt_->date());
    input.tier = kTierChoices[std::max(0, tier_->currentIndex())];
    input.yearDays = year360_->isChecked() ? 360 : 365;
    input.countEndDay = bothEnds_->isChecked();
    input.added = file.publications;
    input.fileProblems = file.problems;
    input.filePath = filePath;
    use(input);
}

void LprTab::Run(const std::string& amountText)
{
    fixedAt_->setEnabled(fixed_->isChecked());
    quilvar::LprTabView view;
    WithInput(
        amountText, [&](const quilvar::LprTabInput& input) { view = quilvar::LprInterestTabView(input); });

    interval_->setText(FromStd(view.intervalText));
    emit amountEchoed(FromStd(view.amountEcho));
    total_->ShowResult(FromStd(view.totalText));
    SetLines(memo_, view.memoLines);
}
