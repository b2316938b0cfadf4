// SPDX-License-Identifier: Apache-2.0
// Calendar arithmetic on Gregorian days, without any time of day.
//
// Arithmetic runs on serial days (sys_days); fields come from year_month_day. The span
// in years, months and days follows the court's own counting: borrowed days are taken
// from the start's month, and an end on the last day of its month completes that month.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quilvar {

using Date = std::chrono::year_month_day;

struct Span {
    int years = 0, months = 0, days = 0;
};

bool YearIsLeap(int year);
int MonthLength(int year, int month);
Date AddDays(Date date, int days);
int DayDiff(Date from, Date to);
Span DateDiffYmd(Date start, Date end);
std::string SpanText(const Span& span); // "1年2个月3天"

// Convenience for callers and tests: MakeDate(2015, 7, 1).
constexpr Date MakeDate(int year, int month, int day)
{
    return Date { std::chrono::year { year }, std::chrono::month { static_cast<unsigned>(month) },
        std::chrono::day { static_cast<unsigned>(day) } };
}

// The dates that the date controls hold, the range every calculation keeps to; a deadline
// outside it is refused.
inline constexpr Date kEarliestControlDate = MakeDate(1900, 1, 1);
inline constexpr Date kLatestControlDate = MakeDate(9999, 12, 31);

// The fields of a date as plain numbers.
int YearOf(Date date);
int MonthOf(Date date);
int DayOf(Date date);

// 0 for Monday ... 6 for Sunday.
int WeekdayIndex(Date date);

// "yyyyMMdd" and "yyyy-MM-dd" with leading zeros.
std::string DateDigits(Date date);
// The date that eight ASCII digits "yyyyMMdd" write, which may not be ok() (20150230);
// nothing for any other text.
std::optional<Date> DateOfDigits(std::string_view digits);
std::string DateIso(Date date);

// "2015年10月8日", as a judgment writes a date.
std::string ChineseDateText(Date date);

} // namespace quilvar
