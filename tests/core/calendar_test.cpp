// SPDX-License-Identifier: Apache-2.0
#include "core/calendar.h"

#include <gtest/gtest.h>

namespace quilvar {
namespace {

// Century years are leap only when divisible by 400, hence 1900 is not and 2000 is.
TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_FALSE(YearIsLeap(1900));
    EXPECT_TRUE(YearIsLeap(2000));
    EXPECT_FALSE(YearIsLeap(2015));
    EXPECT_TRUE(YearIsLeap(2016));
    EXPECT_EQ(MonthLength(2016, 2), 29);
    EXPECT_EQ(MonthLength(2015, 2), 28);
    const int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(MonthLength(2015, month), lengths[month - 1]) << month;
    // Months outside 1 to 12 give 30 rather than failing.
    EXPECT_EQ(MonthLength(2015, 0), 30);
    EXPECT_EQ(MonthLength(2015, 13), 30);
}

TEST(Calendar, AddDaysAndDayDiffAgreeOverALongRange)
{
    // Adding across a leap day, and subtracting back over the end of a non-leap February.
    EXPECT_EQ(AddDays(MakeDate(2016, 2, 28), 1), MakeDate(2016, 2, 29));
    EXPECT_EQ(AddDays(MakeDate(2016, 2, 28), 2), MakeDate(2016, 3, 1));
    EXPECT_EQ(AddDays(MakeDate(2015, 3, 1), -1), MakeDate(2015, 2, 28));
    // DayDiff is signed: swapping the dates negates the 361.
    EXPECT_EQ(DayDiff(MakeDate(2015, 3, 15), MakeDate(2016, 3, 10)), 361);
    EXPECT_EQ(DayDiff(MakeDate(2016, 3, 10), MakeDate(2015, 3, 15)), -361);

    const Date origin = MakeDate(1900, 1, 1);
    Date previous = origin;
    // Walks 59999 days from the origin; each date must be valid, n days from the origin, one after
    // the previous date, and zero span from itself. ASSERT stops at the first break instead of
    // flooding thousands of failures.
    for (int n = 1; n < 60000; ++n) {
        const Date date = AddDays(origin, n);
        ASSERT_TRUE(date.ok()) << n;
        ASSERT_EQ(DayDiff(origin, date), n);
        ASSERT_EQ(DayDiff(previous, date), 1);
        const Span same = DateDiffYmd(date, date);
        ASSERT_TRUE(same.years == 0 && same.months == 0 && same.days == 0) << DateIso(date);
        previous = date;
    }
}

// Month-end starts clamp: the 31st to the 28th of February counts one full month, while the 30th
// to the same day gives one month and one day. An end before the start gives −1 years with
// positive months and days.
TEST(Calendar, DateDiffYmdWorkedExamples)
{
    const struct {
        Date start, end;
        int years, months, days;
    } cases[] = {
        { MakeDate(2015, 1, 15), MakeDate(2015, 1, 15), 0, 0, 0 },
        { MakeDate(2015, 7, 1), MakeDate(2015, 7, 16), 0, 0, 15 },
        { MakeDate(2015, 1, 10), MakeDate(2015, 2, 5), 0, 0, 26 },
        { MakeDate(2015, 1, 20), MakeDate(2015, 3, 10), 0, 1, 21 },
        { MakeDate(2015, 1, 31), MakeDate(2015, 3, 1), 0, 1, 1 },
        { MakeDate(2015, 1, 31), MakeDate(2015, 2, 28), 0, 1, 0 },
        { MakeDate(2015, 1, 30), MakeDate(2015, 2, 28), 0, 1, 1 },
        { MakeDate(2015, 5, 31), MakeDate(2015, 6, 30), 0, 1, 0 },
        { MakeDate(2015, 1, 31), MakeDate(2015, 4, 30), 0, 3, 0 },
        { MakeDate(2015, 2, 28), MakeDate(2015, 3, 31), 0, 1, 3 },
        { MakeDate(2015, 6, 30), MakeDate(2015, 7, 31), 0, 1, 1 },
        { MakeDate(2015, 3, 31), MakeDate(2015, 4, 15), 0, 0, 15 },
        { MakeDate(2014, 12, 31), MakeDate(2015, 1, 1), 0, 0, 1 },
        { MakeDate(2015, 3, 15), MakeDate(2016, 3, 10), 0, 11, 26 },
        { MakeDate(2015, 8, 15), MakeDate(2016, 8, 15), 1, 0, 0 },
        { MakeDate(2014, 3, 31), MakeDate(2015, 2, 28), 0, 11, 0 },
        { MakeDate(2015, 12, 31), MakeDate(2016, 2, 29), 0, 2, 0 },
        { MakeDate(2016, 1, 31), MakeDate(2016, 2, 29), 0, 1, 0 },
        { MakeDate(2016, 2, 29), MakeDate(2017, 2, 28), 1, 0, 0 },
        { MakeDate(2015, 7, 1), MakeDate(2015, 6, 30), -1, 11, 29 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateIso(c.start) + " -> " + DateIso(c.end));
        const Span span = DateDiffYmd(c.start, c.end);
        EXPECT_EQ(span.years, c.years);
        EXPECT_EQ(span.months, c.months);
        EXPECT_EQ(span.days, c.days);
    }
}

TEST(Calendar, TextsOfSpansDatesAndWeekdays)
{
    // Negative years are printed as they stand; DateIso pads the year to four digits; WeekdayIndex
    // counts Monday as 0 and Sunday as 6.
    EXPECT_EQ(SpanText({ 1, 2, 3 }), "1年2个月3天");
    EXPECT_EQ(SpanText({ -1, 11, 29 }), "-1年11个月29天");
    EXPECT_EQ(DateDigits(MakeDate(2015, 10, 1)), "20151001");
    EXPECT_EQ(DateIso(MakeDate(991, 4, 2)), "0991-04-02");
    EXPECT_EQ(WeekdayIndex(MakeDate(2015, 3, 1)), 6); // a Sunday
    EXPECT_EQ(WeekdayIndex(MakeDate(2015, 7, 6)), 0); // a Monday
}

} // namespace
} // namespace quilvar
