// SPDX-License-Identifier: Apache-2.0
// The user's "lpr" file: its entries as the file holds them, read afresh every time, the
// entries it cannot use, and the publications they add to the calculation.
#include "core/number_text.h"
#include "settings/settings_file.h"
#include "tests/settings/settings_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace quilvar {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

class LprFileTest : public test::SettingsDirectoryTest {
protected:
    // Every file in these tests is written under the name kLprFileName.
    fs::path Write(std::string_view content) { return SettingsDirectoryTest::Write(kLprFileName, content); }
};

TEST_F(LprFileTest, SectionEntriesInFileOrder)
{
    const IniFile file(Write("; newer months\r\n"
                             "[other]\r\n"
                             "20261221=9,9\r\n"
                             "[LPR]\r\n"
                             "20270120 = 2.90,3.40\r\n"
                             "# a comment\r\n"
                             "20261221=3.00,3.50\r\n"
                             "bad=\r\n"
                             "20270120=2.95,3.45\r\n"));
    // There is one entry per key, in order of first appearance, with the value from the key's last
    // line: 20270120 comes first but carries 2.95,3.45. Blanks around key and value are dropped,
    // the # line is skipped, "bad=" stays with an empty value, and section names match in any
    // case, as "Other" shows.
    EXPECT_EQ(file.ReadSection(kLprSection),
        (Entries { { "20270120", "2.95,3.45" }, { "20261221", "3.00,3.50" }, { "bad", "" } }));
    EXPECT_EQ(file.ReadSection("Other"), (Entries { { "20261221", "9,9" } }));
    EXPECT_TRUE(file.ReadSection("missing").empty());
    EXPECT_TRUE(IniFile(directory_ / "absent").ReadSection(kLprSection).empty());
}

TEST_F(LprFileTest, EveryReadSeesTheFileAsItIsThen)
{
    const IniFile file(Write("[lpr]\n20261221=3.00,3.50\n"));
    // Each ReadLprFile call reads the file again, so a rewrite shows at once and a removed file
    // gives no publications.
    EXPECT_EQ(ReadLprFile(file).publications.size(), 1u);
    Write("[lpr]\n20261221=3.00,3.50\n20270120=2.90,3.40\n");
    EXPECT_EQ(ReadLprFile(file).publications.size(), 2u);
    fs::remove(file.Path());
    EXPECT_TRUE(ReadLprFile(file).publications.empty());
}

TEST_F(LprFileTest, OnlyAddsAfterTheLastBuiltInPublicationAndNamesWhatItLeavesOut)
{
    // Before, on and after the last built-in publication (2026-11-20), and a bad date.
    const IniFile file(Write("[lpr]\n"
                             "20190820=9.99,9.99\n"
                             "20261120=3.10,3.60\n"
                             "20261221=2.90,3.40\n"
                             "20270230=2.80,3.30\n"));
    const LprFileReading reading = ReadLprFile(file);
    // Only 20261221 survives. The entry on the last built-in date is refused as well as the one
    // before it, and 20270230 is no real date.
    ASSERT_EQ(reading.publications.size(), 1u);
    EXPECT_EQ(reading.publications[0].date, MakeDate(2026, 12, 21));
    ASSERT_EQ(reading.problems.size(), 3u);
    EXPECT_EQ(reading.problems[0].key, "20190820");
    EXPECT_EQ(reading.problems[0].value, "9.99,9.99");
    EXPECT_EQ(reading.problems[0].reason, "早于或等于内置数据的最后一期");
    EXPECT_EQ(reading.problems[1].key, "20261120");
    EXPECT_EQ(reading.problems[1].reason, "早于或等于内置数据的最后一期");
    EXPECT_EQ(reading.problems[2].reason, "不是真实的日期");

    // The official rate of 2019-08-20 (4.25) stays: 31 days of it on 100000 are 360.96, not
    // the 848.47 that 9.99 would give.
    const LprTabView august = LprInterestTabView({ .amountText = "100000",
        .multiplierText = "1",
        .start = MakeDate(2019, 8, 20),
        .end = MakeDate(2019, 9, 20),
        .added = reading.publications,
        .fileProblems = reading.problems,
        .filePath = "lpr" });
    // 360.96 agrees with 100000 × 4.25% × 31 / 365; the same sum at 9.99% gives 848.47.
    EXPECT_EQ(august.totalText, "360.96");
    // The memo opens with what the file said and was not used.
    ASSERT_GE(august.memoLines.size(), 3u);
    // The memo lists the file's problems first, in the order the reading found them.
    EXPECT_EQ(
        august.memoLines[0], "文件lpr中的“20190820=9.99,9.99”一项早于或等于内置数据的最后一期，未采用。");
    EXPECT_EQ(
        august.memoLines[1], "文件lpr中的“20261120=3.10,3.60”一项早于或等于内置数据的最后一期，未采用。");
    EXPECT_EQ(august.memoLines[2], "文件lpr中的“20270230=2.80,3.30”一项不是真实的日期，未采用。");

    // What comes after the built-in table is charged from its day.
    const LprInterestResult result
        = LprInterest(100000, MakeDate(2026, 11, 1), MakeDate(2027, 1, 10), {}, reading.publications);
    ASSERT_FALSE(result.periods.empty());
    // The last period starts on the added publication's day. Its baseRate matches that
    // publication's one-year rate of 2.90, which FormatGeneral15 prints as "2.9".
    EXPECT_EQ(result.periods.back().first, MakeDate(2026, 12, 21));
    EXPECT_EQ(FormatGeneral15(result.periods.back().baseRate), "2.9");
}

TEST(LprFileEntries, GoodEntriesInFileOrderAndEachBadOneNamed)
{
    using Entry = std::pair<std::string, std::string>;
    const std::vector<Entry> entries = {
        { "20270120", "2.90,3.40" },
        { "20261221", " 3.00 , 3.50 " },
        { "2026122", "3.00,3.50" },
        { "2026-12-21", "3.00,3.50" },
        { "20260230", "3.00,3.50" },
        { "20190819", "4.25,4.85" },
        { "20261222", "3.00" },
        { "20261223", "3.00,3.50,3.60" },
        { "20261224", "3.00，3.50" },
        { "20261225", "3.00%,3.50" },
        { "20261226", "" },
        { "20261227", "0,3.50" },
        { "20261228", "3.00,-3.50" },
        { "20261229", "3.00,350" },
    };
    const std::string twoNumbers = "利率应为以英文逗号分隔的两个数（一年期,五年期以上），如3.00,3.50";
    const std::string eightDigits = "日期应为8位数字（年月日），如20261221";
    // ReadLprFileEntries takes key and value pairs directly, with no file involved.
    const LprFileReading reading = ReadLprFileEntries(entries);

    // Only the first two entries are good. Blanks around each number, as in " 3.00 , 3.50 ", are
    // allowed.
    ASSERT_EQ(reading.publications.size(), 2u);
    EXPECT_EQ(reading.publications[0].date, MakeDate(2027, 1, 20));
    EXPECT_EQ(reading.publications[0].oneYear, 2.90L);
    EXPECT_EQ(reading.publications[0].overFiveYears, 3.40L);
    EXPECT_EQ(reading.publications[1].date, MakeDate(2026, 12, 21));
    EXPECT_EQ(reading.publications[1].oneYear, 3.00L);
    EXPECT_EQ(reading.publications[1].overFiveYears, 3.50L);

    // Problems come in input order with one reason each. A full-width comma, a percent sign, a
    // third number and an empty value all fail as not being two numbers.
    const std::vector<std::pair<std::string, std::string>> expected = {
        { "2026122", eightDigits },
        { "2026-12-21", eightDigits },
        { "20260230", "不是真实的日期" },
        { "20190819", "早于2019年8月20日，此前适用贷款基准利率" },
        { "20261222", twoNumbers },
        { "20261223", twoNumbers },
        { "20261224", twoNumbers },
        { "20261225", twoNumbers },
        { "20261226", twoNumbers },
        { "20261227", "利率应大于0" },
        { "20261228", "利率应大于0" },
        { "20261229", "利率应小于100（单位为%）" },
    };
    ASSERT_EQ(reading.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reading.problems[i].key, expected[i].first);
        EXPECT_EQ(reading.problems[i].reason, expected[i].second) << expected[i].first;
    }
    // An empty list gives no publications.
    EXPECT_TRUE(ReadLprFileEntries({}).publications.empty());
}

} // namespace
} // namespace quilvar
