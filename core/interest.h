// SPDX-License-Identifier: Apache-2.0
// Delayed-performance interest, liquidated damages at an agreed rate and overdue interest
// at the benchmark lending rates, with every text that the "迟延利息" and "违约金" tabs show.
//
// The calculations take numbers and dates. The text functions take what the controls hold,
// the amount and rate texts exactly as typed, because the memos quote them verbatim; they
// read the numbers with ParseDecimal and let its ConversionError through, so a handler
// that calls them in the order below fails at the same point as the tab is meant to.
// Arithmetic runs in x87 extended precision in the order each formula is written, and
// each result is rounded to double once; only its text is rounded further.
//
// Each tab makes one call per run, DelayedInterestTabView or DamagesTabView, which reads
// the amount and checks the dates once and returns all that the run shows; the tab writes
// it in the order of InterestTabView's fields. The steps, for the record:
//
// "迟延利息" (a change of either date clears the memo first, then runs the tab):
//   1. The interval text, IntervalLabelText(start, end); stop if DatesOutOfOrder.
//   2. Nothing typed: clear the amount echo and stop, the memo untouched.
//   3. Clear the memo; the amount echo, AmountToCapitalText(ParseDecimal(amountText)).
//   4. The memo lines, DelayedInterestMemoLines(amountText, start, end).
//   The memo starts out holding DelayedInterestExplanationLines().
//
// "违约金" at an agreed rate (a day, a month or a year):
//   1. The rate entry open; the interval text; stop if DatesOutOfOrder.
//   2. Nothing typed: clear the amount echo and stop, the memo untouched.
//   3. Clear the memo; the amount echo.
//   4. The memo lines, AgreedRateMemoLines(amountText, rateText, option, start, end): none
//      for an empty rate text, and an error for a bad one only after step 3 shows the
//      amount. The options' captions are DamagesRateOptionCaption(option); the memo
//      starts out holding DamagesExplanationLines().
//
// "违约金" at the benchmark rates:
//   1. The rate entry closed; the interval text; stop if DatesOutOfOrder.
//   2. Nothing typed: clear the amount echo and stop.
//   3. StartsBeforeBenchmarkRates(start): the message about 1991-04-21, and stop.
//   4. Clear the memo; the amount echo.
//   5. The memo lines, BenchmarkMemoLines(amountText, start, end).
//
// Some memo entries hold line feeds (the benchmark segment texts): each entry is appended
// whole, and the memo shows its line feeds as line breaks.
#pragma once

#include "core/benchmark_rates.h"
#include "core/calendar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// The doubled portion only: (days x 1.75 per ten thousand) x amount, no rounding to fen.
// days counts the end day and not the start day. The memo reads the typed amount to a
// 64-bit significand instead of a double, which can change the fifteenth digit of the
// interest on debts of ten million yuan and more.
struct DelayedInterest {
    int days;
    double interest;
};
DelayedInterest ComputeDelayedInterest(double amount, Date start, Date end);
// The figures the memo shows: the amount text read to a 64-bit significand. Throws
// ConversionError when amountText is not a number.
DelayedInterest DelayedInterestOfText(std::string_view amountText, Date start, Date end);

// The day option counts calendar days; the month option a day as 1/30 month, the year
// option a month as 1/12 and a day as 1/360 year, all from DateDiffYmd(start, end).
enum class DamagesRateOption { PerDay, PerMonth, PerYear };
double AgreedRateDamages(double amount, double ratePercent, DamagesRateOption option, Date start, Date end);
// Advice only: a rate above 1% a day, 10% a month or 100% a year is more likely a typing
// slip than an agreement. The memo and the sheet say so in these words.
bool AgreedRateLooksHigh(double ratePercent, DamagesRateOption option);
inline constexpr std::string_view kHighRateWarning = "利率过高，填写可能有误";

// One piece of the period inside one table row. Neighbouring pieces share the adjustment
// date (last of one, first of the next), and DateDiffYmd counts from first to last, so
// each day is charged once; an end on an adjustment date leaves a last piece of 0 days.
struct BenchmarkSegment {
    int row;
    double rate; // per cent per year, in the whole period's tier
    Date first, last;
    Span length;
    double amount;
};
struct BenchmarkResult {
    Span period;
    RateTier tier;
    std::vector<BenchmarkSegment> segments; // in date order
    double total; // sum of the unrounded segment amounts
};
// Expects start <= end and start not before 1991-04-21; otherwise there are no segments
// and the total is 0.
BenchmarkResult BenchmarkInterest(double amount, Date start, Date end);

// Checks the handlers make before computing.
bool DatesOutOfOrder(Date start, Date end); // the start is after the end; equal dates are fine
bool StartsBeforeBenchmarkRates(Date start); // no rate is known before 1991-04-21
inline constexpr std::string_view kStartBeforeBenchmarkRatesMessage = "起始日期不能早于1991年4月21日";

// The interval text of both tabs: "间隔： 0年11个月0天", or "日期选择有误" when the dates are
// out of order.
std::string IntervalLabelText(Date start, Date end);

// The 15 lines the "迟延利息" memo holds until the first result replaces them.
std::vector<std::string> DelayedInterestExplanationLines();

// The six result lines of the "迟延利息" memo: debt as typed, period, days, rate, heading,
// interest (15 significant digits, from the amount read at extended precision). Throws
// ConversionError when amountText is not a number.
std::vector<std::string> DelayedInterestMemoLines(std::string_view amountText, Date start, Date end);

// The nine lines the "违约金" memo holds until the first result replaces them.
std::vector<std::string> DamagesExplanationLines();

// "日利率", "月利率", "年利率": the options' captions, quoted in the rate line.
std::string_view DamagesRateOptionCaption(DamagesRateOption option);

// The result lines of the "违约金" memo at an agreed rate: amount, blank, overdue period,
// rate, blank, rule, the warning when the rate is above 1, 10 or 100 per cent (by option),
// and the damages. No lines for an empty rate text. Throws ConversionError when amountText
// or rateText is not a number, in that order.
std::vector<std::string> AgreedRateMemoLines(
    std::string_view amountText, std::string_view rateText, DamagesRateOption option, Date start, Date end);

// The result lines of the "违约金" memo at the benchmark rates: amount, period, tier, latest
// adjustment, method, blank, total, the breakdown heading, then one entry per segment (its
// text from BenchmarkSegmentTexts, line feeds included), and last the line on the LPR when
// the period reaches it. Throws ConversionError when amountText is not a number.
std::vector<std::string> BenchmarkMemoLines(std::string_view amountText, Date start, Date end);

// The line the memo and the sheet add when a period at the benchmark rates reaches
// 2019-08-20 or later: from then on courts take the loan prime rate as the same-period rate.
bool ReachesLprDays(Date end);
inline constexpr std::string_view kLprTakesOverText
    = "自2019年8月20日起，人民法院以贷款市场报价利率（LPR）作为同期贷款利率，该部分可在“LPR利息”页计算。";

// The breakdown text of each segment, in order. An only segment and the first of several
// open with a line feed; every text ends with one.
std::vector<std::string> BenchmarkSegmentTexts(const BenchmarkResult& result);

// What one run of an interest tab shows, in the order the tab writes it. A run that
// stops early leaves the later fields at their defaults.
struct InterestTabView {
    std::string intervalText {}; // IntervalLabelText
    bool amountEmpty = false; // clear the echo, and nothing more
    std::string message {}; // a message box, and nothing more
    bool clearMemo = false;
    std::optional<std::string> amountEcho {}; // the amount in capital numerals
    std::vector<std::string> memoLines {};
    // Why the amount, or the agreed rate after it, is no number, as ParseDecimal says it
    // ("'12a' is not a valid floating point value"): the run ends with it, the fields
    // before it shown, and the error box shows it. Empty for a run that ends otherwise.
    std::string error {};
};

InterestTabView DelayedInterestTabView(std::string_view amountText, Date start, Date end);

// agreedRate empty: the benchmark rates.
InterestTabView DamagesTabView(std::string_view amountText, std::string_view rateText,
    std::optional<DamagesRateOption> agreedRate, Date start, Date end);

} // namespace quilvar
