// SPDX-License-Identifier: Apache-2.0
// Ledger case files: any text, and cases made up field by field. A text opens with every
// entry and option valid, or is refused with a reason; what opened saves (LedgerCaseText)
// and opens again as the same entries and options, and saves to the same text again. A
// case that is not valid is refused by the save, and only such a case.
#include "core/calendar.h"
#include "core/date_text.h"
#include "core/number_text.h"
#include "fuzz/check.h"
#include "fuzz/utf8.h"
#include "settings/case_file.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using quilvar::Date;
using quilvar::LedgerCase;

bool ValidDate(Date date)
{
    return date.ok() && date >= quilvar::kFirstReadableDate && date <= quilvar::kLastReadableDate;
}

bool ValidNumber(const std::string& text, bool zeroAllowed)
{
    const std::optional<long double> value = quilvar::ReadDecimalExtended(text);
    return value && std::isfinite(*value) && (zeroAllowed ? *value >= 0 : *value > 0);
}

template <class Choice> bool Among(Choice choice, Choice last)
{
    return static_cast<int>(choice) >= 0 && static_cast<int>(choice) <= static_cast<int>(last);
}

// What opening a file guarantees the calculation.
bool Valid(const LedgerCase& ledgerCase)
{
    for (const quilvar::CaseEntry& entry : ledgerCase.entries) {
        if (!ValidDate(entry.date) || !Among(entry.kind, quilvar::LedgerEntryKind::Repayment)
            || !ValidNumber(entry.amount, false))
            return false;
    }
    return ValidDate(ledgerCase.end) && Among(ledgerCase.rateKind, quilvar::LedgerRateKind::Lpr)
        && ValidNumber(ledgerCase.rate, true) && (ledgerCase.yearDays == 365 || ledgerCase.yearDays == 360)
        && Among(ledgerCase.lprTerm, quilvar::LprTerm::OverFiveYears)
        && ValidNumber(ledgerCase.lprMultiplier, false)
        && (!ledgerCase.lprFixedAt || ValidDate(*ledgerCase.lprFixedAt))
        && Among(ledgerCase.lprTier, quilvar::LprTierChoice::WholePeriod)
        && Among(ledgerCase.order, quilvar::RepaymentOrder::PrincipalFirst)
        && (!ledgerCase.cap
            || (ValidDate(ledgerCase.cap->contractDate) && ValidDate(ledgerCase.cap->filingDate)));
}

// Saved and opened again, the case is the same, and saving that gives the same text.
void CheckSavedAndOpened(const LedgerCase& ledgerCase, const std::string& saved)
{
    const quilvar::LedgerCaseReading reopened = quilvar::ReadLedgerCaseText(saved);
    QUILVAR_FUZZ_CHECK(reopened.ledgerCase.has_value() && reopened.refusal.empty());
    QUILVAR_FUZZ_CHECK(*reopened.ledgerCase == ledgerCase);
    QUILVAR_FUZZ_CHECK(quilvar::LedgerCaseText(*reopened.ledgerCase) == saved);
}

void CheckAnyText(std::string_view text)
{
    const quilvar::LedgerCaseReading reading = quilvar::ReadLedgerCaseText(text);
    if (!reading.ledgerCase) {
        QUILVAR_FUZZ_CHECK(!reading.refusal.empty());
        // The reason quotes what the file wrote, and JSON text that opens is UTF-8.
        QUILVAR_FUZZ_CHECK(quilvar::fuzz::IsUtf8(reading.refusal));
        return;
    }
    QUILVAR_FUZZ_CHECK(reading.refusal.empty());
    const LedgerCase& opened = *reading.ledgerCase;
    QUILVAR_FUZZ_CHECK(Valid(opened));
    // The calculation's inputs come without a conversion error.
    for (const quilvar::LedgerEntry& entry : quilvar::LedgerEntriesOf(opened))
        QUILVAR_FUZZ_CHECK(entry.amount > 0 && std::isfinite(entry.amount));
    const quilvar::LedgerOptions options = quilvar::LedgerOptionsOf(opened);
    QUILVAR_FUZZ_CHECK(options.rate >= 0 && options.lpr.multiplier > 0);

    std::string saved;
    try {
        saved = quilvar::LedgerCaseText(opened);
    } catch (const std::invalid_argument&) {
        QUILVAR_FUZZ_FAIL("a case that opened cannot be saved");
    }
    CheckSavedAndOpened(opened, saved);
}

// Mostly good values, now and then one of the kinds a damaged case holds.
Date ConsumeDate(FuzzedDataProvider& input)
{
    const auto serial = [](Date date) {
        return static_cast<int>(std::chrono::sys_days { date }.time_since_epoch().count());
    };
    if (input.ConsumeIntegralInRange(0, 15) == 0)
        return quilvar::MakeDate(input.ConsumeIntegralInRange(1800, 10000),
            input.ConsumeIntegralInRange(0, 13), input.ConsumeIntegralInRange(0, 32));
    return Date { std::chrono::sys_days { std::chrono::days { input.ConsumeIntegralInRange(
        serial(quilvar::kFirstReadableDate), serial(quilvar::kLastReadableDate)) } } };
}

std::string ConsumeNumber(FuzzedDataProvider& input)
{
    constexpr std::array<std::string_view, 8> kTyped
        = { "100000", "20000.50", "0", "1.5", " 12 ", "3e2", "0.0001", "-1" };
    if (input.ConsumeBool())
        return std::string(kTyped[input.ConsumeIntegralInRange<std::size_t>(0, kTyped.size() - 1)]);
    return input.ConsumeRandomLengthString(24);
}

template <class Choice> Choice ConsumeChoice(FuzzedDataProvider& input, Choice last)
{
    return static_cast<Choice>(input.ConsumeIntegralInRange(0, static_cast<int>(last)));
}

LedgerCase ConsumeCase(FuzzedDataProvider& input)
{
    LedgerCase ledgerCase;
    const std::size_t entries = input.ConsumeIntegralInRange<std::size_t>(0, 6);
    for (std::size_t i = 0; i < entries; ++i) {
        ledgerCase.entries.push_back({ ConsumeDate(input),
            ConsumeChoice(input, quilvar::LedgerEntryKind::Repayment), ConsumeNumber(input) });
    }
    ledgerCase.end = ConsumeDate(input);
    ledgerCase.rateKind = ConsumeChoice(input, quilvar::LedgerRateKind::Lpr);
    ledgerCase.rate = ConsumeNumber(input);
    ledgerCase.yearDays
        = input.ConsumeBool() ? 365 : (input.ConsumeBool() ? 360 : input.ConsumeIntegral<int>());
    ledgerCase.lprTerm = ConsumeChoice(input, quilvar::LprTerm::OverFiveYears);
    ledgerCase.lprMultiplier = ConsumeNumber(input);
    if (input.ConsumeBool())
        ledgerCase.lprFixedAt = ConsumeDate(input);
    ledgerCase.lprTier = ConsumeChoice(input, quilvar::LprTierChoice::WholePeriod);
    ledgerCase.order = ConsumeChoice(input, quilvar::RepaymentOrder::PrincipalFirst);
    if (input.ConsumeBool())
        ledgerCase.cap = quilvar::LendingCap { ConsumeDate(input), ConsumeDate(input) };
    return ledgerCase;
}

void CheckMadeUpCase(const LedgerCase& ledgerCase)
{
    std::string saved;
    try {
        saved = quilvar::LedgerCaseText(ledgerCase);
    } catch (const std::invalid_argument& refusal) {
        QUILVAR_FUZZ_CHECK(!Valid(ledgerCase));
        QUILVAR_FUZZ_CHECK(*refusal.what() != '\0');
        return;
    }
    QUILVAR_FUZZ_CHECK(Valid(ledgerCase));
    CheckSavedAndOpened(ledgerCase, saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckAnyText(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider input(data, size);
    CheckMadeUpCase(ConsumeCase(input));
    return 0;
}
