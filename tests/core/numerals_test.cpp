// SPDX-License-Identifier: Apache-2.0
#include "core/numerals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quilvar {
namespace {

// Checks the Chinese capital-numeral writers against fixed tables. AmountToCapitalText rounds an
// amount to the fen, writes 零 where digits or groups are skipped, and puts 负 first for a negative
// amount. When the whole part reaches 10^15 or is not finite, an error word replaces the yuan
// figure. DigitsToCapitalText writes a digit string and returns one error text for other
// characters and another for more than 24 characters.
TEST(AmountToCapitalText, WritesAmounts)
{
    // Rounding is half up to the fen, so 0.005 gives 一分 and 0.995 gives 一元. 零 comes before 分 only
    // when the whole part is nonzero and the 角 place is empty: 10000.07 gives 一万元零七分, while 0.07
    // gives 零元七分. The fraction is still written after the error word, as 1e15 + 0.5 shows.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        { 0, "零元" },
        { 15, "一十五元" },
        { 50, "五十元" },
        { 200000, "二十万元" },
        { 10005.5, "一万零五元五角" },
        { 10000.07, "一万元零七分" },
        { 1234567.89, "一百二十三万四千五百六十七元八角九分" },
        { 0.07, "零元七分" },
        { 0.5, "零元五角" },
        { 0.004, "零元" },
        { 0.005, "零元一分" },
        { 0.995, "一元" },
        // 0.295 + 0.005 is stored just below 0.3; only exact products keep the 9.
        { 0.295, "零元二角九分" },
        { -5, "负五元" },
        { -0.5, "负零元五角" },
        { -0.0, "零元" },
        { 100100, "一十万零一百元" },
        { 101000, "一十万一千元" },
        { 100010000, "一亿零一万元" },
        { 100001000, "一亿一千元" },
        { 1000000000000, "一万亿元" },
        { 99999999999, "九百九十九亿九千九百九十九万九千九百九十九元" },
        { 123456789012.34, "一千二百三十四亿五千六百七十八万九千零一十二元三角四分" },
        { 999999999999999, "九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九元" },
        { 1e15, "输入含非数字字符!元" },
        { 1e15 + 0.5, "输入含非数字字符!元五角" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount));
        EXPECT_EQ(AmountToCapitalText(c.amount), c.text);
    }
}

TEST(AmountToCapitalText, StaysDisplayableForNonFiniteAmounts)
{
    EXPECT_EQ(AmountToCapitalText(std::numeric_limits<double>::infinity()), "输入含非数字字符!元");
    EXPECT_EQ(AmountToCapitalText(-std::numeric_limits<double>::infinity()), "负输入含非数字字符!元");
    // A NaN's sign bit is not fixed, so the test looks only for the error word and not for a
    // leading 负.
    EXPECT_NE(AmountToCapitalText(std::nan("")).find("输入含非数字字符!元"), std::string::npos);
}

TEST(DigitsToCapitalText, WritesDigitStrings)
{
    // Empty and all-zero strings give 零. A blank counts as a zero place rather than a non-digit,
    // so "1 0" gives 一百. The length check comes before the character check, because "a234…" with
    // 25 characters reports the size error.
    const struct {
        const char* digits;
        const char* text;
    } cases[] = {
        { "", "零" },
        { "0", "零" },
        { "0000", "零" },
        { "05", "零五" },
        { "1001", "一千零一" },
        { "1010", "一千零一十" },
        { "1 0", "一百" },
        { "100001000", "一亿一千" },
        { "12a", "输入含非数字字符!" },
        { "１２", "输入含非数字字符!" },
        // Fewer than 24 characters but more than 24 bytes: still a text with a non-digit.
        { "12345678901234567890元", "输入含非数字字符!" },
        { "1234567890123456789012345", "数值过大!" },
        { "a234567890123456789012345", "数值过大!" },
        { "999999999999999999999999",
            "九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十九亿九千九百九十九万九千九百九十"
            "九" },
        { "100000000000000000000000", "一千万亿亿" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        EXPECT_EQ(DigitsToCapitalText(c.digits), c.text);
    }
}

} // namespace
} // namespace quilvar
