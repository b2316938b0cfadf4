// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/LedgerTab.h"

#include "core/date_text.h"
#include "core/ledger_tab.h"
#include "core/lpr.h"
#include "core/lpr_tab.h"
#include "core/number_text.h"
#include "core/sheets/ledger_sheet.h"
#include "settings/case_file.h"
#include "settings/settings_file.h"
#include "settings/state_file.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/LedgerEntryTable.h"
#include "ui/widgets/ResultSlot.h"
#include "ui/widgets/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <set>

namespace {

// The order matches the items added to rateKind_ in BuildOptions, so a combo index picks its kind
// here. ShowCase goes the other way by finding a kind's position.
constexpr quilvar::LedgerRateKind kRateKinds[]
    = { quilvar::LedgerRateKind::YearRate, quilvar::LedgerRateKind::DayRate, quilvar::LedgerRateKind::Lpr };

// The rows of the panel: the rate, the LPR's own options, then the end date and the cap;
// the tables and results fill what is left.
constexpr int kRowHeight = 28;
constexpr int kFirstRowTop = 4;
// The command buttons and the memo are placed upward from this edge.
constexpr int kPanelBottom = 278;
// This is the width of the entries table on the left, which the five command buttons below it
// fill: five buttons of 44 px at steps of 47 from 6 end at 238 = 6 + 232.
constexpr int kLeftWidth = 232;
// The results, the ledger and the memo share this column, which runs from 244 to 601.
constexpr int kRightLeft = 244;
constexpr int kRightWidth = 357;
constexpr int kMemoHeight = 46;

// The same filter is used for the open and the save dialogs.
const QString kCaseFilter = QStringLiteral("还款冲抵案件 (*.quilvar.json)");

// On Windows the wide string keeps non-ASCII characters in the path; elsewhere toStdString gives
// UTF-8 bytes.
std::filesystem::path ToPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

// A cell of spaces only counts as empty.
bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// An unreadable text is false whatever the bound. For example, "0" against least 0 is true when
// strictly is false and false when strictly is true.
bool DecimalAtLeast(const std::string& text, long double least, bool strictly)
{
    const std::optional<long double> value = quilvar::ReadDecimalExtended(text);
    return value && (strictly ? *value > least : *value >= least);
}

} // namespace

// The two files and the platform are held by reference and must outlive the tab.
LedgerTab::LedgerTab(const AmountBand& amount, const quilvar::IniFile& lprFile,
    const quilvar::IniFile& stateFile, Platform& platform, QDate today, QWidget* parent)
    : CalculatorTab("TabSheetLedger", "ButtonLedger", QStringLiteral("ButtonLedger"), amount, parent)
    , lprFile_(lprFile)
    , stateFile_(stateFile)
    , platform_(platform)
    , today_(today)
{
}

// The widgets are made with empty rectangles and placed only by LayOut, which runs after every one
// of them exists. The signals are connected last, so the setup does not trigger Recalculate.
void LedgerTab::Build()
{
    panel_ = AddTabPanel(this, "PanelLedger");
    BuildOptions();
    BuildCap();

    entries_ = new LedgerEntryTable(panel_);
    entries_->setObjectName(QStringLiteral("LedgerEntries"));
    entries_->setAccessibleName(QStringLiteral("借款和还款"));
    // Three columns across the table's width, the amount taking what the dates and kinds leave.
    entries_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    entries_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    entries_->setColumnWidth(LedgerEntryTable::DateColumn, 76);
    entries_->setColumnWidth(LedgerEntryTable::KindColumn, 40);
    entries_->horizontalHeader()->setSectionResizeMode(LedgerEntryTable::AmountColumn, QHeaderView::Stretch);
    // The table starts with one blank row to type into; OfferFirstAdvance may later fill it.
    entries_->AppendRow();
    const auto command = [this](const char* name, const QString& caption, const QString& tip) {
        auto* button = new QToolButton(panel_);
        button->setText(caption);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        return button;
    };
    add_ = command("LedgerAdd", QStringLiteral("添加"), QStringLiteral("在表格末尾添加一行"));
    delete_ = command("LedgerDelete", QStringLiteral("删除"), QStringLiteral("删除选中的行"));
    sort_ = command("LedgerSort", QStringLiteral("排序"), QStringLiteral("按日期排列各行"));
    open_ = command("LedgerOpen", QStringLiteral("打开"), QStringLiteral("打开保存的还款冲抵案件"));
    save_ = command("LedgerSave", QStringLiteral("保存"), QStringLiteral("把表格和各项选择保存为案件文件"));

    BuildResults();
    // The column count follows core's headings. The widths array below holds 11 values read by
    // column index, so the headings must not outnumber it.
    ledger_ = new QTableWidget(0, static_cast<int>(quilvar::LedgerColumnHeadings().size()), panel_);
    ledger_->setObjectName(QStringLiteral("LedgerTable"));
    ledger_->setAccessibleName(QStringLiteral("冲抵明细"));
    QStringList headings;
    for (std::string_view heading : quilvar::LedgerColumnHeadings())
        headings << FromStd(heading);
    ledger_->setHorizontalHeaderLabels(headings);
    // The ledger is output only; ShowRows rewrites it on each run.
    ledger_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ledger_->verticalHeader()->hide();
    ledger_->verticalHeader()->setMinimumSectionSize(16);
    ledger_->verticalHeader()->setDefaultSectionSize(18);
    ledger_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ledger_->setWordWrap(false);
    const int widths[] = { 80, 116, 40, 96, 80, 72, 72, 72, 80, 72, 72 };
    for (int column = 0; column < ledger_->columnCount(); ++column)
        ledger_->setColumnWidth(column, widths[column]);

    memo_ = AddMemo(panel_, "LedgerMemo", QRect(), 12);

    // WithInput hands the input only to its callback, so the outcome is captured by reference and
    // returned after the call.
    sheetCommand_ = AddSheetCommand(panel_, QRect(524, kFirstRowTop, 76, 26), [this] {
        quilvar::SheetOutcome outcome;
        WithInput([&](const quilvar::LedgerTabInput& input) {
            outcome = quilvar::LedgerSheet(input, ToCoreDate(today_));
        });
        return outcome;
    });
    LayOut();
    // The keyboard goes through the panel as it reads: the rate's row, the LPR's, the end and
    // the cap, then the table and its commands, the results and the ledger.
    SetTabOrder({ rateKind_, rate_, lprTerm_, multiplier_, yearDays_, order_, sheetCommand_, floating_,
        fixed_, fixedAt_, tier_, end_, cap_, contractDate_, filingDate_, entries_, add_, delete_, sort_,
        open_, save_, principal_, interest_, total_, credit_, ledger_, memo_ });

    // Methods that rewrite cells block the table's signals, so only the user's edits arrive here.
    connect(entries_, &QTableWidget::itemChanged, this,
        [this](QTableWidgetItem* item) { EntryEdited(item->row(), item->column()); });
    connect(entries_, &LedgerEntryTable::rowsPasted, this, &LedgerTab::PasteEntries);
    connect(add_, &QToolButton::clicked, this, &LedgerTab::AddEntry);
    connect(delete_, &QToolButton::clicked, this, &LedgerTab::DeleteEntries);
    connect(sort_, &QToolButton::clicked, this, &LedgerTab::SortEntries);
    connect(save_, &QToolButton::clicked, this, &LedgerTab::SaveCase);
    connect(open_, &QToolButton::clicked, this, &LedgerTab::OpenCase);
    connect(rateKind_, &QComboBox::currentIndexChanged, this, &LedgerTab::RateKindChosen);
    // Every keystroke in the rate recalculates.
    connect(rate_, &QLineEdit::textChanged, this, qOverload<>(&LedgerTab::Recalculate));
    for (QComboBox* list : { yearDays_, lprTerm_, tier_, order_ })
        connect(list, &QComboBox::currentIndexChanged, this, qOverload<>(&LedgerTab::Recalculate));
    // The multiplier is editable, so currentTextChanged catches typed values as well as chosen
    // ones.
    connect(multiplier_, &QComboBox::currentTextChanged, this, qOverload<>(&LedgerTab::Recalculate));
    // clicked comes only from the user, unlike toggled, so setChecked in ShowCase sends nothing
    // here even without its blockers.
    for (QRadioButton* mode : { floating_, fixed_ })
        connect(mode, &QRadioButton::clicked, this, qOverload<>(&LedgerTab::Recalculate));
    for (QDateEdit* picker : { fixedAt_, end_, contractDate_, filingDate_ })
        connect(picker, &QDateEdit::dateChanged, this, qOverload<>(&LedgerTab::Recalculate));
    // The cap's dates appear or disappear, and the rows below move with them before the result
    // changes.
    connect(cap_, &QCheckBox::toggled, this, [this] {
        LayOut();
        Recalculate();
    });
}

void LedgerTab::BuildOptions()
{
    rateKindCaption_ = AddLabel(panel_, "LedgerRateKindCaption", QStringLiteral("计息"), QRect());
    rateKind_ = new QComboBox(panel_);
    rateKind_->setObjectName(QStringLiteral("LedgerRateKind"));
    rateKind_->setAccessibleName(QStringLiteral("计息方式"));
    // The items are added in kRateKinds order, which is what lets the combo index be used to look
    // up the kind.
    for (quilvar::LedgerRateKind kind : kRateKinds)
        rateKind_->addItem(FromStd(quilvar::LedgerRateKindName(kind)));

    rate_ = AddEdit(panel_, "LedgerRate", QString(), QRect());
    rate_->setAccessibleName(QStringLiteral("利率"));
    rateUnit_ = AddLabel(panel_, "LedgerRateUnit", QStringLiteral("%"), QRect());
    yearDays_ = new QComboBox(panel_);
    yearDays_->setObjectName(QStringLiteral("LedgerYearDays"));
    yearDays_->setAccessibleName(QStringLiteral("一年天数"));
    // Index 0 is 365 days and index 1 is 360, as WithInput and ShowCase read it.
    yearDays_->addItems({ QStringLiteral("年365天"), QStringLiteral("年360天") });

    lprTerm_ = new QComboBox(panel_);
    lprTerm_->setObjectName(QStringLiteral("LedgerLprTerm"));
    lprTerm_->setAccessibleName(QStringLiteral("LPR期限"));
    // Index 0 is one year and index 1 is over five years; WithInput maps any other index to one
    // year.
    for (quilvar::LprTerm term : { quilvar::LprTerm::OneYear, quilvar::LprTerm::OverFiveYears })
        lprTerm_->addItem(FromStd(quilvar::LprTermName(term)));
    multiplierCaption_ = AddLabel(panel_, "LedgerLprMultiplierCaption", QStringLiteral("倍数"), QRect());
    multiplier_ = new QComboBox(panel_);
    multiplier_->setObjectName(QStringLiteral("LedgerLprMultiplier"));
    // NoInsert keeps a typed multiplier as the combo's text without adding it to the list.
    multiplier_->setEditable(true);
    multiplier_->setInsertPolicy(QComboBox::NoInsert);
    multiplier_->setAccessibleName(multiplierCaption_->text());
    for (std::string_view choice : quilvar::kLprMultiplierChoices)
        multiplier_->addItem(FromStd(choice));

    floating_ = new QRadioButton(QStringLiteral("浮动利率"), panel_);
    floating_->setObjectName(QStringLiteral("LedgerLprFloating"));
    fixed_ = new QRadioButton(QStringLiteral("固定于"), panel_);
    fixed_->setObjectName(QStringLiteral("LedgerLprFixed"));
    // The group keeps the two modes exclusive. It is a QObject, not a widget, so it is parented to
    // the tab.
    lprMode_ = new QButtonGroup(this);
    lprMode_->addButton(floating_);
    lprMode_->addButton(fixed_);
    floating_->setChecked(true);
    fixedAt_ = MakeDatePicker(panel_, "LedgerLprFixedAt", today_);
    fixedAt_->setAccessibleName(QStringLiteral("固定利率日"));
    // Run enables the picker whenever the fixed mode is checked.
    fixedAt_->setEnabled(false);
    tierCaption_ = AddLabel(panel_, "LedgerLprTierCaption", QStringLiteral("基准利率档次"), QRect());
    tier_ = new QComboBox(panel_);
    tier_->setObjectName(QStringLiteral("LedgerLprTier"));
    tier_->setAccessibleName(tierCaption_->text());
    // The items are added in kLprTierChoices order, so WithInput and ShowCase convert between
    // index and choice.
    for (quilvar::LprTierChoice choice : quilvar::kLprTierChoices)
        tier_->addItem(FromStd(quilvar::LprTierChoiceName(choice)));

    orderCaption_ = AddLabel(panel_, "LedgerOrderCaption", QStringLiteral("冲抵"), QRect());
    order_ = new QComboBox(panel_);
    order_->setObjectName(QStringLiteral("LedgerOrder"));
    order_->setAccessibleName(QStringLiteral("冲抵顺序"));
    // Index 0 is interest first and index 1 is principal first.
    for (auto order : { quilvar::RepaymentOrder::InterestFirst, quilvar::RepaymentOrder::PrincipalFirst })
        order_->addItem(FromStd(quilvar::RepaymentOrderName(order)));
}

void LedgerTab::BuildCap()
{
    endCaption_ = AddLabel(panel_, "LedgerEndCaption", QStringLiteral("计算至"), QRect());
    // The end and the cap's dates all start at today_. LayOut hides the cap's two dates until the
    // box is checked.
    end_ = MakeDatePicker(panel_, "LedgerEnd", today_);
    end_->setAccessibleName(QStringLiteral("计算截止日"));
    cap_ = new QCheckBox(QStringLiteral("民间借贷利率上限"), panel_);
    cap_->setObjectName(QStringLiteral("LedgerCap"));
    contractCaption_ = AddLabel(panel_, "LedgerContractDateCaption", QStringLiteral("合同成立"), QRect());
    contractDate_ = MakeDatePicker(panel_, "LedgerContractDate", today_);
    contractDate_->setAccessibleName(QStringLiteral("合同成立日"));
    filingCaption_ = AddLabel(panel_, "LedgerFilingDateCaption", QStringLiteral("起诉"), QRect());
    filingDate_ = MakeDatePicker(panel_, "LedgerFilingDate", today_);
    filingDate_->setAccessibleName(QStringLiteral("起诉日"));
}

void LedgerTab::BuildResults()
{
    const auto result
        = [this](const char* captionName, const QString& caption, const char* name, ResultSlot*& slot) {
              QLabel* label = AddLabel(panel_, captionName, caption, QRect());
              slot = AddResultSlot(panel_, name, label, QRect());
              return label;
          };
    principalCaption_
        = result("LedgerPrincipalCaption", QStringLiteral("剩余本金"), "LedgerPrincipal", principal_);
    interestCaption_
        = result("LedgerInterestCaption", QStringLiteral("未付利息"), "LedgerInterest", interest_);
    totalCaption_ = result("LedgerTotalCaption", QStringLiteral("合计"), "LedgerTotal", total_);
    creditCaption_ = result("LedgerCreditCaption", QStringLiteral("多还金额"), "LedgerCredit", credit_);
    for (ResultSlot* slot : { principal_, interest_, total_, credit_ })
        slot->setStyleSheet(QStringLiteral("text-align: left;"));
    // The over-repaid amount stays hidden until Run gets a credit text.
    creditCaption_->hide();
    credit_->hide();
}

void LedgerTab::LayOut()
{
    // An index of -1, from an empty combo, is read as the first kind through std::max.
    const int kind = rateKind_->currentIndex();
    const bool lpr = kRateKinds[std::max(0, kind)] == quilvar::LedgerRateKind::Lpr;
    const bool dayRate = kRateKinds[std::max(0, kind)] == quilvar::LedgerRateKind::DayRate;

    int top = kFirstRowTop;
    // Every widget is 26 px high on the current row. The nudge lowers captions by 2 px so their
    // text lines up with the boxes beside them.
    const auto place = [&top](QWidget* widget, int left, int width, int nudge = 0) {
        widget->setGeometry(left, top + nudge, width, 26);
    };
    place(rateKindCaption_, 8, 30, 2);
    place(rateKind_, 40, 76);
    place(rate_, 120, 56);
    place(rateUnit_, 178, 40, 2);
    place(lprTerm_, 120, 92);
    place(multiplierCaption_, 216, 28, 2);
    place(multiplier_, 246, 56);
    // With LPR, the term and multiplier take the place of the rate, so the year days move from 214
    // to 306, just past the multiplier's end at 302.
    place(yearDays_, lpr ? 306 : 214, 84);
    place(orderCaption_, 396, 30, 2);
    place(order_, 428, 92);
    for (QWidget* widget : { static_cast<QWidget*>(rate_), static_cast<QWidget*>(rateUnit_) })
        widget->setVisible(!lpr);
    // A day rate is already per day, so the year's length plays no part.
    yearDays_->setVisible(!dayRate);
    for (QWidget* widget : { static_cast<QWidget*>(lprTerm_), static_cast<QWidget*>(multiplierCaption_),
             static_cast<QWidget*>(multiplier_), static_cast<QWidget*>(floating_),
             static_cast<QWidget*>(fixed_), static_cast<QWidget*>(fixedAt_),
             static_cast<QWidget*>(tierCaption_), static_cast<QWidget*>(tier_) })
        widget->setVisible(lpr);

    // Only LPR takes a second row for its mode, fixing date and tier.
    if (lpr) {
        top += kRowHeight;
        place(floating_, 8, 84);
        place(fixed_, 94, 66);
        place(fixedAt_, 160, 112);
        place(tierCaption_, 282, 86, 2);
        place(tier_, 370, 212);
    }

    // The tables start at 62 without LPR (4, 32, then +30) and at 90 with it (4, 32, 60, then
    // +30).
    top += kRowHeight;
    place(endCaption_, 8, 44, 2);
    place(end_, 54, 112);
    place(cap_, 178, 140);
    place(contractCaption_, 320, 52, 2);
    place(contractDate_, 372, 100);
    place(filingCaption_, 476, 28, 2);
    place(filingDate_, 502, 100);
    for (QWidget* widget : { static_cast<QWidget*>(contractCaption_), static_cast<QWidget*>(contractDate_),
             static_cast<QWidget*>(filingCaption_), static_cast<QWidget*>(filingDate_) })
        widget->setVisible(cap_->isChecked());

    top += kRowHeight + 2;
    const int buttonTop = kPanelBottom - 26;
    // The table fills the space down to 2 px above the buttons at 252. Without LPR that is 252 - 2
    // - 62 = 188 px high.
    entries_->setGeometry(6, top, kLeftWidth, buttonTop - 2 - top);
    int left = 6;
    for (QToolButton* button : { add_, delete_, sort_, open_, save_ }) {
        button->setGeometry(left, buttonTop, 44, 26);
        left += 47;
    }

    const int captionWidth = 58;
    // The slot width is 357 / 2 - 58 - 2 = 118. The second column starts at 244 + 180 = 424, and
    // the two result rows are 25 px apart.
    const int slotWidth = kRightWidth / 2 - captionWidth - 2;
    const auto result = [&](QLabel* caption, ResultSlot* slot, int column, int row) {
        const int x = kRightLeft + column * (kRightWidth / 2 + 2);
        caption->setGeometry(x, top + row * 25 + 3, captionWidth, 20);
        slot->setGeometry(x + captionWidth, top + row * 25, slotWidth, 25);
    };
    result(principalCaption_, principal_, 0, 0);
    result(interestCaption_, interest_, 1, 0);
    result(totalCaption_, total_, 0, 1);
    result(creditCaption_, credit_, 1, 1);
    // The ledger starts below the two result rows (2 × 25 + 2) and ends 4 px above the memo. The
    // memo sits at 278 - 46 = 232, which gives the ledger 232 - 4 - 114 = 114 px without LPR.
    const int ledgerTop = top + 52;
    const int memoTop = kPanelBottom - kMemoHeight;
    ledger_->setGeometry(kRightLeft, ledgerTop, kRightWidth, memoTop - 4 - ledgerTop);
    memo_->setGeometry(kRightLeft, memoTop, kRightWidth, kMemoHeight);
}

void LedgerTab::RateKindChosen()
{
    // This runs for the user's choice only; ShowCase blocks rateKind_ and sets the unit itself.
    const quilvar::LedgerRateKind kind = kRateKinds[std::max(0, rateKind_->currentIndex())];
    rateUnit_->setText(
        kind == quilvar::LedgerRateKind::DayRate ? QStringLiteral("‱/日") : QStringLiteral("%"));
    // A blank rate gets the delayed-performance day rate, while a typed one is kept. The blocker
    // stops textChanged from recalculating before LayOut, so Recalculate runs once, at the end.
    if (kind == quilvar::LedgerRateKind::DayRate && IsBlank(rate_->text())) {
        const QSignalBlocker quiet(rate_);
        rate_->setText(FromStd(quilvar::kDelayedPerformanceDayRate));
    }
    LayOut();
    Recalculate();
}

void LedgerTab::OfferFirstAdvance(const std::string& amountText)
{
    // An advance is offered only while every row is blank, not counting row 0 when it already
    // holds the offer. For example, with an amount of 5000 and an empty table, row 0 becomes a
    // grey advance of that amount with no date.
    for (int row = offered_ ? 1 : 0; row < entries_->rowCount(); ++row) {
        const LedgerEntryTable::Row cells = entries_->RowAt(row);
        if (!IsBlank(cells.date) || !IsBlank(cells.amount))
            return;
    }
    const std::optional<std::string> amount = quilvar::OfferedAdvanceAmount(amountText);
    // Blocked so that these writes do not reach EntryEdited, which would take the offer as typed
    // by the user.
    const QSignalBlocker quiet(entries_);
    if (entries_->rowCount() == 0)
        entries_->AppendRow();
    if (amount) {
        entries_->SetRow(0, { QString(), quilvar::LedgerEntryKind::Advance, FromStd(*amount) });
        entries_->SetRowGrey(0, true);
        offered_ = true;
    } else if (offered_) {
        entries_->SetRow(0, {});
        entries_->SetRowGrey(0, false);
        offered_ = false;
    }
}

void LedgerTab::EntryEdited(int row, int column)
{
    QTableWidgetItem* cell = entries_->item(row, column);
    // A cell that has never been filled has no item, and then there is nothing to reformat.
    if (cell == nullptr)
        return;
    {
        const QSignalBlocker quiet(entries_);
        const std::string typed = ToStd(cell->text());
        // Dates and amounts are shown in core's form of the typed text; the kind column is left as
        // it stands. The rewrite is under the blocker, so it does not come back here as another
        // edit.
        const std::string shown = column == LedgerEntryTable::DateColumn ? quilvar::LedgerDateCellText(typed)
            : column == LedgerEntryTable::AmountColumn ? quilvar::LedgerAmountCellText(typed)
                                                       : typed;
        if (shown != typed)
            cell->setText(FromStd(shown));
        // The offered advance is the user's once they type into it.
        if (offered_ && row == 0) {
            offered_ = false;
            entries_->SetRowGrey(0, false);
        }
    }
    // The paste report describes the last paste, so any edit ends it.
    pasteReport_.clear();
    Recalculate();
}

void LedgerTab::AddEntry()
{
    entries_->AppendRow();
    const int row = entries_->rowCount() - 1;
    entries_->setCurrentCell(row, LedgerEntryTable::DateColumn);
    entries_->setFocus();
    // The new row opens its date cell for typing at once.
    entries_->editItem(entries_->item(row, LedgerEntryTable::DateColumn));
}

void LedgerTab::DeleteEntries()
{
    // The selection gives one index per cell, so a set merges the cells of each row and keeps the
    // rows in order.
    std::set<int> rows;
    for (const QModelIndex& index : entries_->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() && entries_->currentRow() >= 0)
        rows.insert(entries_->currentRow());
    if (rows.empty())
        return;
    {
        const QSignalBlocker quiet(entries_);
        // Removing from the highest row keeps the lower indices valid. For rows {1, 3}, 3 goes
        // first; removing 1 first would move 3 to 2.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            if (*row == 0)
                offered_ = false;
            entries_->removeRow(*row);
        }
        // The table is never left without a row to type into.
        if (entries_->rowCount() == 0)
            entries_->AppendRow();
    }
    pasteReport_.clear();
    Recalculate();
}

void LedgerTab::SortEntries()
{
    // The offered row has no date and would sort to the end, while offered_ stays tied to row 0;
    // so sorting waits until the offer is taken or gone.
    if (offered_)
        return;
    std::vector<LedgerEntryTable::Row> rows;
    for (int row = 0; row < entries_->rowCount(); ++row)
        rows.push_back(entries_->RowAt(row));
    // Lines without a readable date go last, in their order.
    std::ranges::stable_sort(rows, [](const LedgerEntryTable::Row& a, const LedgerEntryTable::Row& b) {
        const auto dateA = quilvar::ReadDateText(ToStd(a.date));
        const auto dateB = quilvar::ReadDateText(ToStd(b.date));
        if (!dateA || !dateB)
            return dateA.has_value() && !dateB.has_value();
        return *dateA < *dateB;
    });
    {
        const QSignalBlocker quiet(entries_);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            entries_->SetRow(row, rows[static_cast<std::size_t>(row)]);
    }
    Recalculate();
}

void LedgerTab::PasteEntries(const QString& text)
{
    const quilvar::LedgerPaste paste = quilvar::ReadLedgerPaste(ToStd(text));
    {
        const QSignalBlocker quiet(entries_);
        // A paste replaces the offer rather than following it.
        if (offered_) {
            entries_->removeRow(0);
            offered_ = false;
        }
        // After the last line that holds anything.
        while (entries_->rowCount() > 0) {
            const LedgerEntryTable::Row last = entries_->RowAt(entries_->rowCount() - 1);
            if (!IsBlank(last.date) || !IsBlank(last.amount))
                break;
            entries_->removeRow(entries_->rowCount() - 1);
        }
        // The pasted rows follow the last filled row. For example, [A, blank, blank] with two
        // pasted rows becomes [A, P1, P2]. The entries and amountTexts are read by the same index.
        for (std::size_t i = 0; i < paste.entries.size(); ++i)
            entries_->AppendRow({ FromStd(quilvar::DateIso(paste.entries[i].date)), paste.entries[i].kind,
                FromStd(paste.amountTexts[i]) });
        if (entries_->rowCount() == 0)
            entries_->AppendRow();
    }
    // The report stays until the next edit, deletion or case opened, and WithInput passes it to
    // core with each run.
    pasteReport_ = quilvar::LedgerPasteReport(paste);
    Recalculate();
}

void LedgerTab::WithInput(const std::function<void(const quilvar::LedgerTabInput&)>& use) const
{
    const int count = entries_->rowCount();
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count) * 2);
    std::vector<quilvar::LedgerEntryKind> kinds;
    // The texts are kept two per row, the date at 2 × row and the amount at 2 × row + 1, which the
    // second loop reads back.
    for (int row = 0; row < count; ++row) {
        const LedgerEntryTable::Row cells = entries_->RowAt(row);
        texts.push_back(ToStd(cells.date));
        texts.push_back(ToStd(cells.amount));
        kinds.push_back(cells.kind);
    }
    std::vector<quilvar::LedgerRowText> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const auto at = static_cast<std::size_t>(row);
        // Only row 0 can be marked as offered, and only while the offer stands.
        rows.push_back({ texts[2 * at], kinds[at], texts[2 * at + 1], offered_ && row == 0 });
    }

    // The LPR file is read on every call, so a change to it shows at the next run or save.
    const quilvar::LprFileReading file = quilvar::ReadLprFile(lprFile_);
    const std::string rate = ToStd(rate_->text());
    const std::string multiplier = ToStd(multiplier_->currentText());
    const std::string filePath = quilvar::PathText(lprFile_.Path());
    quilvar::LedgerTabInput input;
    input.rows = rows;
    input.end = ToCoreDate(end_->date());
    input.rateKind = kRateKinds[std::max(0, rateKind_->currentIndex())];
    input.rateText = rate;
    input.yearDays = yearDays_->currentIndex() == 1 ? 360 : 365;
    input.lprTerm
        = lprTerm_->currentIndex() == 1 ? quilvar::LprTerm::OverFiveYears : quilvar::LprTerm::OneYear;
    input.lprMultiplierText = multiplier;
    // A fixed date is passed only in fixed mode; otherwise the input keeps its default, which
    // means floating.
    if (fixed_->isChecked())
        input.lprFixedAt = ToCoreDate(fixedAt_->date());
    input.lprTier = quilvar::kLprTierChoices[std::max(0, tier_->currentIndex())];
    input.order = order_->currentIndex() == 1 ? quilvar::RepaymentOrder::PrincipalFirst
                                              : quilvar::RepaymentOrder::InterestFirst;
    // The cap's dates are passed only while the box is checked, even though the pickers keep their
    // values.
    if (cap_->isChecked())
        input.cap
            = quilvar::LendingCap { ToCoreDate(contractDate_->date()), ToCoreDate(filingDate_->date()) };
    input.added = file.publications;
    input.fileProblems = file.problems;
    input.filePath = filePath;
    input.pasteReport = pasteReport_;
    use(input);
}

void LedgerTab::Run(const std::string& amountText)
{
    // The offer comes first, so that row 0 matches the current amount before WithInput reads the
    // table.
    OfferFirstAdvance(amountText);
    fixedAt_->setEnabled(fixed_->isChecked());
    quilvar::LedgerView view;
    WithInput([&](const quilvar::LedgerTabInput& input) { view = quilvar::LedgerTabView(input); });

    principal_->ShowResult(FromStd(view.principalText));
    interest_->ShowResult(FromStd(view.interestText));
    total_->ShowResult(FromStd(view.totalText));
    credit_->ShowResult(FromStd(view.creditText));
    // The over-repaid line shows only when core gives it a text.
    creditCaption_->setVisible(!view.creditText.empty());
    credit_->setVisible(!view.creditText.empty());
    ShowRows(view.rows);
    SetLines(memo_, view.memoLines);
}

void LedgerTab::ShowRows(const std::vector<std::vector<std::string>>& rows)
{
    // Cells are kept and only their texts change, without a word to the view for each: told
    // cell by cell, it would take longer over a ledger of hundreds of lines than core takes
    // to compute it. The columns keep their widths, so one repaint shows every change.
    ledger_->setRowCount(static_cast<int>(rows.size()));
    // The row count is set before the blocker, so the view still hears about rows added or
    // removed. Then setRowCount drops the items of rows beyond the new count.
    const QSignalBlocker quiet(ledger_->model());
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const std::vector<std::string>& cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            const QString text = FromStd(cells[static_cast<std::size_t>(column)]);
            if (QTableWidgetItem* cell = ledger_->item(row, column)) {
                if (cell->text() != text)
                    cell->setText(text);
                continue;
            }
            // Alignment is set only when a cell is created; a reused cell stays in its column and
            // keeps it. Columns 2 and 4 onward stand right, and columns 0, 1 and 3 read from the
            // left.
            auto* cell = new QTableWidgetItem(text);
            // Dates, entries and rates read from the left; figures stand right.
            if (column == 2 || column > 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ledger_->setItem(row, column, cell);
        }
    }
    // This is needed because the blocked model told the view nothing about the changed texts.
    ledger_->viewport()->update();
}

QString LedgerTab::CaseFolder() const
{
    // The remembered folder is used only while it still exists; otherwise the dialogs start in the
    // documents folder.
    const QString folder = FromStd(quilvar::ReadCaseFolder(stateFile_));
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    return DocumentsFolder();
}

void LedgerTab::RememberFolder(const QString& path)
{
    try {
        // What is kept is the folder of the chosen file, not the file itself.
        quilvar::WriteCaseFolder(stateFile_, ToStd(QFileInfo(path).absolutePath()));
    } catch (const quilvar::SettingsWriteError&) {
        // Only a convenience: the next dialog starts in the documents folder instead.
    }
}

void LedgerTab::SaveCase()
{
    quilvar::LedgerCase ledgerCase;
    std::optional<std::string> problem;
    WithInput([&](const quilvar::LedgerTabInput& input) {
        const quilvar::LedgerView view = quilvar::LedgerTabView(input);
        const quilvar::LedgerRows rows = quilvar::ReadLedgerRows(input.rows);
        // The view's problem is checked before the emptiness of the table, so it is the one the
        // user sees when both apply.
        if (view.problem) {
            problem = view.problem;
            return;
        }
        if (rows.entries.empty()) {
            problem = "表格中还没有借款或还款";
            return;
        }
        for (std::size_t i = 0; i < rows.entries.size(); ++i)
            ledgerCase.entries.push_back({ rows.entries[i].date, rows.entries[i].kind, rows.amountTexts[i] });
        ledgerCase.end = input.end;
        ledgerCase.rateKind = input.rateKind;
        // A number the chosen kind does not use is kept when it reads, as the file must hold one.
        const std::string rate = quilvar::CleanPastedAmount(input.rateText);
        // A rate that does not read or is negative is stored as "0". A multiplier must be above
        // zero and falls back to "1"; for example, "0" becomes "1".
        ledgerCase.rate = DecimalAtLeast(rate, 0, false) ? rate : "0";
        const std::string multiplier = quilvar::CleanPastedAmount(input.lprMultiplierText);
        ledgerCase.lprMultiplier = DecimalAtLeast(multiplier, 0, true) ? multiplier : "1";
        ledgerCase.yearDays = input.yearDays;
        ledgerCase.lprTerm = input.lprTerm;
        ledgerCase.lprFixedAt = input.lprFixedAt;
        ledgerCase.lprTier = input.lprTier;
        ledgerCase.order = input.order;
        ledgerCase.cap = input.cap;
    });
    if (problem) {
        platform_.ShowMessage(this, QStringLiteral("无法保存：") + FromStd(*problem) + QStringLiteral("。"));
        return;
    }
    // The suggested name carries today's date, so the cases of different days do not take each
    // other's name by default.
    const QString suggested
        = QDir(CaseFolder())
              .filePath(QStringLiteral("还款冲抵-") + today_.toString(QStringLiteral("yyyy-MM-dd"))
                  + FromStd(quilvar::kCaseFileSuffix));
    QString path = platform_.ChooseSavePath(this, suggested, kCaseFilter);
    if (path.isEmpty())
        return;
    // A name without a .json ending gets the case suffix; one ending in ".JSON" is kept as typed.
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        path += FromStd(quilvar::kCaseFileSuffix);
    try {
        quilvar::WriteLedgerCaseFile(ToPath(path), ledgerCase);
    } catch (const quilvar::SettingsWriteError&) {
        platform_.ShowMessage(
            this, FromStd(quilvar::CaseSaveFailedText(ToStd(QDir::toNativeSeparators(path)))));
        return;
    } catch (const std::invalid_argument& refusal) {
        platform_.ShowMessage(this,
            FromStd(quilvar::CaseSaveFailedText(ToStd(QDir::toNativeSeparators(path)), refusal.what())));
        return;
    }
    // The folder is remembered only after the file has been written.
    RememberFolder(path);
}

void LedgerTab::OpenCase()
{
    const QString path = platform_.ChooseOpenPath(this, CaseFolder(), kCaseFilter);
    if (path.isEmpty())
        return;
    const quilvar::LedgerCaseReading reading = quilvar::ReadLedgerCaseFile(ToPath(path));
    // A refused file leaves the tab as it was.
    if (!reading.ledgerCase) {
        platform_.ShowMessage(this,
            FromStd(quilvar::CaseOpenRefusedText(ToStd(QDir::toNativeSeparators(path)), reading.refusal)));
        return;
    }
    // ShowCase keeps signals quiet, so the single Recalculate below shows the opened case.
    ShowCase(*reading.ledgerCase);
    RememberFolder(path);
    Recalculate();
}

void LedgerTab::ShowCase(const quilvar::LedgerCase& ledgerCase)
{
    // Each control stays blocked while the case is written, so the many setters run neither LayOut
    // nor Recalculate. The blockers live in the vector until it is cleared.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QObject* control :
        std::initializer_list<QObject*> { entries_, rateKind_, rate_, yearDays_, lprTerm_, multiplier_,
            floating_, fixed_, fixedAt_, tier_, order_, end_, cap_, contractDate_, filingDate_ })
        quiet.push_back(std::make_unique<QSignalBlocker>(control));

    // Clearing the table first means that the rows of the case are the only ones left.
    entries_->setRowCount(0);
    for (const quilvar::CaseEntry& entry : ledgerCase.entries)
        entries_->AppendRow({ FromStd(quilvar::DateIso(entry.date)), entry.kind, FromStd(entry.amount) });
    offered_ = false;
    pasteReport_.clear();

    const auto kind = std::ranges::find(kRateKinds, ledgerCase.rateKind) - std::begin(kRateKinds);
    // With rateKind_ blocked, RateKindChosen does not run, so the unit is set here and no day rate
    // fills a blank rate.
    rateKind_->setCurrentIndex(static_cast<int>(kind));
    rateUnit_->setText(ledgerCase.rateKind == quilvar::LedgerRateKind::DayRate ? QStringLiteral("‱/日")
                                                                               : QStringLiteral("%"));
    rate_->setText(FromStd(ledgerCase.rate));
    yearDays_->setCurrentIndex(ledgerCase.yearDays == 360 ? 1 : 0);
    lprTerm_->setCurrentIndex(ledgerCase.lprTerm == quilvar::LprTerm::OverFiveYears ? 1 : 0);
    multiplier_->setEditText(FromStd(ledgerCase.lprMultiplier));
    (ledgerCase.lprFixedAt ? fixed_ : floating_)->setChecked(true);
    if (ledgerCase.lprFixedAt)
        fixedAt_->setDate(ToQDate(*ledgerCase.lprFixedAt));
    tier_->setCurrentIndex(static_cast<int>(std::ranges::find(quilvar::kLprTierChoices, ledgerCase.lprTier)
        - std::begin(quilvar::kLprTierChoices)));
    order_->setCurrentIndex(ledgerCase.order == quilvar::RepaymentOrder::PrincipalFirst ? 1 : 0);
    end_->setDate(ToQDate(ledgerCase.end));
    cap_->setChecked(ledgerCase.cap.has_value());
    if (ledgerCase.cap) {
        contractDate_->setDate(ToQDate(ledgerCase.cap->contractDate));
        filingDate_->setDate(ToQDate(ledgerCase.cap->filingDate));
    }
    // The blockers are released before LayOut, which reads the kind and the cap. Recalculating is
    // left to the caller.
    quiet.clear();
    LayOut();
}
