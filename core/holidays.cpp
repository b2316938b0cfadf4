// SPDX-License-Identifier: Apache-2.0
// The official days, the roll-over of a deadline and the texts of the holiday dialog.
#include "core/holidays.h"

#include "core/deadline.h"
#include "core/tables/official_days.h"

#include <algorithm>

namespace quilvar {
namespace {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr int DigitsValue(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Month and day without leading zeros: "10月1日".
std::string MonthDayText(Date date)
{
    return std::to_string(MonthOf(date)) + "月" + std::to_string(DayOf(date)) + "日";
}

// A list sorted for lookups: a list may hold every day of many years, and a roll-over
// or an import looks up hundreds of days.
class DateList {
public:
    explicit DateList(std::span<const std::string> entries)
        : entries_(entries.begin(), entries.end())
    {
        std::sort(entries_.begin(), entries_.end());
    }

    bool Holds(std::string_view digits) const
    {
        return std::binary_search(entries_.begin(), entries_.end(), digits);
    }

    // The years in which the list names a real date.
    std::vector<int> Years() const
    {
        std::vector<int> years;
        for (const std::string_view entry : entries_)
            if (JudgeDateEntry(entry) == DateEntryForm::Date)
                years.push_back(DigitsValue(entry.substr(0, 4)));
        years.erase(std::unique(years.begin(), years.end()), years.end());
        return years;
    }

private:
    std::vector<std::string_view> entries_;
};

// A Saturday or Sunday not listed as a working day, or a listed day off that is not also
// listed as a working day. Entries compare as text with the date written "yyyyMMdd".
bool IsDayOff(Date date, const DateList& daysOff, const DateList& workingDays)
{
    const std::string digits = DateDigits(date);
    if (workingDays.Holds(digits))
        return false;
    return WeekdayIndex(date) >= 5 || daysOff.Holds(digits);
}

std::string_view KindText(OfficialDayKind kind)
{
    return kind == OfficialDayKind::Off ? "放假" : "调休上班";
}

std::string_view StateText(OfficialDayKind kind, OfficialDayState state)
{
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
    return form == DateEntryForm::ImpossibleDate ? "日期不存在" : "不是八位数字日期";
}

bool IsCountReason(SkipReason reason)
{
    return reason == SkipReason::NoCount || reason == SkipReason::CountNotANumber
        || reason == SkipReason::BeyondCount;
}

std::string ReasonText(const SkippedEntry& entry)
{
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
        return "编号" + entry.key + "在第" + std::to_string(entry.replacedAt) + "行重复出现，以该行为准";
    case SkipReason::NotADate:
        break;
    }
    return std::string(DateFormText(entry.form));
}

// Digits of a date part, from one to the given number of them.
bool IsNumberOfWidth(std::string_view text, std::size_t minimum, std::size_t maximum)
{
    return text.size() >= minimum && text.size() <= maximum && std::all_of(text.begin(), text.end(), IsDigit);
}

std::optional<std::string> DigitsOfParts(std::string_view year, std::string_view month, std::string_view day)
{
    if (!IsNumberOfWidth(year, 4, 4) || !IsNumberOfWidth(month, 1, 2) || !IsNumberOfWidth(day, 1, 2))
        return std::nullopt;
    const Date date = MakeDate(DigitsValue(year), DigitsValue(month), DigitsValue(day));
    if (!date.ok())
        return std::nullopt;
    return DateDigits(date);
}

} // namespace

std::span<const OfficialDay> OfficialDays()
{
    static const std::vector<OfficialDay> days = [] {
        std::vector<OfficialDay> expanded;
        for (const tables::OfficialRun& run : tables::kOfficialRuns) {
            const OfficialDayKind kind
                = run.kind == tables::RunKind::Off ? OfficialDayKind::Off : OfficialDayKind::Work;
            for (Date date = run.first; date <= run.last; date = AddDays(date, 1))
                expanded.push_back({ date, kind });
        }
        return expanded;
    }();
    return days;
}

std::string RollOverText(
    Date deadline, std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    const DateList offList(daysOff), workList(workingDays);
    if (!IsDayOff(deadline, offList, workList))
        return {};
    const auto last = std::chrono::sys_days { kLatestControlDate };
    auto day = std::chrono::sys_days { deadline };
    do {
        if (day >= last)
            return {};
        day += std::chrono::days { 1 };
    } while (IsDayOff(Date { day }, offList, workList));

    const Date workingDay { day };
    std::string text = "依法顺延至" + ChineseDateText(workingDay) + std::string(WeekdayName(workingDay));
    const std::vector<int> listedYears = offList.Years();
    std::string unlisted;
    for (int year = YearOf(deadline); year <= YearOf(workingDay); ++year) {
        if (std::binary_search(listedYears.begin(), listedYears.end(), year))
            continue;
        unlisted += (unlisted.empty() ? "" : "、") + std::to_string(year) + "年";
    }
    if (!unlisted.empty())
        text += "（设置文件未列入" + unlisted + "的节假日，仅按周末计算）";
    return text;
}

HolidayImportPlan PlanHolidayImport(
    std::span<const std::string> daysOff, std::span<const std::string> workingDays)
{
    const DateList offList(daysOff), workList(workingDays);
    HolidayImportPlan plan;
    for (const OfficialDay& day : OfficialDays()) {
        const std::string digits = DateDigits(day.date);
        const bool inOwn = day.kind == OfficialDayKind::Off ? offList.Holds(digits) : workList.Holds(digits);
        const bool inOther
            = day.kind == OfficialDayKind::Off ? workList.Holds(digits) : offList.Holds(digits);
        // A day off that is also listed as a working day is a working day, whatever
        // [holiday] says; a working day in both lists is one already.
        OfficialDayState state = OfficialDayState::Missing;
        if (day.kind == OfficialDayKind::Off && inOther)
            state = OfficialDayState::UserChoice;
        else if (inOwn)
            state = OfficialDayState::Listed;
        else if (inOther)
            state = OfficialDayState::UserChoice;

        if (plan.years.empty() || plan.years.back().year != YearOf(day.date)) {
            plan.years.emplace_back();
            plan.years.back().year = YearOf(day.date);
        }
        HolidayYear& year = plan.years.back();
        (day.kind == OfficialDayKind::Off ? year.daysOff : year.workingDays) += 1;
        switch (state) {
        case OfficialDayState::Listed:
            ++year.listed;
            break;
        case OfficialDayState::Missing:
            ++year.missing;
            (day.kind == OfficialDayKind::Off ? plan.daysOffToAdd : plan.workingDaysToAdd).push_back(digits);
            break;
        case OfficialDayState::UserChoice:
            ++year.userChoice;
            ++plan.userChoice;
            break;
        }
        year.days.push_back({ day.date, day.kind, state,
            MonthDayText(day.date) + std::string(WeekdayName(day.date)) + " "
                + std::string(KindText(day.kind)) + "：" + std::string(StateText(day.kind, state)) });
    }
    for (HolidayYear& year : plan.years)
        year.text = YearText(year);

    const std::size_t added = plan.daysOffToAdd.size() + plan.workingDaysToAdd.size();
    const std::string kept
        = plan.userChoice > 0 ? "；" + std::to_string(plan.userChoice) + "天按用户设置保留，不作改动" : "";
    if (added == 0) {
        plan.summary = "法定节假日均已列入设置文件，无需导入" + kept;
        plan.doneText = "没有需要导入的日期";
    } else {
        const std::string additions = AdditionsText(plan.daysOffToAdd.size(), plan.workingDaysToAdd.size());
        plan.summary = "将添加" + std::to_string(added) + "天：" + additions + kept;
        plan.doneText = "已添加" + std::to_string(added) + "天：" + additions;
    }
    return plan;
}

DateEntryForm JudgeDateEntry(std::string_view entry)
{
    const std::optional<Date> date = DateOfDigits(entry);
    if (!date)
        return DateEntryForm::NotEightDigits;
    return date->ok() ? DateEntryForm::Date : DateEntryForm::ImpossibleDate;
}

std::optional<std::string> DateEntryInDigits(std::string_view entry)
{
    if (entry.size() > 4 && IsNumberOfWidth(entry.substr(0, 4), 4, 4)
        && (entry[4] == '-' || entry[4] == '/' || entry[4] == '.')) {
        const std::string_view rest = entry.substr(5);
        const auto separator = rest.find(entry[4]);
        if (separator == std::string_view::npos)
            return std::nullopt;
        return DigitsOfParts(entry.substr(0, 4), rest.substr(0, separator), rest.substr(separator + 1));
    }
    constexpr std::string_view yearMark = "年", monthMark = "月", dayMark = "日";
    const auto afterYear = entry.find(yearMark);
    const auto afterMonth = entry.find(monthMark);
    if (afterYear == std::string_view::npos || afterMonth == std::string_view::npos || afterMonth < afterYear)
        return std::nullopt;
    std::string_view day = entry.substr(afterMonth + monthMark.size());
    if (day.ends_with(dayMark))
        day.remove_suffix(dayMark.size());
    return DigitsOfParts(entry.substr(0, afterYear),
        entry.substr(afterYear + yearMark.size(), afterMonth - afterYear - yearMark.size()), day);
}

bool SkippedEntry::Repaired() const
{
    if (IsCountReason(reason))
        return repairedCount > 0 && (form == DateEntryForm::Date || !repairedValue.empty());
    return reason == SkipReason::NotADate && !repairedValue.empty();
}

std::string SkippedEntryText(const SkippedEntry& entry)
{
    std::string text = "第" + std::to_string(entry.line) + "行 [" + entry.section + "] "
        + (entry.reason == SkipReason::NoEqualsSign ? entry.value : entry.key + "=" + entry.value) + "："
        + ReasonText(entry);
    if (IsCountReason(entry.reason) && entry.form != DateEntryForm::Date)
        text += "，且" + std::string(DateFormText(entry.form));
    std::string repair;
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
    const auto repaired = std::count_if(
        skipped.begin(), skipped.end(), [](const SkippedEntry& entry) { return entry.Repaired(); });
    if (repaired == 0)
        return "没有可以修复的条目";
    return "已修复" + std::to_string(repaired) + "项条目";
}

std::string SkippedEntriesNotice(std::size_t skipped)
{
    if (skipped == 0)
        return {};
    return "set有" + std::to_string(skipped) + "项条目未读取";
}

} // namespace quilvar
