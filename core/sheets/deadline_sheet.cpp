// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/deadline_sheet.h"

#include "core/deadline.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

// DeadlineSheet builds on the same DeadlineTabView call the tab makes, so its refusals and the
// deadline it writes match what the tab shows for these inputs.
SheetOutcome DeadlineSheet(Date start, std::string_view dayCountText, Date deadlineShown,
    std::span<const std::string> daysOff, std::span<const std::string> workingDays, Date madeOn)
{
    const DeadlineView view = DeadlineTabView(start, dayCountText, daysOff, workingDays);
    // A count that counts back gives a deadline before the start too; a picked one it is not.
    const bool countGivesShown
        = view.outcome == DayCountOutcome::Computed && view.deadline.date == deadlineShown;
    // This check runs before the outcome is looked at. A shown deadline before the start is
    // refused unless the count itself lands there: start 2024-03-10 and count -5 compute
    // 2024-03-05, and if that is the date shown, the sheet is made.
    if (deadlineShown < start && !countGivesShown)
        return Refused(std::string(kDeadlineBeforeStartText));
    // Only Computed falls through; every other outcome returns its message and no sheet.
    switch (view.outcome) {
    case DayCountOutcome::Empty:
        return Refused("请先输入间隔总天数。");
    case DayCountOutcome::NotAWholeNumber:
        return Refused("间隔总天数" + Quoted(dayCountText) + "不是整数。");
    case DayCountOutcome::OutOfRange:
        return Refused("截止日超出了可以计算的日期范围。");
    case DayCountOutcome::Computed:
        break;
    }
    const int days = view.days;
    const Deadline& deadline = view.deadline;

    CalculationSheet sheet = NewSheet(SheetKind::Deadline, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    basics.fields = {
        { "起始日", ChineseDateText(start) + " " + std::string(WeekdayName(start)) },
        { "间隔总天数", std::to_string(days) + "天" },
    };

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "期间开始的当日不计算在期间内，自次日起算：截止日=起始日+间隔总天数。",
        "依《中华人民共和国民事诉讼法》第八十五条，期间届满的最后一日是法定休假日的，以法定休假日后的第一日为"
        "期"
        "间届满的日期；法定休假日以周末和设置文件所列的放假、调休日期为准。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "截止日", ChineseDateText(deadline.date) },
        { "星期", deadline.weekday },
    };
    // A note that is blank once trimmed is left out, and the roll-over field appears only when it
    // is nonempty.
    if (const std::string note = Trimmed(deadline.note); !note.empty())
        result.fields.push_back({ "备注", note });
    result.fields.push_back({ "期间", deadline.span });
    if (!deadline.rollOver.empty())
        result.fields.push_back({ "顺延", deadline.rollOver });

    // The day count is widened to long long before it is negated, so even the most negative int
    // prints its size. A count of -7 writes "起始日 - 7天 = 截止日".
    SheetSection& working = AddSection(sheet, "计算过程");
    // A day count pasted with a minus sign counts back.
    working.paragraphs.push_back(ChineseDateText(start) + (days < 0 ? " - " : " + ")
        + std::to_string(days < 0 ? -static_cast<long long>(days) : days)
        + "天 = " + ChineseDateText(deadline.date));
    return Made(std::move(sheet));
}

} // namespace quilvar
