// SPDX-License-Identifier: Apache-2.0
#include "core/deadline.h"

#include "core/holidays.h"

#include <algorithm>
#include <array>

namespace quilvar {
namespace {

int ArrowPosition(int days)
{
    return std::clamp(days, 0, kDayCountArrowMaximum);
}

bool Listed(std::span<const std::string> entries, std::string_view digits)
{
    return std::find(entries.begin(), entries.end(), digits) != entries.end();
}

} // namespace

std::string_view WeekdayName(Date date)
{
    static constexpr std::array<std::string_view, 7> names
        = { "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日" };
    return names[static_cast<std::size_t>(WeekdayIndex(date))];
}

std::string DeadlineNote(
    Date date, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    std::string note = WeekdayIndex(date) >= 5 ? "假日 " : "";
    const std::string digits = DateDigits(date);
    if (Listed(daysOff, digits))
        note = "放假公休调休";
    if (Listed(workingDays, digits))
        note = "调为工作日";
    return note;
}

std::optional<Deadline> ComputeDeadline(
    Date start, int days, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    // Range-check on serial days first: a day count near the 32-bit limit lies far
    // beyond the years a calendar date can hold.
    const long long serial
        = static_cast<long long>(std::chrono::sys_days { start }.time_since_epoch().count()) + days;
    if (serial < std::chrono::sys_days { kEarliestControlDate }.time_since_epoch().count()
        || serial > std::chrono::sys_days { kLatestControlDate }.time_since_epoch().count())
        return std::nullopt;
    const Date date = AddDays(start, days);
    return Deadline { date, std::string(WeekdayName(date)), DeadlineNote(date, daysOff, workingDays),
        SpanText(DateDiffYmd(start, date)), ArrowPosition(days), RollOverText(date, daysOff, workingDays) };
}

std::optional<DateInterval> ComputeDateInterval(Date start, Date deadline)
{
    if (std::chrono::sys_days { deadline } < std::chrono::sys_days { start })
        return std::nullopt;
    const int days = DayDiff(start, deadline);
    return DateInterval { days, SpanText(DateDiffYmd(start, deadline)), ArrowPosition(days) };
}

const std::vector<std::string>& DeadlineReminderLines()
{
    static const std::vector<std::string> lines = {
        " ",
        " 常用计算：",
        "1、一般公告开庭日。",
        " 60日（公告期）+30日（举证期限）+3",
        "（第三日）=93日;",
        "2、一般民事判决上诉期限内最后一日。",
        " 15日（上诉期）=15日;",
        "3、一般民事判决书生效日首日。",
        " 15日(上诉期)+1日（期满后首日）=16日",
        "",
    };
    return lines;
}

} // namespace quilvar
