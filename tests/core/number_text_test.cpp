// SPDX-License-Identifier: Apache-2.0
#include "core/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace quilvar {
namespace {

// Checks the readers and writers of number text. ParseDecimal and ParseDecimalExtended throw
// ConversionError on refused text, while ReadDecimal and ReadDecimalExtended return an empty
// optional. ParseWholeNumber and ReadWholeNumber do the same for whole numbers. FormatFixed2 and
// FormatGeneral15 write long doubles back as text, and AsciiAmountCharacters, CleanPastedAmount
// and PastedAmountRefusal prepare typed or pasted amounts. Most tests run a table of cases under
// SCOPED_TRACE, and the Readings test requires every reader of one text to give the same verdict
// and the same error message.
struct DecimalCase {
    const char* text;
    double value;
};

TEST(ParseDecimal, ReadsPlainDecimalNumbers)
{
    // Each expectation is compared with EXPECT_EQ, so a text must give exactly the double the
    // compiler makes of the same literal. "1e-400" underflows to 0 and is accepted, whereas
    // "1e309" overflows and is refused in the next test.
    const DecimalCase cases[] = {
        { "0", 0 },
        { "12345", 12345 },
        { "12345.", 12345 },
        { ".5", 0.5 },
        { "-0.004", -0.004 },
        { "+7", 7 },
        { "  12.5  ", 12.5 },
        { "1.75E-6", 1.75e-6 },
        { "2e3", 2000 },
        { "2E+3", 2000 },
        { "12345.67", 12345.67 },
        { "0.295", 0.295 },
        { "1e-400", 0 },
        { "99999999999", 99999999999.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecimal(c.text), c.value);
    }
}

TEST(ParseDecimal, KeepsTheSignOfZero)
{
    // Minus zero equals zero under ==, so only signbit can show that the minus sign of "-0" was
    // kept.
    EXPECT_TRUE(std::signbit(ParseDecimal("-0")));
    EXPECT_FALSE(std::signbit(ParseDecimal("0")));
}

TEST(ParseDecimal, RefusesWhatTheCLibraryWouldAccept)
{
    // strtod would read each of these at least in part: blank-only text, infinity and NaN
    // spellings, hexadecimal, separators, full-width digits, overflow, and junk after a valid
    // prefix. A leading tab is refused because only spaces are trimmed, so "  12.5  " passes and
    // "\t12" fails.
    const char* refused[] = { "", " ", ".", "-", "+", "e5", "1e", "1e+", "inf", "-inf", "nan", "infinity",
        "0x1p3", "0x10", "1,000", "1,5", "１２", "12元", "12a", "1 2", "1..2", "--1", "+-1", "\t12", "1e309",
        "-1e309", "1.5.", "1e5.5" };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseDecimal(text), ConversionError);
    }
}

TEST(ParseDecimal, NamesTheTextInItsMessage)
{
    try {
        ParseDecimal("abc");
        // This line is reached only when ParseDecimal returns normally; a ConversionError jumps to
        // the handler instead.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid floating point value");
    }
}

// The message of the error a reading throws, or "" when it throws none.
template <class Reading> std::string ThrownMessage(Reading reading)
{
    try {
        reading();
    } catch (const ConversionError& error) {
        return error.what();
    }
    // An empty result means the reading returned normally, so comparing it with a non-empty
    // expected message fails the check.
    return {};
}

TEST(Readings, TheNonThrowingAndTheThrowingReadingsAgree)
{
    // These empty optionals are named for the table: refused marks texts the decimal readers
    // reject, notWhole marks texts the whole-number readers reject.
    constexpr std::optional<double> refused;
    constexpr std::optional<int> notWhole;
    const struct {
        const char* name;
        const char* text;
        std::optional<double> decimal;
        std::optional<int> whole;
    } cases[] = {
        { "a point at the end", "12345.", 12345, notWhole },
        { "a point at the start", ".5", 0.5, notWhole },
        { "an exponent", "1e5", 100000, notWhole },
        { "blanks either side", " 7 ", 7, notWhole },
        { "blanks before", " 12", 12, 12 },
        { "a tab", "\t12", refused, notWhole },
        { "hexadecimal after $", "$1F", refused, 31 },
        { "hexadecimal after 0x", "0x10", refused, 16 },
        { "infinity", "inf", refused, notWhole },
        { "not a number", "nan", refused, notWhole },
        { "a thousands separator", "1,000", refused, notWhole },
        { "full-width digits", "１２", refused, notWhole },
        { "a decimal too large", "1e309", refused, notWhole },
        { "a decimal too small", "1e-400", 0, notWhole },
        { "one above the largest whole number", "2147483648", 2147483648.0, notWhole },
        { "the smallest whole number", "-2147483648", -2147483648.0, std::numeric_limits<int>::min() },
        { "minus zero", "-0", -0.0, 0 },
        { "nothing", "", refused, notWhole },
        { "a blank", " ", refused, notWhole },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text;
        const std::optional<double> decimal = ReadDecimal(text);
        EXPECT_EQ(decimal, c.decimal);
        // Only acceptance is compared here, because the extended reading may hold a different
        // value from the double one, as 86020460.21 shows in ReadsToAFull64BitSignificand.
        EXPECT_EQ(ReadDecimalExtended(text).has_value(), c.decimal.has_value());
        if (c.decimal) {
            EXPECT_EQ(ParseDecimal(text), *c.decimal);
            // This check is needed for "-0", where the EXPECT_EQ above passes whatever the sign.
            EXPECT_EQ(std::signbit(ParseDecimal(text)), std::signbit(*c.decimal));
            EXPECT_EQ(ParseDecimalExtended(text), ReadDecimalExtended(text));
        } else {
            // The message is the text in single quotes followed by a fixed phrase, so for "" it
            // starts with two quote marks.
            const std::string message = "'" + text + "' is not a valid floating point value";
            EXPECT_EQ(NotDecimalMessage(text), message);
            EXPECT_EQ(ThrownMessage([&] { ParseDecimal(text); }), message);
            EXPECT_EQ(ThrownMessage([&] { ParseDecimalExtended(text); }), message);
        }
        // Whole numbers follow their own rules. " 12" is whole but " 7 " is not. "$1F" and "0x10"
        // are whole but not decimal. 2147483648 is one past the int range, so it is only a
        // decimal.
        EXPECT_EQ(ReadWholeNumber(text), c.whole);
        if (c.whole) {
            EXPECT_EQ(ParseWholeNumber(text), *c.whole);
        } else {
            const std::string message = "'" + text + "' is not a valid integer value";
            EXPECT_EQ(NotWholeNumberMessage(text), message);
            EXPECT_EQ(ThrownMessage([&] { ParseWholeNumber(text); }), message);
        }
    }
}

// Hexadecimal is marked by $, 0x, 0X, x or X after an optional sign, so "-$10" gives -16. Leading
// zeros, as in "007", stay decimal.
TEST(ParseWholeNumber, ReadsDecimalAndHexadecimal)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        { "0", 0 },
        { "50", 50 },
        { "-12", -12 },
        { "+12", 12 },
        { " 12", 12 },
        { "$1F", 31 },
        { "0x1f", 31 },
        { "0X1F", 31 },
        { "x1f", 31 },
        { "X10", 16 },
        { "-$10", -16 },
        { "007", 7 },
        { "2147483647", 2147483647 },
        { "-2147483648", std::numeric_limits<int>::min() },
        { "$7FFFFFFF", 2147483647 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeNumber(c.text), c.value);
    }
}

TEST(ParseWholeNumber, RefusesAnythingElse)
{
    // Hexadecimal is held to the int range too. "$80000000" and "$FFFFFFFF" are refused rather
    // than wrapped to negative values, while "$7FFFFFFF" is accepted.
    const char* refused[] = { "", " ", "-", "+", "$", "0x", "12 ", "1.5", "1e3", "2147483648", "-2147483649",
        "$80000000", "$FFFFFFFF", "99999999999", "12a", "１２", "inf", "nan", "1,000", "0x1p3", "--1" };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ParseWholeNumber(text), ConversionError);
    }
    try {
        ParseWholeNumber("12 ");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'12 ' is not a valid integer value");
    }
}

// Rounding works on the value as stored. The double nearest 2.675 lies below it and gives 2.67,
// while 2.675L gives 2.68. Halves go away from zero, so -0.005L gives -0.01. A result of zero
// loses its sign, so -0.004L and -0.0L both give "0.00".
TEST(FormatFixed2, RoundsHalvesAwayFromZeroOnTheDecimalValue)
{
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        { 0, "0.00" },
        { -0.0L, "0.00" },
        { 2300, "2300.00" },
        { -0.004L, "0.00" },
        { -0.005L, "-0.01" },
        { 0.005L, "0.01" },
        { 0.004999L, "0.00" },
        { 1.005, "1.00" }, // the double lies just below 1.005, and so do its 18 digits
        { 2.675, "2.67" },
        { 2.675L, "2.68" },
        { 108.641675L, "108.64" },
        { 0.995, "0.99" },
        { 0.995L, "1.00" },
        { 9.995L, "10.00" },
        { 16.666666666666666L, "16.67" },
        { 721.6044115L, "721.60" },
        { 1e15L, "1000000000000000.00" },
        { 123456789012.345L, "123456789012.35" },
        { 0.0001L, "0.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFixed2(c.value), c.text);
    }
}

// Fifteen significant digits are kept and trailing zeros are dropped, so 1.0 / 3 gives fifteen 3s
// and 0.1 + 0.2 gives "0.3". 999999999999999 has fifteen digits and stays plain. 1e15 switches to
// an exponent with a capital E and no plus sign, and 9999999999999999 rounds up to "1E16".
TEST(FormatGeneral15, WritesTheShortestTextWithFifteenDigits)
{
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        { 0, "0" },
        { -0.0L, "0" },
        { 5845, "5845" },
        { 721.6044115L, "721.6044115" },
        { 0.000175L, "0.000175" },
        { 0.0001L, "0.0001" },
        { 1.75e-6L, "1.75E-6" },
        { -1.75e-6L, "-1.75E-6" },
        { 0.1 + 0.2, "0.3" },
        { 1.0 / 3, "0.333333333333333" },
        { 2.0 / 3, "0.666666666666667" },
        { 999999999999999, "999999999999999" },
        { 1e15L, "1E15" },
        { 1.5e15L, "1.5E15" },
        { 9999999999999999L, "1E16" },
        { 12345.5, "12345.5" },
        { -5, "-5" },
        { 99999999999.0, "99999999999" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral15(c.value), c.text);
    }
}

TEST(FormatText, WritesNonFiniteValuesReadably)
{
    // Infinity and NaN come out as upper-case words, and negative infinity keeps its minus sign.
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(FormatFixed2(inf), "INF");
    EXPECT_EQ(FormatFixed2(-inf), "-INF");
    EXPECT_EQ(FormatGeneral15(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

} // namespace
} // namespace quilvar

namespace quilvar {
namespace {

// The extended reader accepts the same texts as ParseDecimal, including surrounding blanks and a
// plus sign, and throws the same ConversionError on refused text.
TEST(ParseDecimalExtended, ReadsToAFull64BitSignificand)
{
    // Exact long double values of these texts, written with enough digits to pin them.
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        { "86020460.21", 86020460.21L },
        { " +86020460.21 ", 86020460.21L },
        { "12345.67", 12345.67L },
        { "-0.01", -0.01L },
        { "0.000175", 0.000175L },
        { "1.75E-6", 1.75e-6L },
        { "123456789.012345678", 123456789.012345678L },
        { "5e3", 5000.0L },
        { "100", 100.0L },
        { ".5", 0.5L },
        { "12345.", 12345.0L },
        { "0", 0.0L },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecimalExtended(c.text), c.value);
    }
    // 86020460.21 needs more than a double's 53-bit significand, so the widened double and the
    // extended reading differ.
    EXPECT_NE(static_cast<long double>(ParseDecimal("86020460.21")), ParseDecimalExtended("86020460.21"));
    EXPECT_EQ(ParseDecimalExtended("1e300"), static_cast<long double>(1e300)); // beyond the exact range
    EXPECT_THROW(ParseDecimalExtended("12a"), ConversionError);
}

// AsciiAmountCharacters maps only full-width digits and the full-width point to ASCII.
// CleanPastedAmount also drops separators, currency marks, 人民币, a trailing 元 or 元整, and blanks
// such as CR, LF, tab and U+3000. It then multiplies by a trailing 万 or 亿, so "3.25万" gives
// "32500" and "0.00005万" gives "0.5". Text that still reads as no amount, such as "25元0" or "ab万",
// keeps its characters.
TEST(AmountText, FullWidthFormsAndPastedDecorationsBecomeAPlainAmount)
{
    struct Case {
        const char* name;
        const char* text;
        const char* typed; // AsciiAmountCharacters
        const char* pasted; // CleanPastedAmount
    };
    const Case cases[] = {
        { "ASCII as it is", "250000.5", "250000.5", "250000.5" },
        { "full-width digits and point", "２５００００．５", "250000.5", "250000.5" },
        { "a full-width digit after ASCII ones", "250000１", "2500001", "2500001" },
        { "thousands separators", "1,000,000.00", "1,000,000.00", "1000000.00" },
        { "full-width comma", "1，000", "1，000", "1000" },
        { "yen sign", "¥250000", "¥250000", "250000" },
        { "full-width yen sign", "￥250000", "￥250000", "250000" },
        // Spreadsheets' accounting format sets the mark apart from the figure.
        { "a blank after the yen sign", "¥ 12,345,678.90", "¥ 12,345,678.90", "12345678.90" },
        { "a blank after the mark before 万元", "￥ 25万元", "￥ 25万元", "250000" },
        { "trailing 元", "250000元", "250000元", "250000" },
        { "元 then blanks", " 250000元 \t", " 250000元 \t", "250000" },
        { "a spreadsheet cell", "250000\r\n", "250000\r\n", "250000" },
        { "ideographic blanks", "\u3000250000\u3000", "\u3000250000\u3000", "250000" },
        { "元 inside stays", "25元0", "25元0", "25元0" },
        { "letters stay", "12ab", "12ab", "12ab" },
        { "other full-width forms stay", "１２Ａ", "12Ａ", "12Ａ" },
        { "nothing", "", "", "" },
        { "人民币 and 元", "人民币250,000元", "人民币250,000元", "250000" },
        { "元整", "250,000.00元整", "250,000.00元整", "250000.00" },
        { "万元", "25万元", "25万元", "250000" },
        { "亿", "1.2亿", "1.2亿", "120000000" },
        { "万 with a fraction", "3.25万", "3.25万", "32500" },
        { "万 of a fraction", "0.00005万", "0.00005万", "0.5" },
        { "full-width digits before 万", "１２万", "12万", "120000" },
        { "a negative 万", "-1.5万", "-1.5万", "-15000" },
        { "万 after no number stays", "ab万", "ab万", "ab万" },
        { "整 alone stays", "250000整", "250000整", "250000整" },
        { "a negative amount", "-5,000", "-5,000", "-5000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsciiAmountCharacters(c.text), c.typed);
        EXPECT_EQ(CleanPastedAmount(c.text), c.pasted);
    }
    // The cleaned paste parses with ParseDecimal, which would refuse the raw text's ￥, commas and
    // 元.
    EXPECT_EQ(ParseDecimal(CleanPastedAmount("￥1,234,567.89元")), 1234567.89);
}

TEST(AmountText, APasteThatWouldChangeItsFigureIsRefused)
{
    // The second argument caps the number of digits: an 11-digit figure passes and a 12-digit one
    // is refused with a message quoting it. A negative figure is refused too, and an empty result
    // means the paste may be filled in.
    EXPECT_EQ(PastedAmountRefusal("250000", 11), "");
    EXPECT_EQ(PastedAmountRefusal("12345678901", 11), "");
    EXPECT_EQ(PastedAmountRefusal(CleanPastedAmount("¥ 12,345,678.90"), 11), "");
    EXPECT_EQ(PastedAmountRefusal("-5000", 11), "粘贴的金额为负数（-5000），未填入");
    EXPECT_EQ(PastedAmountRefusal("123456789012", 11), "粘贴的金额超过11位（123456789012），未填入");
    // Text that is no amount goes in as typed text does, for the tab to judge.
    EXPECT_EQ(PastedAmountRefusal("12ab", 11), "");
}

} // namespace
} // namespace quilvar
