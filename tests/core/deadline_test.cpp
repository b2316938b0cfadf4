// SPDX-License-Identifier: Apache-2.0
#include "core/deadline.h"
#include "core/holidays.h"

#include <gtest/gtest.h>

namespace quilvar {
namespace {

// An empty list, used wherever no days off or working days are listed.
const std::vector<std::string> kNone;

// Every official day, listed as the import lists them.
const HolidayImportPlan& OfficialLists()
{
    // Built once on first use and shared by every test. Comparing empty lists with the official
    // days leaves every official entry in the lists to add.
    static const HolidayImportPlan plan = CompareWithOfficialDays(kNone, kNone);
    return plan;
}

// Day one is the day after the start: 2015-07-01 plus 15 is 2015-07-16, and zero days gives the
// start itself. Without listed days, only weekends get a note, 假日 with a trailing blank. A
// negative count yields a span with a negative year part, as -1年11个月29天 for one day back.
TEST(Deadline, CountsFromTheDayAfterTheStart)
{
    const struct {
        const char* name;
        Date start;
        int days;
        Date deadline;
        const char* weekday;
        const char* note;
        const char* span;
    } cases[] = {
        { "15 days", MakeDate(2015, 7, 1), 15, MakeDate(2015, 7, 16), "星期四", "", "0年0个月15天" },
        { "93 days", MakeDate(2015, 7, 1), 93, MakeDate(2015, 10, 2), "星期五", "", "0年3个月1天" },
        { "ends on a Saturday", MakeDate(2015, 10, 1), 9, MakeDate(2015, 10, 10), "星期六", "假日 ",
            "0年0个月9天" },
        { "ends on a Sunday", MakeDate(2015, 1, 31), 29, MakeDate(2015, 3, 1), "星期日", "假日 ",
            "0年1个月1天" },
        { "no days", MakeDate(2015, 7, 1), 0, MakeDate(2015, 7, 1), "星期三", "", "0年0个月0天" },
        { "minus one", MakeDate(2015, 7, 1), -1, MakeDate(2015, 6, 30), "星期二", "", "-1年11个月29天" },
        { "20000 days", MakeDate(2015, 7, 1), 20000, MakeDate(2070, 4, 3), "星期四", "", "54年9个月2天" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The deadline is optional; ASSERT ends the case before a missing one is dereferenced.
        const auto deadline = ComputeDeadline(c.start, c.days, kNone, kNone);
        ASSERT_TRUE(deadline.has_value());
        EXPECT_EQ(deadline->date, c.deadline);
        EXPECT_EQ(deadline->weekday, c.weekday);
        EXPECT_EQ(deadline->note, c.note);
        EXPECT_EQ(deadline->span, c.span);
    }
}

// A deadline outside the range the date controls accept is refused: 1900-01-01 minus one day and
// 9999-12-30 plus two fall outside, while 9999-12-31 is still allowed. The smallest int is written
// as -2147483647 - 1 because 2147483648 alone is not an int literal.
TEST(Deadline, ADeadlineTheDateControlsCannotHoldIsRefused)
{
    EXPECT_FALSE(ComputeDeadline(MakeDate(2015, 7, 1), 2147483647, kNone, kNone).has_value());
    EXPECT_FALSE(ComputeDeadline(MakeDate(2015, 7, 1), -2147483647 - 1, kNone, kNone).has_value());
    EXPECT_FALSE(ComputeDeadline(MakeDate(1900, 1, 1), -1, kNone, kNone).has_value());
    EXPECT_TRUE(ComputeDeadline(MakeDate(9999, 12, 30), 1, kNone, kNone).has_value());
    EXPECT_FALSE(ComputeDeadline(MakeDate(9999, 12, 30), 2, kNone, kNone).has_value());
}

// With the official lists, 2015-10-02 keeps its own note while the roll-over names 2015-10-08.
// With no lists there is nothing to roll over, and the text is empty.
TEST(RollOver, ComesWithTheDeadlineAndLeavesItsNoteAsItWas)
{
    const auto deadline = ComputeDeadline(
        MakeDate(2015, 7, 1), 93, OfficialLists().daysOffToAdd, OfficialLists().workingDaysToAdd);
    ASSERT_TRUE(deadline.has_value());
    EXPECT_EQ(deadline->date, MakeDate(2015, 10, 2));
    EXPECT_EQ(deadline->weekday, "星期五");
    EXPECT_EQ(deadline->note, "放假公休调休");
    EXPECT_EQ(deadline->rollOver, "依法顺延至2015年10月8日星期四");
    EXPECT_EQ(ComputeDeadline(MakeDate(2015, 7, 1), 15, kNone, kNone)->rollOver, "");
}

// One run of the date tab from the day count's text: nothing, a refusal, or the deadline.
TEST(DeadlineTabView, ReadsTheDayCountThenGivesTheDeadline)
{
    using enum DayCountOutcome;
    // Empty text gives Empty. Letters, a decimal, a trailing blank or a number beyond int give
    // NotAWholeNumber with days 0. 3000000 parses, but its deadline is out of range, so days keeps
    // it. A leading blank and the hexadecimal $F are both read as 15.
    const Date july1 = MakeDate(2015, 7, 1);
    const struct {
        const char* name;
        const char* text;
        bool officialLists;
        DayCountOutcome outcome;
        int days;
        Date deadline;
        const char* note;
        const char* rollOver;
    } cases[] = {
        { "nothing typed", "", false, Empty, 0, {}, "", "" },
        { "letters", "abc", false, NotAWholeNumber, 0, {}, "", "" },
        { "a decimal", "1.5", false, NotAWholeNumber, 0, {}, "", "" },
        { "a blank after the digits", "15 ", false, NotAWholeNumber, 0, {}, "", "" },
        { "beyond the whole numbers", "12345678901", false, NotAWholeNumber, 0, {}, "", "" },
        { "beyond the date controls", "3000000", false, OutOfRange, 3000000, {}, "", "" },
        { "a blank before the digits", " 15", false, Computed, 15, MakeDate(2015, 7, 16), "", "" },
        { "hexadecimal", "$F", false, Computed, 15, MakeDate(2015, 7, 16), "", "" },
        { "minus one", "-1", false, Computed, -1, MakeDate(2015, 6, 30), "", "" },
        { "into National Day", "93", true, Computed, 93, MakeDate(2015, 10, 2), "放假公休调休",
            "依法顺延至2015年10月8日星期四" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both references bind to lists that outlive the loop: the static official plan or kNone.
        const std::vector<std::string>& daysOff = c.officialLists ? OfficialLists().daysOffToAdd : kNone;
        const std::vector<std::string>& workingDays
            = c.officialLists ? OfficialLists().workingDaysToAdd : kNone;
        const DeadlineView view = DeadlineTabView(july1, c.text, daysOff, workingDays);
        EXPECT_EQ(view.outcome, c.outcome);
        // Only the two refusals count as refused; an empty text does not.
        EXPECT_EQ(view.Refused(), c.outcome == NotAWholeNumber || c.outcome == OutOfRange);
        EXPECT_EQ(view.days, c.days);
        // Only a computed view carries a deadline worth checking; the other outcomes stop here.
        if (c.outcome != Computed)
            continue;
        // The same deadline as the day count read by hand gives.
        const std::optional<Deadline> expected = ComputeDeadline(july1, c.days, daysOff, workingDays);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(view.deadline.date, c.deadline);
        EXPECT_EQ(view.deadline.weekday, expected->weekday);
        EXPECT_EQ(view.deadline.note, c.note);
        EXPECT_EQ(view.deadline.span, expected->span);
        EXPECT_EQ(view.deadline.rollOver, c.rollOver);
    }
}

// From 2015-03-15 to 2016-03-10 is 361 days, a leap year's 366 less five. A deadline 15000 days
// out reads back as 15000, and an end before the start gives nothing.
TEST(DateInterval, GoesBackFromTheDeadlineToTheDayCount)
{
    const auto forward = ComputeDateInterval(MakeDate(2015, 3, 15), MakeDate(2016, 3, 10));
    ASSERT_TRUE(forward.has_value());
    EXPECT_EQ(forward->days, 361);
    EXPECT_EQ(forward->span, "0年11个月26天");
    const auto same = ComputeDateInterval(MakeDate(2015, 3, 15), MakeDate(2015, 3, 15));
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(same->days, 0);
    EXPECT_EQ(same->span, "0年0个月0天");
    EXPECT_EQ(ComputeDateInterval(MakeDate(2015, 1, 1), AddDays(MakeDate(2015, 1, 1), 15000))->days, 15000);
    EXPECT_FALSE(ComputeDateInterval(MakeDate(2015, 3, 15), MakeDate(2015, 3, 14)).has_value());
}

} // namespace
} // namespace quilvar
