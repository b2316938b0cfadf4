#include "core/calendar.h"

namespace quilvar {
namespace {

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

std::string Padded(int value, std::size_t width)
{
    std::string text = std::to_string(value < 0 ? -value : value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

} // namespace

bool YearIsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int MonthLength(int year, int month)
{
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
    return static_cast<int>(std::chrono::weekday { std::chrono::sys_days { date } }.iso_encoding()) - 1;
}

std::string DateDigits(Date date)
{
    return Padded(YearOf(date), 4) + Padded(MonthOf(date), 2) + Padded(DayOf(date), 2);
}

std::string DateIso(Date date)
{
    return Padded(YearOf(date), 4) + "-" + Padded(MonthOf(date), 2) + "-" + Padded(DayOf(date), 2);
}

} // namespace quilvar
