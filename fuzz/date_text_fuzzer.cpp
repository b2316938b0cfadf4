// SPDX-License-Identifier: Apache-2.0
// Typed and pasted dates: any bytes, and every date of the readable range written the ways
// the date fields take. A text gives one date of that range, whose numbers are the text's
// own, or is refused with a one-line hint; a date read is written (DateIso, DateDigits,
// ChineseDateText) and read back to itself.
#include "core/calendar.h"
#include "core/date_text.h"
#include "fuzz/check.h"
#include "fuzz/utf8.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quilvar::Date;

int Serial(Date date)
{
    return static_cast<int>(std::chrono::sys_days { date }.time_since_epoch().count());
}

// The runs of digits in a text, the full-width ０-９ (EF BC 90-99) taken as digits; nine
// digits at most to a number, which no date field reaches.
std::vector<std::string> DigitRuns(std::string_view text)
{
    std::vector<std::string> runs;
    bool inRun = false;
    for (std::size_t at = 0; at < text.size();) {
        char digit = 0;
        if (text[at] >= '0' && text[at] <= '9') {
            digit = text[at];
            at += 1;
        } else if (text.substr(at).starts_with("\xEF\xBC") && at + 2 < text.size()
            && static_cast<unsigned char>(text[at + 2]) >= 0x90
            && static_cast<unsigned char>(text[at + 2]) <= 0x99) {
            digit = static_cast<char>('0' + (static_cast<unsigned char>(text[at + 2]) - 0x90));
            at += 3;
        } else {
            inRun = false;
            at += 1;
            continue;
        }
        if (!inRun)
            runs.emplace_back();
        runs.back() += digit;
        inRun = true;
    }
    return runs;
}

int Number(const std::string& digits)
{
    return digits.size() > 9 ? -1 : std::stoi(digits);
}

// The date is the one the text writes: eight digits yyyyMMdd, or a four-digit year, a
// month and a day of one or two digits each.
bool WrittenIn(std::string_view text, Date date)
{
    const std::vector<std::string> runs = DigitRuns(text);
    if (runs.size() == 1)
        return runs[0] == quilvar::DateDigits(date);
    return runs.size() == 3 && runs[0].size() == 4 && runs[1].size() <= 2 && runs[2].size() <= 2
        && Number(runs[0]) == quilvar::YearOf(date) && Number(runs[1]) == quilvar::MonthOf(date)
        && Number(runs[2]) == quilvar::DayOf(date);
}

void CheckWrittenForms(Date date)
{
    QUILVAR_FUZZ_CHECK(quilvar::ReadDateText(quilvar::DateIso(date)) == date);
    QUILVAR_FUZZ_CHECK(quilvar::ReadDateText(quilvar::DateDigits(date)) == date);
    QUILVAR_FUZZ_CHECK(quilvar::ReadDateText(quilvar::ChineseDateText(date)) == date);
}

void CheckAnyText(std::string_view text)
{
    const std::optional<Date> date = quilvar::ReadDateText(text);
    if (!date) {
        // The fields hand over what Qt holds, which is always well-formed.
        const std::string hint = quilvar::NotADateText(text);
        if (quilvar::fuzz::IsUtf8(text)) {
            QUILVAR_FUZZ_CHECK(quilvar::fuzz::IsUtf8(hint));
            QUILVAR_FUZZ_CHECK(hint.find_first_of("\r\n\t") == std::string::npos);
        }
        return;
    }
    QUILVAR_FUZZ_CHECK(date->ok());
    QUILVAR_FUZZ_CHECK(*date >= quilvar::kFirstReadableDate && *date <= quilvar::kLastReadableDate);
    QUILVAR_FUZZ_CHECK(WrittenIn(text, *date));
    CheckWrittenForms(*date);
}

// ０-９ for the digits the mask picks.
std::string WithFullWidthDigits(const std::string& text, std::uint32_t mask)
{
    std::string written;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9' && (mask >> (i % 32) & 1))
            written += std::string("\xEF\xBC") + static_cast<char>(0x90 + (c - '0'));
        else
            written += c;
    }
    return written;
}

// A date of the range, written in one of the forms the fields take, with or without the
// leading zeros, with blanks around it and full-width digits here and there.
void CheckWrittenDate(FuzzedDataProvider& input)
{
    const Date date { std::chrono::sys_days { std::chrono::days { input.ConsumeIntegralInRange(
        Serial(quilvar::kFirstReadableDate), Serial(quilvar::kLastReadableDate)) } } };
    CheckWrittenForms(date);

    constexpr std::array<std::string_view, 5> kBlanks = { "", " ", "\t", "\r\n", "\u3000" };
    constexpr std::array<std::array<std::string_view, 3>, 5> kForms = { {
        { "-", "-", "" },
        { "/", "/", "" },
        { ".", ".", "" },
        { "年", "月", "日" },
        { "", "", "" },
    } };
    const auto& form = kForms[input.ConsumeIntegralInRange<std::size_t>(0, kForms.size() - 1)];
    const bool padded = form[0].empty() || input.ConsumeBool();
    const auto field = [padded](int value) {
        return padded && value < 10 ? "0" + std::to_string(value) : std::to_string(value);
    };
    const std::string written = std::to_string(quilvar::YearOf(date)) + std::string(form[0])
        + field(quilvar::MonthOf(date)) + std::string(form[1]) + field(quilvar::DayOf(date))
        + std::string(form[2]);
    const std::string_view before = kBlanks[input.ConsumeIntegralInRange<std::size_t>(0, kBlanks.size() - 1)];
    const std::string_view after = kBlanks[input.ConsumeIntegralInRange<std::size_t>(0, kBlanks.size() - 1)];
    const std::string text = std::string(before)
        + WithFullWidthDigits(written, input.ConsumeIntegral<std::uint32_t>()) + std::string(after);
    QUILVAR_FUZZ_CHECK(quilvar::ReadDateText(text) == date);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckAnyText(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider input(data, size);
    CheckWrittenDate(input);
    return 0;
}
