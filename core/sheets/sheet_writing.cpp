// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/sheet_writing.h"

#include "core/numerals.h"

#include <cstdlib>
#include <utility>

namespace quilvar::sheets {
namespace {

// An equation of more terms than this is no help to a reader; the table lists them.
constexpr std::size_t kMostTermsInASum = 12;

// Numbers a section in Chinese numerals. 1 to 10 index the table directly. 11 to 19 put 十 before
// the units digit, so 13 takes kDigits[2] and gives 十三. 20 and above fall back to Arabic digits.
// AddSection only passes counts from 1 up.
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

} // namespace

// A refusal carries no sheet, only the message; Made below is the reverse, with an empty message.
SheetOutcome Refused(std::string message)
{
    return { std::nullopt, std::move(message) };
}

SheetOutcome Made(CalculationSheet sheet)
{
    return { std::move(sheet), {} };
}

SheetOutcome RefusedAsNoNumber(std::string_view entry, std::string_view text)
{
    // The text is trimmed before it is quoted, so blanks typed around "12a" do not show in the
    // message.
    return Refused(std::string(entry) + Quoted(Trimmed(text)) + "不是有效的数字。");
}

std::string Trimmed(std::string_view text)
{
    // Every byte up to and including the space counts as blank, control characters too. The
    // unsigned cast keeps UTF-8 bytes, which are above 0x7F, from reading as negative and being
    // trimmed.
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

CalculationSheet NewSheet(SheetKind kind, Date madeOn)
{
    CalculationSheet sheet;
    sheet.kind = kind;
    sheet.title = SheetTitle(kind);
    sheet.madeOnText = "制作日期：" + ChineseDateText(madeOn);
    sheet.disclaimer = kDisclaimerText;
    sheet.fileStem = SheetFileStem(kind, madeOn);
    return sheet;
}

SheetSection& AddSection(CalculationSheet& sheet, std::string_view name)
{
    SheetSection section;
    // The number comes from the count before the push, so the first section is 一、 and the eleventh
    // 十一、.
    section.heading = SectionNumber(sheet.sections.size() + 1) + "、" + std::string(name);
    sheet.sections.push_back(std::move(section));
    return sheet.sections.back();
}

std::optional<long long> FenOf(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    // Only an optional single minus, 1 to 15 digits, a point and exactly two digits pass. "-12.34"
    // gives point 2 and size 5, so it is accepted. ".50", "12.5" and "12" are refused. With at
    // most fifteen digits before the point, the 17-digit fen count stays below the long long
    // limit.
    if (point == 0 || point == std::string_view::npos || text.size() - point != 3 || point > 15)
        return std::nullopt;
    long long fen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        // A second minus, a plus or any other non-digit stops the parse here.
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        fen = fen * 10 + (text[i] - '0');
    }
    return negative ? -fen : fen;
}

std::string FenText(long long fen)
{
    // Works on the magnitude so the remainders are never negative: -5 gives "-0.05" and 1234 gives
    // "12.34".
    const long long magnitude = fen < 0 ? -fen : fen;
    std::string text = fen < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string Joined(const std::vector<std::string>& terms, std::string_view separator)
{
    std::string text;
    for (const std::string& term : terms) {
        // The separator goes in only once text is non-empty, so empty leading terms add none.
        if (!text.empty())
            text += separator;
        text += term;
    }
    return text;
}

std::optional<long long> FenSum(std::span<const std::string> terms)
{
    std::optional<long long> sum = 0;
    for (const std::string& term : terms) {
        const std::optional<long long> fen = FenOf(term);
        // Once one term fails to parse, the sum stays empty for the rest; an empty span gives 0.
        sum = sum && fen ? std::optional<long long>(*sum + *fen) : std::nullopt;
    }
    return sum;
}

std::vector<std::string> SumNotes(const std::vector<std::string>& terms, const std::string& total)
{
    const std::optional<long long> sum = FenSum(terms);
    const std::optional<long long> totalFen = FenOf(total);
    // The note wins over the equation. Terms 0.33, 0.33 and 0.33 with total 1.00 sum to 99 fen
    // against 100, so the note shows 0.99 and a difference of 0.01. If any text fails to parse,
    // there is no note.
    if (sum && totalFen && *sum != *totalFen) {
        return { "合计：" + total,
            "说明：上列各项均已四舍五入至分，合计由各项未经四舍五入的数额相加得出，与上列各项之和"
                + FenText(*sum) + "相差" + FenText(std::llabs(*totalFen - *sum)) + "元。" };
    }
    // A single term, or more than kMostTermsInASum terms, shows the total alone.
    if (terms.size() < 2 || terms.size() > kMostTermsInASum)
        return { "合计：" + total };
    return { "合计：" + Joined(terms, " + ") + " = " + total };
}

void AddAmountFields(
    SheetSection& section, std::string_view label, std::string_view amountText, double amount)
{
    // The trimmed typed text and the capital form made from the double are not checked against
    // each other.
    section.fields.push_back({ std::string(label), Trimmed(amountText) });
    section.fields.push_back({ "金额大写", AmountToCapitalText(amount) });
}

std::string DatesText(Date start, Date end)
{
    return ChineseDateText(start) + "至" + ChineseDateText(end);
}

} // namespace quilvar::sheets
