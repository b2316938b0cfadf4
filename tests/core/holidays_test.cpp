// SPDX-License-Identifier: Apache-2.0
// The official days and the judgement of a date entry.
#include "core/holidays.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace quilvar {
namespace {

// Compares each official day with the reference CSV, row by row, as an ISO date followed by its
// kind; the test is skipped when the file is absent.
TEST(OfficialDays, MatchTheReferenceFileLineByLine)
{
    // The directory macro is joined to the file name by string-literal concatenation.
    std::ifstream csv(QUILVAR_SHARED_REFERENCE_DIR "/holidays-cn.csv");
    if (!csv)
        GTEST_SKIP() << "the reference file is not beside the project (../shared/reference/holidays-cn.csv)";
    std::string line;
    std::getline(csv, line);
    // The header row is checked before any data row is read.
    ASSERT_EQ(line, "date,kind");
    std::size_t i = 0;
    const auto days = OfficialDays();
    while (std::getline(csv, line)) {
        // Stops at the first row beyond the program's list; the count check after the loop catches
        // a list longer than the file.
        ASSERT_LT(i, days.size()) << line;
        const std::string ours
            = DateIso(days[i].date) + (days[i].kind == OfficialDayKind::Off ? ",off" : ",work");
        EXPECT_EQ(ours, line) << "row " << i;
        ++i;
    }
    EXPECT_EQ(i, days.size());
}

// The list holds 712 days, 574 of them off, in strictly increasing dates from 2006-12-30 to
// 2027-10-09.
TEST(OfficialDays, AreInDateOrderWithTheKnownTotals)
{
    const auto days = OfficialDays();
    ASSERT_EQ(days.size(), 712u);
    EXPECT_EQ(std::count_if(days.begin(), days.end(),
                  [](const OfficialDay& d) { return d.kind == OfficialDayKind::Off; }),
        574);
    // Any pair that is not strictly increasing, including a repeated date, makes adjacent_find
    // return a position other than end.
    EXPECT_EQ(std::adjacent_find(days.begin(), days.end(),
                  [](const OfficialDay& a, const OfficialDay& b) {
                      return std::chrono::sys_days { a.date } >= std::chrono::sys_days { b.date };
                  }),
        days.end());
    EXPECT_EQ(days.front().date, MakeDate(2006, 12, 30));
    EXPECT_EQ(days.back().date, MakeDate(2027, 10, 9));
}

// An eight-digit entry is a Date or an ImpossibleDate; anything else is NotEightDigits. A rewrite
// is offered only for a year-first form with one kind of separator that names a real day, so
// "2015-02-30", mixed separators, a two-digit or trailing year and a three-digit day get none.
TEST(DateEntries, AreJudgedAndRewrittenOnlyWhereNothingIsGuessed)
{
    const struct {
        const char* entry;
        DateEntryForm form;
        const char* digits; // "" for no rewrite
    } cases[] = {
        { "20151002", DateEntryForm::Date, "" },
        { "20160229", DateEntryForm::Date, "" },
        { "20150230", DateEntryForm::ImpossibleDate, "" },
        { "20151301", DateEntryForm::ImpossibleDate, "" },
        { "20150229", DateEntryForm::ImpossibleDate, "" },
        { "2015-10-02", DateEntryForm::NotEightDigits, "20151002" },
        { "2015-1-2", DateEntryForm::NotEightDigits, "20150102" },
        { "2015/10/02", DateEntryForm::NotEightDigits, "20151002" },
        { "2015.10.2", DateEntryForm::NotEightDigits, "20151002" },
        { "2015年10月2日", DateEntryForm::NotEightDigits, "20151002" },
        { "2015年1月2", DateEntryForm::NotEightDigits, "20150102" },
        { "2015-02-30", DateEntryForm::NotEightDigits, "" },
        { "2015-10/02", DateEntryForm::NotEightDigits, "" },
        { "15-10-02", DateEntryForm::NotEightDigits, "" },
        { "02-10-2015", DateEntryForm::NotEightDigits, "" },
        { "10/02/2015", DateEntryForm::NotEightDigits, "" },
        { "2015-10-002", DateEntryForm::NotEightDigits, "" },
        { "2015101", DateEntryForm::NotEightDigits, "" },
        { "201510020", DateEntryForm::NotEightDigits, "" },
        { "20151002 ;国庆", DateEntryForm::NotEightDigits, "" },
        { "", DateEntryForm::NotEightDigits, "" },
        { "10月2日", DateEntryForm::NotEightDigits, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(JudgeDateEntry(c.entry), c.form);
        // value_or("") lets the table write an empty string for no rewrite.
        EXPECT_EQ(DateEntryInDigits(c.entry).value_or(""), c.digits);
    }
}

} // namespace
} // namespace quilvar
