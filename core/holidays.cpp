// SPDX-License-Identifier: Apache-2.0
// The official days, the roll-over of a deadline and the texts of the holiday dialog.
#include "core/holidays.h"

#include "core/deadline.h"

#include <algorithm>

namespace quilvar {
namespace {

// A run of consecutive days of one kind, from the first to the last, both included.
struct OfficialRun {
    std::string_view first, last;
    OfficialDayKind kind;
};

constexpr OfficialDayKind off = OfficialDayKind::Off;
constexpr OfficialDayKind work = OfficialDayKind::Work;

// Every day off and make-up working day of the State Council's notices, 2007 to 2027,
// one run of consecutive days of one kind a row. The year's first make-up days may fall
// in the December before it.
// clang-format off
constexpr OfficialRun kOfficialRuns[] = {
    { "2006-12-30", "2006-12-31", work },

    { "2007-01-01", "2007-01-03", off  },
    { "2007-02-17", "2007-02-17", work },
    { "2007-02-18", "2007-02-24", off  },
    { "2007-02-25", "2007-02-25", work },
    { "2007-04-28", "2007-04-29", work },
    { "2007-05-01", "2007-05-07", off  },
    { "2007-09-29", "2007-09-30", work },
    { "2007-10-01", "2007-10-07", off  },
    { "2007-12-29", "2007-12-29", work },
    { "2007-12-30", "2008-01-01", off  },

    { "2008-02-02", "2008-02-03", work },
    { "2008-02-06", "2008-02-12", off  },
    { "2008-04-04", "2008-04-06", off  },
    { "2008-05-01", "2008-05-03", off  },
    { "2008-05-04", "2008-05-04", work },
    { "2008-06-07", "2008-06-09", off  },
    { "2008-09-13", "2008-09-15", off  },
    { "2008-09-27", "2008-09-28", work },
    { "2008-09-29", "2008-10-05", off  },

    { "2009-01-01", "2009-01-03", off  },
    { "2009-01-04", "2009-01-04", work },
    { "2009-01-24", "2009-01-24", work },
    { "2009-01-25", "2009-01-31", off  },
    { "2009-02-01", "2009-02-01", work },
    { "2009-04-04", "2009-04-06", off  },
    { "2009-05-01", "2009-05-03", off  },
    { "2009-05-28", "2009-05-30", off  },
    { "2009-05-31", "2009-05-31", work },
    { "2009-09-27", "2009-09-27", work },
    { "2009-10-01", "2009-10-08", off  },
    { "2009-10-10", "2009-10-10", work },

    { "2010-01-01", "2010-01-03", off  },
    { "2010-02-13", "2010-02-19", off  },
    { "2010-02-20", "2010-02-21", work },
    { "2010-04-03", "2010-04-05", off  },
    { "2010-05-01", "2010-05-03", off  },
    { "2010-06-12", "2010-06-13", work },
    { "2010-06-14", "2010-06-16", off  },
    { "2010-09-19", "2010-09-19", work },
    { "2010-09-22", "2010-09-24", off  },
    { "2010-09-25", "2010-09-26", work },
    { "2010-10-01", "2010-10-07", off  },
    { "2010-10-09", "2010-10-09", work },

    { "2011-01-01", "2011-01-03", off  },
    { "2011-01-30", "2011-01-30", work },
    { "2011-02-02", "2011-02-08", off  },
    { "2011-02-12", "2011-02-12", work },
    { "2011-04-02", "2011-04-02", work },
    { "2011-04-03", "2011-04-05", off  },
    { "2011-04-30", "2011-05-02", off  },
    { "2011-06-04", "2011-06-06", off  },
    { "2011-09-10", "2011-09-12", off  },
    { "2011-10-01", "2011-10-07", off  },
    { "2011-10-08", "2011-10-09", work },
    { "2011-12-31", "2011-12-31", work },

    { "2012-01-01", "2012-01-03", off  },
    { "2012-01-21", "2012-01-21", work },
    { "2012-01-22", "2012-01-28", off  },
    { "2012-01-29", "2012-01-29", work },
    { "2012-03-31", "2012-04-01", work },
    { "2012-04-02", "2012-04-04", off  },
    { "2012-04-28", "2012-04-28", work },
    { "2012-04-29", "2012-05-01", off  },
    { "2012-06-22", "2012-06-24", off  },
    { "2012-09-29", "2012-09-29", work },
    { "2012-09-30", "2012-10-07", off  },

    { "2013-01-01", "2013-01-03", off  },
    { "2013-01-05", "2013-01-06", work },
    { "2013-02-09", "2013-02-15", off  },
    { "2013-02-16", "2013-02-17", work },
    { "2013-04-04", "2013-04-06", off  },
    { "2013-04-07", "2013-04-07", work },
    { "2013-04-27", "2013-04-28", work },
    { "2013-04-29", "2013-05-01", off  },
    { "2013-06-08", "2013-06-09", work },
    { "2013-06-10", "2013-06-12", off  },
    { "2013-09-19", "2013-09-21", off  },
    { "2013-09-22", "2013-09-22", work },
    { "2013-09-29", "2013-09-29", work },
    { "2013-10-01", "2013-10-07", off  },
    { "2013-10-12", "2013-10-12", work },

    { "2014-01-01", "2014-01-01", off  },
    { "2014-01-26", "2014-01-26", work },
    { "2014-01-31", "2014-02-06", off  },
    { "2014-02-08", "2014-02-08", work },
    { "2014-04-05", "2014-04-05", off  },
    { "2014-04-07", "2014-04-07", off  },
    { "2014-05-01", "2014-05-03", off  },
    { "2014-05-04", "2014-05-04", work },
    { "2014-06-02", "2014-06-02", off  },
    { "2014-09-08", "2014-09-08", off  },
    { "2014-09-28", "2014-09-28", work },
    { "2014-10-01", "2014-10-07", off  },
    { "2014-10-11", "2014-10-11", work },

    { "2015-01-01", "2015-01-03", off  },
    { "2015-01-04", "2015-01-04", work },
    { "2015-02-15", "2015-02-15", work },
    { "2015-02-18", "2015-02-24", off  },
    { "2015-02-28", "2015-02-28", work },
    { "2015-04-05", "2015-04-06", off  },
    { "2015-05-01", "2015-05-01", off  },
    { "2015-06-20", "2015-06-20", off  },
    { "2015-06-22", "2015-06-22", off  },
    { "2015-09-03", "2015-09-05", off  },
    { "2015-09-06", "2015-09-06", work },
    { "2015-09-27", "2015-09-27", off  },
    { "2015-10-01", "2015-10-07", off  },
    { "2015-10-10", "2015-10-10", work },

    { "2016-01-01", "2016-01-01", off  },
    { "2016-02-06", "2016-02-06", work },
    { "2016-02-07", "2016-02-13", off  },
    { "2016-02-14", "2016-02-14", work },
    { "2016-04-04", "2016-04-04", off  },
    { "2016-05-01", "2016-05-02", off  },
    { "2016-06-09", "2016-06-11", off  },
    { "2016-06-12", "2016-06-12", work },
    { "2016-09-15", "2016-09-17", off  },
    { "2016-09-18", "2016-09-18", work },
    { "2016-10-01", "2016-10-07", off  },
    { "2016-10-08", "2016-10-09", work },

    { "2017-01-01", "2017-01-02", off  },
    { "2017-01-22", "2017-01-22", work },
    { "2017-01-27", "2017-02-02", off  },
    { "2017-02-04", "2017-02-04", work },
    { "2017-04-01", "2017-04-01", work },
    { "2017-04-02", "2017-04-04", off  },
    { "2017-05-01", "2017-05-01", off  },
    { "2017-05-27", "2017-05-27", work },
    { "2017-05-28", "2017-05-30", off  },
    { "2017-09-30", "2017-09-30", work },
    { "2017-10-01", "2017-10-08", off  },

    { "2018-01-01", "2018-01-01", off  },
    { "2018-02-11", "2018-02-11", work },
    { "2018-02-15", "2018-02-21", off  },
    { "2018-02-24", "2018-02-24", work },
    { "2018-04-05", "2018-04-07", off  },
    { "2018-04-08", "2018-04-08", work },
    { "2018-04-28", "2018-04-28", work },
    { "2018-04-29", "2018-05-01", off  },
    { "2018-06-18", "2018-06-18", off  },
    { "2018-09-24", "2018-09-24", off  },
    { "2018-09-29", "2018-09-30", work },
    { "2018-10-01", "2018-10-07", off  },
    { "2018-12-29", "2018-12-29", work },
    { "2018-12-30", "2019-01-01", off  },

    { "2019-02-02", "2019-02-03", work },
    { "2019-02-04", "2019-02-10", off  },
    { "2019-04-05", "2019-04-05", off  },
    { "2019-04-28", "2019-04-28", work },
    { "2019-05-01", "2019-05-04", off  },
    { "2019-05-05", "2019-05-05", work },
    { "2019-06-07", "2019-06-07", off  },
    { "2019-09-13", "2019-09-13", off  },
    { "2019-09-29", "2019-09-29", work },
    { "2019-10-01", "2019-10-07", off  },
    { "2019-10-12", "2019-10-12", work },

    { "2020-01-01", "2020-01-01", off  },
    { "2020-01-19", "2020-01-19", work },
    { "2020-01-24", "2020-02-02", off  },
    { "2020-02-03", "2020-02-03", work },
    { "2020-04-04", "2020-04-06", off  },
    { "2020-04-26", "2020-04-26", work },
    { "2020-05-01", "2020-05-05", off  },
    { "2020-05-09", "2020-05-09", work },
    { "2020-06-25", "2020-06-27", off  },
    { "2020-06-28", "2020-06-28", work },
    { "2020-09-27", "2020-09-27", work },
    { "2020-10-01", "2020-10-08", off  },
    { "2020-10-10", "2020-10-10", work },

    { "2021-01-01", "2021-01-03", off  },
    { "2021-02-07", "2021-02-07", work },
    { "2021-02-11", "2021-02-17", off  },
    { "2021-02-20", "2021-02-20", work },
    { "2021-04-03", "2021-04-05", off  },
    { "2021-04-25", "2021-04-25", work },
    { "2021-05-01", "2021-05-05", off  },
    { "2021-05-08", "2021-05-08", work },
    { "2021-06-12", "2021-06-14", off  },
    { "2021-09-18", "2021-09-18", work },
    { "2021-09-19", "2021-09-21", off  },
    { "2021-09-26", "2021-09-26", work },
    { "2021-10-01", "2021-10-07", off  },
    { "2021-10-09", "2021-10-09", work },

    { "2022-01-01", "2022-01-03", off  },
    { "2022-01-29", "2022-01-30", work },
    { "2022-01-31", "2022-02-06", off  },
    { "2022-04-02", "2022-04-02", work },
    { "2022-04-03", "2022-04-05", off  },
    { "2022-04-24", "2022-04-24", work },
    { "2022-04-30", "2022-05-04", off  },
    { "2022-05-07", "2022-05-07", work },
    { "2022-06-03", "2022-06-05", off  },
    { "2022-09-10", "2022-09-12", off  },
    { "2022-10-01", "2022-10-07", off  },
    { "2022-10-08", "2022-10-09", work },
    { "2022-12-31", "2023-01-02", off  },

    { "2023-01-21", "2023-01-27", off  },
    { "2023-01-28", "2023-01-29", work },
    { "2023-04-05", "2023-04-05", off  },
    { "2023-04-23", "2023-04-23", work },
    { "2023-04-29", "2023-05-03", off  },
    { "2023-05-06", "2023-05-06", work },
    { "2023-06-22", "2023-06-24", off  },
    { "2023-06-25", "2023-06-25", work },
    { "2023-09-29", "2023-10-06", off  },
    { "2023-10-07", "2023-10-08", work },

    { "2024-01-01", "2024-01-01", off  },
    { "2024-02-04", "2024-02-04", work },
    { "2024-02-10", "2024-02-17", off  },
    { "2024-02-18", "2024-02-18", work },
    { "2024-04-04", "2024-04-06", off  },
    { "2024-04-07", "2024-04-07", work },
    { "2024-04-28", "2024-04-28", work },
    { "2024-05-01", "2024-05-05", off  },
    { "2024-05-11", "2024-05-11", work },
    { "2024-06-10", "2024-06-10", off  },
    { "2024-09-14", "2024-09-14", work },
    { "2024-09-15", "2024-09-17", off  },
    { "2024-09-29", "2024-09-29", work },
    { "2024-10-01", "2024-10-07", off  },
    { "2024-10-12", "2024-10-12", work },

    { "2025-01-01", "2025-01-01", off  },
    { "2025-01-26", "2025-01-26", work },
    { "2025-01-28", "2025-02-04", off  },
    { "2025-02-08", "2025-02-08", work },
    { "2025-04-04", "2025-04-06", off  },
    { "2025-04-27", "2025-04-27", work },
    { "2025-05-01", "2025-05-05", off  },
    { "2025-05-31", "2025-06-02", off  },
    { "2025-09-28", "2025-09-28", work },
    { "2025-10-01", "2025-10-08", off  },
    { "2025-10-11", "2025-10-11", work },

    { "2026-01-01", "2026-01-03", off  },
    { "2026-01-04", "2026-01-04", work },
    { "2026-02-14", "2026-02-14", work },
    { "2026-02-15", "2026-02-23", off  },
    { "2026-02-28", "2026-02-28", work },
    { "2026-04-04", "2026-04-06", off  },
    { "2026-05-01", "2026-05-05", off  },
    { "2026-05-09", "2026-05-09", work },
    { "2026-06-19", "2026-06-21", off  },
    { "2026-09-20", "2026-09-20", work },
    { "2026-09-25", "2026-09-27", off  },
    { "2026-10-01", "2026-10-07", off  },
    { "2026-10-10", "2026-10-10", work },

    { "2027-01-01", "2027-01-03", off  },
    { "2027-01-31", "2027-01-31", work },
    { "2027-02-05", "2027-02-13", off  },
    { "2027-02-14", "2027-02-14", work },
    { "2027-04-03", "2027-04-05", off  },
    { "2027-05-01", "2027-05-05", off  },
    { "2027-05-08", "2027-05-08", work },
    { "2027-06-09", "2027-06-09", off  },
    { "2027-09-15", "2027-09-15", off  },
    { "2027-09-26", "2027-09-26", work },
    { "2027-10-01", "2027-10-07", off  },
    { "2027-10-09", "2027-10-09", work },
};
// clang-format on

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

// "yyyy-MM-dd"; a date that is not ok() for anything else.
constexpr Date IsoDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return MakeDate(2000, 0, 0);
    for (const std::size_t i : { 0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u })
        if (!IsDigit(text[i]))
            return MakeDate(2000, 0, 0);
    return MakeDate(
        DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(5, 2)), DigitsValue(text.substr(8, 2)));
}

constexpr bool RunsAreRealDatesInOrder()
{
    std::chrono::sys_days previous {};
    bool first = true;
    for (const OfficialRun& run : kOfficialRuns) {
        const Date from = IsoDate(run.first), to = IsoDate(run.last);
        if (!from.ok() || !to.ok() || std::chrono::sys_days { to } < std::chrono::sys_days { from })
            return false;
        if (!first && std::chrono::sys_days { from } <= previous)
            return false;
        previous = std::chrono::sys_days { to };
        first = false;
    }
    return true;
}
static_assert(RunsAreRealDatesInOrder());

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
        for (const OfficialRun& run : kOfficialRuns)
            for (Date date = IsoDate(run.first);
                 std::chrono::sys_days { date } <= std::chrono::sys_days { IsoDate(run.last) };
                 date = AddDays(date, 1))
                expanded.push_back({ date, run.kind });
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
