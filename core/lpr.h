// SPDX-License-Identifier: Apache-2.0
// Interest at "the same-period loan rate" as courts read it today, with every text that
// the "LPR利息" tab shows.
//
// A day before 2019-08-20 is charged at the People's Bank of China benchmark rate of the
// day (all 40 adjustments, in one tier for the whole period); from 2019-08-20 on, at the
// one-year or over-five-year loan prime rate of the latest publication on or before it.
// Publications newer than the built-in table come from the user's file "lpr" in the
// settings directory; the settings layer reads its entries and ReadLprFileEntries turns
// them into publications here, naming each entry it cannot read.
//
// The calculation walks the days on which a rate changes, not the days themselves, so a
// period of decades costs no more than its hundred or so changes. Everything runs in x87
// extended precision, and only the texts round.
//
// The tab makes one call per run, LprInterestTabView, and writes what it returns: the
// interval label, the amount echo, the total and the memo. It never throws.
#pragma once

#include "core/benchmark_rates.h"
#include "core/calendar.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quilvar {

enum class LprTerm { OneYear, OverFiveYears };

struct LprPublication {
    Date date;
    long double oneYear;
    long double overFiveYears;
}; // per cent a year

struct LprOptions {
    LprTerm term = LprTerm::OneYear;
    long double multiplier = 1;
    std::optional<Date> fixedAt {}; // empty: floating
    std::optional<RateTier> benchmarkTier {}; // empty: the tier matching the term
    int yearDays = 365; // 365 or 360
    bool countEndDay = false;
};

// Consecutive charged days at the same rate from the same table. rate is baseRate times
// the multiplier; amount is unrounded.
struct RatePeriod {
    Date first, last;
    int days;
    long double baseRate, rate;
    bool benchmark;
    long double amount;
};

struct LprInterestResult {
    std::vector<RatePeriod> periods; // in date order; none when no day is charged
    long double total; // the sum of the unrounded period amounts
};

// The first day any rate is known, and the first day of the LPR.
inline constexpr Date kFirstBenchmarkDay = MakeDate(1991, 4, 21);
inline constexpr Date kFirstLprDay = MakeDate(2019, 8, 20);

// Each day is charged amount x rate x multiplier / 100 / yearDays. The start day is charged,
// the end day only with countEndDay. Days after the latest publication known are charged
// at it. Publications in added join the built-in ones; one dated like a built-in one
// replaces it, and of two added on the same date the later counts.
// Throws std::invalid_argument: start after end, a charged day (or F) before 1991-04-21,
// multiplier not above 0, year days other than 365 and 360.
LprInterestResult LprInterest(long double amount, Date start, Date end, const LprOptions& options,
    std::span<const LprPublication> added = {});

// Every publication from 2019-08-20 to 2026-11-20, in date order.
std::span<const LprPublication> BuiltInLprTable();

// "一年期", "五年期以上".
std::string_view LprTermName(LprTerm term);

// An entry of the file left out, and why ("不是真实的日期").
struct LprFileProblem {
    std::string key;
    std::string reason;
};
struct LprFileReading {
    std::vector<LprPublication> publications; // in the file's order
    std::vector<LprFileProblem> problems; // in the file's order
};

// The user's file holds one publication a line, "yyyymmdd=one-year,over-five-year"; this
// takes its (key, value) entries in the file's order. An entry is left out and
// named when its key is not a real date of eight digits or is before 2019-08-20, or its
// value is not two decimal numbers separated by a comma, each above 0 and below 100.
// Nothing is guessed: "3.85%,4.35" or "3.85，4.35" (a full-width comma) is left out.
LprFileReading ReadLprFileEntries(std::span<const std::pair<std::string, std::string>> entries);

// The benchmark tier the tab offers, in the order of its list.
enum class LprTierChoice {
    MatchingTerm, // 一年期: 六个月至一年（含一年）; 五年期以上: 五年以上
    UpTo6Months,
    UpTo1Year,
    UpTo3Years,
    UpTo5Years,
    Over5Years,
    WholePeriod, // RateTierOfPeriod(DateDiffYmd(start, end))
};

// The list entries: "按LPR期限对应", the five tier names, "按整个期间长度".
std::string_view LprTierChoiceName(LprTierChoice choice);

// The multipliers the tab's list offers; any other decimal above 0 may be typed.
inline constexpr std::string_view kLprMultiplierChoices[] = { "1", "1.3", "1.5", "2", "4" };

// What the memo holds until the first result replaces it.
std::vector<std::string> LprExplanationLines();

// What one run of the tab reads from its controls and the user's file.
struct LprTabInput {
    std::string_view amountText {}; // the amount entry as typed
    std::string_view multiplierText {}; // as typed
    Date start {}, end {};
    LprTerm term = LprTerm::OneYear;
    std::optional<Date> fixedAt {}; // empty: floating
    LprTierChoice tier = LprTierChoice::MatchingTerm;
    int yearDays = 365;
    bool countEndDay = false;
    std::span<const LprPublication> added {}; // LprFileReading::publications
    std::span<const LprFileProblem> fileProblems {}; // LprFileReading::problems
    std::string_view filePath {}; // the user's file, as the note names it
};

// What one run shows. With amountEmpty every other field but the interval is empty: the
// tab clears the echo, the total and the memo. A bad input leaves the total empty and the
// memo one line that says what is wrong.
struct LprTabView {
    bool amountEmpty = false;
    std::string amountEcho {}; // the amount in capital numerals; empty when it is not a number
    std::string intervalText {}; // "间隔：1年0个月1天，计息366天", or "日期选择有误"
    std::string totalText {}; // "4293.42"
    std::vector<std::string> memoLines {};
};

LprTabView LprInterestTabView(const LprTabInput& input);

// The memo of a run in pieces, for the calculation sheet; the memo's lines are made of
// them, so the two say the same.
struct LprMemoItem {
    std::string label;
    std::string value;
};
struct LprPeriodText {
    std::string dates; // "2019年1月1日至2019年8月19日"
    std::string days; // "231"
    std::string rate; // "基准利率4.35%×1=4.35%", "LPR 4.25%×1=4.25%"
    std::string interest; // "2753.01"
};
struct LprTabReport {
    LprTabView view {}; // what LprInterestTabView returns
    // Only a run that computes has the rest.
    std::optional<LprInterestResult> result {};
    // 本金（元）, 大写 (these two share the memo's first line), 起止日期 ... 计息天数.
    std::vector<LprMemoItem> inputs {};
    std::string method {}; // the method line after "计算方法："
    std::vector<LprPeriodText> periods {}; // one per period of the result
    std::vector<std::string> notes {}; // the data notes that close the memo
};

LprTabReport LprInterestTabReport(const LprTabInput& input);

} // namespace quilvar
