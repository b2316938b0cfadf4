// SPDX-License-Identifier: Apache-2.0
// Ledger case files: what is saved opens as it was, a damaged file is refused with its
// reason, and a failed save leaves the old file alone.
#include "core/number_text.h"
#include "settings/case_file.h"
#include "tests/settings/settings_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quilvar {
namespace {

namespace fs = std::filesystem;
using test::AsOrdinaryUser;
using test::ExpectRefused;

// The worked example of the ledger: 100000 lent, 20000 and 30000 repaid, 12 % a year.
LedgerCase WorkedCase()
{
    // Tests ledger case files. WriteLedgerCaseFile writes a LedgerCase as indented JSON.
    // ReadLedgerCaseFile and ReadLedgerCaseText return a LedgerCaseReading holding either the case
    // or a refusal message. WorkedCase and its exact text kWorkedCaseText fix the format. Damaged
    // changes one piece of that text, so each refused case differs from a valid file in a single
    // place. Fixture tests use directory_ from SettingsDirectoryTest with its Write and Read
    // helpers, and the last test feeds a case read back through LedgerEntriesOf and
    // LedgerOptionsOf into ComputeLedger.
    LedgerCase ledgerCase;
    // Amounts stay text, and "30000.00" keeps its trailing zeros in kWorkedCaseText, so amounts
    // are written as given, not reformatted.
    ledgerCase.entries = {
        { MakeDate(2021, 1, 1), LedgerEntryKind::Advance, "100000" },
        { MakeDate(2021, 7, 1), LedgerEntryKind::Repayment, "20000" },
        { MakeDate(2022, 1, 1), LedgerEntryKind::Repayment, "30000.00" },
    };
    // Only the end and the rate are set; every other option keeps its default, which the text
    // shows as yearRate, 365, oneYear, matchingTerm, interestFirst and null.
    ledgerCase.end = MakeDate(2022, 7, 1);
    ledgerCase.rate = "12";
    return ledgerCase;
}

// The exact bytes written: two-space indent, keys in this order, null for each unset optional
// value, and a closing newline. Any change of order or spacing fails TheFileAsWritten.
constexpr std::string_view kWorkedCaseText = R"({
  "format": "quilvar-ledger",
  "version": 1,
  "end": "2022-07-01",
  "entries": [
    {
      "date": "2021-01-01",
      "kind": "advance",
      "amount": "100000"
    },
    {
      "date": "2021-07-01",
      "kind": "repayment",
      "amount": "20000"
    },
    {
      "date": "2022-01-01",
      "kind": "repayment",
      "amount": "30000.00"
    }
  ],
  "options": {
    "rateKind": "yearRate",
    "rate": "12",
    "yearDays": 365,
    "lprTerm": "oneYear",
    "lprMultiplier": "1",
    "lprFixedAt": null,
    "lprTier": "matchingTerm",
    "order": "interestFirst",
    "cap": null
  }
}
)";

class CaseFileTest : public test::SettingsDirectoryTest { };

TEST_F(CaseFileTest, TheFileAsWritten)
{
    const fs::path path = directory_ / "借款.quilvar.json";
    WriteLedgerCaseFile(path, WorkedCase());
    EXPECT_EQ(Read(path), kWorkedCaseText);
}

TEST_F(CaseFileTest, SavedThenOpenedIsTheSameCase)
{
    LedgerCase everything = WorkedCase();
    // This entry is dated before the one added next, so the round trip shows the list keeps its
    // order rather than being sorted.
    everything.entries.push_back({ MakeDate(2022, 3, 1), LedgerEntryKind::Advance, "0.1" });
    everything.entries.push_back(
        { MakeDate(2022, 2, 1), LedgerEntryKind::Repayment, "12345678901234.56789" });
    everything.rateKind = LedgerRateKind::Lpr;
    everything.rate = "1.75";
    everything.yearDays = 360;
    everything.lprTerm = LprTerm::OverFiveYears;
    everything.lprMultiplier = "1.3";
    everything.lprFixedAt = MakeDate(2019, 8, 19);
    everything.lprTier = LprTierChoice::WholePeriod;
    everything.order = RepaymentOrder::PrincipalFirst;
    everything.cap = LendingCap { MakeDate(2020, 8, 19), MakeDate(2022, 7, 1) };
    LedgerCase newCase;
    // A case with no entries and an end at the start of 1900, the lower bound the reader applies
    // to entry dates.
    newCase.end = MakeDate(1900, 1, 1);

    const struct {
        const char* name;
        LedgerCase ledgerCase;
    } cases[] = {
        { "the worked example", WorkedCase() },
        { "every option away from its default", everything },
        { "a new case without entries", newCase },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is written to the same path, so each write replaces the last one.
        const fs::path path = directory_ / "case.quilvar.json";
        WriteLedgerCaseFile(path, c.ledgerCase);
        const LedgerCaseReading reading = ReadLedgerCaseFile(path);
        EXPECT_EQ(reading.refusal, "");
        ASSERT_TRUE(reading.ledgerCase);
        EXPECT_TRUE(*reading.ledgerCase == c.ledgerCase);
    }
    // One file after three saves shows that replacing a file leaves nothing else beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// The worked case's text with one piece of it replaced.
std::string Damaged(std::string_view from, std::string_view to)
{
    // Only the first match is replaced. When there is none, the test fails and the text stays
    // valid, so the refusal check fails as well.
    std::string text(kWorkedCaseText);
    const auto at = text.find(from);
    if (at == std::string::npos)
        ADD_FAILURE() << "not in the text: " << from;
    else
        text.replace(at, from.size(), to);
    return text;
}

TEST(ReadLedgerCaseText, RefusesADamagedFileWithItsReason)
{
    // One message covers any valid JSON that is not an object whose format field is the ledger
    // format.
    const std::string notOurs = "不是还款冲抵案件文件：字段“format”应为“quilvar-ledger”";
    const struct {
        const char* name;
        std::string text;
        const char* refusal;
    } cases[] = {
        { "an empty file", "", "不是有效的JSON文本（第1个字节处有误）" },
        { "an INI file", "[qdv]\nlihun=50\n", "不是有效的JSON文本（第2个字节处有误）" },
        { "cut short", std::string(kWorkedCaseText.substr(0, 40)), "不是有效的JSON文本（第41个字节处有误）" },
        { "not UTF-8", Damaged("\"20000\"", "\"2\xff\""), "不是有效的JSON文本（第257个字节处有误）" },
        { "a number beyond any value", Damaged("\"version\": 1", "\"version\": 1e999"),
            "不是有效的JSON文本" },
        { "another JSON file", R"({"name": "quilvar", "version": 1})", notOurs.c_str() },
        { "a list", "[1, 2]", notOurs.c_str() },
        { "another format", Damaged("quilvar-ledger", "quilvar-sheet"), notOurs.c_str() },
        { "a version to come", Damaged("\"version\": 1", "\"version\": 2"),
            "字段“version”不是1，本程序打不开这一版本的案件文件" },
        { "a version as text", Damaged("\"version\": 1", "\"version\": \"1\""), "字段“version”应为整数" },
        { "no end", Damaged("\"end\": \"2022-07-01\",", ""), "缺少字段“end”" },
        { "an end that is no day", Damaged("2022-07-01", "2022-02-29"),
            "字段“end”应为yyyy-mm-dd格式的真实日期，而不是“2022-02-29”" },
        { "an end without leading zeros", Damaged("2022-07-01", "2022-7-1"),
            "字段“end”应为yyyy-mm-dd格式的真实日期，而不是“2022-7-1”" },
        { "an end as a number", Damaged("\"2022-07-01\"", "20220701"), "字段“end”应为字符串" },
        { "entries as an object", Damaged("\"entries\": [", "\"entries\": {}, \"x\": ["),
            "字段“entries”应为数组" },
        { "an entry that is a string", Damaged("\"entries\": [", "\"entries\": [\"2021-01-01\", "),
            "字段“entries[0]”应为对象" },
        { "an entry without a date", Damaged("\"date\": \"2021-07-01\",", ""), "缺少字段“entries[1].date”" },
        { "an entry date before 1900", Damaged("2021-07-01", "1899-12-31"),
            "字段“entries[1].date”应为yyyy-mm-dd格式的真实日期，而不是“1899-12-31”" },
        { "an unknown kind", Damaged("\"repayment\"", "\"interest\""),
            "字段“entries[1].kind”的值“interest”无法识别" },
        { "an amount as a number", Damaged("\"20000\"", "20000"), "字段“entries[1].amount”应为字符串" },
        { "an amount of 0", Damaged("\"20000\"", "\"0\""),
            "字段“entries[1].amount”应为大于0的金额，而不是“0”" },
        { "a negative amount", Damaged("\"20000\"", "\"-20000\""),
            "字段“entries[1].amount”应为大于0的金额，而不是“-20000”" },
        { "an amount with a separator", Damaged("\"20000\"", "\"20,000\""),
            "字段“entries[1].amount”应为大于0的金额，而不是“20,000”" },
        { "no options", Damaged("\"options\"", "\"settings\""), "缺少字段“options”" },
        { "options as a list", Damaged("\"options\": {", "\"options\": [], \"x\": {"),
            "字段“options”应为对象" },
        { "an unknown rate kind", Damaged("yearRate", "monthRate"),
            "字段“options.rateKind”的值“monthRate”无法识别" },
        { "no rate", Damaged("\"rate\": \"12\",", ""), "缺少字段“options.rate”" },
        { "a negative rate", Damaged("\"rate\": \"12\"", "\"rate\": \"-12\""),
            "字段“options.rate”应为不小于0的数，而不是“-12”" },
        { "a rate in per cent", Damaged("\"rate\": \"12\"", "\"rate\": \"12%\""),
            "字段“options.rate”应为不小于0的数，而不是“12%”" },
        { "364 days a year", Damaged("365", "364"), "字段“options.yearDays”应为365或360" },
        { "year days as text", Damaged("365", "\"365\""), "字段“options.yearDays”应为整数" },
        { "year days beyond any integer", Damaged("365", "18446744073709551615"),
            "字段“options.yearDays”应为365或360" },
        { "an unknown term", Damaged("oneYear", "twoYears"), "字段“options.lprTerm”的值“twoYears”无法识别" },
        { "a multiplier of 0", Damaged("\"lprMultiplier\": \"1\"", "\"lprMultiplier\": \"0\""),
            "字段“options.lprMultiplier”应为大于0的数，而不是“0”" },
        { "a fixed day as a number", Damaged("\"lprFixedAt\": null", "\"lprFixedAt\": 20210101"),
            "字段“options.lprFixedAt”应为字符串或null" },
        { "a fixed day that is no day", Damaged("\"lprFixedAt\": null", "\"lprFixedAt\": \"2021-04-31\""),
            "字段“options.lprFixedAt”应为yyyy-mm-dd格式的真实日期，而不是“2021-04-31”" },
        { "an unknown tier", Damaged("matchingTerm", "longest"),
            "字段“options.lprTier”的值“longest”无法识别" },
        { "an unknown order", Damaged("interestFirst", "feesFirst"),
            "字段“options.order”的值“feesFirst”无法识别" },
        { "a cap that is true", Damaged("\"cap\": null", "\"cap\": true"),
            "字段“options.cap”应为对象或null" },
        { "a cap without its filing date",
            Damaged("\"cap\": null", "\"cap\": {\"contractDate\": \"2021-01-01\"}"),
            "缺少字段“options.cap.filingDate”" },
    };
    // Refusals name the field by its JSON path with zero-based indices, so changing "20000", the
    // second entry's amount, gives entries[1]. Byte positions count from 1, so text cut to 40
    // bytes fails at byte 41.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LedgerCaseReading reading = ReadLedgerCaseText(c.text);
        EXPECT_FALSE(reading.ledgerCase);
        EXPECT_EQ(reading.refusal, c.refusal);
    }
}

TEST_F(CaseFileTest, AFileTooLargeOrMissingIsRefused)
{
    // Blanks up to the limit still leave a case file; one byte more does not.
    std::string largest(kWorkedCaseText);
    // Pads the text to exactly kLargestCaseFile bytes with blanks, which JSON allows after the
    // value, so only the size decides between this file and the next.
    largest.append(kLargestCaseFile - largest.size(), ' ');
    EXPECT_TRUE(ReadLedgerCaseFile(Write("largest.quilvar.json", largest)).ledgerCase);
    const LedgerCaseReading tooLarge = ReadLedgerCaseFile(Write("large.quilvar.json", largest + " "));
    EXPECT_FALSE(tooLarge.ledgerCase);
    EXPECT_EQ(tooLarge.refusal, "文件大于16 MiB，不是还款冲抵案件文件");

    // A missing file and a path that is a folder get the same refusal, naming the path.
    for (const fs::path& path : { directory_ / "missing.quilvar.json", directory_ }) {
        SCOPED_TRACE(path.string());
        const LedgerCaseReading missing = ReadLedgerCaseFile(path);
        EXPECT_FALSE(missing.ledgerCase);
        EXPECT_EQ(missing.refusal, "无法读取文件“" + path.string() + "”");
    }
}

TEST_F(CaseFileTest, AFailedSaveLeavesTheOldFileAlone)
{
    const fs::path inMissingFolder = directory_ / "missing" / "case.quilvar.json";
    try {
        // The parent folder does not exist. The save throws SettingsWriteError and creates neither
        // that folder nor a file.
        WriteLedgerCaseFile(inMissingFolder, WorkedCase());
        ADD_FAILURE() << "no error";
    } catch (const SettingsWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + inMissingFolder.string());
    }
    EXPECT_TRUE(fs::is_empty(directory_)) << "no folder is made";

    LedgerCase changed = WorkedCase();
    changed.rate = "24";
    const fs::path path = Write("case.quilvar.json", kWorkedCaseText);
    // The file becomes read-only, and inside AsOrdinaryUser's scope, ExpectRefused checks that the
    // save of the changed rate is refused.
    fs::permissions(path, fs::perms::owner_read | fs::perms::others_read);
    {
        AsOrdinaryUser user(directory_);
        ExpectRefused(path, [&] { WriteLedgerCaseFile(path, changed); });
    }

    // A case that would not open again is not written.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    LedgerCase unreadable = WorkedCase();
    unreadable.entries[1].amount = "20 000";
    // An amount with a blank inside would be refused on reading, so the writer throws before
    // touching the file.
    EXPECT_THROW(WriteLedgerCaseFile(path, unreadable), std::invalid_argument);
    unreadable = WorkedCase();
    // MakeDate(2022, 2, 30) is no real day, and the reader refuses such dates, so the writer
    // refuses the case.
    unreadable.end = MakeDate(2022, 2, 30);
    EXPECT_THROW(WriteLedgerCaseFile(path, unreadable), std::invalid_argument);
    EXPECT_EQ(Read(path), kWorkedCaseText);
}

TEST_F(CaseFileTest, AFolderThatTakesNoNewFilesKeepsTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder still takes new files on Windows";
#endif
    const fs::path path = Write("case.quilvar.json", kWorkedCaseText);
    // The folder loses its write permission while the file itself stays writable, and the save is
    // still refused, leaving the old text.
    fs::permissions(directory_,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    LedgerCase changed = WorkedCase();
    changed.rate = "24";
    {
        AsOrdinaryUser user(directory_);
        ExpectRefused(path, [&] { WriteLedgerCaseFile(path, changed); });
    }
    EXPECT_EQ(Read(path), kWorkedCaseText);
}

TEST(LedgerCase, GivesTheCalculationItsInputs)
{
    const LedgerCaseReading reading = ReadLedgerCaseText(kWorkedCaseText);
    ASSERT_TRUE(reading.ledgerCase);
    const LedgerResult result = ComputeLedger(
        LedgerEntriesOf(*reading.ledgerCase), reading.ledgerCase->end, LedgerOptionsOf(*reading.ledgerCase));
    // The expected figures for the worked case at 12 % a year on a 365-day year, with repayments
    // paying interest first.
    EXPECT_EQ(FormatFixed2(result.principal), "61150.11");
    EXPECT_EQ(FormatFixed2(result.unpaidInterest), "3638.85");

    // The whole period runs from the earliest entry, wherever it stands in the list.
    LedgerCase ledgerCase = WorkedCase();
    // The earliest entry is added last, so the whole period must be measured from the earliest
    // date, not the first in the list.
    ledgerCase.entries.push_back({ MakeDate(2019, 1, 1), LedgerEntryKind::Advance, "1" });
    const struct {
        LprTierChoice choice;
        std::optional<RateTier> tier;
    } tiers[] = {
        { LprTierChoice::MatchingTerm, std::nullopt }, { LprTierChoice::UpTo6Months, RateTier::UpTo6Months },
        { LprTierChoice::UpTo1Year, RateTier::UpTo1Year },
        { LprTierChoice::UpTo3Years, RateTier::UpTo3Years },
        { LprTierChoice::UpTo5Years, RateTier::UpTo5Years },
        { LprTierChoice::Over5Years, RateTier::Over5Years },
        { LprTierChoice::WholePeriod, RateTier::UpTo5Years }, // 2019-01-01 to 2022-07-01
    };
    // Each explicit tier choice maps to its own tier, MatchingTerm sets no tier, and WholePeriod
    // chooses a tier from the span from the earliest entry to the end.
    for (const auto& t : tiers) {
        SCOPED_TRACE(std::string(LprTierChoiceName(t.choice)));
        ledgerCase.lprTier = t.choice;
        EXPECT_EQ(LedgerOptionsOf(ledgerCase).lpr.benchmarkTier, t.tier);
    }
}

} // namespace
} // namespace quilvar
