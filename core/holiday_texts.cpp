// SPDX-License-Identifier: Apache-2.0
#include "core/holiday_texts.h"

#include "core/day_kinds.h"
#include "core/roll_over.h"

#include <algorithm>
#include <optional>

namespace quilvar {
namespace {

// Month and day without leading zeros: "10月1日".
std::string MonthDayText(Date date)
{
    return std::to_string(MonthOf(date)) + "月" + std::to_string(DayOf(date)) + "日";
}

std::string_view KindText(OfficialDayKind kind)
{
    // Any kind other than Off reads as a shifted working day.
    return kind == OfficialDayKind::Off ? "放假" : "调休上班";
}

std::string_view StateText(OfficialDayKind kind, OfficialDayState state)
{
    // UserChoice leaves the switch so that its text can depend on the kind: a day off is kept as
    // the user's working day, and a working day is kept as the user's day off.
    switch (state) {
    case OfficialDayState::Listed:
        return "已列入";
    case OfficialDayState::Missing:
        return "待导入";
    case OfficialDayState::UserChoice:
        break;
    }
    return kind == OfficialDayKind::Off ? "用户列为工作日，保留" : "用户列为放假，保留";
}

// "放假27天、调休上班4天", leaving out a kind with no days.
std::string KindCountsText(int daysOff, int workingDays)
{
    // The separator "、" is added only after a day-off part, so a year with working days alone
    // gives "调休上班4天". A year with neither kind gives "".
    std::string text;
    if (daysOff > 0)
        text += "放假" + std::to_string(daysOff) + "天";
    if (workingDays > 0)
        text += (text.empty() ? "" : "、") + std::string("调休上班") + std::to_string(workingDays) + "天";
    return text;
}

// "[holiday]放假27天、[notholiday]调休上班4天".
std::string AdditionsText(std::size_t daysOff, std::size_t workingDays)
{
    // Works like KindCountsText, but each kind carries its bracketed list tag, so the summary
    // shows which list every added date goes into.
    std::string text;
    if (daysOff > 0)
        text += "[holiday]放假" + std::to_string(daysOff) + "天";
    if (workingDays > 0)
        text += (text.empty() ? "" : "、") + std::string("[notholiday]调休上班") + std::to_string(workingDays)
            + "天";
    return text;
}

std::string YearText(const HolidayYear& year)
{
    // The counts are added only when something is missing or kept by user choice. Listed days are
    // always counted, and the other two only when nonzero: 27 and 4 days with 29 listed and 2
    // missing give "…放假27天、调休上班4天，已列入29天，待导入2天".
    std::string text = std::to_string(year.year) + "年：" + KindCountsText(year.daysOff, year.workingDays);
    if (year.missing == 0 && year.userChoice == 0)
        return text + "，已全部列入";
    text += "，已列入" + std::to_string(year.listed) + "天";
    if (year.missing > 0)
        text += "，待导入" + std::to_string(year.missing) + "天";
    if (year.userChoice > 0)
        text += "，" + std::to_string(year.userChoice) + "天按用户设置保留";
    return text;
}

std::string_view DateFormText(DateEntryForm form)
{
    // Every form other than ImpossibleDate gets the eight-digit text.
    return form == DateEntryForm::ImpossibleDate ? "日期不存在" : "不是八位数字日期";
}

std::string ReasonText(const SkippedEntry& entry)
{
    // NotADate leaves the switch so that the text names how the value failed, using the entry's
    // form. The count reasons quote the num text exactly as it was read.
    switch (entry.reason) {
    case SkipReason::NoCount:
        return "本节没有num行";
    case SkipReason::CountNotANumber:
        return "num=" + entry.count + "不是整数";
    case SkipReason::BeyondCount:
        return "编号大于num=" + entry.count;
    case SkipReason::NotAnEntryNumber:
        return "编号应为1、2、3……（不带前导零）";
    case SkipReason::NoEqualsSign:
        return "缺少“编号=”";
    case SkipReason::RepeatedNumber:
        // replacedAt is the line whose entry wins over this one.
        return "编号" + entry.key + "在第" + std::to_string(entry.replacedAt) + "行重复出现，以该行为准";
    case SkipReason::NotADate:
        break;
    }
    return std::string(DateFormText(entry.form));
}

} // namespace

std::string RollOverText(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    // With no roll-over the text is "", and the date tab shows no roll-over line.
    const std::optional<RollOver> rollOver = FindRollOver(deadline, daysOff, workingDays);
    if (!rollOver)
        return {};
    std::string text = "依法顺延至" + ChineseDateText(rollOver->workingDay)
        + std::string(WeekdayName(rollOver->workingDay));
    std::string unlisted;
    // Each year gets "年" and the years are joined with "、", so two unlisted years a and b give
    // "a年、b年".
    for (const int year : rollOver->unlistedYears)
        unlisted += (unlisted.empty() ? "" : "、") + std::to_string(year) + "年";
    // Either remark, or both, can follow the working day. The first notes that the official
    // schedule was used for a year, and the second that only weekends were counted.
    if (!rollOver->officialYears.empty())
        text += "（set未列该年节假日，按国务院公布的安排）";
    if (!unlisted.empty())
        text += "（设置文件未列入" + unlisted + "的节假日，仅按周末计算）";
    return text;
}

HolidayImportPlan PlanHolidayImport(
    std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    // CompareWithOfficialDays has already set every state and count. This loop only fills in the
    // texts, in place, through references.
    HolidayImportPlan plan = CompareWithOfficialDays(daysOff, workingDays);
    for (HolidayYear& year : plan.years) {
        // Each day reads as month-day, weekday, a space, the kind, "：" and the state, e.g. "10月1日"
        // + weekday + " 放假：已列入".
        for (OfficialDayStatus& day : year.days)
            day.text = MonthDayText(day.date) + std::string(WeekdayName(day.date)) + " "
                + std::string(KindText(day.kind)) + "：" + std::string(StateText(day.kind, day.state));
        year.text = YearText(year);
    }

    // The added count covers both lists. The user-choice remark goes into the summary in both
    // branches but never into doneText.
    const std::size_t added = plan.daysOffToAdd.size() + plan.workingDaysToAdd.size();
    const std::string kept
        = plan.userChoice > 0 ? "；" + std::to_string(plan.userChoice) + "天按用户设置保留，不作改动" : "";
    if (added == 0) {
        plan.summary = "法定节假日均已列入设置文件，无需导入" + kept;
        plan.doneText = "没有需要导入的日期";
    } else {
        // 27 days off and 4 working days to add give the summary
        // "将添加31天：[holiday]放假27天、[notholiday]调休上班4天".
        const std::string additions = AdditionsText(plan.daysOffToAdd.size(), plan.workingDaysToAdd.size());
        plan.summary = "将添加" + std::to_string(added) + "天：" + additions + kept;
        plan.doneText = "已添加" + std::to_string(added) + "天：" + additions;
    }
    return plan;
}

std::string SkippedEntryText(const SkippedEntry& entry)
{
    // An entry with no "=" has no key, so its raw value is shown alone; every other entry is shown
    // as key=value.
    std::string text = "第" + std::to_string(entry.line) + "行 [" + entry.section + "] "
        + (entry.reason == SkipReason::NoEqualsSign ? entry.value : entry.key + "=" + entry.value) + "："
        + ReasonText(entry);
    // A count problem can come with a bad date as well, and that date problem is added after "且".
    if (IsCountReason(entry.reason) && entry.form != DateEntryForm::Date)
        text += "，且" + std::string(DateFormText(entry.form));
    std::string repair;
    // A positive repairedCount means the num line can be fixed: NoCount adds one, and the other
    // count reasons change it. A date repair follows after "，".
    if (entry.repairedCount > 0)
        repair = (entry.reason == SkipReason::NoCount ? "添加num=" : "num改为")
            + std::to_string(entry.repairedCount);
    if (!entry.repairedValue.empty())
        repair += (repair.empty() ? "" : "，") + std::string("日期改为") + entry.repairedValue;
    if (!repair.empty())
        text += "；可修复：" + repair;
    return text;
}

std::string HolidayCheckSummary(std::span<const SkippedEntry> skipped)
{
    if (skipped.empty())
        return "设置文件set的节假日条目均可读取";
    // The entries the repair can take in decide the ending: all of them, some of them, or none.
    const auto repaired = std::count_if(
        skipped.begin(), skipped.end(), [](const SkippedEntry& entry) { return entry.Repaired(); });
    std::string text = "设置文件set中有" + std::to_string(skipped.size()) + "项节假日条目未被读取";
    if (static_cast<std::size_t>(repaired) == skipped.size())
        return text + "，均可修复";
    if (repaired > 0)
        return text + "，其中" + std::to_string(repaired) + "项可以修复";
    return text + "，需手工更正";
}

std::string RepairDoneText(std::span<const SkippedEntry> skipped)
{
    // The entries are counted as the check found them before the repair, so the number given is
    // what the repair has just done.
    const auto repaired = std::count_if(
        skipped.begin(), skipped.end(), [](const SkippedEntry& entry) { return entry.Repaired(); });
    if (repaired == 0)
        return "没有可以修复的条目";
    return "已修复" + std::to_string(repaired) + "项条目";
}

std::string SkippedEntriesNotice(std::size_t skipped)
{
    // With no skipped entries the date tab shows no line and nothing opens the dialog.
    if (skipped == 0)
        return {};
    return "set有" + std::to_string(skipped) + "项条目未读取";
}

} // namespace quilvar
