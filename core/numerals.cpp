// SPDX-License-Identifier: Apache-2.0
#include "core/numerals.h"

#include "core/number_text.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace quilvar {
namespace {

// The fen digits need frac * 10 and frac * 100 without rounding: a double's 53 bits
// times 100 fit in 64.
static_assert(std::numeric_limits<long double>::digits >= 64);

// clang-format off
constexpr std::string_view kDigits[10] = { "零", "一", "二", "三", "四", "五", "六", "七", "八", "九" };

// Indexed by the position counted from the units digit.
constexpr std::string_view kUnits[24] = {
    "",   "十", "百", "千",
    "万", "十", "百", "千",
    "亿", "十", "百", "千",
    "万", "十", "百", "千",
    "亿", "十", "百", "千",
    "万", "十", "百", "千",
};
// clang-format on

constexpr std::string_view kTooLong = "数值过大!";
constexpr std::string_view kNotDigits = "输入含非数字字符!";

// Characters, not bytes, so that a non-ASCII text is judged by what the user sees.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

std::string AmountToCapitalText(double amount)
{
    std::string text;
    if (!(amount >= 0)) {
        text = "负";
        amount = -amount;
    }
    const double rounded = amount + 0.005;
    const double whole = std::trunc(rounded);
    int jiao = 0;
    int fen = 0;
    if (std::isfinite(rounded)) {
        const long double frac = rounded - whole;
        jiao = static_cast<int>(std::floor(frac * 10));
        fen = static_cast<int>(std::floor(frac * 100)) - 10 * jiao;
    }

    text += DigitsToCapitalText(FormatGeneral15(whole));
    text += "元";
    if (jiao != 0) {
        text += kDigits[jiao];
        text += "角";
    } else if (fen != 0 && whole != 0) {
        text += kDigits[0];
    }
    if (fen != 0) {
        text += kDigits[fen];
        text += "分";
    }
    return text;
}

std::string DigitsToCapitalText(std::string_view digits)
{
    if (CharacterCount(digits) > std::size(kUnits))
        return std::string(kTooLong);
    // Checked before any text is built, so that every position below is a byte index too.
    for (const char c : digits) {
        if (c != ' ' && (c < '0' || c > '9'))
            return std::string(kNotDigits);
    }

    std::string text;
    bool zeroPending = false;
    bool groupHasDigit = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c == ' ')
            continue;
        const std::size_t position = digits.size() - 1 - i;
        const bool isZero = c == '0';
        if (!isZero) {
            if (zeroPending)
                text += kDigits[0];
            text += kDigits[c - '0'];
            text += kUnits[position];
            groupHasDigit = true;
        } else if (position % 8 == 0 || (position % 8 == 4 && groupHasDigit)) {
            // 亿 is written even over an empty group; 万 only when its group has a digit.
            text += kUnits[position];
        }
        if (position % 8 == 0)
            groupHasDigit = false;
        zeroPending = isZero && position % 4 != 0;
    }
    return text.empty() ? std::string(kDigits[0]) : text;
}

} // namespace quilvar
