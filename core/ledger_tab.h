// SPDX-License-Identifier: Apache-2.0
// The "还款冲抵" tab: a debt of advances and repayments, charged interest by the day at a
// yearly rate, a daily rate or the LPR, with repayments set off interest first or
// principal first and, for private lending, the legal cap on the rate.
//
// The tab makes one call per run, LedgerTabView, with its table's texts and its options as
// the controls hold them, and writes what it returns: the result texts, the ledger's lines
// and the memo. It never throws: bad input comes back as one line that says what is wrong.
#pragma once

#include "core/ledger.h"
#include "core/ledger_paste.h"
#include "core/lpr.h"
#include "core/lpr_tab.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// "借款", "还款".
std::string_view LedgerEntryKindName(LedgerEntryKind kind);
// "年利率", "日利率", "LPR".
std::string_view LedgerRateKindName(LedgerRateKind kind);
// "先息后本", "先本后息".
std::string_view RepaymentOrderName(RepaymentOrder order);

// The headings of the entries table: 日期, 类型, 金额.
std::span<const std::string_view> LedgerEntryHeadings();
// The headings of the ledger's lines, one per cell of LedgerView::rows: 日期, 借款/还款, 天数,
// 利率, 计息本金, 本期利息, 还息, 还本, 剩余本金, 未付利息, 多还金额.
std::span<const std::string_view> LedgerColumnHeadings();

// The daily rate that the doubled interest of delayed performance runs at, per ten
// thousand: what the rate offers when the daily kind is chosen and no rate is typed.
inline constexpr std::string_view kDelayedPerformanceDayRate = "1.75";

// What a date cell shows once typed: "2021-01-01" for any date ReadDateText reads, else the
// text as typed (the run then names it).
std::string LedgerDateCellText(std::string_view typed);
// What an amount cell shows once typed: the amount cleaned as a paste is ("100000.00" for
// "¥100,000.00"), when it reads as a decimal; else the text as typed.
std::string LedgerAmountCellText(std::string_view typed);
// The first advance an empty table offers from the amount band: its amount cleaned, or
// nothing when the band holds no amount above 0.
std::optional<std::string> OfferedAdvanceAmount(std::string_view amountBandText);

// One line of the entries table as its cells hold it.
struct LedgerRowText {
    std::string_view date {};
    LedgerEntryKind kind = LedgerEntryKind::Advance;
    std::string_view amount {};
    bool offered = false; // the grey first advance that waits for its date: not an entry yet
};

// The entries of the table's lines; a line with neither date nor amount is passed over. At
// the first line that cannot be read, the problem names it by its number and nothing else
// is given.
struct LedgerRows {
    std::vector<LedgerEntry> entries {};
    std::vector<std::string> amountTexts {}; // each entry's amount as LedgerAmountCellText shows it
    std::optional<std::string> problem {}; // "第3行：请填写金额"
};
LedgerRows ReadLedgerRows(std::span<const LedgerRowText> rows);

// How a paste went, for the memo: how many entries it added, then each line it skipped
// with its number and why.
std::vector<std::string> LedgerPasteReport(const LedgerPaste& paste);

// What one run reads from the tab's controls and the user's LPR file.
struct LedgerTabInput {
    std::span<const LedgerRowText> rows {};
    Date end {};
    LedgerRateKind rateKind = LedgerRateKind::YearRate;
    std::string_view rateText {}; // YearRate: per cent a year; DayRate: per ten thousand a day
    int yearDays = 365; // YearRate and Lpr
    LprTerm lprTerm = LprTerm::OneYear;
    std::string_view lprMultiplierText = "1";
    std::optional<Date> lprFixedAt {}; // empty: floating
    LprTierChoice lprTier = LprTierChoice::MatchingTerm;
    RepaymentOrder order = RepaymentOrder::InterestFirst;
    std::optional<LendingCap> cap {};
    std::span<const LprPublication> added {}; // LprFileReading::publications
    std::span<const LprFileProblem> fileProblems {}; // LprFileReading::problems
    std::string_view filePath {}; // the user's LPR file, as the notes name it
    std::span<const std::string> pasteReport {}; // LedgerPasteReport of a paste the memo still tells of
};

// What one run shows. With a problem, or with no entry yet, every result is empty and the
// ledger has no line; the memo then holds the problem line, or the explanation, after the
// paste's report.
struct LedgerView {
    std::optional<std::string> problem {};
    std::string principalText {}; // 剩余本金 "61150.11"
    std::string interestText {}; // 未付利息 "3638.85"
    std::string totalText {}; // 合计 "64788.96"
    std::string creditText {}; // 多还金额; empty when nothing was paid beyond the debt
    std::vector<std::vector<std::string>> rows {}; // one per posting date, cells as LedgerColumnHeadings
    std::vector<std::string> memoLines {};
};

LedgerView LedgerTabView(const LedgerTabInput& input);

// A run in pieces, for the calculation sheet; the memo is made of them, so the two say the
// same.
struct LedgerItem {
    std::string label;
    std::string value;
};
struct LedgerTabReport {
    LedgerView view {};
    std::optional<LedgerResult> result {}; // only a run that computes has the rest
    // 借款, 还款 (each count and sum), 起止日期, 计息方式, 冲抵顺序 and, with the cap, its dates.
    std::vector<LedgerItem> inputs {};
    std::vector<std::string> rules {}; // the rate, the order with its basis, the cap, the method
    std::vector<std::string> notes {}; // the LPR data notes
};
LedgerTabReport LedgerTabRun(const LedgerTabInput& input);

// What the tab says when a case cannot be saved (the write failed, or the case would not
// open again: why) or opened (why it was refused), with the file's path whole.
std::string CaseSaveFailedText(std::string_view pathText, std::string_view why = {});
std::string CaseOpenRefusedText(std::string_view pathText, std::string_view refusal);

} // namespace quilvar
