// SPDX-License-Identifier: Apache-2.0
#include "settings/settings_file.h"
#include "tests/settings/settings_test_support.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <random>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mount.h>
#endif

namespace quilvar {
namespace {

namespace fs = std::filesystem;
using test::AsOrdinaryUser;
using test::ExpectRefused;

// Whether the date text ("yyyyMMdd") is one of a list section's entries, as the deadline
// calculator compares them.
bool ListHoldsDate(const IniFile& file, std::string_view section, std::string_view yyyymmdd)
{
    // ReadList can hold empty strings for missing numbers; a full eight-digit date never matches
    // them.
    const std::vector<std::string> entries = file.ReadList(section);
    return std::find(entries.begin(), entries.end(), yyyymmdd) != entries.end();
}

// setenv's third argument, 1, replaces a value that is already set.
void SetEnvironment(const char* name, const char* value)
{
#ifdef _WIN32
    ::_putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
}

void UnsetEnvironment(const char* name)
{
#ifdef _WIN32
    ::_putenv_s(name, ""); // an empty value removes the variable
#else
    ::unsetenv(name);
#endif
}

using SettingsFileTest = test::SettingsDirectoryTest;

TEST_F(SettingsFileTest, MissingFileSectionOrKeyGivesTheDefaults)
{
    // With no file at all, divorce reads 50 and personality reads 100.
    EXPECT_EQ(ReadFeeBases(IniFile(directory_ / "set2")).divorce, 50);
    EXPECT_EQ(ReadFeeBases(IniFile(directory_ / "set2")).personality, 100);

    // lihun under another section does not count for qdv.
    const IniFile other(Write("set2", "[other]\nlihun=80\n"));
    EXPECT_EQ(ReadFeeBases(other).divorce, 50);
    const IniFile partial(Write("partial", "[qdv]\nlihun=80\n"));
    EXPECT_EQ(ReadFeeBases(partial).divorce, 80);
    EXPECT_EQ(ReadFeeBases(partial).personality, 100);
    // ReadText falls back to its third argument when the key is missing.
    EXPECT_EQ(partial.ReadText("qdv", "none", "x"), "x");
}

TEST_F(SettingsFileTest, NamesMatchInAnyLetterCaseAndBlanksAroundValuesAreIgnored)
{
    // "$C8" reads as hexadecimal 0xC8 = 200. The CR and the blanks around values are dropped, and
    // names match whatever their case.
    const IniFile file(Write("set2", "[QDV]\nLiHun = 80 \r\nRENGE=$C8\r\n"));
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);
    EXPECT_EQ(ReadFeeBases(file).personality, 200);
}

TEST_F(SettingsFileTest, AValueThatIsNotAWholeNumberReadsAsTheDefault)
{
    // "8o" and "1.5" are not whole numbers, so both fall back to their defaults rather than being
    // partly read.
    const IniFile file(Write("set2", "[qdv]\nlihun=8o\nrenge=1.5\n"));
    EXPECT_EQ(ReadFeeBases(file).divorce, 50);
    EXPECT_EQ(ReadFeeBases(file).personality, 100);
}

TEST_F(SettingsFileTest, EveryReadSeesTheFileAsItIsNow)
{
    const fs::path path = Write("set2", "[qdv]\nlihun=60\n");
    const IniFile file(path);
    EXPECT_EQ(ReadFeeBases(file).divorce, 60);
    // Rewriting the file under the same IniFile gives the new value, so no value is kept between
    // reads.
    Write("set2", "[qdv]\nlihun=70\n");
    EXPECT_EQ(ReadFeeBases(file).divorce, 70);
}

TEST_F(SettingsFileTest, DateListsReadUpToNumAndMissingEntriesMatchNothing)
{
    const IniFile file(Write("set",
        "[holiday]\nnum=3\n1=20151001\n3=20151003\n"
        "[notholiday]\nnum=x\n1=20151010\n"
        "[big]\nnum=2000000000\n2=20151002\n"));
    // Key 2 is missing under num=3 and reads as an empty string, which keeps 20151003 in third
    // place.
    EXPECT_EQ(file.ReadList("holiday"), (std::vector<std::string> { "20151001", "", "20151003" }));
    EXPECT_TRUE(ListHoldsDate(file, "holiday", "20151003"));
    EXPECT_FALSE(ListHoldsDate(file, "holiday", "20151002"));
    EXPECT_FALSE(ListHoldsDate(file, "notholiday", "20151010"))
        << "a num that is not a number empties the list";
    // num=2000000000 is read, and key 2 lies within it.
    EXPECT_TRUE(ListHoldsDate(file, "big", "20151002"));
    EXPECT_FALSE(ListHoldsDate(IniFile(directory_ / "none"), "holiday", "20151001"));

    const IniFile smallNum(Write("set-small", "[holiday]\nnum=1\n1=20151001\n2=20151002\n"));
    // Key 2 is past num=1, so its date is not in the list.
    EXPECT_FALSE(ListHoldsDate(smallNum, "holiday", "20151002"));
}

TEST_F(SettingsFileTest, AWriteChangesOnlyItsKey)
{
    const std::string before = "; fee bases, edited by hand\n"
                               "[other]\n"
                               "lihun = 1   ; not ours\n"
                               "\n"
                               "[QDV]\n"
                               "Lihun = 60\n"
                               "# keep me\n"
                               "renge=150\n"
                               "\n"
                               "[tail]\n"
                               "x=y\n";
    const fs::path path = Write("set2", before);
    const IniFile file(path);
    // Only the value after '=' is replaced. "Lihun = 60" keeps its spelling and the blanks before
    // '=' and becomes "Lihun =80", while [other]'s lihun and its inline comment are untouched.
    file.WriteInteger("qdv", "lihun", 80);
    EXPECT_EQ(Read(path),
        "; fee bases, edited by hand\n"
        "[other]\n"
        "lihun = 1   ; not ours\n"
        "\n"
        "[QDV]\n"
        "Lihun =80\n"
        "# keep me\n"
        "renge=150\n"
        "\n"
        "[tail]\n"
        "x=y\n");
    // A new key goes after the section's last key line, ahead of the blank line that separates
    // [QDV] from [tail].
    file.WriteInteger("qdv", "newkey", 5);
    EXPECT_EQ(Read(path),
        "; fee bases, edited by hand\n"
        "[other]\n"
        "lihun = 1   ; not ours\n"
        "\n"
        "[QDV]\n"
        "Lihun =80\n"
        "# keep me\n"
        "renge=150\n"
        "newkey=5\n"
        "\n"
        "[tail]\n"
        "x=y\n");
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);
}

#ifndef _WIN32
TEST_F(SettingsFileTest, AWriteThroughALinkUpdatesTheFileItPointsTo)
{
    const fs::path real = Write("kept-elsewhere", "; mine\n[qdv]\nlihun=60\n");
    const fs::path link = directory_ / "set2";
    fs::create_symlink(real, link);
    // The write follows the link: the target's content changes and the link stays a link.
    IniFile(link).WriteInteger("qdv", "lihun", 80);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "; mine\n[qdv]\nlihun=80\n");
    EXPECT_EQ(ReadFeeBases(IniFile(link)).divorce, 80);
}
#endif

TEST_F(SettingsFileTest, AWriteCreatesTheFileAndTheSection)
{
    const fs::path path = directory_ / "sub" / "set2";
    const IniFile file(path);
    // The missing folder, the file and [qdv] are all created, and the second key is appended to
    // that section.
    file.WriteInteger("qdv", "lihun", 80);
    file.WriteInteger("qdv", "renge", 200);
    EXPECT_EQ(Read(path), "[qdv]\nlihun=80\nrenge=200\n");

    // Text without a final line break first gets one in the style of its existing breaks; then the
    // new section and key take the same CR LF.
    EXPECT_EQ(WithValue("[a]\r\nx=1", "qdv", "lihun", "9"), "[a]\r\nx=1\r\n[qdv]\r\nlihun=9\r\n");
    EXPECT_EQ(WithValue("[qdv]\r\nrenge=1\r\n", "qdv", "lihun", "9"), "[qdv]\r\nrenge=1\r\nlihun=9\r\n");
}

TEST_F(SettingsFileTest, SeveralValuesAreWrittenInOneGoAndOnlyTheLineTheReadingTakesChanges)
{
    // [holiday] has two num lines. The reading takes the later one, so that line is rewritten, and
    // its inline comment goes with the old value.
    const std::string before = "[holiday]\n"
                               "num=1\n"
                               "1=20151001\n"
                               "num=2 ; the reading takes this one\n"
                               "; next, the working days\n"
                               "\n"
                               "[notholiday]\n";
    const fs::path path = Write("set", before);
    const IniFile file(path);
    const IniValue values[] = {
        { "holiday", "num", "3" },
        { "holiday", "2", "20151002" },
        { "holiday", "3", "20151003" },
        { "NOTHOLIDAY", "num", "1" },
        { "notholiday", "1", "20151010" },
        { "qdv", "lihun", "80" },
    };
    // Values for one section land in array order after its last key. NOTHOLIDAY matches
    // [notholiday], and the missing [qdv] is appended at the end.
    file.WriteValues(values);
    EXPECT_EQ(Read(path),
        "[holiday]\n"
        "num=1\n"
        "1=20151001\n"
        "num=3\n"
        "2=20151002\n"
        "3=20151003\n"
        "; next, the working days\n"
        "\n"
        "[notholiday]\n"
        "num=1\n"
        "1=20151010\n"
        "[qdv]\n"
        "lihun=80\n");
    EXPECT_EQ(file.ReadList("holiday"), (std::vector<std::string> { "20151001", "20151002", "20151003" }));
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);

    // All or nothing: a file that cannot be written keeps every old value.
    const std::string written = Read(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        AsOrdinaryUser user(directory_);
        // None of the six values is written when the file refuses the write.
        ExpectRefused(path, [&] { file.WriteValues(values); });
        // Update is handed the current text; returning no string means no change, so nothing is
        // written and nothing throws.
        EXPECT_NO_THROW(file.Update([](std::string_view) { return std::optional<std::string>(); }))
            << "an update that changes nothing writes nothing";
    }
    EXPECT_EQ(Read(path), written);
}

TEST_F(SettingsFileTest, TextValuesReadAsTheyStand)
{
    const IniFile file(Write("set2", "[qdv]\nlihun = 80 \nnote=a b=c\n"));
    // ReadText trims the value and splits at the first '=', so "a b=c" keeps its second '='.
    EXPECT_EQ(file.ReadText("qdv", "lihun", "x"), "80");
    EXPECT_EQ(file.ReadText("QDV", "Note", "x"), "a b=c");
}

TEST_F(SettingsFileTest, AListKeyFarAlongItsNumCostsNothing)
{
    // Counting up to num would hold a billion empty entries for the first list.
    const IniFile file(Write("set",
        "[holiday]\nnum=999999999\n1=20151001\n999999999=20151002\n"
        "[notholiday]\nnum=2147483647\n2147483647=20151010\n2147483648=20151011\n"));
    // A gap of missing keys reads as a single empty string, whether it spans one number, as under
    // num=3 earlier, or almost a billion.
    EXPECT_EQ(file.ReadList("holiday"), (std::vector<std::string> { "20151001", "", "20151002" }));
    EXPECT_TRUE(ListHoldsDate(file, "holiday", "20151002"));
    // num=2147483647, the largest int, is still read, along with the key equal to it.
    EXPECT_TRUE(ListHoldsDate(file, "notholiday", "20151010"));
    EXPECT_FALSE(ListHoldsDate(file, "notholiday", "20151011")) << "past num";
}

TEST_F(SettingsFileTest, NulBytesAndInvalidUtf8CostOnlyTheirOwnValues)
{
    using namespace std::string_literals;
    // Two NULs open the file and a line of invalid bytes comes first in [qdv]; neither stops lihun
    // from being read.
    const std::string before = "\0\0[qdv]\n"
                               "\xff\xfe=\xc3\x28\n"
                               "lihun=80\0\0\n"
                               "renge=1\0\x30\n"
                               "[holiday]\nnum=3\n1=\x80\x81\n2=2015\0"
                               "1003\n3=20151002\n"s;
    const fs::path path = Write("set", before);
    const IniFile file(path);
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);
    EXPECT_EQ(ReadFeeBases(file).personality, 100) << "a NUL inside the value spoils it";
    // List values keep their bytes as they stand, except that the NUL inside key 2's value reads
    // as a blank.
    EXPECT_EQ(file.ReadList("holiday"), (std::vector<std::string> { "\x80\x81", "2015 1003", "20151002" }));

    file.WriteInteger("qdv", "renge", 200);
    std::string after = before;
    // The write replaces 9 bytes, "renge=1", the NUL and the byte after it, with "renge=200";
    // every other byte, NULs included, stays.
    after.replace(after.find("renge=1\0\x30"s), 9, "renge=200");
    EXPECT_EQ(Read(path), after);
    EXPECT_EQ(ReadFeeBases(file).personality, 200);
}

TEST_F(SettingsFileTest, AWrittenValueReadsBackHoweverTheFileIsLaidOut)
{
    using namespace std::string_literals;
    // Each case gives the file before and after writing lihun=80 to [qdv].
    const struct {
        const char* name;
        std::string before, after;
    } cases[] = {
        { "a NUL byte ahead of the section", "\0[qdv]\nlihun=60\n"s, "\0[qdv]\nlihun=80\n"s },
        { "lines ended by CR alone", "[qdv]\rrenge=1\r[other]\rlihun=1\r",
            "[qdv]\rrenge=1\rlihun=80\n[other]\rlihun=1\r" },
        { "a section header without its bracket", "[qdv]\nrenge=1\n[holiday\nlihun=1\n",
            "[qdv]\nrenge=1\nlihun=80\n[holiday\nlihun=1\n" },
        { "a bracket alone on its line", "[\nqdv]\nlihun=1\n", "[\nqdv]\nlihun=1\n[qdv]\nlihun=80\n" },
        { "a byte order mark", "\xEF\xBB\xBF[qdv]\r\nlihun=60\r\n", "\xEF\xBB\xBF[qdv]\r\nlihun=80\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Write("set2", c.before);
        const IniFile file(path);
        file.WriteInteger("qdv", "lihun", 80);
        // With lines ended by CR alone, the inserted line ends with \n. An unclosed "[holiday"
        // still ends [qdv], so the write goes before it. The lines "[" and "qdv]" name no section,
        // so a new [qdv] is appended.
        EXPECT_EQ(Read(path), c.after);
        EXPECT_EQ(ReadFeeBases(file).divorce, 80);
        EXPECT_EQ(
            file.ReadInteger("other", "lihun", 0), c.before.find("[other]") != std::string::npos ? 1 : 0);
        EXPECT_EQ(file.ReadInteger("holiday", "lihun", 0), 0) << "an unclosed header names no section";
    }
}

TEST_F(SettingsFileTest, AFileTooLargeToBeSettingsReadsAsMissingAndIsNeverRewritten)
{
    // Fifty megabytes of junk, or of keys in many sections; the values that are clearly
    // there at the end are not read either.
    const std::string values = "\n[qdv]\nlihun=80\n";
    constexpr std::size_t kSize = 50'000'000;
    std::string block(1 << 16, '\0');
    // A fixed seed makes the random block the same on every run.
    std::mt19937 random(1);
    for (char& c : block)
        c = static_cast<char>(random());
    std::string keys;
    // Numbered entries are added until the block reaches 1 << 16 = 65536 bytes.
    for (int i = 1; keys.size() < (1 << 16); ++i)
        keys += std::to_string(i) + "=20151001\n";
    for (const bool junk : { true, false }) {
        std::string content;
        content.reserve(kSize + (1 << 16));
        for (int section = 0; content.size() < kSize; ++section)
            content += junk ? block : "[holiday" + std::to_string(section) + "]\nnum=9999\n" + keys;
        content += values;
        const fs::path path = Write("set", content);
        // Frees the test's copy of the 50 MB before the file is read.
        content.clear();
        content.shrink_to_fit();
        const IniFile file(path);
        // The values at the end are not read: the whole file reads as missing, which gives the
        // default 50.
        EXPECT_EQ(ReadFeeBases(file).divorce, 50);
        EXPECT_TRUE(file.ReadList("holiday0").empty());
        ExpectRefused(path, [&] { file.WriteInteger("qdv", "renge", 200); });
    }

    // Up to the limit a file is read, and a write that would cross it is refused.
    std::string largest = "[holiday]\nnum=1\n";
    // Header, ';' filler and values add up to kLargestSettingsFile - 1 bytes, one byte under the
    // limit.
    largest += std::string(kLargestSettingsFile - largest.size() - values.size() - 1, ';') + values;
    const fs::path path = Write("set", largest);
    const IniFile file(path);
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);
    // Replacing 80 with 90 keeps the size, so this write goes through; adding renge=200 would
    // cross the limit and is refused.
    file.WriteInteger("qdv", "lihun", 90);
    EXPECT_EQ(ReadFeeBases(file).divorce, 90);
    ExpectRefused(path, [&] { file.WriteInteger("qdv", "renge", 200); });
}

TEST_F(SettingsFileTest, AFailedWriteReportsThePathAndChangesNothing)
{
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder still takes new files on Windows";
#endif
    const fs::path path = Write("set2", "[qdv]\nlihun=60\n");
    // The file stays writable by its owner, but the folder loses its write bit, so the write fails
    // only for want of a new file beside it.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::permissions(directory_,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    {
        AsOrdinaryUser user(directory_);
        try {
            IniFile(path).WriteInteger("qdv", "lihun", 80);
            ADD_FAILURE() << "no error";
        } catch (const SettingsWriteError& error) {
            // The message names the path as it was given.
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
    }
    EXPECT_EQ(Read(path), "[qdv]\nlihun=60\n");
    // Only set2 remains in the folder, so the failed write left no other file.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, AWriteProtectedFileIsLeftAsItIs)
{
    const fs::path path = Write("set2", "[qdv]\nlihun=60\n");
    // Here the folder is writable but the file is not; the write is refused all the same.
    fs::permissions(path, fs::perms::owner_read | fs::perms::others_read);
    {
        AsOrdinaryUser user(directory_);
        EXPECT_THROW(IniFile(path).WriteInteger("qdv", "lihun", 80), SettingsWriteError);
    }
    EXPECT_EQ(Read(path), "[qdv]\nlihun=60\n");
}

TEST_F(SettingsFileTest, AWriteThatCannotReplaceTheFileReportsTheError)
{
    // Works for root too: the settings path is a directory, so no rename can replace it.
    fs::create_directories(directory_ / "set2");
    // A directory at the settings path refuses the write and reads as no file, which gives the
    // default 50.
    EXPECT_THROW(IniFile(directory_ / "set2").WriteInteger("qdv", "lihun", 80), SettingsWriteError);
    EXPECT_EQ(ReadFeeBases(IniFile(directory_ / "set2")).divorce, 50);

    // A file in a directory that is really a file.
    const fs::path blocker = Write("blocker", "x");
    // A regular file in place of the parent folder makes the write fail without touching that
    // file.
    EXPECT_THROW(IniFile(blocker / "set2").WriteInteger("qdv", "lihun", 80), SettingsWriteError);
    EXPECT_EQ(Read(blocker), "x");
}

TEST_F(SettingsFileTest, AWriteOverADirectoryLeavesItAndNoTemporaryFile)
{
    fs::create_directories(directory_ / "set2");
    Write("set2/keep", "[qdv]\nlihun=60\n");
    // The directory and the file inside it must stay as they were.
    ExpectRefused(
        directory_ / "set2", [&] { IniFile(directory_ / "set2").WriteInteger("qdv", "lihun", 80); });
}

#ifdef __linux__
TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileAndNoTemporaryFile)
{
    // A file system of four pages of its own; only root may mount one.
    const fs::path small = directory_ / "small";
    fs::create_directories(small);
    // The mount fails unless run as root with tmpfs available, so the test is skipped then.
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no tmpfs of our own here: " << std::strerror(errno);
    struct Unmount {
        const fs::path& at;
        // Detaches the mount whenever the test leaves this scope, including an early return from a
        // failed assertion.
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount { small };

    // Three pages for the file leave one for the new content: the write runs out midway.
    const std::string before = "[qdv]\nlihun=60\n; " + std::string(10000, '-') + "\n";
    const fs::path path = Write("small/set2", before);
    ASSERT_EQ(Read(path), before);
    ExpectRefused(path, [&] { IniFile(path).WriteInteger("qdv", "lihun", 80); });
}

TEST_F(SettingsFileTest, AFailedRenameLeavesTheOldFileAndNoTemporaryFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to leave a file that another user may write but not replace";
    // In a sticky directory anyone may write into a file open to all, but only its owner
    // may replace it: for an ordinary user every step up to the rename succeeds.
    const fs::path shared = directory_ / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path path = Write("shared/set2", "[qdv]\nlihun=60\n");
    fs::permissions(path,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write
            | fs::perms::others_read | fs::perms::others_write);
    // The effective user switches to test::kNobody only for the write. It goes back to 0 on both
    // the normal and the throwing path, so the rest runs as root again; a failed ASSERT_EQ leaves
    // only the lambda.
    ExpectRefused(path, [&] {
        ASSERT_EQ(::seteuid(test::kNobody), 0);
        try {
            IniFile(path).WriteInteger("qdv", "lihun", 80);
        } catch (...) {
            EXPECT_EQ(::seteuid(0), 0);
            throw;
        }
        EXPECT_EQ(::seteuid(0), 0);
    });
}
#endif

// A Windows machine as the choice sees it: the files that exist and whether C:\ takes new
// files. The drive and APPDATA are relative paths, so that the cases run anywhere.
struct WindowsMachine {
    std::vector<std::string> existing; // "C/set", "AppData/Quilvar/set2", ...
    bool driveTakesNewFiles = false;
    // When false, appData is passed as an empty path.
    bool appDataKnown = true;
};

fs::path ChosenOn(const WindowsMachine& machine, std::string_view name)
{
    const WindowsSettingsPlaces places { .systemDrive = "C",
        .appData = machine.appDataKnown ? fs::path("AppData") : fs::path(),
        .exists =
            [&](const fs::path& path) {
                // Paths are compared in generic form, so "C/set" matches on any platform.
                return std::find(machine.existing.begin(), machine.existing.end(), path.generic_string())
                    != machine.existing.end();
            },
        .takesNewFiles =
            [&](const fs::path& directory) {
                // The drive is the only directory the choice may probe.
                EXPECT_EQ(directory, fs::path("C"));
                return machine.driveTakesNewFiles;
            } };
    return WindowsSettingsFilePath(name, places);
}

TEST(WindowsSettingsFilePath, StoredFilesInCAreKeptAndNewOnesGoWhereTheyCanBeWritten)
{
    struct Case {
        const char* name;
        WindowsMachine machine;
        const char* set; // where "set" is chosen
        const char* set2;
    };
    const Case cases[] = {
        { "a first start with a C:\\ that takes new files", { {}, true }, "C/set", "C/set2" },
        { "a first start as a user who may not create files in C:\\", { {}, false }, "AppData/Quilvar/set",
            "AppData/Quilvar/set2" },
        { "both stored in a C:\\ that takes no new files", { { "C/set", "C/set2" }, false }, "C/set",
            "C/set2" },
        // A holiday list kept in C:\ for the user, who still saves the fee bases.
        { "only the holidays stored in C:\\", { { "C/set" }, false }, "C/set", "AppData/Quilvar/set2" },
        { "C:\\ wins where both places hold the file",
            { { "C/set", "AppData/Quilvar/set", "AppData/Quilvar/set2" }, false }, "C/set",
            "AppData/Quilvar/set2" },
        // A run with the right to create files in C:\ reads what the ordinary runs saved.
        { "saved in AppData, then started as administrator", { { "AppData/Quilvar/set2" }, true }, "C/set",
            "AppData/Quilvar/set2" },
        { "no APPDATA in the environment", { {}, false, false }, "C/set", "C/set2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChosenOn(c.machine, kHolidayFileName).generic_string(), c.set);
        EXPECT_EQ(ChosenOn(c.machine, kFeeBaseFileName).generic_string(), c.set2);
    }
}

using DirectoryTakesNewFilesTest = test::SettingsDirectoryTest;

TEST_F(DirectoryTakesNewFilesTest, ItLeavesNothingBehindAndSaysNoForWhatIsNoFolder)
{
    Write("set2", "[qdv]\n");
    // The probe answers yes and leaves only set2 behind.
    EXPECT_TRUE(DirectoryTakesNewFiles(directory_));
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
    // A regular file and a missing path are no folders, so they take nothing.
    EXPECT_FALSE(DirectoryTakesNewFiles(directory_ / "set2"));
    EXPECT_FALSE(DirectoryTakesNewFiles(directory_ / "missing"));
}

#ifndef _WIN32
TEST_F(DirectoryTakesNewFilesTest, AReadOnlyFolderTakesNone)
{
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    AsOrdinaryUser user(directory_);
    // The folder can be read and listed but not written, so for an ordinary user the probe must
    // answer no.
    EXPECT_FALSE(DirectoryTakesNewFiles(directory_));
}
#endif

using SettingsFilePathTest = test::SettingsDirectoryTest;

TEST_F(SettingsFilePathTest, TheEnvironmentOverridesEveryOtherPlace)
{
    // With QUILVAR_SETTINGS_DIR set, both the file path and the default directory come from it.
    SetEnvironment("QUILVAR_SETTINGS_DIR", directory_.string().c_str());
    EXPECT_EQ(SettingsFilePath(kHolidayFileName), directory_ / "set");
    EXPECT_EQ(DefaultSettingsDirectory(), directory_);
    // Unset again so the later tests choose their places without it.
    UnsetEnvironment("QUILVAR_SETTINGS_DIR");
}

#ifdef _WIN32
// On the machine itself, with a name of its own so that no stored file of C:\ is touched.
// scripts/windows-build.sh runs it once more with C:\ closed to new files and
// QUILVAR_TEST_DRIVE_CLOSED=1.
TEST_F(SettingsFilePathTest, OnWindowsANewFileGoesToCWhereItCanBeCreatedElseToAppData)
{
    UnsetEnvironment("QUILVAR_SETTINGS_DIR");
    // Keeps the caller's APPDATA to put back at the end.
    const std::string appData = std::getenv("APPDATA") != nullptr ? std::getenv("APPDATA") : "";
    SetEnvironment("APPDATA", directory_.string().c_str());
    // A name with the process id matches neither another run's file nor a stored settings file.
    const std::string name = "quilvar-test-" + std::to_string(test::ProcessId());
    const bool driveTakesNewFiles = DirectoryTakesNewFiles("C:\\");
    if (const char* closed = std::getenv("QUILVAR_TEST_DRIVE_CLOSED"); closed != nullptr && *closed == '1') {
        EXPECT_FALSE(driveTakesNewFiles);
    }
    const fs::path own = directory_ / "Quilvar" / name;
    EXPECT_EQ(SettingsFilePath(name), driveTakesNewFiles ? fs::path("C:\\") / name : own);

    fs::create_directories(own.parent_path());
    Write("Quilvar/" + name, "");
    EXPECT_EQ(SettingsFilePath(name), own);
    SetEnvironment("APPDATA", appData.c_str());
}
#else
TEST_F(SettingsFilePathTest, ElsewhereTheFilesAreInTheUsersConfigFolder)
{
    UnsetEnvironment("QUILVAR_SETTINGS_DIR");
    // XDG_CONFIG_HOME supplies the folder, and the file goes in its quilvar subfolder.
    SetEnvironment("XDG_CONFIG_HOME", directory_.string().c_str());
    EXPECT_EQ(SettingsFilePath(kFeeBaseFileName), directory_ / "quilvar" / "set2");
    UnsetEnvironment("XDG_CONFIG_HOME");
}
#endif

} // namespace
} // namespace quilvar

TEST(PathTextTest, IsUtf8WithTheSystemsSeparators)
{
    // A UTF-8 literal joined with '/' separators.
    const std::filesystem::path path = std::filesystem::path(u8"C:/用户/设置") / "set2";
#ifdef _WIN32
    // PathText gives UTF-8 text, with backslashes on Windows.
    EXPECT_EQ(quilvar::PathText(path), "C:\\用户\\设置\\set2");
#else
    // Elsewhere the separators stay '/'.
    EXPECT_EQ(quilvar::PathText(path), "C:/用户/设置/set2");
#endif
}
