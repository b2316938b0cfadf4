// SPDX-License-Identifier: Apache-2.0
#include "core/lpr_tab.h"

#include "core/benchmark_rates.h"
#include "core/interest.h"
#include "core/number_text.h"
#include "core/numerals.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace quilvar {

std::string_view LprTermName(LprTerm term)
{
    return term == LprTerm::OneYear ? "一年期" : "五年期以上";
}

std::string_view LprTierChoiceName(LprTierChoice choice)
{
    switch (choice) {
    case LprTierChoice::MatchingTerm:
        return "按LPR期限对应";
    case LprTierChoice::WholePeriod:
        return "按整个期间长度";
    default:
        return RateTierName(static_cast<RateTier>(static_cast<int>(choice) - 1));
    }
}

namespace {

// The same day of the next month, or that month's last day when it is shorter.
Date OneMonthAfter(Date date)
{
    const std::chrono::year_month next = date.year() / date.month() + std::chrono::months { 1 };
    const std::chrono::day lastDay = (next / std::chrono::last).day();
    return next / std::min(date.day(), lastDay);
}

// A rate without needless zeros: 4.2, 5.655.
std::string RateText(long double rate)
{
    return FormatGeneral15(rate) + "%";
}

std::optional<long double> PositiveNumber(std::string_view text)
{
    const std::optional<long double> value = ReadDecimalExtended(text);
    if (value && *value > 0)
        return value;
    return std::nullopt;
}

std::string TierText(LprTierChoice choice, LprTerm term, Date start, Date end)
{
    switch (choice) {
    case LprTierChoice::MatchingTerm:
        return "与LPR期限对应，即" + std::string(RateTierName(LprMatchingTier(term)));
    case LprTierChoice::WholePeriod: {
        const Span span = DateDiffYmd(start, end);
        return "按整个期间长度（" + SpanText(span) + "），即"
            + std::string(RateTierName(RateTierOfPeriod(span.years, span.months, span.days)));
    }
    default:
        return std::string(LprTierChoiceName(choice));
    }
}

std::optional<RateTier> TierOfChoice(LprTierChoice choice, Date start, Date end)
{
    switch (choice) {
    case LprTierChoice::MatchingTerm:
        return std::nullopt;
    case LprTierChoice::WholePeriod: {
        const Span span = DateDiffYmd(start, end);
        return RateTierOfPeriod(span.years, span.months, span.days);
    }
    default:
        return static_cast<RateTier>(static_cast<int>(choice) - 1);
    }
}

LprPeriodText PeriodText(const RatePeriod& period, const std::string& multiplier)
{
    LprPeriodText text;
    text.dates = ChineseDateText(period.first) + "至" + ChineseDateText(period.last);
    text.days = std::to_string(period.days);
    // Writing an extended value costs more than the rest of the line: once will do at 1 x.
    const std::string baseRate = RateText(period.baseRate);
    text.rate.reserve(40);
    text.rate += period.benchmark ? "基准利率" : "LPR ";
    text.rate += baseRate;
    text.rate += "×";
    text.rate += multiplier;
    text.rate += "=";
    text.rate += period.rate == period.baseRate ? baseRate : RateText(period.rate);
    text.interest = FormatFixed2(period.amount);
    return text;
}

std::string PeriodLine(const LprPeriodText& period)
{
    std::string line;
    line.reserve(120);
    line += period.dates;
    line += "，";
    line += period.days;
    line += "天，";
    line += period.rate;
    line += "，利息";
    line += period.interest;
    line += "元";
    return line;
}

// How far the LPR data reaches, what to do when the period runs past it, and the entries
// of the user's file that were left out.
void AddDataNotes(std::vector<std::string>& lines, const LprTabInput& input)
{
    const std::span<const LprPublication> builtIn = BuiltInLprTable();
    const Date builtInLatest = builtIn.back().date;
    // Each date of the file counts once, however often the file names it.
    std::vector<Date> addedDates;
    addedDates.reserve(input.added.size());
    for (const LprPublication& publication : input.added)
        addedDates.push_back(publication.date);
    std::ranges::sort(addedDates);
    addedDates.erase(std::unique(addedDates.begin(), addedDates.end()), addedDates.end());
    const Date latest = addedDates.empty() ? builtInLatest : std::max(builtInLatest, addedDates.back());
    std::string note = "数据说明：LPR数据截至" + ChineseDateText(latest) + "公布的一期（程序内置";
    if (input.added.empty()) {
        note += "）。";
    } else {
        int added = 0, replaced = 0;
        for (const Date date : addedDates) {
            const bool isBuiltIn
                = std::ranges::binary_search(builtIn, date, std::ranges::less {}, &LprPublication::date);
            ++(isBuiltIn ? replaced : added);
        }
        note += "至" + ChineseDateText(builtInLatest) + "，另从文件" + std::string(input.filePath) + "读入"
            + std::to_string(added + replaced) + "期";
        if (replaced > 0)
            note += "，其中" + std::to_string(replaced) + "期替换同日的内置数据";
        note += "）。";
    }
    lines.push_back(std::move(note));

    const Date limit = OneMonthAfter(latest);
    const bool fixedLate = input.fixedAt && *input.fixedAt > limit;
    if (fixedLate || input.end > limit) {
        std::string late;
        if (fixedLate)
            late = "固定利率的日期在最新一期公布一个月以后，按该期利率计算；";
        else if (input.fixedAt)
            late = "截止日期在最新一期公布一个月以后；";
        else
            late = "截止日期在最新一期公布一个月以后，其后的天数均按该期利率计算；";
        late += "如已有新的公布，请在文件" + std::string(input.filePath)
            + "的[lpr]节中逐期添加，每期一行，写作“公布日期=一年期,五年期以上”，如“20261221=3.00,3.50”。";
        lines.push_back(std::move(late));
    }

    for (const LprFileProblem& problem : input.fileProblems)
        lines.push_back("文件" + std::string(input.filePath) + "中的“" + problem.key + "”一项未采用："
            + problem.reason + "。");
}

std::string MethodText(const LprTabInput& input, const std::string& multiplier)
{
    std::string line = "依中国人民银行2019年8月改革完善贷款市场报价利率形成机制的公告，"
                       "2019年8月19日以前按中国人民银行同期贷款基准利率，自2019年8月20日起按全国银行间"
                       "同业拆借中心每月公布的";
    line += LprTermName(input.term);
    line += "贷款市场报价利率（LPR）";
    if (input.fixedAt)
        line += "；全部天数适用" + ChineseDateText(*input.fixedAt) + "有效的利率，";
    else
        line += "；逐日适用当日有效的利率，利率相同的连续日期合为一段，";
    line += "利息=本金×年利率×" + multiplier + "÷" + std::to_string(input.yearDays) + "×天数";
    line += input.fixedAt ? "。" : "，各段相加。";
    return line;
}

// The memo's pieces for a run whose inputs are all good.
void FillReport(
    LprTabReport& report, const LprTabInput& input, const LprInterestResult& result, long double multiplier)
{
    const std::string m = FormatGeneral15(multiplier);
    const int chargedDays = DayDiff(input.start, input.end) + (input.countEndDay ? 1 : 0);
    report.inputs = {
        { "本金（元）", std::string(input.amountText) },
        { "大写", report.view.amountEcho },
        { "起止日期", ChineseDateText(input.start) + "至" + ChineseDateText(input.end) },
        { "LPR期限", std::string(LprTermName(input.term)) },
        { "倍数", m },
        { "利率方式",
            input.fixedAt ? "固定，适用" + ChineseDateText(*input.fixedAt) + "有效的利率"
                          : "浮动，逐日适用当日有效的利率" },
        { "基准利率档次", TierText(input.tier, input.term, input.start, input.end) },
        { "一年天数", std::to_string(input.yearDays) + "天" },
        { "计息天数",
            (input.countEndDay ? "首尾均计，共" : "算头不算尾，共") + std::to_string(chargedDays) + "天" },
    };
    report.method = MethodText(input, m);
    report.periods.reserve(result.periods.size());
    for (const RatePeriod& period : result.periods)
        report.periods.push_back(PeriodText(period, m));
    AddDataNotes(report.notes, input);
}

// The memo's lines: the amount and its capital form share the first.
std::vector<std::string> MemoLines(const LprTabReport& report)
{
    std::vector<std::string> lines;
    lines.reserve(report.inputs.size() + 1 + report.periods.size() + report.notes.size());
    const auto itemLine = [](const LprMemoItem& item) { return item.label + "：" + item.value; };
    lines.push_back(itemLine(report.inputs[0]) + "，" + itemLine(report.inputs[1]));
    for (std::size_t i = 2; i < report.inputs.size(); ++i)
        lines.push_back(itemLine(report.inputs[i]));
    lines.push_back("计算方法：" + report.method);
    lines.push_back("计算结果：" + report.view.totalText);
    for (const LprPeriodText& period : report.periods)
        lines.push_back(PeriodLine(period));
    lines.insert(lines.end(), report.notes.begin(), report.notes.end());
    return lines;
}

// A run that stops at a bad input: one line, no total.
LprTabReport Stopped(LprTabReport report, std::string problem)
{
    report.view.memoLines = { problem };
    report.view.problem = std::move(problem);
    return report;
}

} // namespace

std::vector<std::string> LprExplanationLines()
{
    return {
        "说明：",
        "自2019年8月20日起，人民法院判决中的“同期贷款利率”按全国银行间同业拆借中心每月公布的贷款市场报价利率"
        "（LPR）确定；此前的期间按中国人民银行同期贷款基准利率计算。",
        "输入标的金额和起止日期，选择LPR期限、倍数和计息方式，即按利率变动分段计算利息，并列出每段的天数、利"
        "率和利息。",
        "买卖合同逾期付款损失：LPR加计30%～50%，倍数填1.3～1.5；民间借贷利率上限：合同成立时一年期LPR的4倍，"
        "倍数填4并选“固定于”合同成立日。",
    };
}

LprTabView LprInterestTabView(const LprTabInput& input)
{
    return LprInterestTabReport(input).view;
}

LprTabReport LprInterestTabReport(const LprTabInput& input)
{
    LprTabReport report;
    LprTabView& view = report.view;
    const bool datesInOrder = input.start <= input.end;
    const int chargedDays = DayDiff(input.start, input.end) + (input.countEndDay ? 1 : 0);
    view.intervalText = datesInOrder ? "间隔：" + SpanText(DateDiffYmd(input.start, input.end)) + "，计息"
            + std::to_string(chargedDays) + "天"
                                     : "日期选择有误";
    if (IsBlankText(input.amountText)) {
        view.amountEmpty = true;
        return report;
    }

    if (const std::optional<double> typed = ReadDecimal(input.amountText))
        view.amountEcho = AmountToCapitalText(*typed);
    const std::optional<long double> amount = PositiveNumber(input.amountText);
    if (!amount)
        return Stopped(std::move(report), "本金应为大于0的数");
    const std::optional<long double> multiplier = PositiveNumber(input.multiplierText);
    if (!multiplier)
        return Stopped(std::move(report), "倍数应为大于0的数");
    if (!datesInOrder)
        return Stopped(std::move(report), "起始日期不能晚于截止日期");
    if (chargedDays > 0 && input.start < kFirstBenchmarkDay)
        return Stopped(std::move(report), std::string(kStartBeforeBenchmarkRatesMessage));
    if (input.fixedAt && *input.fixedAt < kFirstBenchmarkDay)
        return Stopped(std::move(report), "固定利率的日期不能早于1991年4月21日");
    if (input.yearDays != 365 && input.yearDays != 360)
        return Stopped(std::move(report), "一年天数应为365或360");

    const LprOptions options { .term = input.term,
        .multiplier = *multiplier,
        .fixedAt = input.fixedAt,
        .benchmarkTier = TierOfChoice(input.tier, input.start, input.end),
        .yearDays = input.yearDays,
        .countEndDay = input.countEndDay };
    LprInterestResult result = LprInterest(*amount, input.start, input.end, options, input.added);

    view.totalText = FormatFixed2(result.total);
    FillReport(report, input, result, *multiplier);
    view.memoLines = MemoLines(report);
    report.result = std::move(result);
    return report;
}

} // namespace quilvar
