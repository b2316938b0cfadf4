// SPDX-License-Identifier: Apache-2.0
// Dates as people type and paste them.
#include "core/date_text.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quilvar {
namespace {

// Accepted forms are dash, slash or dot separators with or without leading zeros, eight digits,
// and 年月日. Surrounding blanks, including the ideographic space, are trimmed, and full-width digits
// count as digits while full-width separators do not. Days must exist and fall from 1900-01-01 to
// 9999-12-31. Two-digit or five-digit years, three-digit months, mixed or doubled separators, a
// time of day and inner blanks all give no date.
TEST(ReadDateText, Forms)
{
    // Held as an optional so it compares directly with the reader's result.
    const std::optional<Date> newYear = MakeDate(2021, 1, 1);
    const struct {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        { "2021-01-01", newYear },
        { "2021-1-1", newYear },
        { "2021/1/1", newYear },
        { "2021/01/01", newYear },
        { "2021.1.1", newYear },
        { "20210101", newYear },
        { "2021年1月1日", newYear },
        { "2021年01月01日", newYear },
        { " \t2021-1-1\r\n", newYear },
        { "\u30002021年1月1日\u3000", newYear },
        { "２０２１年１月１日", newYear },
        { "２０２１０１０１", newYear },
        { "2021-12-31", MakeDate(2021, 12, 31) },
        { "2020-2-29", MakeDate(2020, 2, 29) },
        { "1900-01-01", MakeDate(1900, 1, 1) },
        { "9999.12.31", MakeDate(9999, 12, 31) },
        // Nothing else.
        { "", std::nullopt },
        { "  ", std::nullopt },
        { "2021-02-29", std::nullopt },
        { "20210229", std::nullopt },
        { "2021-13-01", std::nullopt },
        { "2021-00-10", std::nullopt },
        { "2021-01-00", std::nullopt },
        { "2021-04-31", std::nullopt },
        { "1899-12-31", std::nullopt },
        { "18991231", std::nullopt },
        { "0000-01-01", std::nullopt },
        { "21-1-1", std::nullopt },
        { "210101", std::nullopt },
        { "02021-1-1", std::nullopt },
        { "2021-001-01", std::nullopt },
        { "2021-1", std::nullopt },
        { "2021年1月", std::nullopt },
        { "2021年1月1", std::nullopt },
        { "2021-1/1", std::nullopt },
        { "2021--1-1", std::nullopt },
        { "2021-1-1-", std::nullopt },
        { "2021-1-1 10:30", std::nullopt },
        { "2021 1 1", std::nullopt },
        { "2021－1－1", std::nullopt },
        { "2021．1．1", std::nullopt },
        { "2021-+1-1", std::nullopt },
        { "日期", std::nullopt },
        { "2021\u3000-1-1", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing optionals checks presence as well as value, so a rejected text must give
        // nullopt rather than some other date.
        EXPECT_EQ(ReadDateText(c.text), c.date);
    }
}

// Every day from 1900 to 2100 and the last days of the range: the ISO text and the
// Chinese text read back as the same day.
TEST(ReadDateText, RoundTripOfEveryDay)
{
    using std::chrono::sys_days;
    // Both printed forms of the day must read back to it. A failure names the day in ISO form, and
    // since ADD_FAILURE does not stop the test, every unread day is reported.
    const auto check = [](sys_days day) {
        const Date date { day };
        const auto iso = ReadDateText(DateIso(date));
        const auto chinese = ReadDateText(ChineseDateText(date));
        if (iso != date || chinese != date)
            ADD_FAILURE() << "not read back: " << DateIso(date);
    };
    for (sys_days day { MakeDate(1900, 1, 1) }; day <= sys_days { MakeDate(2100, 12, 31) };
         day += std::chrono::days { 1 })
        check(day);
    // The last year of the accepted range, where the upper bound is exercised.
    for (sys_days day { MakeDate(9999, 1, 1) }; day <= sys_days { MakeDate(9999, 12, 31) };
         day += std::chrono::days { 1 })
        check(day);
}

// The text is trimmed, an inner tab becomes a single space, and anything past twenty characters is
// cut and marked with an ellipsis. The count is by characters, so twenty-two Chinese characters
// keep twenty just as twenty-one digits do.
TEST(NotADateText, QuotesTheTextOnOneLine)
{
    const std::string forms = "不是日期，请输入如2021-01-01、2021/1/1、20210101或2021年1月1日";
    EXPECT_EQ(NotADateText("2020-13-45"), "“2020-13-45”" + forms);
    EXPECT_EQ(NotADateText(" 甲方\t乙方\n"), "“甲方 乙方”" + forms);
    // Twenty characters at most, whatever their width.
    EXPECT_EQ(NotADateText("一二三四五六七八九十一二三四五六七八九十二十一"),
        "“一二三四五六七八九十一二三四五六七八九十…”" + forms);
    EXPECT_EQ(NotADateText("123456789012345678901"), "“12345678901234567890…”" + forms);
}

} // namespace
} // namespace quilvar
