// SPDX-License-Identifier: Apache-2.0
// The roll-over of a deadline, the import plan and the check's texts.
#include "core/holiday_texts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quilvar {
namespace {

// An empty list, standing for a settings file that lists no days off or no working days.
const std::vector<std::string> kNone;

// Entries are year-first digit strings such as 20151001, so a prefix match on the year text
// selects one year's entries.
std::vector<std::string> EntriesOfYear(const std::vector<std::string>& entries, std::string_view year)
{
    std::vector<std::string> ofYear;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(ofYear),
        [&](const std::string& entry) { return entry.starts_with(year); });
    return ofYear;
}

// What a file without lists holds after the import.
const HolidayImportPlan& FullImport()
{
    // Built once, as a function-local static on first use, and shared by every test that calls
    // FullImport; planning the full import is not repeated.
    static const HolidayImportPlan plan = PlanHolidayImport(kNone, kNone);
    return plan;
}

// Finds the plan's entry for one year; a missing year is reported as a failure, with the year in
// the message.
const HolidayYear& YearOf(const HolidayImportPlan& plan, int year)
{
    const auto found = std::find_if(
        plan.years.begin(), plan.years.end(), [&](const HolidayYear& y) { return y.year == year; });
    EXPECT_NE(found, plan.years.end()) << year;
    return *found;
}

// Each case pairs a deadline with the lists a settings file would hold. An empty text means the
// deadline already falls on a working day and needs no roll-over.
TEST(RollOver, MovesADeadlineOnADayOffToTheNextWorkingDay)
{
    // The full import's own lists stand for a file that already holds every official day.
    const std::vector<std::string>& allOff = FullImport().daysOffToAdd;
    const std::vector<std::string>& allWork = FullImport().workingDaysToAdd;
    // Only the days off of 2016 are kept, so 2017 is a year the file does not list.
    const std::vector<std::string> off2016 = EntriesOfYear(allOff, "2016");
    // Every day from the last Monday to the end of the date range is listed as off, so no working
    // day remains to roll over to.
    const std::vector<std::string> lastDaysOff
        = { "99991227", "99991228", "99991229", "99991230", "99991231" };
    // The same date appears in both lists; the case expects it to read as a working day.
    const std::vector<std::string> bothLists = { "20151001" };
    // Only the days off of 2020 are kept, so 2019 is unlisted.
    const std::vector<std::string> off2020 = EntriesOfYear(allOff, "2020");
    // The lists are held by reference, bound to the vectors above, which live for the whole loop.
    const struct {
        const char* name;
        Date deadline;
        const std::vector<std::string>& daysOff;
        const std::vector<std::string>& workingDays;
        const char* text;
    } cases[] = {
        { "National Day 2015, imported", MakeDate(2015, 10, 2), allOff, allWork,
            "依法顺延至2015年10月8日星期四" },
        { "a make-up Saturday", MakeDate(2015, 10, 10), allOff, allWork, "" },
        { "an ordinary Friday", MakeDate(2015, 10, 9), allOff, allWork, "" },
        { "a Saturday before a make-up Sunday", MakeDate(2015, 1, 3), allOff, allWork,
            "依法顺延至2015年1月4日星期日" },
        { "Spring Festival 2015", MakeDate(2015, 2, 18), allOff, allWork, "依法顺延至2015年2月25日星期三" },
        // A year the file does not list is judged by the official days the program holds.
        { "a plain Sunday without holiday data", MakeDate(2015, 3, 1), kNone, kNone,
            "依法顺延至2015年3月2日星期一（set未列该年节假日，按国务院公布的安排）" },
        { "National Day 2025 without holiday data", MakeDate(2025, 10, 2), kNone, kNone,
            "依法顺延至2025年10月9日星期四（set未列该年节假日，按国务院公布的安排）" },
        { "a make-up Sunday without holiday data", MakeDate(2025, 9, 28), kNone, kNone, "" },
        { "a plain Saturday in a listed year", MakeDate(2015, 3, 7), allOff, allWork,
            "依法顺延至2015年3月9日星期一" },
        { "a day off listed in both lists is a working day", MakeDate(2015, 10, 1), bothLists, bothLists,
            "" },
        { "the year end into New Year, imported", MakeDate(2016, 12, 31), allOff, allWork,
            "依法顺延至2017年1月3日星期二" },
        { "the year end into an unlisted year", MakeDate(2016, 12, 31), off2016, kNone,
            "依法顺延至2017年1月3日星期二（set未列该年节假日，按国务院公布的安排）" },
        { "New Year's days off reaching back into December", MakeDate(2018, 12, 30), allOff, allWork,
            "依法顺延至2019年1月2日星期三" },
        { "an unlisted year rolling into a listed one", MakeDate(2019, 12, 29), off2020, kNone,
            "依法顺延至2019年12月30日星期一（set未列该年节假日，按国务院公布的安排）" },
        { "no data at all across the year end", MakeDate(2022, 12, 31), kNone, kNone,
            "依法顺延至2023年1月3日星期二（set未列该年节假日，按国务院公布的安排）" },
        // Beyond the years the program holds, weekends alone, as the remark says.
        { "a Sunday of 2030 without holiday data", MakeDate(2030, 1, 6), kNone, kNone,
            "依法顺延至2030年1月7日星期一（设置文件未列入2030年的节假日，仅按周末计算）" },
        { "no working day left in the date range", MakeDate(9999, 12, 25), lastDaysOff, kNone, "" },
        { "the last Saturday of the date range", MakeDate(9999, 12, 25), kNone, kNone,
            "依法顺延至9999年12月27日星期一（设置文件未列入9999年的节假日，仅按周末计算）" },
    };
    // Each case puts its name in the trace, so a failure names the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RollOverText(c.deadline, c.daysOff, c.workingDays), c.text);
    }
}

// Starting from empty lists, the plan adds all 712 official days: 574 off and 138 make-up working
// days, across the 22 years from 2006 to 2027. The first entries are the make-up day of 2006-12-30
// and New Year 2007, and the days off come out sorted.
TEST(HolidayImport, AFileWithoutListsLacksEveryOfficialDay)
{
    const HolidayImportPlan& plan = FullImport();
    EXPECT_EQ(plan.daysOffToAdd.size(), 574u);
    EXPECT_EQ(plan.workingDaysToAdd.size(), 138u);
    EXPECT_EQ(plan.workingDaysToAdd.front(), "20061230");
    EXPECT_EQ(plan.daysOffToAdd.front(), "20070101");
    EXPECT_TRUE(std::is_sorted(plan.daysOffToAdd.begin(), plan.daysOffToAdd.end()));
    EXPECT_EQ(plan.years.front().year, 2006);
    EXPECT_EQ(plan.years.back().year, 2027);
    EXPECT_EQ(plan.years.size(), 22u);
    EXPECT_EQ(plan.years.front().text, "2006年：调休上班2天，已列入0天，待导入2天");
    // 2015 holds 26 days off and 5 working days, 31 in all, and each day carries its own status
    // text.
    const HolidayYear& y2015 = YearOf(plan, 2015);
    EXPECT_EQ(y2015.text, "2015年：放假26天、调休上班5天，已列入0天，待导入31天");
    EXPECT_EQ(y2015.days.size(), 31u);
    EXPECT_EQ(y2015.days.front().text, "1月1日星期四 放假：待导入");
    EXPECT_EQ(plan.summary, "将添加712天：[holiday]放假574天、[notholiday]调休上班138天");
    EXPECT_EQ(plan.doneText, "已添加712天：[holiday]放假574天、[notholiday]调休上班138天");
}

TEST(HolidayImport, ImportingTwiceAddsNothingTheSecondTime)
{
    // Feeding the first plan's lists back in stands for a file after the import; nothing is left
    // to add, and 2015 reports every day as listed.
    const HolidayImportPlan again
        = PlanHolidayImport(FullImport().daysOffToAdd, FullImport().workingDaysToAdd);
    EXPECT_TRUE(again.daysOffToAdd.empty());
    EXPECT_TRUE(again.workingDaysToAdd.empty());
    EXPECT_EQ(again.summary, "法定节假日均已列入设置文件，无需导入");
    EXPECT_EQ(again.doneText, "没有需要导入的日期");
    EXPECT_EQ(YearOf(again, 2015).text, "2015年：放假26天、调休上班5天，已全部列入");
    EXPECT_EQ(YearOf(again, 2015).days.front().state, OfficialDayState::Listed);
}

TEST(HolidayImport, LeavesTheUsersOwnChoicesAloneAndCountsThem)
{
    // 1 October made a working day, 10 October (a make-up Saturday) made a day off, and
    // 2 October listed both ways, which reads as a working day; 9 October is the user's
    // own day off, 4 January listed as a working day as the notice has it. Entries that
    // the reading would not match count for nothing.
    const std::vector<std::string> daysOff
        = { "20151010", "20151002", "20151009", "", "2015-10-03", "20150104" };
    const std::vector<std::string> workingDays = { "20151001", "20151002", "20150104" };
    // Of 2015's 31 official days, 4 January is listed as the notice has it (listed 1). 1 and 2
    // October as working days and 10 October as a day off go against it (userChoice 3). That
    // leaves 31 − 1 − 3 = 27 missing.
    const HolidayImportPlan plan = PlanHolidayImport(daysOff, workingDays);
    const HolidayYear& year = YearOf(plan, 2015);
    EXPECT_EQ(year.listed, 1);
    EXPECT_EQ(year.userChoice, 3);
    EXPECT_EQ(year.missing, 27);
    EXPECT_EQ(year.text, "2015年：放假26天、调休上班5天，已列入1天，待导入27天，3天按用户设置保留");
    // Returns the status text of one official day of 2015, or a marker for a date that is not an
    // official day.
    const auto dayText = [&](Date date) {
        for (const OfficialDayStatus& day : year.days)
            if (day.date == date)
                return day.text;
        return std::string("(absent)");
    };
    EXPECT_EQ(dayText(MakeDate(2015, 1, 4)), "1月4日星期日 调休上班：已列入");
    EXPECT_EQ(dayText(MakeDate(2015, 10, 1)), "10月1日星期四 放假：用户列为工作日，保留");
    EXPECT_EQ(dayText(MakeDate(2015, 10, 2)), "10月2日星期五 放假：用户列为工作日，保留");
    EXPECT_EQ(dayText(MakeDate(2015, 10, 3)), "10月3日星期六 放假：待导入");
    EXPECT_EQ(dayText(MakeDate(2015, 10, 10)), "10月10日星期六 调休上班：用户列为放假，保留");

    // The user's choices are neither overwritten nor duplicated. 1 and 2 October are not added as
    // days off, and 10 October and 4 January are not added as working days. 3 October, listed only
    // in an unreadable form, is still added.
    const auto& off = plan.daysOffToAdd;
    EXPECT_EQ(std::count(off.begin(), off.end(), "20151001"), 0);
    EXPECT_EQ(std::count(off.begin(), off.end(), "20151002"), 0);
    EXPECT_EQ(std::count(off.begin(), off.end(), "20151003"), 1);
    const auto& work = plan.workingDaysToAdd;
    EXPECT_EQ(std::count(work.begin(), work.end(), "20151010"), 0);
    EXPECT_EQ(std::count(work.begin(), work.end(), "20150104"), 0);
    // 712 less the 4 days already decided: 574 − 2 = 572 days off and 138 − 2 = 136 working days.
    EXPECT_EQ(off.size() + work.size(), 712u - 4u);
    EXPECT_EQ(plan.summary,
        "将添加708天：[holiday]放假572天、[notholiday]调休上班136天；3天按用户设置保留，不作改动");

    // Merging the added days into the user's lists stands for the file after the import. The new
    // plan has nothing left, and 2015 counts 31 − 3 = 28 listed days, with the 3 user choices
    // still kept.
    std::vector<std::string> allOff = daysOff, allWork = workingDays;
    allOff.insert(allOff.end(), off.begin(), off.end());
    allWork.insert(allWork.end(), work.begin(), work.end());
    const HolidayImportPlan again = PlanHolidayImport(allOff, allWork);
    EXPECT_TRUE(again.daysOffToAdd.empty() && again.workingDaysToAdd.empty());
    EXPECT_EQ(again.summary, "法定节假日均已列入设置文件，无需导入；3天按用户设置保留，不作改动");
    EXPECT_EQ(YearOf(again, 2015).text, "2015年：放假26天、调休上班5天，已列入28天，3天按用户设置保留");
}

TEST(SkippedEntries, SayWhyAndWhatTheRepairDoes)
{
    const auto entry = [](SkipReason reason, std::string key, std::string value) {
        SkippedEntry e;
        e.line = 7;
        e.section = "holiday";
        e.key = std::move(key);
        e.value = std::move(value);
        e.reason = reason;
        e.form = JudgeDateEntry(e.value);
        e.count = "2";
        return e;
    };
    // BeyondCount entries, whose key 3 exceeds the count 2, carry the count a repair would set.
    SkippedEntry beyond = entry(SkipReason::BeyondCount, "3", "20151003");
    beyond.repairedCount = 3;
    SkippedEntry beyondRewritten = entry(SkipReason::BeyondCount, "3", "2015-10-03");
    beyondRewritten.repairedCount = 3;
    beyondRewritten.repairedValue = "20151003";
    // This one also has a repair count, yet its expected Repaired() is false, unlike the other
    // count cases, whose dates exist.
    SkippedEntry beyondImpossible = entry(SkipReason::BeyondCount, "3", "20150230");
    beyondImpossible.repairedCount = 3;
    SkippedEntry noCount = entry(SkipReason::NoCount, "1", "20151001");
    noCount.repairedCount = 1;
    SkippedEntry notANumber = entry(SkipReason::CountNotANumber, "1", "20151001");
    notANumber.count = "x";
    notANumber.repairedCount = 1;
    SkippedEntry rewritten = entry(SkipReason::NotADate, "2", "2015-10-02");
    rewritten.repairedValue = "20151002";
    SkippedEntry repeated = entry(SkipReason::RepeatedNumber, "2", "20151002");
    // replacedAt names the line, 9, whose value is kept for the repeated number.
    repeated.replacedAt = 9;

    const struct {
        const char* name;
        SkippedEntry entry;
        bool repaired;
        const char* text;
    } cases[] = {
        { "beyond num", beyond, true, "第7行 [holiday] 3=20151003：编号大于num=2；可修复：num改为3" },
        { "beyond num, written with dashes", beyondRewritten, true,
            "第7行 [holiday] "
            "3=2015-10-03：编号大于num=2，且不是八位数字日期；可修复：num改为3，日期改为20151003" },
        { "beyond num, no such day", beyondImpossible, false,
            "第7行 [holiday] 3=20150230：编号大于num=2，且日期不存在；可修复：num改为3" },
        { "no num line", noCount, true, "第7行 [holiday] 1=20151001：本节没有num行；可修复：添加num=1" },
        { "num not a number", notANumber, true,
            "第7行 [holiday] 1=20151001：num=x不是整数；可修复：num改为1" },
        { "written with dashes", rewritten, true,
            "第7行 [holiday] 2=2015-10-02：不是八位数字日期；可修复：日期改为20151002" },
        { "no such day", entry(SkipReason::NotADate, "2", "20150230"), false,
            "第7行 [holiday] 2=20150230：日期不存在" },
        { "a key with a leading zero", entry(SkipReason::NotAnEntryNumber, "02", "20151002"), false,
            "第7行 [holiday] 02=20151002：编号应为1、2、3……（不带前导零）" },
        { "no equals sign", entry(SkipReason::NoEqualsSign, "", "20151002"), false,
            "第7行 [holiday] 20151002：缺少“编号=”" },
        { "a number given twice", repeated, false,
            "第7行 [holiday] 2=20151002：编号2在第9行重复出现，以该行为准" },
    };
    // The entries are collected in case order, so the span slices below pick known mixes of
    // repairable and unrepairable entries.
    std::vector<SkippedEntry> all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SkippedEntryText(c.entry), c.text);
        EXPECT_EQ(c.entry.Repaired(), c.repaired);
        all.push_back(c.entry);
    }

    // Five of the ten cases are marked repairable. The first two are both repairable and the last
    // two are neither, which selects the "all can be repaired" and "fix by hand" wordings.
    EXPECT_EQ(HolidayCheckSummary(all), "设置文件set中有10项节假日条目未被读取，其中5项可以修复");
    EXPECT_EQ(HolidayCheckSummary(std::span(all).first(2)), "设置文件set中有2项节假日条目未被读取，均可修复");
    EXPECT_EQ(
        HolidayCheckSummary(std::span(all).subspan(8)), "设置文件set中有2项节假日条目未被读取，需手工更正");
    // With nothing skipped, the summary says every entry was read, while the notice for zero is
    // empty.
    EXPECT_EQ(HolidayCheckSummary({}), "设置文件set的节假日条目均可读取");
    EXPECT_EQ(SkippedEntriesNotice(3), "set有3项条目未读取");
    EXPECT_EQ(SkippedEntriesNotice(0), "");
    // An empty repair list yields its own text instead of a count.
    EXPECT_EQ(RepairDoneText({}), "没有可以修复的条目");
}

} // namespace
} // namespace quilvar
