// SPDX-License-Identifier: Apache-2.0
#include "core/lpr_tab.h"

#include "core/benchmark_rates.h"
#include "core/interest.h"
#include "core/number_text.h"
#include "core/numerals.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <utility>

namespace quilvar {

std::string_view LprTermName(LprTerm term)
{
    return term == LprTerm::OneYear ? "一年期" : "五年期以上";
}

// The remaining choices name the RateTier whose value is one below their own. TierOfChoice uses
// the same cast, so the two must change together.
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
    // The day is clamped to the length of the next month: 2026-01-31 gives 2026-02-28.
    const std::chrono::year_month next = date.year() / date.month() + std::chrono::months { 1 };
    const std::chrono::day lastDay = (next / std::chrono::last).day();
    return next / std::min(date.day(), lastDay);
}

// A rate without needless zeros: 4.2, 5.655.
std::string RateText(long double rate)
{
    return FormatGeneral15(rate) + "%";
}

// An unreadable text gives nothing, and so do 0 and any negative value.
std::optional<long double> PositiveNumber(std::string_view text)
{
    const std::optional<long double> value = ReadDecimalExtended(text);
    if (value && *value > 0)
        return value;
    return std::nullopt;
}

// Gives the memo's wording of the tier. The WholePeriod case works out the same span and tier as
// TierOfChoice, so the text names the tier that was charged.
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

// Empty lets LprInterest fall back to the tier that matches the term.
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
    // At a multiplier of 1 the rate equals baseRate, so its text is reused and not formatted a
    // second time.
    text.rate += period.rate == period.baseRate ? baseRate : RateText(period.rate);
    text.interest = FormatFixed2(period.amount);
    return text;
}

// Joins dates, days, rate and interest with Chinese commas into one memo line for each period.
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
    // Repeated dates in the file are dropped after sorting, so the count in the note is the number
    // of distinct dates added. The latest date is the newer of the built-in last date and the
    // file's last date.
    addedDates.reserve(input.added.size());
    for (const LprPublication& publication : input.added)
        addedDates.push_back(publication.date);
    std::ranges::sort(addedDates);
    addedDates.erase(std::unique(addedDates.begin(), addedDates.end()), addedDates.end());
    const Date latest = addedDates.empty() ? builtInLatest : std::max(builtInLatest, addedDates.back());
    std::string note = "数据说明：LPR数据截至" + ChineseDateText(latest) + "公布的一期（程序内置";
    // The built-in part and the file count are named only when the file added something.
    if (addedDates.empty())
        note += "）。";
    else
        note += "至" + ChineseDateText(builtInLatest) + "，另从文件" + std::string(input.filePath) + "读入"
            + std::to_string(addedDates.size()) + "期）。";
    lines.push_back(std::move(note));

    // The warning threshold is one month after the newest publication. If the newest is
    // 2026-11-20, the threshold is 2026-12-20, and an end date of 2027-01-05 or a later fixed date
    // brings in the late-data line.
    const Date limit = OneMonthAfter(latest);
    const bool fixedLate = input.fixedAt && *input.fixedAt > limit;
    if (fixedLate || input.end > limit) {
        std::string late;
        // Three wordings are used. A late fixed date is charged at the newest rate. A late end
        // with a fixed date needs no remark about later days, because all days use the fixed rate.
        // A late floating end charges the days after the newest publication at its rate.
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
}

// The entries of the user's file left out, each with what it says and why.
std::vector<std::string> FileNotes(const LprTabInput& input)
{
    std::vector<std::string> lines;
    // Each problem in the file gives one line that quotes its key and value with the reason.
    for (const LprFileProblem& problem : input.fileProblems)
        lines.push_back("文件" + std::string(input.filePath) + "中的“" + problem.key + "=" + problem.value
            + "”一项" + problem.reason + "，未采用。");
    return lines;
}

// Gives the method line of the General situation. Situation runs write their own method, and
// FillReport takes this one only when a run's method is empty.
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

// The interest of a run: its periods with the text of each one's rate, and the method.
struct Run {
    // rates stays empty in a General run. When it is filled, it matches periods index for index.
    LprInterestResult result { {}, 0 };
    std::vector<std::string> rates; // one per period
    std::string method;
};

std::string Times(std::string_view label, const RatePeriod& period, const std::string& multiplier)
{
    return std::string(label) + RateText(period.baseRate) + "×" + multiplier + "=" + RateText(period.rate);
}

// Pushes one period and one rate text together, so the two vectors stay parallel.
void Append(
    Run& run, const LprInterestResult& part, const std::function<std::string(const RatePeriod&)>& rate)
{
    for (const RatePeriod& period : part.periods) {
        run.result.periods.push_back(period);
        run.rates.push_back(rate(period));
    }
}

// The total as LprInterest makes it: the unrounded periods added in order.
void Total(Run& run)
{
    // Sums the unrounded amounts in period order. A situation run joins several LprInterest
    // results and flat periods, so the per-call totals cannot simply be kept.
    run.result.total = 0;
    for (const RatePeriod& period : run.result.periods)
        run.result.total += period.amount;
}

// The charged days from first to last, both charged, at a rate that no table holds.
RatePeriod FlatPeriod(long double amount, Date first, Date last, long double rate, int yearDays)
{
    // Both first and last are charged, so callers pass the last charged day. For example, 100000
    // at 24 over 365 charged days with yearDays 365 gives 24000.
    RatePeriod period { first, last, DayDiff(first, last) + 1, rate, rate, false, 0 };
    period.amount = amount * rate / 100 / yearDays * period.days;
    return period;
}

// The last charged day of the run.
Date LastChargedDay(const LprTabInput& input)
{
    return input.countEndDay ? input.end : AddDays(input.end, -1);
}

std::string SalesContractMethod(Date breach, const std::string& m, int yearDays)
{
    std::string text
        = "依《最高人民法院关于审理买卖合同纠纷案件适用法律问题的解释》（法释〔2020〕17号修正）第十八条第四"
          "款，买卖合同没有约定逾期付款违约金或者该违约金的计算方法的，";
    // The date split matches SituationRun's: a breach on or after the first LPR day takes the
    // one-year LPR fixed at the breach date, and an earlier one takes floating benchmark rates.
    if (breach >= kFirstLprDay)
        return text
            + "违约行为发生在2019年8月20日以后的，以违约行为发生时一年期贷款市场报价利率（LPR）为基础，加计"
            + "30%～50%计算逾期付款损失：违约行为发生于起算日" + ChineseDateText(breach)
            + "，全部天数适用该日有效的一年期" + "LPR×" + m + "，利息=本金×年利率×" + m + "÷"
            + std::to_string(yearDays) + "×天数。";
    return text
        + "违约行为发生在2019年8月19日以前的，以中国人民银行同期同类人民币贷款基准利率为基础，参照逾期罚息利"
          "率"
        + "标准计算：逐日适用当日有效的贷款基准利率（2015年10月24日以后未再调整）×" + m
        + "，利息=本金×年利率×" + m + "÷" + std::to_string(yearDays) + "×天数，各段相加。";
}

std::string PrivateLendingMethod(Date contract, Date filing, int yearDays)
{
    std::string text
        = "依《最高人民法院关于审理民间借贷案件适用法律若干问题的规定》（2020年第二次修正）第二十五条、第三"
          "十一条，";
    // The three cases follow SituationRun's branches on the contract date and the filing date, so
    // the method and the periods describe the same charge.
    if (contract >= kPrivateLendingRuleDay)
        text += "借贷合同成立于2020年8月20日以后的，利率以合同成立时一年期贷款市场报价利率（LPR）的4倍为限："
                "全部天数"
                "适用"
            + ChineseDateText(contract) + "有效的一年期LPR×4";
    else if (filing < kPrivateLendingRuleDay)
        text += "2020年8月20日以前成立、并于该日以前起诉的借贷合同，适用当时的司法解释，利率以年利率24%为限";
    else
        text += "2020年8月20日以前成立的借贷合同，2020年8月19日以前的利息以年利率24%"
                "为限，2020年8月20日以后的利息以"
                "起诉时（"
            + ChineseDateText(filing) + "）一年期贷款市场报价利率（LPR）的4倍为限";
    return text + "，利息=本金×年利率÷" + std::to_string(yearDays) + "×天数，各段相加。";
}

// The interest of a situation other than General, each part as its own periods.
Run SituationRun(const LprTabInput& input, long double amount, long double multiplier, const std::string& m)
{
    Run run;
    // Situation runs always use the one-year term and a floating rate. Each branch below changes
    // fixedAt or the multiplier.
    const LprOptions base { .term = LprTerm::OneYear,
        .multiplier = multiplier,
        .fixedAt = std::nullopt,
        .benchmarkTier = TierOfChoice(input.tier, input.start, input.end),
        .yearDays = input.yearDays,
        .countEndDay = input.countEndDay };
    const Date last = LastChargedDay(input);
    if (input.scenario == LprScenario::SalesContract) {
        // The start date is taken as the day of the breach.
        const Date breach = input.start;
        run.method = SalesContractMethod(breach, m, input.yearDays);
        if (breach >= kFirstLprDay) {
            LprOptions fixed = base;
            fixed.fixedAt = breach;
            Append(run, LprInterest(amount, input.start, input.end, fixed, input.added),
                [&](const RatePeriod& period) { return Times("违约时一年期LPR ", period, m); });
        } else {
            // Before 2019-08-20 the benchmark rate of each day; from then on the last of them,
            // that of 2015-10-24, since no benchmark rate was published after it.
            const auto benchmark = [&](const RatePeriod& period) { return Times("基准利率", period, m); };
            // The early call has countEndDay cleared, so its last charged day is 2019-08-19 and
            // 2019-08-20 is not charged twice. The later call keeps the user's countEndDay and is
            // fixed at 2019-08-19's benchmark rate.
            if (input.end < kFirstLprDay) {
                Append(run, LprInterest(amount, input.start, input.end, base, input.added), benchmark);
            } else {
                LprOptions early = base;
                early.countEndDay = false;
                Append(run, LprInterest(amount, input.start, kFirstLprDay, early, input.added), benchmark);
                // The LPR-day part is skipped when no day from 2019-08-20 on is charged. An
                // example is an end of 2019-08-20 without its end day counted.
                if (last >= kFirstLprDay) {
                    LprOptions later = base;
                    later.fixedAt = AddDays(kFirstLprDay, -1);
                    Append(run, LprInterest(amount, kFirstLprDay, input.end, later, input.added), benchmark);
                }
            }
        }
    } else {
        const Date contract = input.contractDate, filing = input.filingDate;
        run.method = PrivateLendingMethod(contract, filing, input.yearDays);
        LprOptions fourTimes = base;
        // The multiplier is always 4 here, whatever the typed multiplier is.
        fourTimes.multiplier = 4;
        const std::string four = "4";
        if (contract >= kPrivateLendingRuleDay) {
            fourTimes.fixedAt = contract;
            Append(run, LprInterest(amount, input.start, input.end, fourTimes, input.added),
                [&](const RatePeriod& period) { return Times("合同成立时一年期LPR ", period, four); });
        } else {
            // The flat 24% covers every charged day when the suit was filed before the rule day,
            // and otherwise the days up to 2020-08-19. For example, contract 2019-05-01, filing
            // 2021-03-01 and 2020-01-01 to 2020-12-31 give 232 days at 24%. From 2020-08-20 the
            // days run at four times the LPR of 2021-03-01.
            const Date flatUntil = filing < kPrivateLendingRuleDay
                ? last
                : std::min(last, AddDays(kPrivateLendingRuleDay, -1));
            // A start after flatUntil adds no flat period.
            if (input.start <= flatUntil) {
                run.result.periods.push_back(FlatPeriod(amount, input.start, flatUntil, 24, input.yearDays));
                run.rates.push_back(
                    filing < kPrivateLendingRuleDay ? "年利率24%" : "年利率24%（2020年8月19日以前）");
            }
            if (filing >= kPrivateLendingRuleDay && last >= kPrivateLendingRuleDay) {
                fourTimes.fixedAt = filing;
                Append(run,
                    LprInterest(amount, std::max(input.start, kPrivateLendingRuleDay), input.end, fourTimes,
                        input.added),
                    [&](const RatePeriod& period) { return Times("起诉时一年期LPR ", period, four); });
            }
        }
    }
    Total(run);
    return run;
}

// The memo's pieces for a run whose inputs are all good.
void FillReport(LprTabReport& report, const LprTabInput& input, const Run& run, const std::string& m)
{
    const LprInterestResult& result = run.result;
    // For example, 2020-01-01 to 2020-01-31 is 30 days, or 31 when the end day counts.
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
    // The scenario goes in after the start and end dates, and the contract and filing dates follow
    // it. Both inserts stay past index 1, because MemoLines joins inputs[0] and inputs[1] on one
    // line.
    if (input.scenario != LprScenario::General)
        report.inputs.insert(report.inputs.begin() + 3,
            LprMemoItem { "适用情形", std::string(LprScenarioName(input.scenario)) });
    if (input.scenario == LprScenario::PrivateLending) {
        report.inputs.insert(report.inputs.begin() + 4,
            { { "合同成立日", ChineseDateText(input.contractDate) },
                { "起诉日", ChineseDateText(input.filingDate) } });
    }
    report.method = run.method.empty() ? MethodText(input, m) : run.method;
    report.periods.reserve(result.periods.size());
    for (std::size_t i = 0; i < result.periods.size(); ++i) {
        LprPeriodText text = PeriodText(result.periods[i], m);
        // Situation runs replace the rate text with their own label for each period.
        if (!run.rates.empty())
            text.rate = run.rates[i];
        report.periods.push_back(std::move(text));
    }
    AddDataNotes(report.notes, input);
    report.fileNotes = FileNotes(input);
}

// The memo's lines: the amount and its capital form share the first.
std::vector<std::string> MemoLines(const LprTabReport& report)
{
    // The memo order is file problems, inputs, method, total, periods and data notes.
    std::vector<std::string> lines = report.fileNotes;
    lines.reserve(lines.size() + report.inputs.size() + 1 + report.periods.size() + report.notes.size());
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
    // Fields set before the stop, such as intervalText and amountEcho, stay in the view, and the
    // memo holds only the problem.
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
        "买卖合同逾期付款损失、民间借贷利率上限，请在“适用情形”中选择：程序按相关司法解释确定利率的基础、倍数"
        "和"
        "适用日期，分段计算并注明依据。",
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
    // The interval is worked out before any check, so it shows even while the amount is blank or
    // bad.
    const bool datesInOrder = input.start <= input.end;
    const int chargedDays = DayDiff(input.start, input.end) + (input.countEndDay ? 1 : 0);
    view.intervalText = datesInOrder ? "间隔：" + SpanText(DateDiffYmd(input.start, input.end)) + "，计息"
            + std::to_string(chargedDays) + "天"
                                     : "日期选择有误";
    // A blank amount ends the run with no problem and no memo; only amountEmpty tells the view.
    if (IsBlankText(input.amountText)) {
        view.amountEmpty = true;
        return report;
    }

    // The capital form is set whenever the text reads as a decimal, before the positive check, so
    // it survives a stopped report.
    if (const std::optional<double> typed = ReadDecimal(input.amountText))
        view.amountEcho = AmountToCapitalText(*typed);
    const std::optional<long double> amount = PositiveNumber(input.amountText);
    if (!amount)
        return Stopped(std::move(report), "本金应为大于0的数");
    // Full-width digits are read as the amount entry reads them.
    const std::string multiplierText = AsciiAmountCharacters(input.multiplierText);
    const std::optional<long double> multiplier = PositiveNumber(multiplierText);
    if (!multiplier)
        return Stopped(std::move(report), "倍数应为大于0的数");
    // A hundred times any rate is no interest a court charges: a slip of the keyboard.
    if (*multiplier > kLargestLprMultiplier)
        return Stopped(std::move(report), "倍数不应大于100");
    // These checks cover each case that LprInterest throws for with the General options, so bad
    // input comes back as a problem line.
    if (!datesInOrder)
        return Stopped(std::move(report), "起始日期不能晚于截止日期");
    if (chargedDays > 0 && input.start < kFirstBenchmarkDay)
        return Stopped(std::move(report), std::string(kStartBeforeBenchmarkRatesMessage));
    if (input.fixedAt && *input.fixedAt < kFirstBenchmarkDay)
        return Stopped(std::move(report), "固定利率的日期不能早于1991年4月21日");
    if (input.yearDays != 365 && input.yearDays != 360)
        return Stopped(std::move(report), "一年天数应为365或360");

    if (input.scenario == LprScenario::PrivateLending) {
        if (input.filingDate < input.contractDate)
            return Stopped(std::move(report), "起诉日期不能早于合同成立日期");
    }

    // The memo shows the multiplier as formatted from the number read, not as it was typed.
    const std::string m = FormatGeneral15(*multiplier);
    Run run;
    if (input.scenario == LprScenario::General) {
        const LprOptions options { .term = input.term,
            .multiplier = *multiplier,
            .fixedAt = input.fixedAt,
            .benchmarkTier = TierOfChoice(input.tier, input.start, input.end),
            .yearDays = input.yearDays,
            .countEndDay = input.countEndDay };
        run.result = LprInterest(*amount, input.start, input.end, options, input.added);
    } else {
        run = SituationRun(input, *amount, *multiplier, m);
    }

    // Only the text is rounded to two places, and the report keeps the unrounded result.
    view.totalText = FormatFixed2(run.result.total);
    FillReport(report, input, run, m);
    view.memoLines = MemoLines(report);
    // The result is moved out last, because FillReport and MemoLines read run.result before that.
    report.result = std::move(run.result);
    return report;
}

std::string_view LprScenarioName(LprScenario scenario)
{
    switch (scenario) {
    case LprScenario::General:
        return "一般（按所选选项）";
    case LprScenario::SalesContract:
        return "买卖合同逾期付款损失";
    case LprScenario::PrivateLending:
        return "民间借贷利率上限";
    }
    return {};
}

LprScenarioOptions OptionsOfScenario(LprScenario scenario, Date start, Date contract, Date filing)
{
    switch (scenario) {
    case LprScenario::General:
        break;
    case LprScenario::SalesContract:
        // The sales contract default is 1.3, fixed at the start date when the start is on or after
        // the first LPR day and floating before it. Private lending uses 4, fixed at the contract
        // date from the rule day on and at the filing date otherwise.
        return { LprTerm::OneYear, "1.3", start >= kFirstLprDay ? std::optional(start) : std::nullopt };
    case LprScenario::PrivateLending:
        // The day whose LPR the ceiling takes after 2020-08-19; 24% before it.
        return { LprTerm::OneYear, "4", contract >= kPrivateLendingRuleDay ? contract : filing };
    }
    return {};
}

bool ScenarioAllowsMultiplier(LprScenario scenario, std::string_view multiplierText)
{
    const std::optional<long double> multiplier = ReadDecimalExtended(multiplierText);
    switch (scenario) {
    case LprScenario::General:
        return true;
    case LprScenario::SalesContract:
        // An unreadable multiplier fails both limits: sales contracts take 1.3 to 1.5 inclusive,
        // and private lending takes exactly 4.
        return multiplier && *multiplier >= 1.3L && *multiplier <= 1.5L;
    case LprScenario::PrivateLending:
        return multiplier && *multiplier == 4;
    }
    return false;
}

bool ScenarioHolds(const LprTabInput& input)
{
    if (input.scenario == LprScenario::General)
        return true;
    // Tells whether the controls still match the scenario's term, its allowed multiplier and its
    // fixed date. Any hand change to these makes it false.
    const LprScenarioOptions options
        = OptionsOfScenario(input.scenario, input.start, input.contractDate, input.filingDate);
    return input.term == options.term && ScenarioAllowsMultiplier(input.scenario, input.multiplierText)
        && input.fixedAt == options.fixedAt;
}

} // namespace quilvar
