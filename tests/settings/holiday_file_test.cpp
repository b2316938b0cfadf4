// SPDX-License-Identifier: Apache-2.0
// The import into "set", the check of its entries and their repair, on real files.
#include "core/deadline.h"
#include "settings/holiday_file.h"
#include "tests/settings/settings_test_support.h"

#include <gtest/gtest.h>

namespace quilvar {
namespace {

namespace fs = std::filesystem;
using HolidayFileTest = test::SettingsDirectoryTest;

// "first=entries[0]\n", "first+1=entries[1]\n" ...
std::string EntryLines(const std::vector<std::string>& entries, int first, std::string_view eol = "\n")
{
    std::string lines;
    for (const std::string& entry : entries)
        lines.append(std::to_string(first++)).append("=").append(entry).append(eol);
    return lines;
}

std::size_t FilesIn(const fs::path& directory)
{
    // Counts only the top level of directory. The first import test uses it to show that writing
    // "set" leaves no second file beside it.
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
}

TEST_F(HolidayFileTest, ImportAppendsAfterTheUsersEntriesKeepsEveryOtherByteAndAddsNothingTheSecondTime)
{
    // A day off of the notices and one of the court's own; 1 October made a working day.
    const fs::path path = Write("set",
        "; 本院自行维护\n"
        "[Holiday]\n"
        "num = 2\n"
        "1=20150101\n"
        "2=20150316\n"
        "; 以下为调休上班日\n"
        "[notholiday]\n"
        "NUM=1\n"
        "1=20151001\n"
        "\n"
        "[qdv]\n"
        "lihun=80\n");
    const IniFile file(path);
    // The expected plan is built from the user's entries given as plain lists. The plan taken from
    // the file must reach the same summary, which shows the file is read as those lists.
    const HolidayImportPlan expected = PlanHolidayImport(
        std::vector<std::string> { "20150101", "20150316" }, std::vector<std::string> { "20151001" });
    // 572 + 138 = 710, the total that the done text reports below.
    ASSERT_EQ(expected.daysOffToAdd.size(), 572u);
    ASSERT_EQ(expected.workingDaysToAdd.size(), 138u);

    EXPECT_EQ(PlanHolidayImport(file).summary, expected.summary);
    const HolidayImportPlan written = ImportOfficialHolidays(file);
    EXPECT_EQ(written.daysOffToAdd, expected.daysOffToAdd);
    EXPECT_EQ(written.doneText, "已添加710天：[holiday]放假572天、[notholiday]调休上班138天");
    const std::string after = Read(path);
    // Each section keeps its header, its key spelling and the blanks before '='; only the value
    // after '=' changes. "num = 2" becomes "num =574" (2 + 572) and "NUM=1" becomes "NUM=139" (1 +
    // 138). New entries go right after each section's last entry, so the comment that precedes
    // [notholiday] stays ahead of that header.
    EXPECT_EQ(after,
        "; 本院自行维护\n"
        "[Holiday]\n"
        "num =574\n"
        "1=20150101\n"
        "2=20150316\n"
            + EntryLines(expected.daysOffToAdd, 3)
            + "; 以下为调休上班日\n"
              "[notholiday]\n"
              "NUM=139\n"
              "1=20151001\n"
            + EntryLines(expected.workingDaysToAdd, 2)
            + "\n"
              "[qdv]\n"
              "lihun=80\n");
    // The directory still holds one file, so the import left nothing else behind.
    EXPECT_EQ(FilesIn(directory_), 1u);

    // The deadline reads both lists back through ReadList, so its rollover depends on every
    // imported entry lying within the new num.
    const auto deadline
        = ComputeDeadline(MakeDate(2015, 7, 1), 93, file.ReadList("holiday"), file.ReadList("notholiday"));
    ASSERT_TRUE(deadline.has_value());
    EXPECT_EQ(deadline->rollOver, "依法顺延至2015年10月8日星期四");

    // A second import finds nothing missing. Its summary still counts the one day that the user's
    // own settings keep unchanged.
    const HolidayImportPlan again = ImportOfficialHolidays(file);
    EXPECT_TRUE(again.daysOffToAdd.empty() && again.workingDaysToAdd.empty());
    EXPECT_EQ(again.summary, "法定节假日均已列入设置文件，无需导入；1天按用户设置保留，不作改动");
    // With nothing to add there is no rewrite: the bytes match the first import's result.
    EXPECT_EQ(Read(path), after);
}

TEST_F(HolidayFileTest, ImportCreatesAMissingFileAndFollowsTheFilesLineEndings)
{
    // Neither "sub" nor the file exists yet; the import creates both.
    const fs::path missing = directory_ / "sub" / "set";
    const HolidayImportPlan all = ImportOfficialHolidays(IniFile(missing));
    // A new file gets lower-case headers and num= with no blanks, and numbering starts at 1 in
    // each section.
    EXPECT_EQ(Read(missing),
        "[holiday]\nnum=574\n" + EntryLines(all.daysOffToAdd, 1) + "[notholiday]\nnum=138\n"
            + EntryLines(all.workingDaysToAdd, 1));

    // num=0 is overwritten, and [notholiday], which has no num line, gets one. Every added line
    // takes the file's CR LF.
    const fs::path crlf = Write("set", "[holiday]\r\nnum=0\r\n[notholiday]\r\n");
    ImportOfficialHolidays(IniFile(crlf));
    EXPECT_EQ(Read(crlf),
        "[holiday]\r\nnum=574\r\n" + EntryLines(all.daysOffToAdd, 1, "\r\n") + "[notholiday]\r\nnum=138\r\n"
            + EntryLines(all.workingDaysToAdd, 1, "\r\n"));
}

TEST_F(HolidayFileTest, ImportNumbersPastEveryEntryPresentSoNoneIsReplaced)
{
    // Entry 3 lies beyond num, and num in [notholiday] is no number: the reading sees
    // neither 3 nor 5, but both stay.
    const fs::path path
        = Write("set", "[holiday]\nnum=1\n1=20150101\n3=20150316\n[notholiday]\nnum=x\n5=20151010\n");
    const HolidayImportPlan plan = ImportOfficialHolidays(IniFile(path));
    // The count is 573, one more than in the first test, because 20150316 sits under key 3, beyond
    // num=1, and so is not seen as present.
    ASSERT_EQ(plan.daysOffToAdd.size(), 573u);
    ASSERT_EQ(plan.workingDaysToAdd.size(), 138u);
    // New keys start past the largest key present, not past num. In [holiday] they start at 4 and
    // num becomes 3 + 573 = 576; in [notholiday] they start at 6 and num becomes 5 + 138 = 143.
    EXPECT_EQ(Read(path),
        "[holiday]\nnum=576\n1=20150101\n3=20150316\n" + EntryLines(plan.daysOffToAdd, 4)
            + "[notholiday]\nnum=143\n5=20151010\n" + EntryLines(plan.workingDaysToAdd, 6));
}

TEST_F(HolidayFileTest, AnImportThatCannotBeWrittenReportsThePathAndChangesNothing)
{
    // Numbers past the largest num cannot be read back.
    const fs::path full = Write("set", "; mine\n[holiday]\nnum=2147483600\n");
    test::ExpectRefused(full, [&] { ImportOfficialHolidays(IniFile(full)); });

    const fs::path path = Write("set", "; mine\n[holiday]\nnum=1\n1=20150101\n2=20150102\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        test::AsOrdinaryUser user(directory_);
        test::ExpectRefused(path, [&] { ImportOfficialHolidays(IniFile(path)); });
        test::ExpectRefused(path, [&] { RepairHolidayFile(IniFile(path)); });
        // The one skipped entry is 2=20150102, beyond num=1. A check only reads, so it still runs
        // on the write-protected file.
        EXPECT_EQ(CheckHolidayFile(IniFile(path)).skipped.size(), 1u) << "a read-only file is still checked";
    }
}

TEST_F(HolidayFileTest, AWriteProtectedFileThatLacksNothingIsNoError)
{
    // The empty file first takes every official date, so the later calls find nothing missing and
    // have nothing to write.
    const fs::path path = Write("set", "");
    ImportOfficialHolidays(IniFile(path));
    const std::string imported = Read(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    test::AsOrdinaryUser user(directory_);
    // With nothing to add or repair, neither call touches the write-protected file, so neither
    // throws.
    EXPECT_NO_THROW(ImportOfficialHolidays(IniFile(path)));
    EXPECT_NO_THROW(RepairHolidayFile(IniFile(path)));
    EXPECT_EQ(Read(path), imported);
}

TEST_F(HolidayFileTest, TheCheckListsEverySkippedEntryWithItsLineAndTheRepairTakesInWhatNeedsNoGuess)
{
    const fs::path path = Write("set",
        "; hand-kept\n" // 1
        "[holiday]\n" // 2
        "num=4\n" // 3
        "1=20151001\n" // 4
        "2=2015-10-02\n" // 5
        "3=20150230\n" // 6
        "4=20151004\n" // 7
        "4=20151005\n" // 8
        "5=20151006\n" // 9
        "01=20151007\n" // 10
        "20151008\n" // 11
        "[notholiday]\n" // 12
        "1=20151010\n" // 13
        "2=10/10/2015\n"); // 14
    const IniFile file(path);
    const HolidayFileCheck check = CheckHolidayFile(file);
    std::vector<std::string> texts;
    for (const SkippedEntry& entry : check.skipped)
        texts.push_back(entry.text);
    // Lines count from 1 and include the comment and header lines. Texts come in file order. Where
    // key 4 appears twice, the earlier line is the one reported and the later one is read.
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "第5行 [holiday] 2=2015-10-02：不是八位数字日期；可修复：日期改为20151002",
            "第6行 [holiday] 3=20150230：日期不存在",
            "第7行 [holiday] 4=20151004：编号4在第8行重复出现，以该行为准",
            "第9行 [holiday] 5=20151006：编号大于num=4；可修复：num改为5",
            "第10行 [holiday] 01=20151007：编号应为1、2、3……（不带前导零）",
            "第11行 [holiday] 20151008：缺少“编号=”",
            "第13行 [notholiday] 1=20151010：本节没有num行；可修复：添加num=1",
            // num would take this entry in, but it would stay no date: no repair is offered.
            "第14行 [notholiday] 2=10/10/2015：本节没有num行，且不是八位数字日期",
        }));
    // Three of the 8 are repairable: the dashed date, num raised to 5, and a num=1 added to
    // [notholiday]. The 10/10/2015 entry would still be no date.
    EXPECT_EQ(check.summary, "设置文件set中有8项节假日条目未被读取，其中3项可以修复");
    EXPECT_EQ(check.notice, "set有8项条目未读取");

    // RepairHolidayFile returns the check made before it wrote, so its skipped list still holds
    // all 8.
    const HolidayFileCheck before = RepairHolidayFile(file);
    EXPECT_EQ(before.skipped.size(), 8u);
    EXPECT_EQ(RepairDoneText(before.skipped, CheckHolidayFile(file).skipped),
        "已修复，现可读取3项条目；仍有5项未读取，需手工更正");
    // Only the three repairs change the text. num=1 goes after the last line of [notholiday], and
    // the entries that must be corrected by hand stay byte for byte.
    EXPECT_EQ(Read(path),
        "; hand-kept\n"
        "[holiday]\n"
        "num=5\n"
        "1=20151001\n"
        "2=20151002\n"
        "3=20150230\n"
        "4=20151004\n"
        "4=20151005\n"
        "5=20151006\n"
        "01=20151007\n"
        "20151008\n"
        "[notholiday]\n"
        "1=20151010\n"
        "2=10/10/2015\n"
        "num=1\n");
    // ReadList does not check dates: 20150230 is read, and key 4 yields 20151005 from its later
    // line.
    EXPECT_EQ(file.ReadList("holiday"),
        (std::vector<std::string> { "20151001", "20151002", "20150230", "20151005", "20151006" }));
    EXPECT_EQ(file.ReadList("notholiday"), (std::vector<std::string> { "20151010" }));

    const HolidayFileCheck left = CheckHolidayFile(file);
    EXPECT_EQ(left.skipped.size(), 5u);
    // The unrepaired entry now fails for a new reason: the added num=1 is below its key 2.
    EXPECT_EQ(
        left.skipped.back().text, "第14行 [notholiday] 2=10/10/2015：编号大于num=1，且不是八位数字日期");
    EXPECT_EQ(left.summary, "设置文件set中有5项节假日条目未被读取，需手工更正");
    EXPECT_TRUE(left.repairs.empty());
    const std::string repaired = Read(path);
    // A second repair finds nothing to do and leaves the file as it was.
    RepairHolidayFile(file);
    EXPECT_EQ(Read(path), repaired);
}

// An entry beyond num whose value stays no date (an inline comment after it): raising num
// would read nothing more, so nothing is offered and the repair says it read nothing.
TEST_F(HolidayFileTest, TheRepairOffersOnlyWhatItMakesReadable)
{
    const fs::path path = Write("set",
        "[holiday]\nnum=4\n1=20251001\n2=20251002\n3=20251003\n4=20251004\n"
        "5=20251005 ; trailing comment\n");
    const IniFile file(path);
    const HolidayFileCheck check = CheckHolidayFile(file);
    ASSERT_EQ(check.skipped.size(), 1u);
    EXPECT_EQ(check.skipped[0].text,
        "第7行 [holiday] 5=20251005 ; trailing comment：编号大于num=4，且不是八位数字日期");
    EXPECT_TRUE(check.repairs.empty());
    EXPECT_EQ(check.summary, "设置文件set中有1项节假日条目未被读取，需手工更正");
    const std::string before = Read(path);
    const HolidayFileCheck repaired = RepairHolidayFile(file);
    EXPECT_EQ(Read(path), before);
    // Given the skipped lists from before and after, RepairDoneText reports that nothing could be
    // repaired and how many entries stay unread.
    EXPECT_EQ(RepairDoneText(repaired.skipped, CheckHolidayFile(file).skipped),
        "没有可以修复的条目，set有1项条目未读取");
}

// A file that is there but cannot be read says so, and nothing is imported into it.
TEST_F(HolidayFileTest, AnUnreadableFileSaysWhy)
{
    const fs::path folder = directory_ / "set";
    fs::create_directories(folder);
    const HolidayFileCheck notAFile = CheckHolidayFile(IniFile(folder));
    EXPECT_EQ(notAFile.problem, HolidayFileProblem::NotAFile);
    EXPECT_EQ(notAFile.notice, "set无法读取（不是文件）");
    EXPECT_EQ(notAFile.summary, "设置文件set无法读取：它不是文件（可能是同名的文件夹），未读取其中的节假日");
    // A folder at the path refuses the import with SettingsWriteError.
    EXPECT_THROW(ImportOfficialHolidays(IniFile(folder)), SettingsWriteError);

    const fs::path large
        = Write("large", "[holiday]\nnum=1\n1=20251001\n; " + std::string(1 << 20, 'x') + "\n");
    const HolidayFileCheck tooLarge = CheckHolidayFile(IniFile(large));
    EXPECT_EQ(tooLarge.problem, HolidayFileProblem::TooLarge);
    // The notice says "set" although this file is named "large": the texts name the holiday file,
    // not the path given.
    EXPECT_EQ(tooLarge.notice, "set无法读取（超过1 MiB）");
    const std::string content = Read(large);
    // A file too large to read is not imported into either; its content stays as written.
    EXPECT_THROW(ImportOfficialHolidays(IniFile(large)), SettingsWriteError);
    EXPECT_EQ(Read(large), content);
    // An absent file raises no problem.
    EXPECT_EQ(CheckHolidayFile(IniFile(directory_ / "absent")).problem, HolidayFileProblem::None);
}

TEST_F(HolidayFileTest, CountsThatReadAsNoneAreRepairedWhereverTheFileHasThem)
{
    // Each case gives the file before, the expected skipped texts, and the file after one repair.
    // The last case needs no repair.
    const struct {
        const char* name;
        std::string before;
        std::vector<std::string> texts;
        std::string after;
    } cases[] = {
        { "num not a number", "[notholiday]\nnum=x\n1=20151010\n",
            { "第3行 [notholiday] 1=20151010：num=x不是整数；可修复：num改为1" },
            "[notholiday]\nnum=1\n1=20151010\n" },
        { "num zero, a byte order mark and CR LF", "\xEF\xBB\xBF[HOLIDAY]\r\nNum = 0\r\n1=20151001\r\n",
            { "第3行 [holiday] 1=20151001：编号大于num=0；可修复：num改为1" },
            "\xEF\xBB\xBF[HOLIDAY]\r\nNum =1\r\n1=20151001\r\n" },
        { "the section in two parts", "[holiday]\nnum=1\n1=20151001\n[x]\n[holiday]\n2=20151002\n; end\n",
            { "第6行 [holiday] 2=20151002：编号大于num=1；可修复：num改为2" },
            "[holiday]\nnum=2\n1=20151001\n[x]\n[holiday]\n2=20151002\n; end\n" },
        { "nothing skipped", "[holiday]\nnum=3\n1=20151001\n; a comment\n3=20151003\n", {},
            "[holiday]\nnum=3\n1=20151001\n; a comment\n3=20151003\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("set", c.before);
        const HolidayFileCheck check = CheckHolidayFile(IniFile(path));
        std::vector<std::string> texts;
        for (const SkippedEntry& entry : check.skipped)
            texts.push_back(entry.text);
        // Texts name sections in lower case even where the file writes [HOLIDAY]. In the split
        // section, num in the first part governs the entry in the second part, and that first num
        // is the one rewritten.
        EXPECT_EQ(texts, c.texts);
        // A notice appears exactly when something was skipped.
        EXPECT_EQ(check.notice.empty(), c.texts.empty());
        RepairHolidayFile(IniFile(path));
        EXPECT_EQ(Read(path), c.after);
        // In each case a single repair leaves nothing skipped.
        EXPECT_TRUE(CheckHolidayFile(IniFile(path)).skipped.empty());
    }

    const HolidayFileCheck none = CheckHolidayFile(IniFile(directory_ / "none"));
    EXPECT_TRUE(none.skipped.empty());
    // The summary names "set" even though the absent file here is "none".
    EXPECT_EQ(none.summary, "设置文件set的节假日条目均可读取");
    EXPECT_EQ(none.notice, "");
    RepairHolidayFile(IniFile(directory_ / "none"));
    EXPECT_FALSE(fs::exists(directory_ / "none")) << "a repair with nothing to do creates no file";
}

} // namespace
} // namespace quilvar
