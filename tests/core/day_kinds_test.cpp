// SPDX-License-Identifier: Apache-2.0
// The kind of a day: the deadline's note from the weekday and the two lists.
#include "core/day_kinds.h"

#include <gtest/gtest.h>

namespace quilvar {
namespace {

TEST(DeadlineNote, ListedDaysOverrideTheWeekendAndTheWorkingDayListWins)
{
    const std::vector<std::string> daysOff = { "20151001", "20151002", "20151003", "20151010", "2015-10-05" };
    const std::vector<std::string> workingDays = { "", "20151010" };
    EXPECT_EQ(DeadlineNote(MakeDate(2015, 10, 2), daysOff, workingDays), "放假公休调休"); // a Friday
    EXPECT_EQ(DeadlineNote(MakeDate(2015, 10, 3), daysOff, workingDays), "放假公休调休"); // a Saturday
    EXPECT_EQ(DeadlineNote(MakeDate(2015, 10, 10), daysOff, workingDays), "调为工作日"); // listed in both
    EXPECT_EQ(DeadlineNote(MakeDate(2015, 10, 4), daysOff, workingDays), "假日 ");
    EXPECT_EQ(DeadlineNote(MakeDate(2015, 10, 5), daysOff, workingDays), "") << "only yyyyMMdd entries match";
    EXPECT_EQ(DeadlineNote(MakeDate(2015, 10, 8), daysOff, workingDays), "");
}

} // namespace
} // namespace quilvar
