// SPDX-License-Identifier: Apache-2.0
// Dates of the date controls' range through the calendar arithmetic and the deadline,
// with the invariants that hold for every pair of dates and every day count.
#include "core/calendar.h"
#include "core/deadline.h"
#include "fuzz/check.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using quilvar::Date;

int Serial(Date date)
{
    return static_cast<int>(std::chrono::sys_days { date }.time_since_epoch().count());
}

const int kFirstSerial = Serial(quilvar::kEarliestControlDate);
const int kLastSerial = Serial(quilvar::kLatestControlDate);

Date DateOfSerial(int serial)
{
    return Date { std::chrono::sys_days { std::chrono::days { serial } } };
}

Date ConsumeDate(FuzzedDataProvider& input)
{
    return DateOfSerial(input.ConsumeIntegralInRange(kFirstSerial, kLastSerial));
}

void CheckDayArithmetic(Date date, int days)
{
    const Date later = quilvar::AddDays(date, days);
    QUILVAR_FUZZ_CHECK(later.ok());
    QUILVAR_FUZZ_CHECK(quilvar::DayDiff(date, later) == days);
    QUILVAR_FUZZ_CHECK(quilvar::DayDiff(later, date) == -days);
    QUILVAR_FUZZ_CHECK(quilvar::AddDays(later, -days) == date);
    QUILVAR_FUZZ_CHECK(quilvar::WeekdayIndex(later) == ((quilvar::WeekdayIndex(date) + days) % 7 + 7) % 7);
}

void CheckSpan(Date start, Date end)
{
    const quilvar::Span same = quilvar::DateDiffYmd(start, start);
    QUILVAR_FUZZ_CHECK(same.years == 0 && same.months == 0 && same.days == 0);
    if (end < start)
        return;
    const quilvar::Span span = quilvar::DateDiffYmd(start, end);
    QUILVAR_FUZZ_CHECK(span.years >= 0);
    QUILVAR_FUZZ_CHECK(span.months >= 0 && span.months <= 11);
    QUILVAR_FUZZ_CHECK(span.days >= 0 && span.days < 31);
    // The whole months are the months between the two dates' months, one fewer when the
    // days do not reach a whole month.
    const int monthBoundaries = (static_cast<int>(end.year()) - static_cast<int>(start.year())) * 12
        + static_cast<int>(static_cast<unsigned>(end.month()))
        - static_cast<int>(static_cast<unsigned>(start.month()));
    const int months = span.years * 12 + span.months;
    QUILVAR_FUZZ_CHECK(months == monthBoundaries || months == monthBoundaries - 1);
}

void CheckDateTexts(Date date)
{
    const std::string digits = quilvar::DateDigits(date);
    QUILVAR_FUZZ_CHECK(digits.size() == 8 && digits.find_first_not_of("0123456789") == std::string::npos);
    const Date reread = quilvar::MakeDate(
        std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)), std::stoi(digits.substr(6, 2)));
    QUILVAR_FUZZ_CHECK(reread == date);
    QUILVAR_FUZZ_CHECK(quilvar::DateIso(date)
        == digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2));
}

// Any day count the user can type: outside the date controls there is no deadline.
void CheckDeadline(Date start, int days)
{
    const auto deadline = quilvar::ComputeDeadline(start, days, {}, {});
    const long long serial = static_cast<long long>(Serial(start)) + days;
    QUILVAR_FUZZ_CHECK(deadline.has_value() == (serial >= kFirstSerial && serial <= kLastSerial));
    if (deadline)
        QUILVAR_FUZZ_CHECK(quilvar::DayDiff(start, deadline->date) == days);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Date first = ConsumeDate(input);
    const Date second = ConsumeDate(input);
    const int anyDays = input.ConsumeIntegral<int>();

    CheckDayArithmetic(first, Serial(second) - Serial(first));
    CheckSpan(first, second);
    CheckSpan(second, first);
    CheckDateTexts(first);
    CheckDeadline(first, anyDays);
    return 0;
}
