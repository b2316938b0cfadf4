// SPDX-License-Identifier: Apache-2.0
// The official days, the lists compared with them, and the judgement of a date entry.
#include "core/holidays.h"

#include "core/day_kinds.h"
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
    // This expects digits only; IsNumberOfWidth checks that before every call here, and at most
    // four digits keep it far from overflow. "09" gives 9.
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Digits of a date part, from one to the given number of them.
bool IsNumberOfWidth(std::string_view text, std::size_t minimum, std::size_t maximum)
{
    // all_of is true for an empty range, so the minimum of one is what refuses an empty part.
    return text.size() >= minimum && text.size() <= maximum && std::all_of(text.begin(), text.end(), IsDigit);
}

std::optional<std::string> DigitsOfParts(std::string_view year, std::string_view month, std::string_view day)
{
    // The year must be exactly four digits and the month and day one or two. MakeDate then checks
    // the calendar, so a day 30 in month 2 is refused by ok().
    if (!IsNumberOfWidth(year, 4, 4) || !IsNumberOfWidth(month, 1, 2) || !IsNumberOfWidth(day, 1, 2))
        return std::nullopt;
    const Date date = MakeDate(DigitsValue(year), DigitsValue(month), DigitsValue(day));
    if (!date.ok())
        return std::nullopt;
    // The entry is given back in the list's canonical yyyyMMdd form.
    return DateDigits(date);
}

} // namespace

std::span<const OfficialDay> OfficialDays()
{
    // The table is expanded once, on the first call, into one entry per day. Each run's first and
    // last days are both included, and the order follows the table's runs.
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

HolidayImportPlan CompareWithOfficialDays(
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
        // The order matters here. A day off that is also in the working list counts as UserChoice
        // even when [holiday] lists it. A working day in its own list counts as Listed even when
        // the day-off list also has it.
        if (day.kind == OfficialDayKind::Off && inOther)
            state = OfficialDayState::UserChoice;
        else if (inOwn)
            state = OfficialDayState::Listed;
        else if (inOther)
            state = OfficialDayState::UserChoice;

        // A new HolidayYear starts whenever the year changes from the previous day's, so the days
        // are grouped by runs of one year in the order OfficialDays gives.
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
        // The text is left empty here; PlanHolidayImport fills it in.
        year.days.push_back({ day.date, day.kind, state, {} });
    }
    return plan;
}

DateEntryForm JudgeDateEntry(std::string_view entry)
{
    // Anything that is not eight digits is refused first. Eight digits that fail ok(), such as a
    // month 13, count as ImpossibleDate.
    const std::optional<Date> date = DateOfDigits(entry);
    if (!date)
        return DateEntryForm::NotEightDigits;
    return date->ok() ? DateEntryForm::Date : DateEntryForm::ImpossibleDate;
}

std::optional<std::string> DateEntryInDigits(std::string_view entry)
{
    // This is the numeric form: four digits, then '-', '/' or '.', and the same character again
    // before the day. Mixed separators find no second one and give nothing.
    if (entry.size() > 4 && IsNumberOfWidth(entry.substr(0, 4), 4, 4)
        && (entry[4] == '-' || entry[4] == '/' || entry[4] == '.')) {
        const std::string_view rest = entry.substr(5);
        const auto separator = rest.find(entry[4]);
        if (separator == std::string_view::npos)
            return std::nullopt;
        return DigitsOfParts(entry.substr(0, 4), rest.substr(0, separator), rest.substr(separator + 1));
    }
    // Otherwise the Chinese form is tried, with 年 before 月 and an optional 日 at the end. The year
    // part must still be exactly four digits, so any text before it fails.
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

bool IsCountReason(SkipReason reason)
{
    return reason == SkipReason::NoCount || reason == SkipReason::CountNotANumber
        || reason == SkipReason::BeyondCount;
}

bool SkippedEntry::Repaired() const
{
    // A count problem is repaired only when the count can be fixed and the date is fine or has a
    // repaired value. A NotADate entry needs a repaired value. No other reason is ever repaired.
    if (IsCountReason(reason))
        return repairedCount > 0 && (form == DateEntryForm::Date || !repairedValue.empty());
    return reason == SkipReason::NotADate && !repairedValue.empty();
}

} // namespace quilvar
