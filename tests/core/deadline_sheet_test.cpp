// SPDX-License-Identifier: Apache-2.0
// The sheet of the "日期计算" tab: the deadline, its note and its roll-over.
#include "core/holiday_texts.h"
#include "core/sheets/deadline_sheet.h"
#include "tests/core/sheet_test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using namespace test;

// The official lists come from planning an import against empty lists, so every official entry is
// to be added. With them, 93 days from 2015-07-01 end on 2015-10-02, a listed day off, which adds
// a note and a roll-over to 2015-10-08.
TEST(DeadlineSheet, TheDeadlineItsNoteAndItsRollOver)
{
    const HolidayImportPlan official = PlanHolidayImport({}, {});
    const CalculationSheet sheet = SheetOf(DeadlineSheet(MakeDate(2015, 7, 1), "93", MakeDate(2015, 10, 2),
        official.daysOffToAdd, official.workingDaysToAdd, kMadeOn));
    EXPECT_EQ(sheet.title, "期限计算书");
    const SheetSection& basics = Section(sheet, "基本情况");
    EXPECT_EQ(Field(basics, "起始日"), "2015年7月1日 星期三");
    EXPECT_EQ(Field(basics, "间隔总天数"), "93天");
    const SheetSection& result = Section(sheet, "计算结果");
    // The result fields are compared as a whole vector, so their order and count both matter.
    EXPECT_EQ(result.fields,
        (std::vector<SheetField> { { "截止日", "2015年10月2日" }, { "星期", "星期五" },
            { "备注", "放假公休调休" }, { "期间", "0年3个月1天" },
            { "顺延", "依法顺延至2015年10月8日星期四" } }));
    EXPECT_EQ(Section(sheet, "计算过程").paragraphs, Texts { "2015年7月1日 + 93天 = 2015年10月2日" });

    const CalculationSheet weekend
        = SheetOf(DeadlineSheet(MakeDate(2015, 10, 1), "9", MakeDate(2015, 10, 10), {}, {}, kMadeOn));
    // The weekend note appears here without the trailing blank that the deadline's own note
    // carries.
    EXPECT_EQ(Field(Section(weekend, "计算结果"), "备注"), "假日");
    const CalculationSheet back
        = SheetOf(DeadlineSheet(MakeDate(2015, 7, 1), "-1", MakeDate(2015, 6, 30), {}, {}, kMadeOn));
    EXPECT_EQ(Field(Section(back, "计算结果"), "期间"), "-1年11个月29天");
    EXPECT_EQ(Section(back, "计算过程").paragraphs, Texts { "2015年7月1日 - 1天 = 2015年6月30日" });
    const CalculationSheet plain
        = SheetOf(DeadlineSheet(MakeDate(2015, 7, 1), "15", MakeDate(2015, 7, 16), {}, {}, kMadeOn));
    // Without a note or a roll-over the result has only three fields; those entries are left out
    // rather than shown blank.
    EXPECT_EQ(Section(plain, "计算结果").fields,
        (std::vector<SheetField> {
            { "截止日", "2015年7月16日" }, { "星期", "星期四" }, { "期间", "0年0个月15天" } }));
}

} // namespace
} // namespace quilvar
