// SPDX-License-Identifier: Apache-2.0
#include "core/interest.h"

#include "core/number_text.h"
#include "core/numerals.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace quilvar {
namespace {

// The formulas are defined at a 64-bit significand; a narrower long double would change
// digits that users paste into judgments.
static_assert(
    std::numeric_limits<long double>::digits == 64, "interest arithmetic needs x87 extended precision");

// 1.75 per ten thousand a day, held as a double like every stored rate.
constexpr double kDailyRate = 0.000175;
// Turns a rate written in per cent into a fraction; as a long double it keeps every product it
// enters in extended precision.
constexpr long double kPercent = 0.01L;

// The per cent above which AgreedRateLooksHigh warns, by option; the closing return 0 is reached
// only for a value outside the three enumerators, and then any positive rate counts as high.
double WarningLimit(DamagesRateOption option)
{
    switch (option) {
    case DamagesRateOption::PerDay:
        return 1;
    case DamagesRateOption::PerMonth:
        return 10;
    case DamagesRateOption::PerYear:
        return 100;
    }
    return 0;
}

// The stored double rate is widened before the product, so days x rate x amount runs in extended
// precision from left to right and is rounded to double once; 10000 yuan over 30 days gives 30 x
// 0.000175 x 10000, about 52.5, short only by the binary error of the stored rate.
DelayedInterest DelayedInterestOf(long double amount, Date start, Date end)
{
    const int days = DayDiff(start, end);
    const long double interest = days * static_cast<long double>(kDailyRate) * amount;
    return { days, static_cast<double>(interest) };
}

// The breakdown writes a table rate on every line, at every keystroke: format the table
// once instead of 40 times a run.
std::string RateText(const BenchmarkSegment& segment, RateTier tier)
{
    using TierTexts = std::array<std::string, 5>;
    // Built once, on the first call: one text per table row and per tier, five tiers to a row,
    // indexed [row - 1][tier]; the initialisation of a function-local static runs only once even
    // with concurrent callers.
    static const std::array<TierTexts, kBenchmarkRowCount> kTableTexts = [] {
        std::array<TierTexts, kBenchmarkRowCount> texts;
        for (int row = 1; row <= kBenchmarkRowCount; ++row) {
            for (std::size_t t = 0; t < texts[0].size(); ++t)
                texts[row - 1][t] = FormatFixed2(BenchmarkRate(row, static_cast<RateTier>(t)));
        }
        return texts;
    }();
    // The cached text is used only when the segment's row is in the table and its rate equals that
    // row's rate for the tier; any other rate is formatted on the spot, so either way the text is
    // FormatFixed2 of the rate.
    if (segment.row >= 1 && segment.row <= kBenchmarkRowCount
        && BenchmarkRate(segment.row, tier) == segment.rate)
        return kTableTexts[segment.row - 1][static_cast<std::size_t>(tier)];
    return FormatFixed2(segment.rate);
}

// Two spaces after 年 and one after 个月, so a span of 1 year, 2 months and 3 days reads "1年  2个月
// 3天"; IntervalLabelText uses SpanText instead.
std::string PeriodText(const Span& span)
{
    return std::to_string(span.years) + "年  " + std::to_string(span.months) + "个月 "
        + std::to_string(span.days) + "天";
}

} // namespace

DelayedInterest ComputeDelayedInterest(double amount, Date start, Date end)
{
    return DelayedInterestOf(amount, start, end);
}

DelayedInterest DelayedInterestOfText(std::string_view amountText, Date start, Date end)
{
    return DelayedInterestOf(ParseDecimalExtended(amountText), start, end);
}

// The month option charges whole months (12 x years + months) at the full rate and each leftover
// day at 1/30 of it: 10000 at 2% a month over 1 year 2 months 15 days gives 14 x 200 + 15 x 200 /
// 30 = 2900. The year option over the same span at 24% gives 2400 + 2 x 200 + 15 x 2400 / 360 =
// 2900 as well.
double AgreedRateDamages(double amount, double ratePercent, DamagesRateOption option, Date start, Date end)
{
    const long double a = amount;
    const long double r = ratePercent;
    long double damages = 0;
    if (option == DamagesRateOption::PerDay) {
        damages = a * r * kPercent * DayDiff(start, end);
    } else {
        const Span span = DateDiffYmd(start, end);
        if (option == DamagesRateOption::PerMonth)
            damages = (12 * span.years + span.months) * r * kPercent * a
                + span.days * r * (1.0L / 30) * kPercent * a;
        else
            damages = span.years * r * kPercent * a + span.months * r * (1.0L / 12) * kPercent * a
                + span.days * r * (1.0L / 360) * kPercent * a;
    }
    return static_cast<double>(damages);
}

// The tier is chosen once from the whole period and applied to every segment, so a long period is
// charged at the long-term rate even in a short segment.
BenchmarkResult BenchmarkInterest(double amount, Date start, Date end)
{
    BenchmarkResult result { DateDiffYmd(start, end), RateTier::UpTo6Months, {}, 0 };
    result.tier = RateTierOfPeriod(result.period.years, result.period.months, result.period.days);
    const int firstRow = BenchmarkRowOfDate(start);
    // The period and tier are filled before this check, so a refused run still reports them, with
    // no segments and a total of 0.
    if (firstRow == 0 || start > end)
        return result;
    const int lastRow = BenchmarkRowOfDate(end);
    result.segments.reserve(static_cast<std::size_t>(lastRow - firstRow + 1));
    for (int row = firstRow; row <= lastRow; ++row) {
        BenchmarkSegment segment;
        segment.row = row;
        segment.rate = BenchmarkRate(row, result.tier);
        // Inner segment bounds are adjustment dates: the first segment starts at start, the last
        // ends at end, and every other segment runs from its row's adjustment date to the next
        // row's.
        segment.first = row == firstRow ? start : BenchmarkAdjustmentDate(row);
        segment.last = row == lastRow ? end : BenchmarkAdjustmentDate(row + 1);
        segment.length = DateDiffYmd(segment.first, segment.last);
        // A month is a twelfth of a year and a day 1/360, whatever the calendar says.
        const long double r = segment.rate;
        const Span& n = segment.length;
        // Years at the full yearly rate, months at a twelfth and days at 1/360, all before the
        // amount multiplies: 100000 at 5.85% for 0 years, 6 months and 0 days gives 100000 x
        // 0.0585 x 6/12 = 2925.
        segment.amount = static_cast<double>(amount
            * (r * kPercent * n.years + r * kPercent * (1.0L / 12) * n.months
                + r * kPercent * (1.0L / 360) * n.days));
        // The running total is widened, added to and stored back as a double at each segment, so
        // it is rounded to double after every addition, not once at the end.
        result.total = row == firstRow
            ? segment.amount
            : static_cast<double>(static_cast<long double>(result.total) + segment.amount);
        result.segments.push_back(segment);
    }
    return result;
}

bool DatesOutOfOrder(Date start, Date end)
{
    return start > end;
}

bool StartsBeforeBenchmarkRates(Date start)
{
    // Row 0 means that no table row covers the date.
    return BenchmarkRowOfDate(start) == 0;
}

std::string IntervalLabelText(Date start, Date end)
{
    if (DatesOutOfOrder(start, end))
        return "日期选择有误";
    return "间隔： " + SpanText(DateDiffYmd(start, end));
}

std::vector<std::string> DelayedInterestExplanationLines()
{
    return {
        "",
        " 《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干问题的解释》",
        "已于2014年6月9日由最高人民法院审判委员会第1619次会议通过，现予公布，自2014年8月",
        "1日起施行。",
        "",
        "  根据民事诉讼法第二百五十三条规定加倍计算之后的迟延履行期间的债务利息，包括迟延",
        "履行期间的一般债务利息和加倍部分债务利息。",
        "  迟延履行期间的一般债务利息，根据生效法律文书确定的方法计算；生效法律文书未确定",
        "给付该利息的，不予计算。",
        "  加倍部分债务利息的计算方法为：加倍部分债务利息=债务人尚未清偿的生效法律文书确",
        "定的除一般债务利息之外的金钱债务×日万分之一点七五×迟延履行期间。",
        "",
        "",
        "",
        "",
    };
}

// The interest comes from the amount text read at extended precision, not from a double, and the
// debt line quotes the text exactly as typed rather than the parsed number.
std::vector<std::string> DelayedInterestMemoLines(std::string_view amountText, Date start, Date end)
{
    const DelayedInterest result = DelayedInterestOfText(amountText, start, end);
    return {
        " 债务金额(元):" + std::string(amountText),
        " 迟延履行期间:" + DateIso(start) + "至" + DateIso(end),
        " 迟延履行期间的实际天数： " + std::to_string(result.days) + "天  ",
        " 利率:日万分之一点七五",
        " 加倍部分债务利息（不含一般债务利息）：",
        "  " + FormatGeneral15(result.interest),
    };
}

std::vector<std::string> DamagesExplanationLines()
{
    // Both quotation marks around the option's name are the opening one, deliberately.
    return {
        "",
        "说明：",
        "",
        " 逾期违约金=债务*逾期期间*日利率或月利率或年利率",
        " 年利率=12*月利率=360*日利率",
        "",
        "第四项“人民银行同期贷款基准利率“，指的是以中国人民银行同期贷款基准利率，分段累加计算方式",
        "。",
        "用于计算逾期利息（按中国人民银行同期贷款利率计算）",
    };
}

// The empty view is reached only for a value outside the three enumerators.
std::string_view DamagesRateOptionCaption(DamagesRateOption option)
{
    switch (option) {
    case DamagesRateOption::PerDay:
        return "日利率";
    case DamagesRateOption::PerMonth:
        return "月利率";
    case DamagesRateOption::PerYear:
        return "年利率";
    }
    return {};
}

bool AgreedRateLooksHigh(double ratePercent, DamagesRateOption option)
{
    return ratePercent > WarningLimit(option);
}

std::vector<std::string> AgreedRateMemoLines(
    std::string_view amountText, std::string_view rateText, DamagesRateOption option, Date start, Date end)
{
    // The amount is parsed before the rate text is checked for emptiness, so a bad amount throws
    // even when no rate is typed; this gives the order of errors the header promises.
    const double amount = ParseDecimal(amountText);
    if (rateText.empty())
        return {};
    const double rate = ParseDecimal(rateText);

    std::vector<std::string> lines;
    lines.reserve(8);
    lines.push_back(" 金额(元):" + std::string(amountText));
    lines.emplace_back();
    // The day option shows calendar days and the other options a years-months-days span, each
    // matching the count that AgreedRateDamages charges.
    if (option == DamagesRateOption::PerDay)
        lines.push_back(" 逾期： " + std::to_string(DayDiff(start, end)) + "天  ");
    else
        lines.push_back(" 逾期： " + PeriodText(DateDiffYmd(start, end)));
    lines.push_back(
        " 约定利率：" + std::string(DamagesRateOptionCaption(option)) + " " + std::string(rateText) + "%");
    lines.emplace_back();
    lines.emplace_back(" -----------------------------------");
    // The warning goes between the rule and the result, giving 8 lines with it and 7 without.
    if (AgreedRateLooksHigh(rate, option))
        lines.push_back(" " + std::string(kHighRateWarning));
    lines.push_back(
        " 【计算结果】逾期违约金(元)：" + FormatFixed2(AgreedRateDamages(amount, rate, option, start, end)));
    return lines;
}

std::vector<std::string> BenchmarkMemoLines(std::string_view amountText, Date start, Date end)
{
    const BenchmarkResult result = BenchmarkInterest(ParseDecimal(amountText), start, end);
    // The latest adjustment is the date of the table's last row.
    const Date latest = BenchmarkAdjustmentDate(kBenchmarkRowCount);

    std::vector<std::string> lines;
    lines.reserve(8 + result.segments.size());
    lines.push_back(" 债务金额(元):" + std::string(amountText));
    lines.push_back(" 期间： " + PeriodText(result.period));
    lines.push_back(" 所属利率档： " + std::string(RateTierName(result.tier)));
    lines.push_back(" 最新基准利率调整日期：" + ChineseDateText(latest));
    lines.emplace_back(" 单倍，按人民银行同期贷款利率（按基准利率）,分段累加计算");
    lines.emplace_back();
    lines.push_back(" 计算结果：" + FormatFixed2(result.total));
    lines.emplace_back("     分段明细：");
    for (std::string& text : BenchmarkSegmentTexts(result))
        lines.push_back(std::move(text));
    // Depends only on the end date: any period ending on or after the first LPR day gets the
    // closing line.
    if (ReachesLprDays(end))
        lines.push_back(" " + std::string(kLprTakesOverText));
    return lines;
}

bool ReachesLprDays(Date end)
{
    return end >= kFirstLprDay;
}

std::vector<std::string> BenchmarkSegmentTexts(const BenchmarkResult& result)
{
    // Only a single segment gets an extra space after 计算期间 and two after 天.
    const bool only = result.segments.size() == 1;
    std::vector<std::string> texts;
    texts.reserve(result.segments.size());
    for (const BenchmarkSegment& segment : result.segments) {
        // True for the first segment alone, so only the first text opens with a line feed.
        const bool first = texts.empty();
        std::string text;
        text.reserve(128);
        if (first)
            text += '\n';
        text += "     基准利率";
        text += RateText(segment, result.tier);
        text += only ? "计算期间 " : "计算期间";
        text += DateDigits(segment.first);
        text += "至";
        text += DateDigits(segment.last);
        text += "共";
        text += std::to_string(segment.length.years);
        text += "年";
        text += std::to_string(segment.length.months);
        text += "个月";
        text += std::to_string(segment.length.days);
        text += only ? "天  金额" : "天 金额";
        text += FormatFixed2(segment.amount);
        text += '\n';
        texts.push_back(std::move(text));
    }
    return texts;
}

namespace {

// Steps 1 and 2 of both tabs: the interval, then the amount text; true when the run goes on.
bool StartTabView(InterestTabView& view, std::string_view amountText, Date start, Date end)
{
    // The interval text is set before any stop, so even a refused run shows it; a stop for an
    // empty amount leaves clearMemo false and the memo keeps its contents.
    view.intervalText = IntervalLabelText(start, end);
    if (DatesOutOfOrder(start, end))
        return false;
    if (amountText.empty()) {
        view.amountEmpty = true;
        return false;
    }
    return true;
}

// The memo is cleared and the amount echoed before the lines are made, so that a rate
// that is no number leaves the memo empty and the echo shown. rateText is the agreed rate
// the lines read after the amount, when there is one to read.
template <class MakeLines>
void FinishTabView(
    InterestTabView& view, std::string_view amountText, std::string_view rateText, MakeLines makeLines)
{
    // Set before parsing, so a run that ends in an error still clears the memo.
    view.clearMemo = true;
    const std::optional<double> amount = ReadDecimal(amountText);
    if (!amount) {
        view.error = NotDecimalMessage(amountText);
        return;
    }
    view.amountEcho = AmountToCapitalText(*amount);
    // The rate is checked only after the echo is set, so a bad rate still shows the amount in
    // capitals; makeLines runs only once both texts read as numbers.
    if (!rateText.empty() && !ReadDecimal(rateText)) {
        view.error = NotDecimalMessage(rateText);
        return;
    }
    view.memoLines = makeLines();
}

} // namespace

InterestTabView DelayedInterestTabView(std::string_view amountText, Date start, Date end)
{
    InterestTabView view;
    if (StartTabView(view, amountText, start, end))
        FinishTabView(view, amountText, {}, [&] { return DelayedInterestMemoLines(amountText, start, end); });
    return view;
}

InterestTabView DamagesTabView(std::string_view amountText, std::string_view rateText,
    std::optional<DamagesRateOption> agreedRate, Date start, Date end)
{
    InterestTabView view;
    if (!StartTabView(view, amountText, start, end))
        return view;
    // This message stops the run before clearMemo is set, so the memo keeps its earlier contents.
    if (!agreedRate && StartsBeforeBenchmarkRates(start)) {
        view.message = kStartBeforeBenchmarkRatesMessage;
        return view;
    }
    // At the benchmark rates any typed rate text is passed as empty, so it is neither checked nor
    // read.
    FinishTabView(view, amountText, agreedRate ? rateText : std::string_view {}, [&] {
        return agreedRate ? AgreedRateMemoLines(amountText, rateText, *agreedRate, start, end)
                          : BenchmarkMemoLines(amountText, start, end);
    });
    return view;
}

} // namespace quilvar
