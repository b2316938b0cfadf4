// SPDX-License-Identifier: Apache-2.0
// Interest at the benchmark rates up to 2019-08-19 and at the LPR from 2019-08-20, and the
// texts of the "LPR利息" tab.
#include "core/lpr.h"

#include "core/interest.h"
#include "core/number_text.h"
#include "core/numerals.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace quilvar {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64 || QUILVAR_X87_ROUTINES,
    "interest arithmetic needs x87 extended precision");

using Day = std::chrono::sys_days;
using std::chrono::days;

// Per cent a year: one-year, over five years. Each publication is in force from its date.
// clang-format off
constexpr LprPublication kLprPublications[] = {
    { MakeDate(2019,  8, 20), 4.25L, 4.85L },
    { MakeDate(2019,  9, 20), 4.20L, 4.85L },
    { MakeDate(2019, 10, 21), 4.20L, 4.85L },
    { MakeDate(2019, 11, 20), 4.15L, 4.80L },
    { MakeDate(2019, 12, 20), 4.15L, 4.80L },
    { MakeDate(2020,  1, 20), 4.15L, 4.80L },
    { MakeDate(2020,  2, 20), 4.05L, 4.75L },
    { MakeDate(2020,  3, 20), 4.05L, 4.75L },
    { MakeDate(2020,  4, 20), 3.85L, 4.65L },
    { MakeDate(2020,  5, 20), 3.85L, 4.65L },
    { MakeDate(2020,  6, 22), 3.85L, 4.65L },
    { MakeDate(2020,  7, 20), 3.85L, 4.65L },
    { MakeDate(2020,  8, 20), 3.85L, 4.65L },
    { MakeDate(2020,  9, 21), 3.85L, 4.65L },
    { MakeDate(2020, 10, 20), 3.85L, 4.65L },
    { MakeDate(2020, 11, 20), 3.85L, 4.65L },
    { MakeDate(2020, 12, 21), 3.85L, 4.65L },
    { MakeDate(2021,  1, 20), 3.85L, 4.65L },
    { MakeDate(2021,  2, 22), 3.85L, 4.65L },
    { MakeDate(2021,  3, 22), 3.85L, 4.65L },
    { MakeDate(2021,  4, 20), 3.85L, 4.65L },
    { MakeDate(2021,  5, 20), 3.85L, 4.65L },
    { MakeDate(2021,  6, 21), 3.85L, 4.65L },
    { MakeDate(2021,  7, 20), 3.85L, 4.65L },
    { MakeDate(2021,  8, 20), 3.85L, 4.65L },
    { MakeDate(2021,  9, 22), 3.85L, 4.65L },
    { MakeDate(2021, 10, 20), 3.85L, 4.65L },
    { MakeDate(2021, 11, 22), 3.85L, 4.65L },
    { MakeDate(2021, 12, 20), 3.80L, 4.65L },
    { MakeDate(2022,  1, 20), 3.70L, 4.60L },
    { MakeDate(2022,  2, 21), 3.70L, 4.60L },
    { MakeDate(2022,  3, 21), 3.70L, 4.60L },
    { MakeDate(2022,  4, 20), 3.70L, 4.60L },
    { MakeDate(2022,  5, 20), 3.70L, 4.45L },
    { MakeDate(2022,  6, 20), 3.70L, 4.45L },
    { MakeDate(2022,  7, 20), 3.70L, 4.45L },
    { MakeDate(2022,  8, 22), 3.65L, 4.30L },
    { MakeDate(2022,  9, 20), 3.65L, 4.30L },
    { MakeDate(2022, 10, 20), 3.65L, 4.30L },
    { MakeDate(2022, 11, 21), 3.65L, 4.30L },
    { MakeDate(2022, 12, 20), 3.65L, 4.30L },
    { MakeDate(2023,  1, 20), 3.65L, 4.30L },
    { MakeDate(2023,  2, 20), 3.65L, 4.30L },
    { MakeDate(2023,  3, 20), 3.65L, 4.30L },
    { MakeDate(2023,  4, 20), 3.65L, 4.30L },
    { MakeDate(2023,  5, 22), 3.65L, 4.30L },
    { MakeDate(2023,  6, 20), 3.55L, 4.20L },
    { MakeDate(2023,  7, 20), 3.55L, 4.20L },
    { MakeDate(2023,  8, 21), 3.45L, 4.20L },
    { MakeDate(2023,  9, 20), 3.45L, 4.20L },
    { MakeDate(2023, 10, 20), 3.45L, 4.20L },
    { MakeDate(2023, 11, 20), 3.45L, 4.20L },
    { MakeDate(2023, 12, 20), 3.45L, 4.20L },
    { MakeDate(2024,  1, 22), 3.45L, 4.20L },
    { MakeDate(2024,  2, 20), 3.45L, 3.95L },
    { MakeDate(2024,  3, 20), 3.45L, 3.95L },
    { MakeDate(2024,  4, 22), 3.45L, 3.95L },
    { MakeDate(2024,  5, 20), 3.45L, 3.95L },
    { MakeDate(2024,  6, 20), 3.45L, 3.95L },
    { MakeDate(2024,  7, 22), 3.35L, 3.85L },
    { MakeDate(2024,  8, 20), 3.35L, 3.85L },
    { MakeDate(2024,  9, 20), 3.35L, 3.85L },
    { MakeDate(2024, 10, 21), 3.10L, 3.60L },
    { MakeDate(2024, 11, 20), 3.10L, 3.60L },
    { MakeDate(2024, 12, 20), 3.10L, 3.60L },
    { MakeDate(2025,  1, 20), 3.10L, 3.60L },
    { MakeDate(2025,  2, 20), 3.10L, 3.60L },
    { MakeDate(2025,  3, 20), 3.10L, 3.60L },
    { MakeDate(2025,  4, 21), 3.10L, 3.60L },
    { MakeDate(2025,  5, 20), 3.00L, 3.50L },
    { MakeDate(2025,  6, 20), 3.00L, 3.50L },
    { MakeDate(2025,  7, 21), 3.00L, 3.50L },
    { MakeDate(2025,  8, 20), 3.00L, 3.50L },
    { MakeDate(2025,  9, 22), 3.00L, 3.50L },
    { MakeDate(2025, 10, 20), 3.00L, 3.50L },
    { MakeDate(2025, 11, 20), 3.00L, 3.50L },
    { MakeDate(2025, 12, 22), 3.00L, 3.50L },
    { MakeDate(2026,  1, 20), 3.00L, 3.50L },
    { MakeDate(2026,  2, 24), 3.00L, 3.50L },
    { MakeDate(2026,  3, 20), 3.00L, 3.50L },
    { MakeDate(2026,  4, 20), 3.00L, 3.50L },
    { MakeDate(2026,  5, 20), 3.00L, 3.50L },
    { MakeDate(2026,  6, 22), 3.00L, 3.50L },
    { MakeDate(2026,  7, 20), 3.00L, 3.50L },
    { MakeDate(2026,  8, 20), 3.00L, 3.50L },
    { MakeDate(2026,  9, 20), 3.00L, 3.50L },
    { MakeDate(2026, 10, 20), 3.00L, 3.50L },
    { MakeDate(2026, 11, 20), 3.00L, 3.50L },
};
// clang-format on

static_assert(std::ranges::is_sorted(kLprPublications, std::ranges::less {}, &LprPublication::date),
    "the lookups rely on the publications being in date order");
static_assert(kLprPublications[0].date == kFirstLprDay);

long double RateOf(const LprPublication& publication, LprTerm term)
{
    return term == LprTerm::OneYear ? publication.oneYear : publication.overFiveYears;
}

RateTier MatchingTier(LprTerm term)
{
    return term == LprTerm::OneYear ? RateTier::UpTo1Year : RateTier::Over5Years;
}

// The built-in table with the added publications in their places.
std::vector<LprPublication> TableWith(std::span<const LprPublication> added)
{
    std::vector<LprPublication> table(std::begin(kLprPublications), std::end(kLprPublications));
    table.reserve(table.size() + added.size());
    for (const LprPublication& publication : added) {
        const auto place
            = std::ranges::lower_bound(table, publication.date, std::ranges::less {}, &LprPublication::date);
        if (place != table.end() && place->date == publication.date)
            *place = publication;
        else
            table.insert(place, publication);
    }
    return table;
}

// The latest entry dated on or before the day; the caller makes sure there is one.
template <class Rows, class Projection> auto LatestOnOrBefore(const Rows& rows, Date day, Projection date)
{
    return std::prev(std::ranges::upper_bound(rows, day, std::ranges::less {}, date));
}

// Adds charged days to the periods, joining them to the last period when its rate and
// table are the same.
class PeriodChain {
public:
    explicit PeriodChain(std::vector<RatePeriod>& periods)
        : periods_(periods)
    {
    }

    void Charge(Day from, Day to, long double baseRate, bool benchmark)
    {
        if (!periods_.empty() && periods_.back().benchmark == benchmark
            && periods_.back().baseRate == baseRate) {
            periods_.back().last = Date { to };
            return;
        }
        periods_.push_back({ Date { from }, Date { to }, 0, baseRate, 0, benchmark, 0 });
    }

private:
    std::vector<RatePeriod>& periods_;
};

void ChargeBenchmarkDays(PeriodChain& chain, Day first, Day last, RateTier tier)
{
    const Day lprStart { kFirstLprDay };
    if (first >= lprStart)
        return;
    const auto rows = AllBenchmarkAdjustments();
    const auto tierIndex = static_cast<std::size_t>(tier);
    for (auto row = LatestOnOrBefore(rows, Date { first }, &BenchmarkAdjustment::from); row != rows.end();
         ++row) {
        const Day from = std::max(first, Day { row->from });
        if (from > last)
            return;
        const Day next = std::next(row) != rows.end() ? Day { std::next(row)->from } : lprStart;
        chain.Charge(from, std::min(last, next - days { 1 }), row->rates[tierIndex], true);
    }
}

void ChargeLprDays(
    PeriodChain& chain, Day first, Day last, LprTerm term, std::span<const LprPublication> table)
{
    const Day begin = std::max(first, Day { kFirstLprDay });
    if (begin > last)
        return;
    for (auto publication = LatestOnOrBefore(table, Date { begin }, &LprPublication::date);
         publication != table.end(); ++publication) {
        const Day from = std::max(begin, Day { publication->date });
        if (from > last)
            return;
        const auto next = std::next(publication);
        const Day until = next != table.end() ? std::min(last, Day { next->date } - days { 1 }) : last;
        chain.Charge(from, until, RateOf(*publication, term), false);
    }
}

// The rate in force on one day, for the fixed mode.
std::pair<long double, bool> RateInForceOn(
    Date day, LprTerm term, RateTier tier, std::span<const LprPublication> table)
{
    if (day < kFirstLprDay) {
        const auto row = LatestOnOrBefore(AllBenchmarkAdjustments(), day, &BenchmarkAdjustment::from);
        return { row->rates[static_cast<std::size_t>(tier)], true };
    }
    return { RateOf(*LatestOnOrBefore(table, day, &LprPublication::date), term), false };
}

LprInterestResult InterestWithTable(long double amount, Date start, Date end, const LprOptions& options,
    std::span<const LprPublication> table)
{
    if (start > end)
        throw std::invalid_argument("the start date is after the end date");
    const Day first { start };
    const Day last = Day { end } - days { options.countEndDay ? 0 : 1 };
    if (first <= last && start < kFirstBenchmarkDay)
        throw std::invalid_argument("no rate is known before 1991-04-21");
    if (options.fixedAt && *options.fixedAt < kFirstBenchmarkDay)
        throw std::invalid_argument("no rate is known before 1991-04-21");
    if (!(options.multiplier > 0))
        throw std::invalid_argument("the multiplier must be above 0");
    if (options.yearDays != 365 && options.yearDays != 360)
        throw std::invalid_argument("a year has 365 or 360 days");

    LprInterestResult result { {}, 0 };
    if (first > last)
        return result;
    const RateTier tier = options.benchmarkTier.value_or(MatchingTier(options.term));
    PeriodChain chain(result.periods);
    if (options.fixedAt) {
        const auto [rate, benchmark] = RateInForceOn(*options.fixedAt, options.term, tier, table);
        chain.Charge(first, last, rate, benchmark);
    } else {
        result.periods.reserve(16);
        ChargeBenchmarkDays(chain, first, last, tier);
        ChargeLprDays(chain, first, last, options.term, table);
    }

    for (RatePeriod& period : result.periods) {
        period.days = DayDiff(period.first, period.last) + 1;
        period.rate = period.baseRate * options.multiplier;
        const long double perDay = amount * period.baseRate * options.multiplier / 100 / options.yearDays;
        period.amount = perDay * period.days;
        result.total += period.amount;
    }
    return result;
}

} // namespace

LprInterestResult LprInterest(long double amount, Date start, Date end, const LprOptions& options,
    std::span<const LprPublication> added)
{
    if (added.empty())
        return InterestWithTable(amount, start, end, options, kLprPublications);
    return InterestWithTable(amount, start, end, options, TableWith(added));
}

std::span<const LprPublication> BuiltInLprTable()
{
    return kLprPublications;
}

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

std::optional<long double> RateInText(std::string_view text)
{
    try {
        return ParseDecimalExtended(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// Why an entry cannot be read, or nothing when it can.
std::optional<std::string> EntryProblem(
    std::string_view key, std::string_view value, LprPublication& publication)
{
    const std::optional<Date> date = DateOfDigits(key);
    if (!date)
        return "日期应为8位数字（年月日），如20261221";
    publication.date = *date;
    if (!publication.date.ok())
        return "不是真实的日期";
    if (publication.date < kFirstLprDay)
        return "早于2019年8月20日，此前适用贷款基准利率";

    const auto comma = value.find(',');
    const std::optional<long double> oneYear
        = comma == std::string_view::npos ? std::nullopt : RateInText(value.substr(0, comma));
    const std::optional<long double> overFiveYears
        = comma == std::string_view::npos ? std::nullopt : RateInText(value.substr(comma + 1));
    if (!oneYear || !overFiveYears)
        return "利率应为以英文逗号分隔的两个数（一年期,五年期以上），如3.00,3.50";
    for (const long double rate : { *oneYear, *overFiveYears }) {
        if (!(rate > 0))
            return "利率应大于0";
        if (!(rate < 100))
            return "利率应小于100（单位为%）";
    }
    publication.oneYear = *oneYear;
    publication.overFiveYears = *overFiveYears;
    return std::nullopt;
}

} // namespace

LprFileReading ReadLprFileEntries(std::span<const std::pair<std::string, std::string>> entries)
{
    LprFileReading reading;
    for (const auto& [key, value] : entries) {
        LprPublication publication { {}, 0, 0 };
        if (auto problem = EntryProblem(key, value, publication))
            reading.problems.push_back({ key, std::move(*problem) });
        else
            reading.publications.push_back(publication);
    }
    return reading;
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
    try {
        const long double value = ParseDecimalExtended(text);
        if (value > 0)
            return value;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

std::string TierText(LprTierChoice choice, LprTerm term, Date start, Date end)
{
    switch (choice) {
    case LprTierChoice::MatchingTerm:
        return "与LPR期限对应，即" + std::string(RateTierName(MatchingTier(term)));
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
void AddDataNotes(
    std::vector<std::string>& lines, const LprTabInput& input, std::span<const LprPublication> table)
{
    const Date builtInLatest = std::end(kLprPublications)[-1].date;
    const Date latest = table.back().date;
    std::string note = "数据说明：LPR数据截至" + ChineseDateText(latest) + "公布的一期（程序内置";
    if (input.added.empty()) {
        note += "）。";
    } else {
        int added = 0, replaced = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Date date = table[i].date;
            if (std::ranges::find(input.added, date, &LprPublication::date) == input.added.end())
                continue;
            const bool builtIn = std::ranges::binary_search(
                kLprPublications, date, std::ranges::less {}, &LprPublication::date);
            ++(builtIn ? replaced : added);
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
void FillReport(LprTabReport& report, const LprTabInput& input, const LprInterestResult& result,
    long double multiplier, std::span<const LprPublication> table)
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
    AddDataNotes(report.notes, input, table);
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
LprTabReport Stopped(LprTabReport report, std::string line)
{
    report.view.memoLines = { std::move(line) };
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

    try {
        view.amountEcho = AmountToCapitalText(ParseDecimal(input.amountText));
    } catch (const ConversionError&) {
    }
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
    std::vector<LprPublication> merged;
    std::span<const LprPublication> table = kLprPublications;
    if (!input.added.empty()) {
        merged = TableWith(input.added);
        table = merged;
    }
    LprInterestResult result = InterestWithTable(*amount, input.start, input.end, options, table);

    view.totalText = FormatFixed2(result.total);
    FillReport(report, input, result, *multiplier, table);
    view.memoLines = MemoLines(report);
    report.result = std::move(result);
    return report;
}

} // namespace quilvar
