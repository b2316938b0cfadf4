// SPDX-License-Identifier: Apache-2.0
#include "core/deadline.h"

#include "core/holiday_texts.h"
#include "core/number_text.h"

#include <chrono>
#include <utility>

namespace quilvar {

std::optional<Deadline> ComputeDeadline(
    Date start, int days, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    // Range-check on serial days first: a day count near the 32-bit limit lies far
    // beyond the years a calendar date can hold.
    const long long serial
        = static_cast<long long>(std::chrono::sys_days { start }.time_since_epoch().count()) + days;
    // For example, start 2021-01-01 and 15 days give 2021-01-16, inside the range. A result before
    // 1900-01-01 or after 9999-12-31 yields nothing, which DeadlineTabView reports as OutOfRange.
    if (serial < std::chrono::sys_days { kEarliestControlDate }.time_since_epoch().count()
        || serial > std::chrono::sys_days { kLatestControlDate }.time_since_epoch().count())
        return std::nullopt;
    const Date date = AddDays(start, days);
    // The name, note, span text and roll-over text all come from the one resulting date, so the
    // tab's fields agree.
    return Deadline { date, std::string(WeekdayName(date)), DeadlineNote(date, daysOff, workingDays),
        SpanText(DateDiffYmd(start, date)), RollOverText(date, daysOff, workingDays) };
}

DeadlineView DeadlineTabView(Date start, std::string_view dayCountText, std::span<const std::string> daysOff,
    std::span<const std::string> workingDays)
{
    DeadlineView view;
    // An empty entry leaves every field of the view at its default, with no day count and no
    // deadline.
    if (dayCountText.empty())
        return view;
    const std::optional<int> days = ReadWholeNumber(dayCountText);
    // Text that ReadWholeNumber refuses sets NotAWholeNumber and leaves days at its default.
    if (!days) {
        view.outcome = DayCountOutcome::NotAWholeNumber;
        return view;
    }
    view.days = *days;
    std::optional<Deadline> deadline = ComputeDeadline(start, *days, daysOff, workingDays);
    if (!deadline) {
        view.outcome = DayCountOutcome::OutOfRange;
        return view;
    }
    view.outcome = DayCountOutcome::Computed;
    view.deadline = std::move(*deadline);
    return view;
}

std::optional<DateInterval> ComputeDateInterval(Date start, Date deadline)
{
    // An equal start and deadline pass and give 0 days and "0年0个月0天". A deadline before the start
    // yields nothing.
    if (std::chrono::sys_days { deadline } < std::chrono::sys_days { start })
        return std::nullopt;
    const int days = DayDiff(start, deadline);
    return DateInterval { days, SpanText(DateDiffYmd(start, deadline)) };
}

const std::vector<std::string>& DeadlineReminderLines()
{
    // Built once on the first call and returned by reference, so every caller shares one list for
    // the life of the program.
    static const std::vector<std::string> lines = {
        " ",
        " 常用计算：",
        "1、一般公告开庭日。",
        // A public notice is deemed served 30 days after it is published (Civil Procedure
        // Law, Art. 95 of the 2023 text; 60 days before 2022).
        " 30日（公告期）+30日（举证期限）+3",
        "（第三日）=63日;",
        "2、一般民事判决上诉期限内最后一日。",
        " 15日（上诉期）=15日;",
        "3、一般民事判决书生效日首日。",
        " 15日(上诉期)+1日（期满后首日）=16日",
        "",
    };
    return lines;
}

} // namespace quilvar
