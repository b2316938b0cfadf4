// SPDX-License-Identifier: Apache-2.0
// Any bit pattern of a double through AmountToCapitalText: never an exception, and always
// the sign, a whole-yuan section ended by "元", and a well-formed 角/分 section.
#include "core/numerals.h"
#include "fuzz/check.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kNotDigits = "输入含非数字字符!";
constexpr std::string_view kNumeralCharacters[]
    = { "零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "百", "千", "万", "亿" };

bool ConsumeOne(std::string_view& text, std::string_view word)
{
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

// One of 一 to 九.
bool ConsumeNonZeroDigit(std::string_view& text)
{
    for (std::size_t d = 1; d <= 9; ++d) {
        if (ConsumeOne(text, kNumeralCharacters[d]))
            return true;
    }
    return false;
}

bool OnlyNumerals(std::string_view text)
{
    while (!text.empty()) {
        bool known = false;
        for (const auto numeral : kNumeralCharacters)
            known = known || ConsumeOne(text, numeral);
        if (!known)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double amount = 0;
    std::memcpy(&amount, data, sizeof amount);
    const std::string result = quilvar::AmountToCapitalText(amount);

    std::string_view text = result;
    QUILVAR_FUZZ_CHECK(ConsumeOne(text, "负") == !(amount >= 0));
    const auto yuan = text.find("元");
    QUILVAR_FUZZ_CHECK(yuan != std::string_view::npos);
    const std::string_view whole = text.substr(0, yuan);
    std::string_view fraction = text.substr(yuan + std::string_view("元").size());

    const double magnitude = std::fabs(amount);
    if (whole == kNotDigits)
        QUILVAR_FUZZ_CHECK(!(magnitude < 999999999999999.0));
    else
        QUILVAR_FUZZ_CHECK(!whole.empty() && OnlyNumerals(whole) && magnitude < 1e15);

    // "", X角, X角Y分, 零Y分 after a whole part that is not zero, Y分 after one that is.
    if (ConsumeNonZeroDigit(fraction)) {
        if (ConsumeOne(fraction, "角")) {
            if (ConsumeNonZeroDigit(fraction))
                QUILVAR_FUZZ_CHECK(ConsumeOne(fraction, "分"));
        } else {
            QUILVAR_FUZZ_CHECK(whole == "零" && ConsumeOne(fraction, "分"));
        }
    } else if (ConsumeOne(fraction, "零")) {
        QUILVAR_FUZZ_CHECK(whole != "零" && ConsumeNonZeroDigit(fraction) && ConsumeOne(fraction, "分"));
    }
    QUILVAR_FUZZ_CHECK(fraction.empty());
    return 0;
}
