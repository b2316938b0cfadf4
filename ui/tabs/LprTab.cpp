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
#include <QSignalBlocker>
#include <algorithm>

LprTab::LprTab(const AmountBand& amount, const quilvar::IniFile& lprFile, QDate today, QWidget* parent)
    : CalculatorTab("TabSheetLpr", "ButtonLpr", QStringLiteral("ButtonLpr"), amount, parent)
    , lprFile_(lprFile)
    , today_(today)
{
}

// Captions go onto panel_, so it must be built before this is called.
QLabel* LprTab::AddCaption(const char* name, const QString& text, QRect geometry)
{
    return AddLabel(panel_, name, text, geometry);
}

// The option lands on panel_ ungrouped; the caller adds it to a button group to make it exclusive.
QRadioButton* LprTab::AddOption(const char* name, const QString& text, QRect geometry)
{
    auto* option = new QRadioButton(text, panel_);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(geometry);
    return option;
}

// The LPR file is held by reference, so it must outlive the tab; today_ is the date every date
// picker starts at.
void LprTab::Build()
{
    panel_ = AddTabPanel(this, "PanelLpr");
    period_
        = AddPeriodPickers(panel_, { "LprStartCaption", "LprStart", "LprEndCaption", "LprEnd" }, 8, today_);
    // Two lines for the longest intervals the date fields allow (8099年 … 2958099天).
    interval_ = AddCaption("LprInterval", QString(), QRect(410, 4, 192, 36));
    interval_->setWordWrap(true);
    BuildScenario();
    BuildOptions();

    totalCaption_ = AddCaption("LprTotalCaption", QStringLiteral("利息合计(元)"), QRect(12, 134, 110, 28));
    totalCaption_->setFont(SongFont(15, true));
    total_ = AddResultSlot(panel_, "LprTotal", totalCaption_, QRect(124, 130, 300, 34));
    // The input exists only while the callback runs, so the sheet is made inside it and only the
    // outcome is carried out.
    AddSheetCommand(panel_, QRect(520, 134, 80, 26), [this] {
        quilvar::SheetOutcome outcome;
        WithInput(AmountText(), [&](const quilvar::LprTabInput& input) {
            outcome = quilvar::LprInterestSheet(input, ToCoreDate(today_));
        });
        return outcome;
    });

    memo_ = AddMemo(panel_, "LprMemo", QRect(6, 168, 595, 110), 13);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Until the first run, the memo shows the core's explanation of the rates.
    SetLines(memo_, quilvar::LprExplanationLines());

    // Moving the start goes through StartChanged because a sales contract derives its options from
    // it; the end only recalculates.
    connect(period_.start, &QDateEdit::dateChanged, this, &LprTab::StartChanged);
    connect(period_.end, &QDateEdit::dateChanged, this, qOverload<>(&LprTab::Recalculate));
    connect(scenario_, &QComboBox::currentIndexChanged, this, &LprTab::ScenarioChosen);
    // Contract and filing dates feed the private-lending options, so a change re-derives them
    // before recalculating.
    for (QDateEdit* picker : { contractDate_, filingDate_ }) {
        connect(picker, &QDateEdit::dateChanged, this, [this] {
            ApplyScenario();
            Recalculate();
        });
    }
    // Options that a situation sets go through OptionChanged, which may end the situation. Tier,
    // year and end-day options are never touched by ApplyScenario, so they only recalculate.
    connect(fixedAt_, &QDateEdit::dateChanged, this, &LprTab::OptionChanged);
    connect(term_, &QComboBox::currentIndexChanged, this, &LprTab::OptionChanged);
    // A multiplier typed is judged against the situation once it is finished, not at each key
    // on its way (typing 1.5 passes through 1); it recalculates at each key all the same.
    connect(multiplier_, &QComboBox::currentTextChanged, this, qOverload<>(&LprTab::Recalculate));
    connect(multiplier_->lineEdit(), &QLineEdit::editingFinished, this, &LprTab::OptionChanged);
    // activated fires when the user picks from the list, even the item already shown, so a picked
    // multiplier is judged at once.
    connect(multiplier_, &QComboBox::activated, this, &LprTab::OptionChanged);
    for (QRadioButton* mode : { floating_, fixed_ })
        connect(mode, &QRadioButton::clicked, this, &LprTab::OptionChanged);
    connect(tier_, &QComboBox::currentIndexChanged, this, qOverload<>(&LprTab::Recalculate));
    for (QRadioButton* year : { year365_, year360_ })
        connect(year, &QRadioButton::clicked, this, qOverload<>(&LprTab::Recalculate));
    connect(bothEnds_, &QCheckBox::clicked, this, qOverload<>(&LprTab::Recalculate));
}

// Scenario() casts the combo index straight to LprScenario, so the items must stay in the enum's
// order.
void LprTab::BuildScenario()
{
    QLabel* caption = AddCaption("LprScenarioCaption", QStringLiteral("适用情形"), QRect(12, 44, 60, 22));
    scenario_ = new QComboBox(panel_);
    scenario_->setObjectName(QStringLiteral("LprScenario"));
    scenario_->setGeometry(74, 40, 172, 28);
    scenario_->setAccessibleName(caption->text());
    for (const quilvar::LprScenario scenario : { quilvar::LprScenario::General,
             quilvar::LprScenario::SalesContract, quilvar::LprScenario::PrivateLending })
        scenario_->addItem(FromStd(quilvar::LprScenarioName(scenario)));

    contractCaption_ = AddCaption("LprContractCaption", QStringLiteral("合同成立日"), QRect(254, 44, 70, 22));
    contractDate_ = MakeDatePicker(panel_, "LprContractDate", today_);
    contractDate_->setGeometry(326, 40, 118, 28);
    contractDate_->setAccessibleName(contractCaption_->text());
    filingCaption_ = AddCaption("LprFilingCaption", QStringLiteral("起诉日"), QRect(452, 44, 44, 22));
    filingDate_ = MakeDatePicker(panel_, "LprFilingDate", today_);
    filingDate_->setGeometry(496, 40, 106, 28);
    filingDate_->setAccessibleName(filingCaption_->text());
    // The lending dates stay hidden until private lending is chosen.
    ShowLendingDates(false);
}

void LprTab::ShowLendingDates(bool shown)
{
    for (QWidget* widget :
        std::initializer_list<QWidget*> { contractCaption_, contractDate_, filingCaption_, filingDate_ })
        widget->setVisible(shown);
}

quilvar::LprScenario LprTab::Scenario() const
{
    // currentIndex is -1 when no item is current; clamping makes that read as index 0, the general
    // case.
    return static_cast<quilvar::LprScenario>(std::max(0, scenario_->currentIndex()));
}

void LprTab::ScenarioChosen()
{
    // Dates are seeded quietly so their handlers do not apply and recalculate before the lending
    // dates are shown; both run once below.
    const bool lending = Scenario() == quilvar::LprScenario::PrivateLending;
    if (lending) {
        SetDateQuietly(contractDate_, period_.start->date());
        SetDateQuietly(filingDate_, period_.end->date());
    }
    ShowLendingDates(lending);
    ApplyScenario();
    Recalculate();
}

// The general case sets nothing and leaves the options as the user left them.
void LprTab::ApplyScenario()
{
    const quilvar::LprScenario scenario = Scenario();
    if (scenario == quilvar::LprScenario::General)
        return;
    const quilvar::LprScenarioOptions options
        = quilvar::OptionsOfScenario(scenario, ToCoreDate(period_.start->date()),
            ToCoreDate(contractDate_->date()), ToCoreDate(filingDate_->date()));
    // Blockers keep OptionChanged from running mid-apply and ending the situation it is applying.
    // setChecked on the radios emits no clicked, so their handlers stay silent too.
    const QSignalBlocker termQuiet(term_);
    const QSignalBlocker multiplierQuiet(multiplier_);
    // Index 1 is the over-five-years item, the order BuildOptions adds them in; ReadOptions reads
    // it back the same way.
    term_->setCurrentIndex(options.term == quilvar::LprTerm::OverFiveYears ? 1 : 0);
    // A sales multiplier the user moved within 1.3 to 1.5 stays.
    if (!quilvar::ScenarioAllowsMultiplier(scenario, ToStd(multiplier_->currentText())))
        multiplier_->setCurrentText(FromStd(options.multiplierText));
    (options.fixedAt ? fixed_ : floating_)->setChecked(true);
    if (options.fixedAt)
        SetDateQuietly(fixedAt_, ToQDate(*options.fixedAt));
    // The fixing date is editable only while the fixed mode is checked.
    fixedAt_->setEnabled(fixed_->isChecked());
}

// The options are read as they now stand and checked against the situation. If they no longer fit,
// the combo drops to general quietly, so ScenarioChosen does not also run and recalculate; the
// lending dates are hidden here instead.
void LprTab::OptionChanged()
{
    const std::string multiplierText = ToStd(multiplier_->currentText());
    quilvar::LprTabInput options;
    ReadOptions(options, multiplierText);
    if (!quilvar::ScenarioHolds(options)) {
        const QSignalBlocker quiet(scenario_);
        scenario_->setCurrentIndex(0);
        ShowLendingDates(false);
    }
    Recalculate();
}

// Only a sales contract is re-applied when the start moves; private lending keeps the options
// derived from its own dates.
void LprTab::StartChanged()
{
    if (Scenario() == quilvar::LprScenario::SalesContract)
        ApplyScenario();
    Recalculate();
}

// The term order here fixes the index test used in ReadOptions and ApplyScenario.
void LprTab::BuildOptions()
{
    termCaption_ = AddCaption("LprTermCaption", QStringLiteral("LPR期限"), QRect(12, 76, 56, 22));
    term_ = new QComboBox(panel_);
    term_->setObjectName(QStringLiteral("LprTerm"));
    term_->setGeometry(70, 72, 100, 28);
    term_->setAccessibleName(termCaption_->text());
    for (quilvar::LprTerm term : { quilvar::LprTerm::OneYear, quilvar::LprTerm::OverFiveYears })
        term_->addItem(FromStd(quilvar::LprTermName(term)));

    multiplierCaption_ = AddCaption("LprMultiplierCaption", QStringLiteral("倍数"), QRect(184, 76, 32, 22));
    multiplier_ = new QComboBox(panel_);
    multiplier_->setObjectName(QStringLiteral("LprMultiplier"));
    multiplier_->setEditable(true);
    // A typed multiplier is used as text but never joins the list of choices.
    multiplier_->setInsertPolicy(QComboBox::NoInsert);
    multiplier_->setGeometry(218, 72, 70, 28);
    multiplier_->setAccessibleName(multiplierCaption_->text());
    for (std::string_view choice : quilvar::kLprMultiplierChoices)
        multiplier_->addItem(FromStd(choice));

    tierCaption_ = AddCaption("LprTierCaption", QStringLiteral("基准利率档次"), QRect(302, 76, 88, 22));
    tier_ = new QComboBox(panel_);
    tier_->setObjectName(QStringLiteral("LprBenchmarkTier"));
    tier_->setGeometry(392, 72, 208, 28);
    tier_->setAccessibleName(tierCaption_->text());
    // Tier items follow kLprTierChoices, which ReadOptions indexes with the combo's position.
    for (quilvar::LprTierChoice choice : quilvar::kLprTierChoices)
        tier_->addItem(FromStd(quilvar::LprTierChoiceName(choice)));

    floating_ = AddOption("LprFloating", QStringLiteral("浮动利率"), QRect(12, 104, 84, 24));
    fixed_ = AddOption("LprFixed", QStringLiteral("固定于"), QRect(98, 104, 66, 24));
    fixedAt_ = MakeDatePicker(panel_, "LprFixedAt", today_);
    fixedAt_->setGeometry(164, 102, 120, 28);
    fixedAt_->setAccessibleName(QStringLiteral("固定利率日"));
    AddCaption("LprFixedAtCaption", QStringLiteral("的利率"), QRect(288, 106, 46, 22));
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->addButton(floating_);
    modeGroup_->addButton(fixed_);
    // Floating is the default, so the fixing date starts disabled.
    floating_->setChecked(true);
    fixedAt_->setEnabled(false);

    year365_ = AddOption("LprYear365", QStringLiteral("年365天"), QRect(346, 104, 80, 24));
    year360_ = AddOption("LprYear360", QStringLiteral("年360天"), QRect(428, 104, 80, 24));
    yearGroup_ = new QButtonGroup(this);
    yearGroup_->addButton(year365_);
    yearGroup_->addButton(year360_);
    // The two year lengths are exclusive through their group, 365 by default.
    year365_->setChecked(true);

    bothEnds_ = new QCheckBox(QStringLiteral("首尾均计"), panel_);
    bothEnds_->setObjectName(QStringLiteral("LprBothEnds"));
    bothEnds_->setGeometry(514, 104, 88, 24);
}

// The LPR file is read afresh on every call, so edits to it show on the next run; its problems
// travel in the input for the core to report.
void LprTab::WithInput(
    const std::string& amountText, const std::function<void(const quilvar::LprTabInput&)>& use) const
{
    const quilvar::LprFileReading file = quilvar::ReadLprFile(lprFile_);
    const std::string multiplierText = ToStd(multiplier_->currentText());
    // The path is kept in a local that lives until use returns.
    const std::string filePath = quilvar::PathText(lprFile_.Path());
    quilvar::LprTabInput input;
    input.amountText = amountText;
    ReadOptions(input, multiplierText);
    input.added = file.publications;
    input.fileProblems = file.problems;
    input.filePath = filePath;
    use(input);
}

// fixedAt stays unset when the floating mode is checked; the core takes an empty fixedAt as
// floating.
void LprTab::ReadOptions(quilvar::LprTabInput& input, const std::string& multiplierText) const
{
    input.multiplierText = multiplierText;
    input.start = ToCoreDate(period_.start->date());
    input.end = ToCoreDate(period_.end->date());
    input.term = term_->currentIndex() == 1 ? quilvar::LprTerm::OverFiveYears : quilvar::LprTerm::OneYear;
    if (fixed_->isChecked())
        input.fixedAt = ToCoreDate(fixedAt_->date());
    // A -1 tier index is clamped to 0 so the table lookup stays in range.
    input.tier = quilvar::kLprTierChoices[std::max(0, tier_->currentIndex())];
    // Only 360 or 365 ever reaches the core.
    input.yearDays = year360_->isChecked() ? 360 : 365;
    // When unchecked, the end day is not counted.
    input.countEndDay = bothEnds_->isChecked();
    input.scenario = Scenario();
    input.contractDate = ToCoreDate(contractDate_->date());
    input.filingDate = ToCoreDate(filingDate_->date());
}

void LprTab::Run(const std::string& amountText)
{
    // The enabled state of the fixing date is re-synced on every run, however the mode changed.
    fixedAt_->setEnabled(fixed_->isChecked());
    quilvar::LprTabView view;
    WithInput(
        amountText, [&](const quilvar::LprTabInput& input) { view = quilvar::LprInterestTabView(input); });

    interval_->setText(FromStd(view.intervalText));
    // The amount band gets the core's echo of the amount it parsed.
    emit amountEchoed(FromStd(view.amountEcho));
    total_->ShowResult(FromStd(view.totalText));
    // The memo shows the core's lines for this run, replacing the explanation shown at build.
    SetLines(memo_, view.memoLines);
}
