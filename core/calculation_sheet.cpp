// SPDX-License-Identifier: Apache-2.0
// The sheets of every calculation and their plain text.
#include "core/calculation_sheet.h"

#include "core/allocation.h"
#include "core/benchmark_rates.h"
#include "core/deadline.h"
#include "core/number_text.h"
#include "core/numerals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace quilvar {
namespace {

constexpr std::string_view kNoAmountMessage = "请先输入标的金额。";
constexpr std::string_view kDatesOutOfOrderMessage = "日期选择有误：起算日不能晚于截止日。";

// Beyond every bound of every schedule, to list a schedule's bands in full.
constexpr double kAboveEveryBand = 1e12;

// An equation of more terms than this is no help to a reader; the table lists them.
constexpr std::size_t kMostTermsInASum = 12;

// An outcome with no sheet, carrying the reason that the caller shows instead.
SheetOutcome Refused(std::string message)
{
    return { std::nullopt, std::move(message) };
}

// An outcome with a sheet and an empty message.
SheetOutcome Made(CalculationSheet sheet)
{
    return { std::move(sheet), {} };
}

// Without the blanks and control characters at either end, as the entry shows the text.
std::string Trimmed(std::string_view text)
{
    // Comparing as unsigned keeps every byte of 0x80 and above, so a multibyte UTF-8 character at
    // either end is never cut.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string Quoted(std::string_view text)
{
    return "“" + std::string(text) + "”";
}

// Gives 1 to 10 as a single numeral and 11 to 19 as "十" plus a digit, so 12 is "十二". From 20 up it
// gives ASCII digits.
std::string SectionNumber(std::size_t n)
{
    static constexpr std::string_view kDigits[]
        = { "一", "二", "三", "四", "五", "六", "七", "八", "九", "十" };
    if (n >= 1 && n <= 10)
        return std::string(kDigits[n - 1]);
    if (n <= 19)
        return "十" + std::string(kDigits[n - 11]);
    return std::to_string(n);
}

CalculationSheet NewSheet(SheetKind kind, Date madeOn)
{
    CalculationSheet sheet;
    sheet.kind = kind;
    sheet.title = SheetTitle(kind);
    // The made-on date is fixed at creation. SheetFileStem then uses the same date, so the text
    // and the file name agree.
    sheet.madeOnText = "制作日期：" + ChineseDateText(madeOn);
    sheet.disclaimer = kDisclaimerText;
    sheet.fileStem = SheetFileStem(kind, madeOn);
    return sheet;
}

// The reference holds until the next section is added.
SheetSection& AddSection(CalculationSheet& sheet, std::string_view name)
{
    SheetSection section;
    // The number comes from the count of sections already present, so the order of AddSection
    // calls is the order of the headings.
    section.heading = SectionNumber(sheet.sections.size() + 1) + "、" + std::string(name);
    sheet.sections.push_back(std::move(section));
    return sheet.sections.back();
}

// A "0.00" text in fen; nothing for another text, or one too long to count in fen.
std::optional<long long> FenOf(std::string_view text)
{
    // A leading minus is taken off first, so "-3.50" is read as 350 and then negated.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    // Refuses a text with no point, a point in front (".50"), anything other than exactly two
    // digits after it ("3.5"), or more than 15 digits before it. Seventeen digits still fit in a
    // long long.
    if (point == 0 || point == std::string_view::npos || text.size() - point != 3 || point > 15)
        return std::nullopt;
    long long fen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        // A second point or any other non-digit also refuses the text here.
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        // Skipping the point makes "12.34" accumulate as 1234 fen.
        fen = fen * 10 + (text[i] - '0');
    }
    return negative ? -fen : fen;
}

std::string FenText(long long fen)
{
    const long long magnitude = fen < 0 ? -fen : fen;
    // Builds the yuan part and two fen digits from the magnitude, so -1234 gives "-12.34" and 5
    // gives "0.05".
    std::string text = (fen < 0 ? "-" : "") + std::to_string(magnitude / 100) + ".";
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string Joined(const std::vector<std::string>& terms, std::string_view separator)
{
    std::string text;
    for (const std::string& term : terms) {
        // The separator goes only between terms, and an empty list gives an empty text.
        if (!text.empty())
            text += separator;
        text += term;
    }
    return text;
}

// The sum in fen of "0.00" texts; nothing when one of them is not such a text.
std::optional<long long> FenSum(std::span<const std::string> terms)
{
    std::optional<long long> sum = 0;
    for (const std::string& term : terms) {
        const std::optional<long long> fen = FenOf(term);
        // Once one term fails to read, the sum stays empty for the rest. An empty span sums to 0.
        sum = sum && fen ? std::optional<long long>(*sum + *fen) : std::nullopt;
    }
    return sum;
}

// The total under a list of rounded items. A total added up from unrounded items can miss
// the sum of the items as shown by a fen or so; the note then says why.
std::vector<std::string> SumNotes(const std::vector<std::string>& terms, const std::string& total)
{
    const std::optional<long long> sum = FenSum(terms);
    const std::optional<long long> totalFen = FenOf(total);
    // Three items shown as 0.33 with a total of 1.00 sum to 0.99 and differ by 0.01. The total
    // line is then followed by a note giving both figures.
    if (sum && totalFen && *sum != *totalFen) {
        return { "合计：" + total,
            "说明：上列各项均已四舍五入至分，合计由各项未经四舍五入的数额相加得出，与上列各项之和"
                + FenText(*sum) + "相差" + FenText(std::llabs(*totalFen - *sum)) + "元。" };
    }
    // A single item needs no equation, and more than kMostTermsInASum would make a line too long
    // to read, so both give only the total.
    if (terms.size() < 2 || terms.size() > kMostTermsInASum)
        return { "合计：" + total };
    // For example "1.00 + 2.50 = 3.50".
    return { "合计：" + Joined(terms, " + ") + " = " + total };
}

std::string ModeName(DisplayMode mode)
{
    // Every mode other than Digits is named as capital numerals.
    return mode == DisplayMode::Digits ? "小写" : "大写";
}

// "1万元", "2000万元", "1000元": the bounds as the regulation writes them.
std::string BoundText(double bound)
{
    // The bound is truncated to whole yuan. Multiples of 10000 are written in 万, so 20000000 gives
    // "2000万元".
    const auto yuan = static_cast<long long>(bound);
    if (yuan % 10000 == 0)
        return std::to_string(yuan / 10000) + "万元";
    return std::to_string(yuan) + "元";
}

std::string PercentText(double rate)
{
    // Rates are held as fractions. Multiplying by 100 in long double turns 0.015 into the per-cent
    // figure before the sign is added.
    return FormatGeneral15(static_cast<long double>(rate) * 100) + "%";
}

std::string BandName(const FeeBand& band, bool first)
{
    // The first band is named only by its upper bound.
    if (first)
        return "不超过" + BoundText(band.upTo);
    // An infinite upper bound marks the open last band, which is named only by where it starts.
    if (std::isinf(band.upTo))
        return "超过" + BoundText(band.from) + "的部分";
    return "超过" + BoundText(band.from) + "至" + BoundText(band.upTo) + "的部分";
}

std::string BandStandard(const FeeBand& band, bool first)
{
    // Only the first band charges a fixed sum per case, and every later band charges its rate on
    // the part inside it.
    return first ? "每件" + FormatGeneral15(band.fixedSum) + "元" : "按" + PercentText(band.rate);
}

// Whether the first band prints its fixed sum or says that nothing more is paid.
enum class FirstBand { SumACase, NothingMore };

// "根据执行金额或者价额分段累计交纳：不超过1万元的，每件50元；超过1万元至50万元的部分，按1.5%；……".
// Where the first band's sum a case is the base already named, it pays nothing more.
std::string ScheduleText(std::string_view measure, const std::vector<FeeBand>& bands, FirstBand firstBand)
{
    std::string text = "根据" + std::string(measure) + "分段累计交纳：";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const bool first = i == 0;
        // "；" goes between bands, and the first band's name is followed by "的，" as the
        // regulation's wording has it.
        if (!first)
            text += "；";
        text += BandName(bands[i], first);
        text += first ? "的，" : "，";
        text += first && firstBand == FirstBand::NothingMore ? "不另行交纳" : BandStandard(bands[i], first);
    }
    return text;
}

// The band fees as the sheet shows them. They add up to the fee's text exactly: every
// band but the last is whole yuan, and the last shows the rest of that text.
std::vector<std::string> BandFeeTexts(const std::vector<FeeBand>& bands, const std::string& feeText)
{
    std::vector<std::string> texts;
    long long below = 0;
    // Every band but the last is shown as its own rounded fee, and below collects those in fen.
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        texts.push_back(FormatFixed2(bands[i].fee));
        below += FenOf(texts.back()).value_or(0);
    }
    const std::optional<long long> fee = FenOf(feeText);
    // The last band shows the fee text less the others. Bands 50.00 and 0.125 under a fee text
    // "50.13" show the last as 0.13. When the fee text cannot be read, the band's own rounded fee
    // is shown instead.
    texts.push_back(fee ? FenText(*fee - below) : FormatFixed2(bands.back().fee));
    return texts;
}

// The band table and the sum of one fee, feeText being the schedule's fee in digits.
void AddBandWorking(SheetSection& section, const std::vector<FeeBand>& bands, const std::string& feeText)
{
    SheetTable table { { { "分段" }, { "段内金额（元）", CellAlign::Right }, { "标准" },
                           { "费用（元）", CellAlign::Right } },
        {} };
    const std::vector<std::string> fees = BandFeeTexts(bands, feeText);
    for (std::size_t i = 0; i < bands.size(); ++i)
        table.rows.push_back({ BandName(bands[i], i == 0), FormatFixed2(bands[i].part),
            BandStandard(bands[i], i == 0), fees[i] });
    section.table = std::move(table);
    // The fee column adds up exactly to feeText, so SumNotes gives the plain equation or total
    // here, never the difference note.
    section.notes = SumNotes(fees, feeText);
}

// A fraction of a fee, as the tab takes it: 1/2 of the acceptance fees, 1/3 for a payment order.
struct Fraction {
    // numerator, denominator and text describe the same fraction. The first two do the arithmetic,
    // and text is only printed.
    long long numerator;
    long long denominator;
    std::string_view text; // "50%", "1/3"
};

constexpr Fraction kHalf { 1, 2, "50%" };
constexpr Fraction kThird { 1, 3, "1/3" };

// "5050.00 × 50% = 2525.00". The tab rounds only the result, so where the rounded
// schedule fee would give another fen, the line names the unrounded one it was taken from.
std::string ProductLine(std::string_view lead, double scheduleFee, Fraction fraction, double result)
{
    const std::string scheduleText = FormatFixed2(scheduleFee);
    const std::string resultText = FormatFixed2(result);
    std::string line
        = std::string(lead) + scheduleText + " × " + std::string(fraction.text) + " = " + resultText;
    // The fraction of the fee as shown, rounded half away from zero in whole fen.
    const std::optional<long long> fen = FenOf(scheduleText);
    // Rounds the shown fee times the fraction to whole fen, half up, with integers: (2·fen·n +
    // d)/(2d). With 5050.00 and 1/2, (1010000 + 2)/4 is 252500, so "2525.00" matches and no remark
    // is added. The check runs only for readable, non-negative fees.
    if (fen && *fen >= 0
        && FenText((2 * *fen * fraction.numerator + fraction.denominator) / (2 * fraction.denominator))
            != resultText)
        line += "（按未经四舍五入的" + FormatGeneral15(scheduleFee) + "计算）";
    return line;
}

double SumOfFees(const std::vector<FeeBand>& bands)
{
    double sum = 0;
    // Adds the band fees with no cap, so a preservation fee can be shown before its 5000 limit is
    // applied.
    for (const FeeBand& band : bands)
        sum += band.fee;
    return sum;
}

// The amount's two fields: as typed, and in capital numerals as the amount band echoes it.
void AddAmountFields(
    SheetSection& section, std::string_view label, std::string_view amountText, double amount)
{
    section.fields.push_back({ std::string(label), Trimmed(amountText) });
    // The capital text is made from the parsed amount, while the first field echoes the text as
    // typed.
    section.fields.push_back({ "金额大写", AmountToCapitalText(amount) });
}

std::string DatesText(Date start, Date end)
{
    return ChineseDateText(start) + "至" + ChineseDateText(end);
}

} // namespace

std::string_view SheetTitle(SheetKind kind)
{
    switch (kind) {
    case SheetKind::AcceptanceFee:
        return "诉讼费用计算书";
    case SheetKind::ApplicationFee:
        return "申请费计算书";
    case SheetKind::DelayedInterest:
        return "迟延履行期间债务利息计算书";
    case SheetKind::AgreedRateDamages:
        return "违约金计算书";
    case SheetKind::BenchmarkInterest:
        return "逾期利息计算书";
    case SheetKind::LprInterest:
        return "LPR利息计算书";
    case SheetKind::Deadline:
        return "期限计算书";
    case SheetKind::FeeAllocation:
        return "诉讼费用负担计算书";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string SheetFileStem(SheetKind kind, Date madeOn)
{
    // The title followed by "-" and the ISO date of the made-on day.
    return std::string(SheetTitle(kind)) + "-" + DateIso(madeOn);
}

SheetOutcome AcceptanceFeeSheet(const AcceptanceFeeSheetInput& input, Date madeOn)
{
    const std::optional<double> amount = ReadFeeAmount(input.amountText);
    // An amount that ReadFeeAmount cannot read refuses the sheet before anything is built.
    if (!amount)
        return Refused(std::string(kNoAmountMessage));
    const bool half = input.scope == FeeScope::Half;
    // fees holds the scope asked for and fills the result section. full holds the full schedule,
    // which the band tables add up to before any halving.
    const AcceptanceFees fees
        = ComputeAcceptanceFees(*amount, input.divorceBase, input.personalityBase, input.scope);
    const AcceptanceFees full
        = ComputeAcceptanceFees(*amount, input.divorceBase, input.personalityBase, FeeScope::Full);
    const std::string divorceBase = std::to_string(input.divorceBase);
    const std::string personalityBase = std::to_string(input.personalityBase);

    CalculationSheet sheet = NewSheet(SheetKind::AcceptanceFee, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "标的金额（元）", input.amountText, *amount);
    basics.fields.push_back({ "交纳标准", half ? "减半" : "全额" });
    basics.fields.push_back({ "数额写法", ModeName(input.mode) });
    basics.fields.push_back({ "收费基数", FeeBaseCaption(input.divorceBase, input.personalityBase) });

    SheetSection& method = AddSection(sheet, "计算方法");
    // Each schedule is listed with kAboveEveryBand as the amount, so every band, including the
    // open last one, is named.
    method.paragraphs = {
        "财产案件：依《诉讼费用交纳办法》第十三条第（一）项，"
            + ScheduleText("诉讼请求的金额或者价额", PropertyFeeBands(kAboveEveryBand), FirstBand::SumACase)
            + "。",
        "离婚案件(涉及财产)：依同条第（二）项第1目，每件交纳50元至300元，本程序设定为" + divorceBase
            + "元；涉及财产分割的，"
            + ScheduleText(
                "财产总额", DivorceFeeBands(kAboveEveryBand, input.divorceBase), FirstBand::NothingMore)
            + "。",
        "人格权侵权损害赔偿：依同条第（二）项第2目，每件交纳100元至500元，本程序设定为" + personalityBase
            + "元；涉及损害赔偿的，"
            + ScheduleText("赔偿金额", PersonalityFeeBands(kAboveEveryBand, input.personalityBase),
                FirstBand::NothingMore)
            + "。",
    };
    if (half)
        method.paragraphs.emplace_back(
            "减半：以调解方式结案或者当事人申请撤诉的（第十五条），适用简易程序审理的（第"
            "十六条），减半交纳案件受理费；各项按上述标准计算后乘以50%。");

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "财产案件", FormatResult(fees.property, input.mode) },
        { "离婚案件(涉及财产)", FormatResult(fees.divorce, input.mode) },
        { "人格权侵权损害赔偿", FormatResult(fees.personality, input.mode) },
    };
    if (half)
        result.notes.emplace_back("以上为减半后的数额。");

    // For each of the three fees, the bands at the real amount, the full fee and the fee as shown
    // in the result.
    const struct {
        std::string_view name;
        std::vector<FeeBand> bands;
        double full, shown;
    } working[] = {
        { "财产案件", PropertyFeeBands(*amount), full.property, fees.property },
        { "离婚案件(涉及财产)", DivorceFeeBands(*amount, input.divorceBase), full.divorce, fees.divorce },
        { "人格权侵权损害赔偿", PersonalityFeeBands(*amount, input.personalityBase), full.personality,
            fees.personality },
    };
    for (const auto& fee : working) {
        SheetSection& section = AddSection(sheet, std::string(fee.name) + "受理费的计算");
        // The band table adds up to the full fee. In half scope a product line then takes it down
        // to the shown fee.
        AddBandWorking(section, fee.bands, FormatFixed2(fee.full));
        if (half)
            section.notes.push_back(ProductLine("减半：", fee.full, kHalf, fee.shown));
    }
    return Made(std::move(sheet));
}

SheetOutcome ApplicationFeeSheet(std::string_view amountText, DisplayMode mode, Date madeOn)
{
    const std::optional<double> amount = ReadFeeAmount(amountText);
    if (!amount)
        return Refused(std::string(kNoAmountMessage));
    const ApplicationFees fees = ComputeApplicationFees(*amount);

    CalculationSheet sheet = NewSheet(SheetKind::ApplicationFee, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "标的金额（元）", amountText, *amount);
    basics.fields.push_back({ "数额写法", ModeName(mode) });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "执行案件：依《诉讼费用交纳办法》第十四条第（一）项第2目，申请执行的，"
            + ScheduleText("执行金额或者价额", ExecutionFeeBands(kAboveEveryBand), FirstBand::SumACase)
            + "。",
        "财产保全：依同条第（二）项，申请保全措施的，"
            + ScheduleText("实际保全的财产数额", PreservationFeeBands(kAboveEveryBand), FirstBand::SumACase)
            + "；但最多不超过5000元。",
        "支付令：依同条第（三）项，申请支付令的，比照财产案件受理费标准的1/3交纳。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "执行案件", FormatResult(fees.execution, mode) },
        { "财产保全", FormatResult(fees.preservation, mode) },
        { "支付令", FormatResult(fees.paymentOrder, mode) },
    };

    SheetSection& execution = AddSection(sheet, "执行案件申请费的计算");
    // The execution fee is the plain band sum, so the table totals it directly.
    AddBandWorking(execution, ExecutionFeeBands(*amount), FormatFixed2(fees.execution));

    SheetSection& preservation = AddSection(sheet, "财产保全申请费的计算");
    const std::vector<FeeBand> preservationBands = PreservationFeeBands(*amount);
    const double uncapped = SumOfFees(preservationBands);
    // The table totals the uncapped sum so that its column adds up. The note below explains any
    // reduction to the capped fee.
    AddBandWorking(preservation, preservationBands, FormatFixed2(uncapped));
    if (uncapped > fees.preservation)
        preservation.notes.push_back(FormatFixed2(uncapped) + "超过5000元，按最多不超过5000元的规定，交纳"
            + FormatFixed2(fees.preservation) + "。");

    SheetSection& paymentOrder = AddSection(sheet, "支付令申请费的计算");
    // The payment order fee is a third of the property fee, so that schedule is worked first and
    // then divided by the product line.
    const double propertyFee = ComputePropertyFee(*amount);
    paymentOrder.paragraphs.emplace_back("先按财产案件受理费标准计算：");
    AddBandWorking(paymentOrder, PropertyFeeBands(*amount), FormatFixed2(propertyFee));
    paymentOrder.notes.push_back(ProductLine("支付令：", propertyFee, kThird, fees.paymentOrder));
    return Made(std::move(sheet));
}

SheetOutcome DelayedInterestSheet(std::string_view amountText, Date start, Date end, Date madeOn)
{
    // Date order is checked before the amount, and a blank amount is checked before parsing, so
    // each fault gets its own message.
    if (DatesOutOfOrder(start, end))
        return Refused(std::string(kDatesOutOfOrderMessage));
    if (IsBlankText(amountText))
        return Refused(std::string(kNoAmountMessage));
    double amount = 0;
    DelayedInterest interest {};
    // ParseDecimal and DelayedInterestOfText can each throw ConversionError. Either way, the same
    // message quoting the trimmed amount is given.
    try {
        amount = ParseDecimal(amountText);
        interest = DelayedInterestOfText(amountText, start, end);
    } catch (const ConversionError&) {
        return Refused("标的金额" + Quoted(Trimmed(amountText)) + "不是有效的数字。");
    }
    // Made once and reused in the result field and the working line, so the two always read the
    // same.
    const std::string interestText = FormatGeneral15(interest.interest);

    CalculationSheet sheet = NewSheet(SheetKind::DelayedInterest, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "债务金额（元）", amountText, amount);
    basics.fields.push_back({ "迟延履行期间", DatesText(start, end) });
    basics.fields.push_back({ "间隔", SpanText(DateDiffYmd(start, end)) });
    basics.fields.push_back({ "实际天数", std::to_string(interest.days) + "天" });
    basics.fields.push_back({ "利率", "日万分之一点七五" });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "依《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干问题的解释》（自2014年8月1日起施"
        "行），加倍计算之后的迟延履行期间的债务利息，包括迟延履行期间的一般债务利息和加倍部分债务利息。",
        "加倍部分债务利息=债务人尚未清偿的生效法律文书确定的除一般债务利息之外的金钱债务×日万分之一点七五×"
        "迟延履行期间；期间的实际天数为起算日至截止日相隔的天数。",
        "一般债务利息根据生效法律文书确定的方法计算，生效法律文书未确定给付该利息的，不予计算；本计算书不含一"
        "般"
        "债务利息。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "加倍部分债务利息（元）", interestText });

    SheetSection& working = AddSection(sheet, "计算过程");
    working.paragraphs.push_back(
        Trimmed(amountText) + " × 0.000175 × " + std::to_string(interest.days) + " = " + interestText);
    return Made(std::move(sheet));
}

namespace {

SheetOutcome AgreedRateSheet(std::string_view amountText, std::string_view rateText, DamagesRateOption option,
    Date start, Date end, Date madeOn)
{
    double amount = 0;
    try {
        amount = ParseDecimal(amountText);
    } catch (const ConversionError&) {
        return Refused("标的金额" + Quoted(Trimmed(amountText)) + "不是有效的数字。");
    }
    // Only an empty rate gets this prompt. A text of blanks is passed to ParseDecimal and is
    // handled by its catch.
    if (rateText.empty())
        return Refused("请先输入约定利率。");
    double rate = 0;
    try {
        rate = ParseDecimal(rateText);
    } catch (const ConversionError&) {
        return Refused("约定利率" + Quoted(Trimmed(rateText)) + "不是有效的数字。");
    }
    const std::string damagesText = FormatFixed2(AgreedRateDamages(amount, rate, option, start, end));
    const std::string a = Trimmed(amountText);
    // The rate is entered in per cent, so the sheet adds the sign to the trimmed text.
    const std::string r = Trimmed(rateText) + "%";
    // Both measures are kept: days serve the per-day option and the year-month-day span serves the
    // others, in the basics field and in the working line.
    const Span span = DateDiffYmd(start, end);
    const int days = DayDiff(start, end);

    CalculationSheet sheet = NewSheet(SheetKind::AgreedRateDamages, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "金额（元）", amountText, amount);
    basics.fields.push_back({ "起止日期", DatesText(start, end) });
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
    // The warning goes only under the result, after the figure.
    if (AgreedRateLooksHigh(rate, option))
        result.notes.emplace_back(kHighRateWarning);

    SheetSection& working = AddSection(sheet, "计算过程");
    std::string line;
    switch (option) {
    case DamagesRateOption::PerDay:
        line = a + " × " + r + " × " + std::to_string(days) + "（天）";
        break;
    case DamagesRateOption::PerMonth:
        // A span of 1 year 2 months 5 days is written as 14 months plus 5 days at one thirtieth of
        // the monthly rate each.
        line = a + " × " + r + " × " + std::to_string(12 * span.years + span.months) + "（月） + " + a + " × "
            + r + " ÷ 30 × " + std::to_string(span.days) + "（天）";
        break;
    case DamagesRateOption::PerYear:
        line = a + " × " + r + " × " + std::to_string(span.years) + "（年） + " + a + " × " + r + " ÷ 12 × "
            + std::to_string(span.months) + "（月） + " + a + " × " + r + " ÷ 360 × "
            + std::to_string(span.days) + "（天）";
        break;
    }
    working.paragraphs.push_back(line + " = " + damagesText);
    return Made(std::move(sheet));
}

SheetOutcome BenchmarkSheet(std::string_view amountText, Date start, Date end, Date madeOn)
{
    // A start before the first known rate is refused before the amount is read.
    if (StartsBeforeBenchmarkRates(start))
        return Refused(std::string(kStartBeforeBenchmarkRatesMessage));
    double amount = 0;
    try {
        amount = ParseDecimal(amountText);
    } catch (const ConversionError&) {
        return Refused("标的金额" + Quoted(Trimmed(amountText)) + "不是有效的数字。");
    }
    const BenchmarkResult interest = BenchmarkInterest(amount, start, end);
    const std::string totalText = FormatFixed2(interest.total);

    CalculationSheet sheet = NewSheet(SheetKind::BenchmarkInterest, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "债务金额（元）", amountText, amount);
    basics.fields.push_back({ "起止日期", DatesText(start, end) });
    basics.fields.push_back({ "期间", SpanText(interest.period) });
    basics.fields.push_back({ "所属利率档", std::string(RateTierName(interest.tier)) });
    // Row kBenchmarkRowCount is the last adjustment, so this shows the newest date the table
    // knows.
    basics.fields.push_back(
        { "最新基准利率调整日期", ChineseDateText(BenchmarkAdjustmentDate(kBenchmarkRowCount)) });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "单倍，按人民银行同期贷款利率（按基准利率），分段累加计算：期间按中国人民银行贷款基准利率的各次调整分"
        "段，"
        "各段均适用整个期间长度所属档次的利率。",
        "每段利息=债务金额×年利率×（年数+月数÷12+天数÷360），各段相加。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "计算结果（元）", totalText });

    SheetSection& working = AddSection(sheet, "分段明细");
    SheetTable table { { { "序号", CellAlign::Right }, { "基准利率（%）", CellAlign::Right }, { "计算期间" },
                           { "期间长度" }, { "金额（元）", CellAlign::Right } },
        {} };
    // The amounts are kept as shown so that SumNotes compares the rounded rows with the total and
    // explains any difference of a fen.
    std::vector<std::string> amounts;
    for (const BenchmarkSegment& segment : interest.segments) {
        amounts.push_back(FormatFixed2(segment.amount));
        // The serial number is taken before the push, so rows count from 1.
        table.rows.push_back({ std::to_string(table.rows.size() + 1), FormatFixed2(segment.rate),
            DateDigits(segment.first) + "至" + DateDigits(segment.last), SpanText(segment.length),
            amounts.back() });
    }
    working.table = std::move(table);
    working.notes = SumNotes(amounts, totalText);
    // The note on how segments meet is added only when the period crosses an adjustment.
    if (interest.segments.size() > 1)
        working.notes.emplace_back(
            "相邻两段以基准利率调整日相衔接，各段期间按起止日期相减计算，每日只计一次。");
    return Made(std::move(sheet));
}

} // namespace

SheetOutcome DamagesSheet(std::string_view amountText, std::string_view rateText,
    std::optional<DamagesRateOption> agreedRate, Date start, Date end, Date madeOn)
{
    if (DatesOutOfOrder(start, end))
        return Refused(std::string(kDatesOutOfOrderMessage));
    if (IsBlankText(amountText))
        return Refused(std::string(kNoAmountMessage));
    // A given rate option selects the agreed-rate sheet. Without one, the benchmark rate sheet is
    // made.
    return agreedRate ? AgreedRateSheet(amountText, rateText, *agreedRate, start, end, madeOn)
                      : BenchmarkSheet(amountText, start, end, madeOn);
}

SheetOutcome LprInterestSheet(const LprTabInput& input, Date madeOn)
{
    const LprTabReport report = LprInterestTabReport(input);
    const LprTabView& view = report.view;
    // An empty amount is reported first, even when the report holds other messages.
    if (view.amountEmpty)
        return Refused(std::string(kNoAmountMessage));
    // Without a result, the first memo line is the reason shown, or the no-amount message when
    // there are no memo lines.
    if (!report.result)
        return Refused(view.memoLines.empty() ? std::string(kNoAmountMessage) : view.memoLines.front());

    CalculationSheet sheet = NewSheet(SheetKind::LprInterest, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    for (const LprMemoItem& item : report.inputs)
        basics.fields.push_back({ item.label, Trimmed(item.value) });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs.push_back(report.method);

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "计算结果（元）", view.totalText });

    SheetSection& working = AddSection(sheet, "分段明细");
    std::vector<std::string> interests;
    // The table is built only when there are periods. Otherwise interests stays empty and SumNotes
    // gives only the total.
    if (!report.periods.empty()) {
        SheetTable table { { { "起止日期" }, { "天数", CellAlign::Right }, { "年利率" },
                               { "利息（元）", CellAlign::Right } },
            {} };
        for (const LprPeriodText& period : report.periods) {
            interests.push_back(period.interest);
            table.rows.push_back({ period.dates, period.days, period.rate, period.interest });
        }
        working.table = std::move(table);
    }
    working.notes = SumNotes(interests, view.totalText);
    // The report's own notes follow the sum line.
    working.notes.insert(working.notes.end(), report.notes.begin(), report.notes.end());
    return Made(std::move(sheet));
}

SheetOutcome DeadlineSheet(Date start, std::string_view dayCountText, std::span<const std::string> daysOff,
    std::span<const std::string> workingDays, Date madeOn)
{
    if (dayCountText.empty())
        return Refused("请先输入间隔总天数。");
    int days = 0;
    try {
        days = ParseWholeNumber(dayCountText);
    } catch (const ConversionError&) {
        // The day count is quoted as entered, not trimmed.
        return Refused("间隔总天数" + Quoted(dayCountText) + "不是整数。");
    }
    const std::optional<Deadline> deadline = ComputeDeadline(start, days, daysOff, workingDays);
    // ComputeDeadline gives nothing when the end date lies outside the dates it can compute.
    if (!deadline)
        return Refused("截止日超出了可以计算的日期范围。");

    CalculationSheet sheet = NewSheet(SheetKind::Deadline, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    basics.fields = {
        { "起始日", ChineseDateText(start) + " " + std::string(WeekdayName(start)) },
        { "间隔总天数", std::to_string(days) + "天" },
    };

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "期间开始的当日不计算在期间内，自次日起算：截止日=起始日+间隔总天数。",
        "依民事诉讼法关于期间的规定，期间届满的最后一日是法定休假日的，以法定休假日后的第一日为期间届满的日期"
        "；"
        "法定休假日以周末和设置文件所列的放假、调休日期为准。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "截止日", ChineseDateText(deadline->date) },
        { "星期", deadline->weekday },
    };
    // The note field appears only when its trimmed text is not empty.
    if (const std::string note = Trimmed(deadline->note); !note.empty())
        result.fields.push_back({ "备注", note });
    result.fields.push_back({ "期间", deadline->span });
    // Roll-over is shown only when the deadline moved off a day off.
    if (!deadline->rollOver.empty())
        result.fields.push_back({ "顺延", deadline->rollOver });

    SheetSection& working = AddSection(sheet, "计算过程");
    // A day count pasted with a minus sign counts back.
    working.paragraphs.push_back(ChineseDateText(start) + (days < 0 ? " - " : " + ")
        + std::to_string(days < 0 ? -static_cast<long long>(days) : days)
        + "天 = " + ChineseDateText(deadline->date));
    return Made(std::move(sheet));
}

SheetOutcome FeeAllocationSheet(const FeeAllocationSheetInput& input, Date madeOn)
{
    double amount = 0;
    double fee = 0;
    // Either number failing to read gives the plain no-amount prompt.
    try {
        amount = ParseDecimal(input.amountText);
        fee = ParseDecimal(input.feeText);
    } catch (const ConversionError&) {
        return Refused(std::string(kNoAmountMessage));
    }
    std::array<std::string, 4> shares;
    std::array<double, 4> portions {};
    // Each of the four rows must have a readable amount and a non-empty, readable share, or the
    // sheet is refused.
    for (std::size_t row = 0; row < shares.size(); ++row) {
        shares[row] = Trimmed(input.shareTexts[row]);
        try {
            portions[row] = ParseDecimal(input.rowTexts[row]);
            if (shares[row].empty())
                return Refused("请先输入分项金额。");
            // The value is discarded. The call only proves that the share text reads as a number.
            ParseDecimal(shares[row]);
        } catch (const ConversionError&) {
            return Refused("请先输入分项金额。");
        }
    }
    // The summary is worked from the fee and the share texts, not from the row amounts.
    const std::string summary = Trimmed(AllocationSummaryText(ShareDifference(fee, shares)));

    CalculationSheet sheet = NewSheet(SheetKind::FeeAllocation, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    // The case type line appears only when a name was given.
    if (!input.caseName.empty())
        basics.fields.push_back({ "案件类型", std::string(input.caseName) });
    AddAmountFields(basics, "标的金额（元）", input.amountText, amount);
    basics.fields.push_back({ "诉讼费（元）", Trimmed(input.feeText) });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "依《诉讼费用交纳办法》第二十九条，诉讼费用由败诉方负担，胜诉方自愿承担的除外；部分胜诉、部分败诉的，"
        "人民法院根据案件的具体情况决定当事人各自负担的诉讼费用数额。",
        "本表按各分项金额占标的金额的比例分担：负担数额=分项金额÷标的金额×诉讼费，四舍五入至分。",
    };

    SheetSection& working = AddSection(sheet, "负担明细");
    SheetTable table { { { "分项" }, { "金额（元）", CellAlign::Right }, { "比例", CellAlign::Right },
                           { "负担诉讼费（元）", CellAlign::Right } },
        {} };
    // The rows after the last that holds something are the dialog's unused ones.
    std::size_t used = shares.size();
    // Trailing rows are dropped while the amount is 0 and the share reads as exactly 0 fen, and
    // the first row is always kept. Amounts {100, 50, 0, 0} with shares {"6.67", "3.33", "0.00",
    // "0.00"} leave 2 rows. A share not in "0.00" form keeps its row.
    while (used > 1 && portions[used - 1] == 0 && FenOf(shares[used - 1]) == 0)
        --used;
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < used; ++row) {
        shown.push_back(shares[row]);
        table.rows.push_back({ "第" + std::to_string(row + 1) + "项", Trimmed(input.rowTexts[row]),
            FormatFixed2(static_cast<long double>(portions[row]) / amount * 100) + "%", shares[row] });
    }
    // All four shares are summed, dropped rows included. A share not in "0.00" form leaves the
    // total cell blank.
    const std::optional<long long> sum = FenSum(shares);
    // The total row repeats the typed amount, and its ratio cell is left empty.
    table.rows.push_back({ "合计", Trimmed(input.amountText), "", sum ? FenText(*sum) : "" });
    working.table = std::move(table);
    working.notes.push_back(summary);
    return Made(std::move(sheet));
}

namespace {

// The code point at text[i], advancing i past it; a stray byte counts as one column.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length is read from the lead byte: below 0x80 one byte, 0xC0 two, 0xE0 three, 0xF0 four.
    // A continuation byte on its own counts as one.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text is taken as its lead byte alone.
    if (length == 1 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return lead;
    }
    // 0x7F >> length keeps the payload bits of the lead byte. For "×" (C3 97), 0xC3 & 0x1F is 3,
    // and (3 << 6) | 0x17 gives U+00D7.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    return code;
}

int CodePointWidth(char32_t code)
{
    if (code < 0x80)
        return 1;
    switch (code) {
    // These Latin-1 signs are set full width in Chinese text, so they take two columns.
    case U'§':
    case U'°':
    case U'±':
    case U'·':
    case U'×':
    case U'÷':
        return 2;
    default:
        break;
    }
    // Everything else before U+1100 is one column wide.
    if (code < 0x1100)
        return 1;
    // The half-width forms of the full-width block.
    if ((code >= 0xFF61 && code <= 0xFFDC) || (code >= 0xFFE8 && code <= 0xFFEE))
        return 1;
    // Everything from U+1100 on, except the half-width forms above, takes two columns, including
    // CJK characters and full-width punctuation.
    return 2;
}

std::string Padded(const std::string& cell, int width, CellAlign align)
{
    // Padding is counted in display columns, so a two-column character needs one blank less. A
    // cell wider than the column gets no padding.
    const std::string blanks(static_cast<std::size_t>(std::max(0, width - TextDisplayWidth(cell))), ' ');
    return align == CellAlign::Right ? blanks + cell : cell + blanks;
}

std::string WithoutTrailingBlanks(std::string line)
{
    // Removes the padding after a left-aligned last column.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

void AppendTable(std::string& text, const SheetTable& table, SheetTextLayout layout)
{
    std::vector<std::vector<std::string>> lines;
    lines.reserve(table.rows.size() + 1);
    std::vector<std::string> headings;
    for (const SheetColumn& column : table.columns)
        headings.push_back(column.heading);
    // The headings go first, so the column widths take them into account.
    lines.push_back(std::move(headings));
    lines.insert(lines.end(), table.rows.begin(), table.rows.end());

    // The tab layout leaves out all padding, since tab stops do the alignment.
    if (layout == SheetTextLayout::Tabs) {
        for (const std::vector<std::string>& cells : lines)
            text += Joined(cells, "\t") + "\n";
        return;
    }
    std::vector<int> widths(table.columns.size(), 0);
    for (const std::vector<std::string>& cells : lines) {
        // Each width is the widest display width in that column. Cells past the last column are
        // ignored.
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], TextDisplayWidth(cells[c]));
    }
    for (const std::vector<std::string>& cells : lines) {
        std::string line;
        for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            if (c > 0)
                line += "  ";
            line += Padded(cells[c], widths[c], table.columns[c].align);
        }
        text += WithoutTrailingBlanks(std::move(line)) + "\n";
    }
}

} // namespace

int TextDisplayWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();)
        width += CodePointWidth(NextCodePoint(text, i));
    return width;
}

std::string SheetPlainText(const CalculationSheet& sheet, SheetTextLayout layout)
{
    // Each section follows a blank line and its heading, then prints in a fixed order: fields as
    // "label：value", paragraphs, the table, and its notes last.
    std::string text = sheet.title + "\n" + sheet.madeOnText + "\n";
    for (const SheetSection& section : sheet.sections) {
        text += "\n" + section.heading + "\n";
        for (const SheetField& field : section.fields)
            text += field.label + "：" + field.value + "\n";
        for (const std::string& paragraph : section.paragraphs)
            text += paragraph + "\n";
        if (section.table)
            AppendTable(text, *section.table, layout);
        for (const std::string& note : section.notes)
            text += note + "\n";
    }
    // The disclaimer follows a blank line after the last section.
    text += "\n" + sheet.disclaimer + "\n";
    return text;
}

} // namespace quilvar
