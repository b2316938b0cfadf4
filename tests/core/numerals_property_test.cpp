// SPDX-License-Identifier: Apache-2.0
// AmountToCapitalText read back by a reader of its own, over many amounts: the text must
// name the same number of fen that the amount comes to, for every pattern of zeros that
// the groups of 万 and 亿 can hold.
#include "core/numerals.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {
namespace {

constexpr std::array<std::string_view, 10> kDigits
    = { "零", "一", "二", "三", "四", "五", "六", "七", "八", "九" };

struct Unit {
    std::string_view name;
    std::int64_t value;
};
constexpr std::array<Unit, 5> kWholeUnits
    = { { { "十", 10 }, { "百", 100 }, { "千", 1000 }, { "万", 10000 }, { "亿", 100000000 } } };

std::optional<int> TakeDigit(std::string_view& text)
{
    for (std::size_t d = 0; d < kDigits.size(); ++d) {
        if (text.starts_with(kDigits[d])) {
            text.remove_prefix(kDigits[d].size());
            return static_cast<int>(d);
        }
    }
    return std::nullopt;
}

std::optional<int> TakeNonZeroDigit(std::string_view& text)
{
    const auto d = TakeDigit(text);
    return d && *d != 0 ? d : std::nullopt;
}

bool Take(std::string_view& text, std::string_view word)
{
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

// The whole yuan before "元", below 10^15: 十 百 千 scale the digit before them, 万 the
// part since the last 万 or 亿, 亿 everything before it. A 零 stands only before another
// digit, or alone.
std::optional<std::int64_t> ReadWholeYuan(std::string_view& text)
{
    if (Take(text, kDigits[0]))
        return Take(text, "元") ? std::optional<std::int64_t>(0) : std::nullopt;
    std::int64_t total = 0, myriads = 0, small = 0;
    // A digit not yet followed by its unit. (An optional<int> here makes GCC 12 warn of an
    // uninitialised read in release builds.)
    int digit = 0;
    bool digitPending = false;
    bool zeroBefore = false;
    while (!Take(text, "元")) {
        if (const auto d = TakeDigit(text)) {
            if (digit != 0 || (zeroBefore && *d == 0))
                return std::nullopt;
            zeroBefore = *d == 0;
            digit = *d;
            digitPending = true;
            continue;
        }
        const Unit* unit = nullptr;
        for (const Unit& candidate : kWholeUnits) {
            if (unit == nullptr && Take(text, candidate.name))
                unit = &candidate;
        }
        if (unit == nullptr || zeroBefore)
            return std::nullopt;
        const std::int64_t d = digit;
        if (unit->value < 10000) {
            if (!digitPending)
                return std::nullopt;
            small += d * unit->value;
        } else if (unit->value == 10000) {
            if (small + d == 0)
                return std::nullopt; // an empty 万 group is not written
            myriads = (myriads + small + d) * 10000;
            small = 0;
        } else {
            if (myriads + small + d == 0)
                return std::nullopt; // below 10^16 nothing stands before 亿 but digits
            total = (total + myriads + small + d) * 100000000;
            myriads = small = 0;
        }
        digit = 0;
        digitPending = false;
    }
    if (zeroBefore)
        return std::nullopt;
    return total + myriads + small + digit;
}

// Signed fen, or nothing for a text that is not a well-formed amount: 负, the whole yuan,
// 元, then X角, X角Y分, 零Y分 after a whole part that is not zero, or Y分 after one that is.
std::optional<std::int64_t> ReadCapitalAmount(std::string_view text)
{
    const bool negative = Take(text, "负");
    const auto whole = ReadWholeYuan(text);
    if (!whole)
        return std::nullopt;
    int jiao = 0, fen = 0;
    if (Take(text, kDigits[0])) {
        const auto d = TakeNonZeroDigit(text);
        if (*whole == 0 || !d || !Take(text, "分"))
            return std::nullopt;
        fen = *d;
    } else if (const auto d = TakeNonZeroDigit(text)) {
        if (Take(text, "角")) {
            jiao = *d;
            if (const auto e = TakeNonZeroDigit(text)) {
                if (!Take(text, "分"))
                    return std::nullopt;
                fen = *e;
            }
        } else if (*whole == 0 && Take(text, "分")) {
            fen = *d;
        } else {
            return std::nullopt;
        }
    }
    if (!text.empty())
        return std::nullopt;
    const std::int64_t fenTotal = *whole * 100 + jiao * 10 + fen;
    return negative ? -fenTotal : fenTotal;
}

// Half a fen is added in double precision, then the amount is cut to the fen; the product
// by 100 is exact at extended precision.
std::int64_t ExpectedFen(double amount)
{
    const double rounded = std::fabs(amount) + 0.005;
    const auto fen = static_cast<std::int64_t>(std::floor(static_cast<long double>(rounded) * 100));
    return amount < 0 ? -fen : fen;
}

// Amounts spread on a logarithmic scale up to 10^15, exact fen and half fen, and whole
// numbers whose digits are mostly zeros, so that every group of 万 and 亿 is met empty,
// full and in between.
std::vector<double> SweepAmounts()
{
    std::vector<double> amounts;
    constexpr int kSteps = 3000;
    for (int i = 0; i < kSteps; ++i)
        amounts.push_back(0.001 * std::pow(10.0, 18.0 * i / kSteps));
    for (int fen = 0; fen <= 1000; ++fen) {
        amounts.push_back(fen / 100.0);
        amounts.push_back(fen / 100.0 + 0.005);
    }
    std::mt19937_64 random(20150701);
    std::uniform_int_distribution<int> digit(1, 9), fen(0, 99), length(1, 15);
    std::bernoulli_distribution zero(0.6);
    for (int i = 0; i < 3000; ++i) {
        std::int64_t whole = 0;
        for (int n = length(random); n > 0; --n)
            whole = whole * 10 + (zero(random) ? 0 : digit(random));
        amounts.push_back(static_cast<double>(whole) + fen(random) / 100.0);
    }
    amounts.push_back(999999999999999.0);
    amounts.push_back(std::nextafter(1e15, 0.0));
    const std::size_t positive = amounts.size();
    for (std::size_t i = 0; i < positive; i += 7)
        amounts.push_back(-amounts[i]);
    return amounts;
}

TEST(AmountToCapitalTextReadsBack, ToTheFenForAmountsBelowTenToTheFifteen)
{
    for (const double amount : SweepAmounts()) {
        if (std::fabs(amount) + 0.005 >= 1e15)
            continue;
        const std::string text = AmountToCapitalText(amount);
        SCOPED_TRACE(std::to_string(amount) + " " + text);
        const auto fen = ReadCapitalAmount(text);
        ASSERT_TRUE(fen.has_value());
        EXPECT_EQ(*fen, ExpectedFen(amount));
    }
}

} // namespace
} // namespace quilvar
