// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/damages_sheet.h"

#include "core/benchmark_rates.h"
#include "core/number_text.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

namespace {

// The checks run in order: amount, then an empty rate, then an unreadable rate, and each refusal
// names its field.
SheetOutcome AgreedRateSheet(std::string_view amountText, std::string_view rateText, DamagesRateOption option,
    Date start, Date end, Date madeOn)
{
    const std::optional<double> amountRead = ReadDecimal(amountText);
    if (!amountRead)
        return RefusedAsNoNumber("标的金额", amountText);
    // Only an exactly empty rate gets this message; a rate of blanks reaches ReadDecimal and is
    // refused as not being a number.
    if (rateText.empty())
        return Refused("请先输入约定利率。");
    const std::optional<double> rateRead = ReadDecimal(rateText);
    if (!rateRead)
        return RefusedAsNoNumber("约定利率", rateText);
    const double amount = *amountRead;
    const double rate = *rateRead;
    const std::string damagesText = FormatFixed2(AgreedRateDamages(amount, rate, option, start, end));
    // The working line repeats the texts as typed, trimmed, not the parsed values, and the rate is
    // shown as a percentage.
    const std::string a = Trimmed(amountText);
    const std::string r = Trimmed(rateText) + "%";
    // Both measures are taken: PerDay uses the day count, while the other options use the years,
    // months and days of the span.
    const Span span = DateDiffYmd(start, end);
    const int days = DayDiff(start, end);

    CalculationSheet sheet = NewSheet(SheetKind::AgreedRateDamages, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "金额（元）", amountText, amount);
    basics.fields.push_back({ "起止日期", DatesText(start, end) });
    // A per-day rate shows a day count such as "45天"; the other options show the span.
    basics.fields.push_back(
        { "逾期", option == DamagesRateOption::PerDay ? std::to_string(days) + "天" : SpanText(span) });
    basics.fields.push_back({ "约定利率", std::string(DamagesRateOptionCaption(option)) + " " + r });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs.emplace_back("按当事人约定的违约金计算方法（《中华人民共和国民法典》第五百八十五条）："
                                   "逾期违约金=债务×逾期期间×约定利率，年利率=12×月利率=360×日利率。");
    switch (option) {
    case DamagesRateOption::PerDay:
        method.paragraphs.emplace_back("按日利率计算，逾期期间为起算日至截止日相隔的天数。");
        break;
    case DamagesRateOption::PerMonth:
        method.paragraphs.emplace_back("按月利率计算，逾期期间按整月数计，不足一月的天数每日按1/30月计。");
        break;
    case DamagesRateOption::PerYear:
        method.paragraphs.emplace_back(
            "按年利率计算，逾期期间按整年数计，不足一年的月数每月按1/12年计、天数每日按1/360年计。");
        break;
    }

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "逾期违约金（元）", damagesText });
    if (AgreedRateLooksHigh(rate, option))
        result.notes.emplace_back(kHighRateWarning);

    SheetSection& working = AddSection(sheet, "计算过程");
    std::string line;
    switch (option) {
    case DamagesRateOption::PerDay:
        line = a + " × " + r + " × " + std::to_string(days) + "（天）";
        break;
    case DamagesRateOption::PerMonth:
        // Whole months are 12 × years + months, with the remaining days at 1/30 of a month, so a
        // span of 1 year 2 months 5 days gives 14（月） and 5（天）.
        line = a + " × " + r + " × " + std::to_string(12 * span.years + span.months) + "（月） + " + a + " × "
            + r + " ÷ 30 × " + std::to_string(span.days) + "（天）";
        break;
    case DamagesRateOption::PerYear:
        // Three terms: whole years, the remaining months at 1/12 of a year and the remaining days
        // at 1/360 of a year.
        line = a + " × " + r + " × " + std::to_string(span.years) + "（年） + " + a + " × " + r + " ÷ 12 × "
            + std::to_string(span.months) + "（月） + " + a + " × " + r + " ÷ 360 × "
            + std::to_string(span.days) + "（天）";
        break;
    }
    // The total printed is the figure from AgreedRateDamages, not a sum of the terms in the line.
    working.paragraphs.push_back(line + " = " + damagesText);
    return Made(std::move(sheet));
}

// The start date is checked before the amount is read, so a start before the benchmark rates is
// reported even when the amount is also unreadable.
SheetOutcome BenchmarkSheet(std::string_view amountText, Date start, Date end, Date madeOn)
{
    if (StartsBeforeBenchmarkRates(start))
        return Refused(std::string(kStartBeforeBenchmarkRatesMessage));
    const std::optional<double> amount = ReadDecimal(amountText);
    if (!amount)
        return RefusedAsNoNumber("标的金额", amountText);
    const BenchmarkResult interest = BenchmarkInterest(*amount, start, end);
    const std::string totalText = FormatFixed2(interest.total);

    CalculationSheet sheet = NewSheet(SheetKind::BenchmarkInterest, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "债务金额（元）", amountText, *amount);
    basics.fields.push_back({ "起止日期", DatesText(start, end) });
    basics.fields.push_back({ "期间", SpanText(interest.period) });
    basics.fields.push_back({ "所属利率档", std::string(RateTierName(interest.tier)) });
    // The latest adjustment date is taken from the last row of the benchmark table.
    basics.fields.push_back(
        { "最新基准利率调整日期", ChineseDateText(BenchmarkAdjustmentDate(kBenchmarkRowCount)) });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "单倍，按人民银行同期贷款利率（按基准利率），分段累加计算：期间按中国人民银行贷款基准利率的各次调整分"
        "段，"
        "各段均适用整个期间长度所属档次的利率。",
        "每段利息=债务金额×年利率×（年数+月数÷12+天数÷360），各段相加。",
    };
    // The paragraph is added only when the end date reaches the LPR days.
    if (ReachesLprDays(end))
        method.paragraphs.emplace_back(kLprTakesOverText);

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "计算结果（元）", totalText });

    SheetSection& working = AddSection(sheet, "分段明细");
    SheetTable table { { { "序号", CellAlign::Right }, { "基准利率（%）", CellAlign::Right }, { "计算期间" },
                           { "期间长度" }, { "金额（元）", CellAlign::Right } },
        {} };
    // The rows' formatted amounts are kept, so SumNotes adds up the same rounded figures the table
    // shows.
    std::vector<std::string> amounts;
    for (const BenchmarkSegment& segment : interest.segments) {
        amounts.push_back(FormatFixed2(segment.amount));
        // Rows are numbered from 1 by their position in the table.
        table.rows.push_back({ std::to_string(table.rows.size() + 1), FormatFixed2(segment.rate),
            DateDigits(segment.first) + "至" + DateDigits(segment.last), SpanText(segment.length),
            amounts.back() });
    }
    working.table = std::move(table);
    working.notes = SumNotes(amounts, totalText);
    // The note on how segments join is added only when there is more than one segment.
    if (interest.segments.size() > 1)
        working.notes.emplace_back(
            "相邻两段以基准利率调整日相衔接，各段期间按起止日期相减计算，每日只计一次。");
    return Made(std::move(sheet));
}

} // namespace

// The checks run in order: dates out of order, then a blank amount, so a blank amount gets
// kNoAmountMessage rather than a branch's "not a number" refusal.
SheetOutcome DamagesSheet(std::string_view amountText, std::string_view rateText,
    std::optional<DamagesRateOption> agreedRate, Date start, Date end, Date madeOn)
{
    if (DatesOutOfOrder(start, end))
        return Refused(std::string(kDatesOutOfOrderMessage));
    if (IsBlankText(amountText))
        return Refused(std::string(kNoAmountMessage));
    // Without an agreed rate the benchmark sheet is made, and rateText is not read.
    return agreedRate ? AgreedRateSheet(amountText, rateText, *agreedRate, start, end, madeOn)
                      : BenchmarkSheet(amountText, start, end, madeOn);
}

} // namespace quilvar
