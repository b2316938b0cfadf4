// SPDX-License-Identifier: Apache-2.0
// Any bytes through DigitsToCapitalText: never an exception; either one of its two
// messages alone, or a numeral text that holds the input's non-zero digits in order and
// reads back as the number the digits stand for.
#include "core/numerals.h"
#include "fuzz/check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Twenty-four decimal digits need more than 64 bits.
__extension__ typedef unsigned __int128 Wide;

constexpr std::string_view kTooLong = "数值过大!";
constexpr std::string_view kNotDigits = "输入含非数字字符!";
constexpr std::size_t kPositions = 24;

constexpr std::array<std::string_view, 10> kDigits
    = { "零", "一", "二", "三", "四", "五", "六", "七", "八", "九" };

struct Token {
    int digit = -1; // 0 to 9, or -1 for a unit
    int unit = 0; // 10, 100, 1000, 10^4 or 10^8
};

// The text cut into numeral characters; nothing if it holds anything else.
std::optional<std::vector<Token>> Tokens(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, int>, 5> units
        = { { { "十", 10 }, { "百", 100 }, { "千", 1000 }, { "万", 10000 }, { "亿", 100000000 } } };
    std::vector<Token> tokens;
    while (!text.empty()) {
        bool known = false;
        for (int d = 0; d < 10 && !known; ++d) {
            if (text.starts_with(kDigits[static_cast<std::size_t>(d)])) {
                tokens.push_back({ d, 0 });
                text.remove_prefix(kDigits[static_cast<std::size_t>(d)].size());
                known = true;
            }
        }
        for (const auto& [name, value] : units) {
            if (!known && text.starts_with(name)) {
                tokens.push_back({ -1, value });
                text.remove_prefix(name.size());
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return tokens;
}

// 十 百 千 scale the digit before them, 万 the part since the last 万 or 亿, and 亿
// everything read so far.
Wide ReadBack(const std::vector<Token>& tokens)
{
    Wide total = 0, myriads = 0, small = 0, digit = 0;
    for (const Token& token : tokens) {
        if (token.digit >= 0) {
            digit = static_cast<Wide>(token.digit);
        } else if (token.unit < 10000) {
            small += digit * static_cast<Wide>(token.unit);
            digit = 0;
        } else if (token.unit == 10000) {
            myriads = (myriads + small + digit) * 10000;
            small = digit = 0;
        } else {
            total = (total + myriads + small + digit) * 100000000;
            myriads = small = digit = 0;
        }
    }
    return total + myriads + small + digit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string text = quilvar::DigitsToCapitalText(input);

    const bool digitsAndSpaces = input.find_first_not_of("0123456789 ") == std::string_view::npos;
    if (text == kTooLong) {
        // Only a text of more than 24 characters, and those are at least 25 bytes.
        QUILVAR_FUZZ_CHECK(input.size() > kPositions);
        return 0;
    }
    if (digitsAndSpaces)
        QUILVAR_FUZZ_CHECK(input.size() <= kPositions);
    if (text == kNotDigits) {
        QUILVAR_FUZZ_CHECK(!digitsAndSpaces);
        return 0;
    }
    QUILVAR_FUZZ_CHECK(digitsAndSpaces);

    const auto tokens = Tokens(text);
    QUILVAR_FUZZ_CHECK(tokens && !tokens->empty());
    std::string nonZeroIn, nonZeroOut;
    for (const char c : input) {
        if (c >= '1' && c <= '9')
            nonZeroIn += c;
    }
    std::size_t units = 0;
    for (std::size_t i = 0; i < tokens->size(); ++i) {
        const Token& token = (*tokens)[i];
        if (token.digit > 0)
            nonZeroOut += static_cast<char>('0' + token.digit);
        if (token.digit < 0)
            ++units;
        if (token.digit == 0 && i + 1 < tokens->size())
            QUILVAR_FUZZ_CHECK((*tokens)[i + 1].digit > 0); // one 零 for a run of zeros, before a digit
    }
    QUILVAR_FUZZ_CHECK(nonZeroOut == nonZeroIn);
    QUILVAR_FUZZ_CHECK(units <= kPositions);
    QUILVAR_FUZZ_CHECK(tokens->back().digit != 0 || text == kDigits[0]);

    if (input.find(' ') == std::string_view::npos) {
        Wide number = 0;
        for (const char c : input)
            number = number * 10 + static_cast<Wide>(c - '0');
        QUILVAR_FUZZ_CHECK(ReadBack(*tokens) == number);
    }
    return 0;
}
