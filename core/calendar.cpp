// SPDX-License-Identifier: Apache-2.0
#include "core/calendar.h"

#include <algorithm>

namespace quilvar {
namespace {

// Appends a non-negative number with leading zeros to the width; these texts are built
// for every segment of every keystroke, so no temporary strings.
void AppendPadded(std::string& text, int value, int width)
{
    // Digits are collected lowest first and written out in reverse. The width counts digits only,
    // so a sign comes before the zeros: 7 at width 2 gives "07", and 2015 at width 4 stays "2015".
    char digits[12];
    int count = 0;
    unsigned magnitude = static_cast<unsigned>(value < 0 ? -value : value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        text += '-';
    for (int i = count; i < width; ++i)
        text += '0';
    while (count > 0)
        text += digits[--count];
}

std::string DateText(Date date, const char* separator)
{
    std::string text;
    // Ten characters fit "yyyy-MM-dd", the longer of the two forms, when the year has four digits.
    text.reserve(10);
    AppendPadded(text, YearOf(date), 4);
    text += separator;
    AppendPadded(text, MonthOf(date), 2);
    text += separator;
    AppendPadded(text, DayOf(date), 2);
    return text;
}

} // namespace

std::optional<Date> DateOfDigits(std::string_view digits)
{
    // Only exactly eight ASCII digits pass. The fields are not checked here, so "20150230" yields
    // a date whose ok() is false, and the caller must test it.
    if (digits.size() != 8 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto number = [digits](std::size_t at, std::size_t length) {
        int value = 0;
        for (const char c : digits.substr(at, length))
            value = value * 10 + (c - '0');
        return value;
    };
    return MakeDate(number(0, 4), number(4, 2), number(6, 2));
}

int YearOf(Date date)
{
    return static_cast<int>(date.year());
}

int MonthOf(Date date)
{
    return static_cast<int>(static_cast<unsigned>(date.month()));
}

int DayOf(Date date)
{
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

bool YearIsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(int year, int month)
{
    // Any month number outside 1 to 12 falls to the default and counts 30 days.
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return YearIsLeap(year) ? 29 : 28;
    default:
        return 30;
    }
}

Date AddDays(Date date, int days)
{
    return Date { std::chrono::sys_days { date } + std::chrono::days { days } };
}

int DayDiff(Date from, Date to)
{
    return static_cast<int>((std::chrono::sys_days { to } - std::chrono::sys_days { from }).count());
}

Span DateDiffYmd(Date start, Date end)
{
    const int y1 = YearOf(start), m1 = MonthOf(start), d1 = DayOf(start);
    const int y2 = YearOf(end), m2 = MonthOf(end), d2 = DayOf(end);
    const int startMonthLength = MonthLength(y1, m1);
    const int endMonthLength = MonthLength(y2, m2);

    Span span { y2 - y1, m2 - m1, 0 };
    // When the end day is not before the start day, months are a plain difference and a negative
    // count borrows a year: 2020-11-05 to 2021-02-07 gives 1 year and −9 months, which becomes
    // 0年3个月2天.
    if (d2 >= d1) {
        if (span.months < 0) {
            --span.years;
            span.months += 12;
        }
        span.days = d2 - d1;
        return span;
    }
    // A month is borrowed, and its days are counted with the start's month.
    if (span.months <= 0) {
        --span.years;
        span.months += 12;
    }
    --span.months;
    span.days = (startMonthLength - d1) + d2;
    // For example, 2021-01-31 to 2021-02-28 first borrows to 0 months and 28 days, then becomes
    // 0年1个月0天 because the 28th ends February 2021. By contrast, 2021-01-15 to 2021-03-10 stays
    // 0年1个月26天.
    if (d2 == endMonthLength) {
        // Ending on the last day of its month completes the end's month.
        span.days = startMonthLength - d1;
        ++span.months;
        if (span.months == 12) {
            ++span.years;
            span.months = 0;
        }
    }
    return span;
}

std::string SpanText(const Span& span)
{
    return std::to_string(span.years) + "年" + std::to_string(span.months) + "个月"
        + std::to_string(span.days) + "天";
}

int WeekdayIndex(Date date)
{
    // iso_encoding numbers Monday 1 to Sunday 7, so subtracting one gives the 0-to-6 index that
    // WeekdayName and IsDayOff rely on.
    return static_cast<int>(std::chrono::weekday { std::chrono::sys_days { date } }.iso_encoding()) - 1;
}

std::string DateDigits(Date date)
{
    return DateText(date, "");
}

std::string DateIso(Date date)
{
    return DateText(date, "-");
}

std::string ChineseDateText(Date date)
{
    // Unlike DateIso, this writes no leading zeros: 2015-10-08 gives "2015年10月8日".
    return std::to_string(YearOf(date)) + "年" + std::to_string(MonthOf(date)) + "月"
        + std::to_string(DayOf(date)) + "日";
}

} // namespace quilvar
