// SPDX-License-Identifier: Apache-2.0
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace quilvar {
namespace {

bool IsDigit(char c)
{
    // Only the ASCII digits 0 to 9 count; full-width digits are turned into these by
    // AsciiAmountCharacters before any reading.
    return c >= '0' && c <= '9';
}

// Gives 0 to 15 for a hexadecimal digit in either case and -1 for anything else; ReadWholeNumber
// refuses the text on -1.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A finite value as 18 significant decimal digits, correctly rounded:
// value = 0.d0 d1 ... d17 x 10^(exponent + 1), that is d0 stands at 10^exponent.
struct Decimal18 {
    bool negative = false;
    // Always 18 characters from ToDecimal18, with no point and no sign: scientific notation with
    // 17 places after the point gives one digit before it and 17 after.
    std::string digits;
    // The power of ten of the first digit: 1234.5 gives digits "123450000000000000" and exponent
    // 3.
    int exponent = 0;
};

// Callers pass only finite values, having handled infinity and NaN first; to_chars writes, for
// example, "-1.23450000000000000e+03", and the digits, sign and exponent are picked out of that
// text.
Decimal18 ToDecimal18(long double value)
{
    char buffer[64];
    // Most values are doubles widened on the way here; the double conversion gives the
    // same digits several times faster than the long double one.
    const auto narrow = static_cast<double>(value);
    // A value that came back unchanged from double was exactly a double, so the double's 18 digits
    // are the same as the long double's.
    const auto result = static_cast<long double>(narrow) == value
        ? std::to_chars(buffer, buffer + sizeof buffer, narrow, std::chars_format::scientific, 17)
        : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal18 decimal;
    std::size_t i = 0;
    if (text[i] == '-') {
        decimal.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        // Keeps only digits, so the point after the first digit is skipped.
        if (IsDigit(text[i]))
            decimal.digits += text[i];
    }
    ++i; // 'e'
    const bool negativeExponent = text[i] == '-';
    // to_chars, like printf's %e, always writes a sign after 'e' and at least two exponent digits
    // ("e+03"), so one character is skipped whichever sign it is.
    ++i;
    int exponent = 0;
    for (; i < text.size(); ++i)
        exponent = exponent * 10 + (text[i] - '0');
    decimal.exponent = negativeExponent ? -exponent : exponent;
    return decimal;
}

// Adds one unit in the last place of a digit string; returns true when a new leading
// digit was needed ("999" becomes "1000").
bool IncrementDigits(std::string& digits)
{
    // Works from the last digit leftward: each 9 becomes 0 and carries, and the first digit below
    // 9 takes the carry and ends the loop.
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// The text in single quotes, then what is wrong with it.
std::string RefusalMessage(std::string_view text, std::string_view verdict)
{
    // Gives, for example, "'abc' is not a valid floating point value".
    std::string message;
    message.reserve(text.size() + verdict.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += verdict;
    return message;
}

std::string NonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

// Accepts, after trimming spaces only (not tabs), an optional sign, digits with at most one point,
// and an optional exponent; "5." and ".5" pass, while "", "+", "." and any other character make it
// return nullopt.
std::optional<double> ReadDecimal(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    const std::string_view body = text.substr(begin, end - begin);

    std::size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        negative = body[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t mantissaDigits = 0;
    int firstSignificantPlace = 0; // decimal place of the first non-zero digit, before the exponent
    bool seenNonZero = false;
    int integerDigits = 0;
    while (i < body.size() && IsDigit(body[i])) {
        if (!seenNonZero && body[i] != '0') {
            seenNonZero = true;
            firstSignificantPlace = integerDigits;
        }
        ++integerDigits;
        ++mantissaDigits;
        ++i;
    }
    // Turns the index of the first non-zero digit into its power of ten: in "0012.5" the 1 is
    // third of four integer digits, so 4 - 1 - 2 = 1.
    if (seenNonZero)
        firstSignificantPlace = integerDigits - 1 - firstSignificantPlace;
    if (i < body.size() && body[i] == '.') {
        ++i;
        int fractionPlace = 0;
        while (i < body.size() && IsDigit(body[i])) {
            --fractionPlace;
            if (!seenNonZero && body[i] != '0') {
                seenNonZero = true;
                firstSignificantPlace = fractionPlace;
            }
            ++mantissaDigits;
            ++i;
        }
    }
    // Refuses a text with no digit before the exponent, such as "-." or "e5".
    if (mantissaDigits == 0)
        return std::nullopt;
    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            ++i;
        }
        // "1e" and "1e+" are refused: an exponent needs at least one digit.
        if (i == body.size() || !IsDigit(body[i]))
            return std::nullopt;
        while (i < body.size() && IsDigit(body[i])) {
            // Growth stops once the exponent reaches 10^8, well past any double's range, so a very
            // long exponent cannot overflow the long long.
            if (exponent < 100000000)
                exponent = exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != body.size())
        return std::nullopt;

    double value = 0;
    const char* first = body.data() + numberStart;
    const char* last = body.data() + body.size();
    // Starts after the sign because from_chars does not accept a leading '+'; the sign is put back
    // at the end.
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is refused; too small to be a double is zero.
        if (seenNonZero && firstSignificantPlace + exponent >= 0)
            return std::nullopt;
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    // "-0" gives negative zero.
    return negative ? -value : value;
}

std::optional<long double> ReadDecimalExtended(std::string_view text)
{
    const std::optional<double> checked = ReadDecimal(text); // the accepted forms
    if (!checked)
        return std::nullopt;
    // ReadDecimal has already accepted the text, so it holds a non-space character and
    // find_first_not_of does not return npos.
    std::string_view body = text.substr(text.find_first_not_of(' '));
    body = body.substr(0, body.find_last_not_of(' ') + 1);
    const bool negative = body.front() == '-';
    if (body.front() == '+' || body.front() == '-')
        body.remove_prefix(1);

    // Significant digits as a whole number and the power of ten that scales it.
    std::string digits;
    long long exponent = 0;
    bool afterPoint = false;
    std::size_t i = 0;
    // Leading zeros are dropped but each digit after the point still lowers the exponent: "0.0125"
    // gives digits "125" and exponent -4, that is 125 x 10^-4.
    for (; i < body.size() && body[i] != 'e' && body[i] != 'E'; ++i) {
        if (body[i] == '.') {
            afterPoint = true;
            continue;
        }
        if (!digits.empty() || body[i] != '0')
            digits += body[i];
        if (afterPoint)
            --exponent;
    }
    if (i < body.size()) {
        long long written = 0;
        bool negativeExponent = false;
        for (++i; i < body.size(); ++i) {
            if (body[i] == '-' || body[i] == '+')
                negativeExponent = body[i] == '-';
            else if (written < 100000)
                written = written * 10 + (body[i] - '0');
        }
        exponent += negativeExponent ? -written : written;
    }
    // Trailing zeros move into the exponent ("2500" becomes 25 x 10^2), so more texts fit the
    // 19-digit limit.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // Any text of zeros only, such as "0.000e5", ends here with its sign kept.
    if (digits.empty())
        return negative ? -0.0L : 0.0L;

    // A whole number below 10^19 and a power of ten up to 10^27 are both exact in a 64-bit
    // significand, so one multiplication or division rounds once, correctly. Other texts
    // are far beyond any amount a person types; the double reading serves them.
    if (digits.size() > 19 || exponent > 27 || exponent < -27)
        return *checked;
    unsigned long long whole = 0;
    for (char digit : digits)
        whole = whole * 10 + static_cast<unsigned>(digit - '0');
    long double power = 1;
    for (long long k = 0; k < (exponent < 0 ? -exponent : exponent); ++k)
        power *= 10;
    // "1.5" becomes 15 / 10, one correctly rounded division instead of a chain of inexact steps.
    const long double magnitude = exponent < 0 ? whole / power : whole * power;
    return negative ? -magnitude : magnitude;
}

double ParseDecimal(std::string_view text)
{
    // The throwing form for callers that treat a bad text as an error; the message quotes the text
    // as typed.
    if (const std::optional<double> value = ReadDecimal(text))
        return *value;
    throw ConversionError(NotDecimalMessage(text));
}

long double ParseDecimalExtended(std::string_view text)
{
    if (const std::optional<long double> value = ReadDecimalExtended(text))
        return *value;
    throw ConversionError(NotDecimalMessage(text));
}

std::string NotDecimalMessage(std::string_view text)
{
    return RefusalMessage(text, " is not a valid floating point value");
}

// Every byte at or below the space counts as blank, so an empty text is blank; bytes of non-ASCII
// characters count as non-blank, so the ideographic space is not blank here.
bool IsBlankText(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
}

// Skips leading spaces only; after the optional sign, "$", "x" or "0x" in either case selects
// hexadecimal, and any character that is not a digit of the base refuses the text.
std::optional<int> ReadWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses "", "-" and a prefix alone such as "0x".
    if (i == text.size())
        return std::nullopt;
    // 2^31, the magnitude of the smallest int; checking after each digit keeps magnitude below
    // 2^31 x 16 + 16, far inside int64.
    constexpr std::int64_t limit = std::int64_t { std::numeric_limits<std::int32_t>::max() } + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // "-2147483648" is accepted and "2147483648" refused, matching the range of a 32-bit int.
    if (!negative && magnitude == limit)
        return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int ParseWholeNumber(std::string_view text)
{
    if (const std::optional<int> value = ReadWholeNumber(text))
        return *value;
    throw ConversionError(NotWholeNumberMessage(text));
}

std::string NotWholeNumberMessage(std::string_view text)
{
    return RefusalMessage(text, " is not a valid integer value");
}

std::string FormatFixed2(long double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0.00";
    Decimal18 decimal = ToDecimal18(value);
    // Digits that stand at 10^-2 or above.
    const int keep = decimal.exponent + 3;
    std::string hundredths;
    if (keep < 0) {
        // Below 0.001 the value rounds to zero whatever its digits.
        hundredths.assign(1, '0');
    } else if (keep >= static_cast<int>(decimal.digits.size())) {
        // From 10^15 upward every one of the 18 digits stands at 10^-2 or above, so zeros are
        // added instead of digits dropped.
        hundredths
            = decimal.digits + std::string(static_cast<std::size_t>(keep) - decimal.digits.size(), '0');
    } else {
        hundredths = decimal.digits.substr(0, static_cast<std::size_t>(keep));
        // With keep 0 the value is under 0.01: 0.005 starts from "0", and its first digit 5 rounds
        // that to "1", giving "0.01".
        if (hundredths.empty())
            hundredths.assign(1, '0');
        if (decimal.digits[static_cast<std::size_t>(keep)] >= '5')
            IncrementDigits(hundredths);
    }
    const std::size_t firstNonZero = hundredths.find_first_not_of('0');
    // A value that rounds to zero, such as -0.004, gives "0.00" with no minus sign.
    if (firstNonZero == std::string::npos)
        return "0.00";
    hundredths.erase(0, firstNonZero);
    // Pads to at least one integer digit: "7" becomes "007" and then "0.07".
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    std::string text = decimal.negative ? "-" : "";
    text.append(hundredths, 0, hundredths.size() - 2);
    text += '.';
    text.append(hundredths, hundredths.size() - 2, 2);
    return text;
}

std::string FormatGeneral15(long double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    Decimal18 decimal = ToDecimal18(value);
    // Rounds half up from the 18 digits: 0.1 + 0.2 has digits "300000000000000044", digit 16 is 0,
    // and trimming zeros leaves "3", shown as "0.3".
    std::string digits = decimal.digits.substr(0, 15);
    int exponent = decimal.exponent;
    // A carry through fifteen 9s gives 16 digits, so the last one (a 0) is dropped and the
    // exponent rises by one.
    if (decimal.digits[15] >= '5' && IncrementDigits(digits)) {
        digits.pop_back();
        ++exponent;
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = decimal.negative ? "-" : "";
    // Scientific form has no '+' and no padded exponent: 1e15 gives "1E15" and 0.000015 gives
    // "1.5E-5".
    if (exponent >= 15 || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += 'E';
        if (exponent < 0)
            text += '-';
        text += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        // 1234.5 has exponent 3 and four integer digits, giving "1234.5"; 1200 has digits "12" and
        // is padded to "1200".
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += '.';
            text.append(digits, integerDigits);
        }
    } else {
        // 0.00123 has exponent -3, so two zeros come between the point and "123".
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

namespace {

// The full-width forms U+FF10..U+FF19 and U+FF0E are EF BC 90..99 and EF BC 8E in UTF-8.
bool TakeFullWidthAsciiForm(std::string_view text, std::size_t at, char& ascii)
{
    // Writes ascii only when it returns true; other characters of that block, such as the
    // full-width comma, return false and are copied as they stand.
    if (at + 3 > text.size() || text[at] != '\xEF' || text[at + 1] != '\xBC')
        return false;
    const auto last = static_cast<unsigned char>(text[at + 2]);
    if (last >= 0x90 && last <= 0x99) {
        ascii = static_cast<char>('0' + (last - 0x90));
        return true;
    }
    if (last == 0x8E) {
        ascii = '.';
        return true;
    }
    return false;
}

constexpr std::string_view kEndBlanks[] = { " ", "\t", "\r", "\n", "\u3000" };
// These marks are removed wherever they stand in the figure, not only at its ends.
constexpr std::string_view kDroppedMarks[] = { ",", "\uFF0C", "\u00A5", "\uFFE5" };
constexpr std::string_view kYuan = "\u5143";
constexpr std::string_view kWhole = "\u6574"; // 整, as in 元整
constexpr std::string_view kRenminbi = "\u4EBA\u6C11\u5E01";
constexpr std::string_view kTenThousand = "\u4E07"; // 万
constexpr std::string_view kHundredMillion = "\u4EBF"; // 亿

// "25" and 4 zeros more is "250000"; "1.2" and 8 is "120000000": the point moves right on
// the digits as written, so nothing passes through binary floating point.
std::optional<std::string> ScaledUp(std::string_view number, std::size_t zeros)
{
    // A '-' is kept and a '+' dropped; an exponent or any other non-digit makes the text no plain
    // number and gives nullopt.
    std::string sign;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        sign = number.front() == '-' ? "-" : "";
        number.remove_prefix(1);
    }
    const std::size_t point = number.find('.');
    std::string whole(number.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : number.substr(point + 1));
    // Refuses "." alone and a second point such as "1.2.3"; "5." passes with an empty fraction.
    if ((whole.empty() && fraction.empty()) || fraction.find('.') != std::string::npos)
        return std::nullopt;
    for (const char c : whole + fraction) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    // For "1.2" and 8 the fraction "2" is padded to "20000000", all of which moves into the whole
    // part, giving "120000000".
    fraction.resize(std::max(fraction.size(), zeros), '0');
    whole += fraction.substr(0, zeros);
    fraction.erase(0, zeros);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // "0.5" with 4 zeros first gives "05000", trimmed here to "5000".
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string_view TrimBlanks(std::string_view text)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : kEndBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

} // namespace

// "１２．５" becomes "12.5"; every other byte, including the rest of any multibyte character, is
// copied unchanged.
std::string AsciiAmountCharacters(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char form = 0;
        if (TakeFullWidthAsciiForm(text, at, form)) {
            ascii += form;
            at += 3;
        } else {
            ascii += text[at++];
        }
    }
    return ascii;
}

// Steps run in a fixed order: trim, drop a leading 人民币, turn 元整 into 元, drop 元, drop one 万 or 亿,
// drop marks, convert full-width forms, trim again, then scale: "人民币 2.5万元" becomes "25000".
std::string CleanPastedAmount(std::string_view text)
{
    std::string_view kept = TrimBlanks(text);
    if (kept.starts_with(kRenminbi))
        kept = TrimBlanks(kept.substr(kRenminbi.size()));
    // 整 is dropped only when 元 stands right before it.
    if (kept.ends_with(kWhole) && kept.substr(0, kept.size() - kWhole.size()).ends_with(kYuan))
        kept = kept.substr(0, kept.size() - kWhole.size());
    if (kept.ends_with(kYuan))
        kept = TrimBlanks(kept.substr(0, kept.size() - kYuan.size()));
    std::size_t zeros = 0;
    // 元 is removed before the unit, so "2.5万元" works; only one unit is taken, with 万 checked
    // first.
    for (const auto& [unit, count] : { std::pair { kTenThousand, 4 }, std::pair { kHundredMillion, 8 } }) {
        if (kept.ends_with(unit)) {
            kept = TrimBlanks(kept.substr(0, kept.size() - unit.size()));
            zeros = static_cast<std::size_t>(count);
            break;
        }
    }
    std::string cleaned;
    cleaned.reserve(kept.size());
    for (std::size_t at = 0; at < kept.size();) {
        bool dropped = false;
        for (std::string_view mark : kDroppedMarks) {
            if (kept.substr(at).starts_with(mark)) {
                at += mark.size();
                dropped = true;
                break;
            }
        }
        if (!dropped)
            cleaned += kept[at++];
    }
    // A mark set apart from the figure ("¥ 250000") leaves its blank at an end.
    cleaned = std::string(TrimBlanks(AsciiAmountCharacters(cleaned)));
    if (zeros == 0)
        return cleaned;
    // A unit after something that is no plain number is left as it was written.
    const std::optional<std::string> scaled = ScaledUp(cleaned, zeros);
    // "1e3万" is refused by ScaledUp because of the 'e', so it comes back as "1e3万".
    return scaled ? *scaled : cleaned + std::string(zeros == 4 ? kTenThousand : kHundredMillion);
}

std::string PastedAmountRefusal(std::string_view cleaned, std::size_t longest)
{
    // An empty result means the amount may be filled in; a negative number is reported before the
    // length, and a text that is no number but within the limit also gives an empty result.
    const std::optional<double> amount = ReadDecimal(cleaned);
    if (amount && *amount < 0)
        return "粘贴的金额为负数（" + std::string(cleaned) + "），未填入";
    // The limit counts bytes of the cleaned text, sign and point included.
    if (cleaned.size() > longest)
        return "粘贴的金额超过" + std::to_string(longest) + "位（" + std::string(cleaned) + "），未填入";
    return {};
}

} // namespace quilvar
