// SPDX-License-Identifier: Apache-2.0
// Pastes into the amount entry, which holds 11 characters: any bytes, and an amount
// decorated the ways judgments, contracts and spreadsheets write one. What the refusal lets
// into the entry fits, is no negative amount, and, where it is an amount, keeps the value
// that was pasted; the same paste always gives the same result.
#include "core/number_text.h"
#include "fuzz/check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kEntryLength = 11;

// What the entry is left holding after a paste: the cleaned text, or nothing when refused.
std::optional<std::string> Paste(std::string_view pasted)
{
    const std::string cleaned = quilvar::CleanPastedAmount(pasted);
    QUILVAR_FUZZ_CHECK(quilvar::CleanPastedAmount(pasted) == cleaned);
    const std::string refusal = quilvar::PastedAmountRefusal(cleaned, kEntryLength);
    QUILVAR_FUZZ_CHECK(quilvar::PastedAmountRefusal(cleaned, kEntryLength) == refusal);
    const std::optional<double> value = quilvar::ReadDecimal(cleaned);
    if (!refusal.empty()) {
        const bool negative = value && *value < 0;
        QUILVAR_FUZZ_CHECK(negative || cleaned.size() > kEntryLength);
        QUILVAR_FUZZ_CHECK(refusal.starts_with(negative ? "粘贴的金额为负数" : "粘贴的金额超过11位"));
        return std::nullopt;
    }
    // Bytes, so at most as many characters.
    QUILVAR_FUZZ_CHECK(cleaned.size() <= kEntryLength);
    if (value) {
        QUILVAR_FUZZ_CHECK(!(*value < 0));
        // Copied out of the entry and pasted back, the amount stays as it is.
        QUILVAR_FUZZ_CHECK(quilvar::CleanPastedAmount(cleaned) == cleaned);
    }
    // A text that is no amount goes in as typed text does; the fee tabs then empty the entry.
    return cleaned;
}

void CheckAnyPaste(std::string_view pasted)
{
    const std::optional<std::string> entry = Paste(pasted);
    // An amount the entry reads as it stands keeps its value.
    if (const std::optional<double> typed = quilvar::ReadDecimal(pasted)) {
        const std::optional<double> cleaned = quilvar::ReadDecimal(quilvar::CleanPastedAmount(pasted));
        QUILVAR_FUZZ_CHECK(cleaned && *cleaned == *typed);
        QUILVAR_FUZZ_CHECK(entry || *typed < 0 || pasted.size() > kEntryLength);
    }
}

// An amount as people write it: plain digits, and as decorated.
struct WrittenAmount {
    std::string plain; // "1234567.5"
    std::string decorated; // "人民币 ¥1,234,567.50元"
};

template <std::size_t N>
std::string_view Pick(FuzzedDataProvider& input, const std::array<std::string_view, N>& from)
{
    return from[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

std::string Digits(FuzzedDataProvider& input, std::size_t count)
{
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + input.ConsumeIntegralInRange(0, 9));
    return digits;
}

// ０-９ and ．, the forms a full-width input method types.
std::string FullWidth(char c)
{
    if (c == '.')
        return "\uFF0E";
    return std::string("\xEF\xBC") + static_cast<char>('\x90' + (c - '0'));
}

WrittenAmount ConsumeAmount(FuzzedDataProvider& input)
{
    constexpr std::array<std::string_view, 5> kBlanks = { "", " ", "\t", "\r\n", "\u3000" };
    constexpr std::array<std::string_view, 3> kSeparators = { "", ",", "\uFF0C" };
    constexpr std::array<std::string_view, 3> kMarks = { "", "\u00A5", "\uFFE5" };
    constexpr std::array<std::string_view, 3> kUnits = { "", "万", "亿" };
    constexpr std::array<std::string_view, 3> kYuan = { "", "元", "元整" };

    std::string whole = Digits(input, input.ConsumeIntegralInRange<std::size_t>(1, 13));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    const std::string fraction = Digits(input, input.ConsumeIntegralInRange<std::size_t>(0, 4));
    const bool point = !fraction.empty() || input.ConsumeBool();
    const std::string_view separator = Pick(input, kSeparators);
    const std::string_view unit = Pick(input, kUnits);
    const auto fullWidth = input.ConsumeIntegral<std::uint32_t>();

    WrittenAmount amount;
    std::string number;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            number += separator;
        number += whole[i];
    }
    if (point)
        number += '.';
    number += fraction;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        const bool ascii = (c >= '0' && c <= '9') || c == '.';
        amount.decorated += ascii && (fullWidth >> (i % 32) & 1) ? FullWidth(c) : std::string(1, c);
    }

    // The value in yuan: 万 and 亿 move the point four and eight places.
    const std::size_t places = unit.empty() ? 0 : (unit == "万" ? 4 : 8);
    std::string shifted = whole + fraction + std::string(places, '0');
    const std::size_t wholeLength = whole.size() + places;
    std::string yuan = shifted.substr(0, wholeLength);
    std::string cents = shifted.substr(wholeLength, fraction.size());
    yuan.erase(0, std::min(yuan.find_first_not_of('0'), yuan.size() - 1));
    amount.plain = cents.empty() ? yuan : yuan + "." + cents;

    std::string prefix;
    if (input.ConsumeBool())
        prefix.append("人民币").append(Pick(input, kBlanks));
    if (const std::string_view mark = Pick(input, kMarks); !mark.empty())
        prefix.append(mark).append(Pick(input, kBlanks));
    std::string suffix;
    if (!unit.empty())
        suffix.append(Pick(input, kBlanks)).append(unit);
    if (const std::string_view yuanMark = Pick(input, kYuan); !yuanMark.empty())
        suffix.append(Pick(input, kBlanks)).append(yuanMark);
    amount.decorated = std::string(Pick(input, kBlanks)) + prefix + amount.decorated + suffix
        + std::string(Pick(input, kBlanks));
    return amount;
}

// A decorated amount pastes as its value in yuan, or is refused when it is too long for
// the entry.
void CheckDecoratedAmount(const WrittenAmount& amount)
{
    const std::optional<std::string> entry = Paste(amount.decorated);
    const std::string cleaned = quilvar::CleanPastedAmount(amount.decorated);
    const std::optional<double> value = quilvar::ReadDecimal(cleaned);
    QUILVAR_FUZZ_CHECK(value && *value == quilvar::ReadDecimal(amount.plain));
    QUILVAR_FUZZ_CHECK(entry.has_value() == (cleaned.size() <= kEntryLength));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckAnyPaste(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider input(data, size);
    CheckDecoratedAmount(ConsumeAmount(input));
    return 0;
}
