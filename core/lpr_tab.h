// SPDX-License-Identifier: Apache-2.0
// Every text of the "LPR利息" tab: its lists, its explanation, and what one run shows.
//
// The tab makes one call per run, LprInterestTabView, and writes what it returns: the
// interval text, the amount echo, the total and the memo. It never throws: an input that
// gives no interest comes back as the one line that says why.
#pragma once

#include "core/calendar.h"
#include "core/lpr.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// "一年期", "五年期以上".
std::string_view LprTermName(LprTerm term);

// An entry of the user's file that the reading left out, and why ("不是真实的日期").
struct LprFileProblem {
    std::string key;
    std::string reason;
    std::string value {}; // as written after the key
};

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

// The choices in the order the tabs list them.
inline constexpr LprTierChoice kLprTierChoices[] = { LprTierChoice::MatchingTerm, LprTierChoice::UpTo6Months,
    LprTierChoice::UpTo1Year, LprTierChoice::UpTo3Years, LprTierChoice::UpTo5Years, LprTierChoice::Over5Years,
    LprTierChoice::WholePeriod };

// The list entries: "按LPR期限对应", the five tier names, "按整个期间长度".
std::string_view LprTierChoiceName(LprTierChoice choice);

// The multipliers the tab's list offers; any other decimal above 0 and up to 100 may be typed.
inline constexpr std::string_view kLprMultiplierChoices[] = { "1", "1.3", "1.5", "2", "4" };
inline constexpr long double kLargestLprMultiplier = 100;

// What the memo holds until the first result replaces it.
std::vector<std::string> LprExplanationLines();

// The legal situations the tab knows, in the order of its list "适用情形".
enum class LprScenario {
    General, // the options as chosen
    // Sales contracts without agreed damages for late payment (法释〔2020〕17号, Art. 18 para. 4):
    // a breach (the start) from 2019-08-20 takes the one-year LPR of its day, x 1.3 to 1.5;
    // an earlier one the benchmark rate of each day with the same multiplier.
    SalesContract,
    // The ceiling of private lending (2020 provisions, Arts. 25 and 31): 4 x the one-year LPR of
    // the contract's day for a contract from 2020-08-20; for an older one 24% a year up to
    // 2020-08-19 and 4 x the one-year LPR of the filing day after (24% throughout when filed
    // before 2020-08-20).
    PrivateLending,
};

// "一般（按所选选项）", "买卖合同逾期付款损失", "民间借贷利率上限".
std::string_view LprScenarioName(LprScenario scenario);

// The options a situation sets, which the tab shows; a situation other than General holds
// while they stay so (the sales multiplier may go from 1.3 to 1.5).
struct LprScenarioOptions {
    LprTerm term = LprTerm::OneYear;
    std::string multiplierText;
    std::optional<Date> fixedAt; // empty: floating
};
LprScenarioOptions OptionsOfScenario(LprScenario scenario, Date start, Date contract, Date filing);
// Whether a multiplier typed or chosen keeps the situation.
bool ScenarioAllowsMultiplier(LprScenario scenario, std::string_view multiplierText);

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
    std::span<const LprPublication> added {}; // the publications read from the user's file
    std::span<const LprFileProblem> fileProblems {}; // the entries of that file left out
    std::string_view filePath {}; // the user's file, as the note names it
    LprScenario scenario = LprScenario::General;
    Date contractDate {}, filingDate {}; // PrivateLending
};

// What one run shows. With amountEmpty every other field but the interval is empty: the
// tab clears the echo, the total and the memo. An input that gives no interest leaves the
// total empty, and problem, the memo's only line, says what is wrong with it.
struct LprTabView {
    bool amountEmpty = false;
    std::string amountEcho {}; // the amount in capital numerals; empty when it is not a number
    std::string intervalText {}; // "间隔：1年0个月1天，计息366天", or "日期选择有误"
    std::string totalText {}; // "4293.42"
    std::vector<std::string> memoLines {};
    std::string problem {}; // "倍数应为大于0的数"; empty when the run computed or has no amount
};

LprTabView LprInterestTabView(const LprTabInput& input);

// Whether the term, multiplier and fixing day of input are still those its situation sets
// (General always holds): a change that leaves them ends the situation.
bool ScenarioHolds(const LprTabInput& input);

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
    // The entries of the user's file left out, one line each, which open the memo.
    std::vector<std::string> fileNotes {};
};

LprTabReport LprInterestTabReport(const LprTabInput& input);

} // namespace quilvar
