// SPDX-License-Identifier: Apache-2.0
// What one run of the "LPR利息" tab shows: its lists, the memo line by line, the data
// notes and the line that stops a run on a bad input.
#include "core/lpr_tab.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace quilvar {
namespace {

using Lines = std::vector<std::string>;

constexpr LprTerm kOneYear = LprTerm::OneYear;
constexpr LprTerm kOverFive = LprTerm::OverFiveYears;

// Each tier name is read by casting its index, which pins the order of LprTierChoice to this list.
TEST(LprTexts, ListEntries)
{
    EXPECT_EQ(LprTermName(kOneYear), "一年期");
    EXPECT_EQ(LprTermName(kOverFive), "五年期以上");
    const Lines names = {
        "按LPR期限对应",
        "六个月以内（含六个月）",
        "六个月至一年（含一年）",
        "一至三年（含三年）",
        "三至五年（含五年）",
        "五年以上",
        "按整个期间长度",
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(LprTierChoiceName(static_cast<LprTierChoice>(i)), names[i]);
}

// This is the method line of a floating, one-year, 365-day run with a multiplier of 1.
const std::string kWorkedExampleMethod
    = "计算方法：依中国人民银行2019年8月改革完善贷款市场报价利率形成机制的公告，2019年8月19日以前按中国人民银"
      "行"
      "同期贷款基准利率，自2019年8月20日起按全国银行间同业拆借中心每月公布的一年期贷款市场报价利率（LPR）；"
      "逐日适用当日有效的利率，利率相同的连续日期合为一段，利息=本金×年利率×1÷365×天数，各段相加。";

// The periods are 231 + 31 + 61 + 42 = 365 days. The first is 4350 × 231 / 365 = 2753.01. The memo
// gives the inputs first, the method at index 8, the result at 9, one line per period and then the
// data note. An empty problem means the run went through.
TEST(LprTabView, TheWorkedExampleInFull)
{
    const LprTabView view = LprInterestTabView({ .amountText = "100000",
        .multiplierText = "1",
        .start = MakeDate(2019, 1, 1),
        .end = MakeDate(2020, 1, 1),
        .filePath = "/home/judge/.config/quilvar/lpr" });
    EXPECT_FALSE(view.amountEmpty);
    EXPECT_EQ(view.amountEcho, "一十万元");
    EXPECT_EQ(view.intervalText, "间隔：1年0个月0天，计息365天");
    EXPECT_EQ(view.totalText, "4293.42");
    EXPECT_EQ(view.problem, "");
    EXPECT_EQ(view.memoLines,
        (Lines {
            "本金（元）：100000，大写：一十万元",
            "起止日期：2019年1月1日至2020年1月1日",
            "LPR期限：一年期",
            "倍数：1",
            "利率方式：浮动，逐日适用当日有效的利率",
            "基准利率档次：与LPR期限对应，即六个月至一年（含一年）",
            "一年天数：365天",
            "计息天数：算头不算尾，共365天",
            kWorkedExampleMethod,
            "计算结果：4293.42",
            "2019年1月1日至2019年8月19日，231天，基准利率4.35%×1=4.35%，利息2753.01元",
            "2019年8月20日至2019年9月19日，31天，LPR 4.25%×1=4.25%，利息360.96元",
            "2019年9月20日至2019年11月19日，61天，LPR 4.2%×1=4.2%，利息701.92元",
            "2019年11月20日至2019年12月31日，42天，LPR 4.15%×1=4.15%，利息477.53元",
            "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
        }));
}

// Lines of the memo that start with a prefix.
Lines LinesStarting(const Lines& lines, std::string_view prefix)
{
    Lines found;
    std::ranges::copy_if(
        lines, std::back_inserter(found), [&](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

TEST(LprTabView, InputLinesFollowTheChoices)
{
    const LprTabInput base { .amountText = " 50000",
        .multiplierText = "4.0",
        .start = MakeDate(2018, 8, 1),
        .end = MakeDate(2019, 8, 2),
        .filePath = "lpr" };
    struct Case {
        const char* name;
        LprTabInput input;
        const char* interval;
        Lines lines; // the lines from the multiplier on, up to the method
    };
    // The lambda copies the base and applies one change, so each case differs only in the fields
    // it sets.
    auto with = [&](auto change) {
        LprTabInput input = base;
        change(input);
        return input;
    };
    const Case cases[] = {
        { "floating, the matching tier", base, "间隔：1年0个月1天，计息366天",
            { "倍数：4", "利率方式：浮动，逐日适用当日有效的利率",
                "基准利率档次：与LPR期限对应，即六个月至一年（含一年）", "一年天数：365天",
                "计息天数：算头不算尾，共366天" } },
        { "fixed, a tier chosen, 360 days, both ends", with([](LprTabInput& in) {
             in.fixedAt = MakeDate(2019, 8, 20);
             in.tier = LprTierChoice::UpTo6Months;
             in.yearDays = 360;
             in.countEndDay = true;
             in.term = kOverFive;
         }),
            "间隔：1年0个月1天，计息367天",
            { "倍数：4", "利率方式：固定，适用2019年8月20日有效的利率",
                "基准利率档次：六个月以内（含六个月）", "一年天数：360天", "计息天数：首尾均计，共367天" } },
        { "the tier of the whole period", with([](LprTabInput& in) { in.tier = LprTierChoice::WholePeriod; }),
            "间隔：1年0个月1天，计息366天",
            { "倍数：4", "利率方式：浮动，逐日适用当日有效的利率",
                "基准利率档次：按整个期间长度（1年0个月1天），即一至三年（含三年）", "一年天数：365天",
                "计息天数：算头不算尾，共366天" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LprTabView view = LprInterestTabView(c.input);
        EXPECT_EQ(view.intervalText, c.interval);
        ASSERT_GE(view.memoLines.size(), 10u);
        EXPECT_EQ(view.memoLines[0], "本金（元）： 50000，大写：五万元");
        EXPECT_EQ(Lines(view.memoLines.begin() + 3, view.memoLines.begin() + 8), c.lines);
        EXPECT_EQ(LinesStarting(view.memoLines, "计算结果：").size(), 1u);
    }

    // The whole period, 1 year and 1 day, is charged in the one-to-three-year tier.
    const LprTabView whole = LprInterestTabView(with([](LprTabInput& in) {
        in.tier = LprTierChoice::WholePeriod;
        in.multiplierText = "1.3";
    }));
    EXPECT_EQ(LinesStarting(whole.memoLines, "2018年8月1日"),
        Lines { "2018年8月1日至2019年8月1日，366天，基准利率4.75%×1.3=6.175%，利息3095.96元" });

    // Fixed at 2019-08-20, the rate is 4.25 % × 4 = 17 %. 50000 × 17 % × 366 / 365 = 8523.29
    // applies to every day.
    const LprTabView fixed
        = LprInterestTabView(with([](LprTabInput& in) { in.fixedAt = MakeDate(2019, 8, 20); }));
    ASSERT_EQ(LinesStarting(fixed.memoLines, "计算方法：").size(), 1u);
    EXPECT_TRUE(LinesStarting(fixed.memoLines, "计算方法：")[0].ends_with(
        "；全部天数适用2019年8月20日有效的利率，利息=本金×年利率×4÷365×天数。"));
    EXPECT_EQ(fixed.totalText, "8523.29");
}

// The built-in data end with the publication of 2026-11-20. An end of 2026-12-20 counts as within
// a month and gets only the data note. 2026-12-21 adds a line on how to add publications. A fixed
// date past that month has its own wording. With the file's two additions, the latest becomes
// 2027-01-20, so 2027-02-20 is again within a month.
TEST(LprTabView, DataNoteNamesTheFileItsAdditionsAndItsBadEntries)
{
    const LprPublication added[] = {
        { MakeDate(2026, 12, 21), 2.90L, 3.40L },
        { MakeDate(2027, 1, 20), 2.85L, 3.35L },
    };
    const LprFileProblem problems[] = { { "20260230", "不是真实的日期", "3.00,3.50" },
        { "2027", "日期应为8位数字（年月日），如20261221", "3,3.5" } };
    const std::string path = "/home/judge/.config/quilvar/lpr";
    const std::string howToAdd = "如已有新的公布，请在文件" + path
        + "的[lpr]节中逐期添加，每期一行，写作“公布日期=一年期,五年期以上”，如“20261221=3.00,3.50”。";
    const struct {
        const char* name;
        Date end;
        std::optional<Date> fixedAt;
        bool withFile;
        Lines note;
    } cases[] = {
        { "built in, within a month", MakeDate(2026, 12, 20), {}, false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。" } },
        { "built in, past a month", MakeDate(2026, 12, 21), {}, false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
                "截止日期在最新一期公布一个月以后，其后的天数均按该期利率计算；" + howToAdd } },
        { "fixed early, ending late", MakeDate(2027, 3, 1), MakeDate(2026, 1, 1), false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
                "截止日期在最新一期公布一个月以后；" + howToAdd } },
        { "fixed late", MakeDate(2026, 12, 1), MakeDate(2027, 1, 1), false,
            { "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。",
                "固定利率的日期在最新一期公布一个月以后，按该期利率计算；" + howToAdd } },
        { "with the file, within a month of its latest", MakeDate(2027, 2, 20), {}, true,
            { "数据说明：LPR数据截至2027年1月20日公布的一期（程序内置至2026年11月20日，另从文件" + path
                + "读入2期）。" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LprTabInput input { .amountText = "100000",
            .multiplierText = "1",
            .start = MakeDate(2026, 1, 1),
            .end = c.end,
            .fixedAt = c.fixedAt,
            .filePath = path };
        // Only the last case reads the file, so only it gets the additions and the rejected
        // entries.
        if (c.withFile) {
            input.added = added;
            input.fileProblems = problems;
        }
        const LprTabView view = LprInterestTabView(input);
        ASSERT_GE(view.memoLines.size(), c.note.size());
        // The note lines close the memo, so they are compared from its end.
        EXPECT_EQ(
            Lines(view.memoLines.end() - static_cast<std::ptrdiff_t>(c.note.size()), view.memoLines.end()),
            c.note);
        // The file's entries left out open the memo.
        const Lines fileNotes = { "文件" + path + "中的“20260230=3.00,3.50”一项不是真实的日期，未采用。",
            "文件" + path + "中的“2027=3,3.5”一项日期应为8位数字（年月日），如20261221，未采用。" };
        // Each rejected file entry opens the memo with one line, in file order.
        EXPECT_EQ(Lines(view.memoLines.begin(), view.memoLines.begin() + (c.withFile ? 2 : 0)),
            c.withFile ? fileNotes : Lines {});
    }
}

// A bad input gives an empty total and at most one memo line, which is also the problem text. An
// empty or blank amount shows no line, even with the multiplier "x" and reversed dates, though the
// interval still flags the dates. The echo is filled whenever the amount parses, even as 0.
// Full-width 101 parses and is then too large.
TEST(LprTabView, BadInputStopsWithOneLineAndNoTotal)
{
    const Date start = MakeDate(2019, 1, 1), end = MakeDate(2020, 1, 1);
    struct Case {
        const char* name;
        LprTabInput input;
        LprTabView expected;
    };
    const Case cases[] = {
        { "no amount", { .amountText = "", .multiplierText = "x", .start = end, .end = start },
            { .amountEmpty = true, .intervalText = "日期选择有误" } },
        { "blanks only", { .amountText = "  ", .multiplierText = "1", .start = start, .end = end },
            { .amountEmpty = true, .intervalText = "间隔：1年0个月0天，计息365天" } },
        { "an amount that is not a number",
            { .amountText = "12a", .multiplierText = "1", .start = start, .end = end },
            { .intervalText = "间隔：1年0个月0天，计息365天", .memoLines = { "本金应为大于0的数" } } },
        { "an amount of 0", { .amountText = "0", .multiplierText = "1", .start = start, .end = end },
            { .amountEcho = "零元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "本金应为大于0的数" } } },
        { "no multiplier", { .amountText = "100", .multiplierText = "", .start = start, .end = end },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "倍数应为大于0的数" } } },
        { "a multiplier below 0",
            { .amountText = "100", .multiplierText = "-1.5", .start = start, .end = end },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "倍数应为大于0的数" } } },
        { "a multiplier above 100",
            { .amountText = "100", .multiplierText = "１０１", .start = start, .end = end },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "倍数不应大于100" } } },
        { "start after end", { .amountText = "100", .multiplierText = "1", .start = end, .end = start },
            { .amountEcho = "一百元",
                .intervalText = "日期选择有误",
                .memoLines = { "起始日期不能晚于截止日期" } } },
        { "a charged day before 1991-04-21",
            { .amountText = "100",
                .multiplierText = "1",
                .start = MakeDate(1991, 4, 20),
                .end = MakeDate(1991, 4, 21) },
            { .amountEcho = "一百元",
                .intervalText = "间隔：0年0个月1天，计息1天",
                .memoLines = { "起始日期不能早于1991年4月21日" } } },
        { "fixed before 1991-04-21",
            { .amountText = "100",
                .multiplierText = "1",
                .start = start,
                .end = end,
                .fixedAt = MakeDate(1990, 12, 31) },
            { .amountEcho = "一百元",
                .intervalText = "间隔：1年0个月0天，计息365天",
                .memoLines = { "固定利率的日期不能早于1991年4月21日" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LprTabView view = LprInterestTabView(c.input);
        EXPECT_EQ(view.amountEmpty, c.expected.amountEmpty);
        EXPECT_EQ(view.amountEcho, c.expected.amountEcho);
        EXPECT_EQ(view.intervalText, c.expected.intervalText);
        EXPECT_EQ(view.totalText, "");
        EXPECT_EQ(view.memoLines, c.expected.memoLines);
        // The line that says what is wrong is the memo's only one.
        EXPECT_EQ(view.problem, c.expected.memoLines.empty() ? "" : c.expected.memoLines.front());
    }
}

// A sale after 2019-08-20 fixes 3.8 % × 1.5 = 5.7 % over 730 days: 11400.00. Across 2020-08-20,
// private lending charges 24 % for 232 days and 15.4 % for 193 days. Rounded, these are 15254.79 +
// 8143.01 = 23397.80, but the total is 23397.81, so the total is rounded from the unrounded sum.
TEST(LprTabView, LegalSituations)
{
    const struct {
        const char* name;
        LprScenario scenario;
        Date start, end;
        const char* multiplier;
        Date contract, filing;
        const char* total;
        Lines rates; // each period's rate as the memo names it
    } cases[] = {
        { "sales, breach after 2019-08-20: the LPR of the breach day, fixed", LprScenario::SalesContract,
            MakeDate(2022, 1, 1), MakeDate(2024, 1, 1), "1.5", {}, {}, "11400.00",
            { "违约时一年期LPR 3.8%×1.5=5.7%" } },
        { "sales, breach before 2019-08-20: the benchmark rate of each day", LprScenario::SalesContract,
            MakeDate(2019, 1, 1), MakeDate(2020, 1, 1), "1.3", {}, {}, "5655.00",
            { "基准利率4.35%×1.3=5.655%", "基准利率4.35%×1.3=5.655%" } },
        { "private lending, contract from 2020-08-20: 4 x the LPR of the contract day",
            LprScenario::PrivateLending, MakeDate(2021, 1, 1), MakeDate(2022, 1, 1), "4",
            MakeDate(2021, 1, 1), MakeDate(2022, 7, 1), "15400.00", { "合同成立时一年期LPR 3.85%×4=15.4%" } },
        { "private lending, older contract filed after: from 2020-08-20 the LPR of the filing day",
            LprScenario::PrivateLending, MakeDate(2020, 8, 20), MakeDate(2021, 3, 1), "4",
            MakeDate(2018, 6, 1), MakeDate(2021, 3, 1), "8143.01", { "起诉时一年期LPR 3.85%×4=15.4%" } },
        { "private lending, older contract filed after, across 2020-08-20", LprScenario::PrivateLending,
            MakeDate(2020, 1, 1), MakeDate(2021, 3, 1), "4", MakeDate(2018, 6, 1), MakeDate(2021, 3, 1),
            "23397.81", { "年利率24%（2020年8月19日以前）", "起诉时一年期LPR 3.85%×4=15.4%" } },
        { "private lending, filed before 2020-08-20: 24% throughout", LprScenario::PrivateLending,
            MakeDate(2019, 1, 1), MakeDate(2020, 1, 1), "4", MakeDate(2018, 6, 1), MakeDate(2020, 3, 1),
            "24000.00", { "年利率24%" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LprTabInput input { .amountText = "100000",
            .multiplierText = c.multiplier,
            .start = c.start,
            .end = c.end,
            .filePath = "lpr",
            .scenario = c.scenario,
            .contractDate = c.contract,
            .filingDate = c.filing };
        const LprTabReport report = LprInterestTabReport(input);
        EXPECT_EQ(report.view.totalText, c.total);
        Lines rates;
        // Only the rate text of each period is compared, not its days or interest.
        for (const LprPeriodText& period : report.periods)
            rates.push_back(period.rate);
        EXPECT_EQ(rates, c.rates);
        // The memo names the situation and its articles.
        EXPECT_EQ(LinesStarting(report.view.memoLines, "适用情形：").size(), 1u);
        const std::string method = LinesStarting(report.view.memoLines, "计算方法：").at(0);
        // The articles named in the method depend on the situation.
        EXPECT_NE(method.find(
                      c.scenario == LprScenario::SalesContract ? "第十八条第四款" : "第二十五条、第三十一条"),
            std::string::npos);
    }
    // The same sales figures floating, as the general situation gives them.
    EXPECT_EQ(LprInterestTabView({ .amountText = "100000",
                                     .multiplierText = "1.5",
                                     .start = MakeDate(2022, 1, 1),
                                     .end = MakeDate(2024, 1, 1),
                                     .filePath = "lpr" })
                  .totalText,
        "10870.89");
    // Filing before the contract is refused with one problem line.
    EXPECT_EQ(LprInterestTabView({ .amountText = "100000",
                                     .multiplierText = "4",
                                     .start = MakeDate(2020, 1, 1),
                                     .end = MakeDate(2021, 1, 1),
                                     .filePath = "lpr",
                                     .scenario = LprScenario::PrivateLending,
                                     .contractDate = MakeDate(2020, 1, 1),
                                     .filingDate = MakeDate(2019, 12, 31) })
                  .problem,
        "起诉日期不能早于合同成立日期");
}

// The full-width digits and point read as 1.5, giving the same total as the half-width floating
// run above.
TEST(LprTabView, FullWidthMultiplierReadsAsTyped)
{
    const LprTabView view = LprInterestTabView({ .amountText = "100000",
        .multiplierText = "１．５",
        .start = MakeDate(2022, 1, 1),
        .end = MakeDate(2024, 1, 1),
        .filePath = "lpr" });
    EXPECT_EQ(view.totalText, "10870.89");
}

// A sales situation sets the multiplier 1.3. It fixes the rate at the start for 2022-01-01, but
// not for 2019-01-01. Private lending fixes the rate at the filing date for a contract of
// 2018-06-01, and at the contract date for one of 2021-01-01. Sales allows 1.5 but not 1.6.
// Private lending refuses 3, and the general situation allows 7.
TEST(LprTabView, TheOptionsASituationSets)
{
    const Date start = MakeDate(2022, 1, 1);
    const LprScenarioOptions sales = OptionsOfScenario(LprScenario::SalesContract, start, {}, {});
    EXPECT_EQ(sales.multiplierText, "1.3");
    EXPECT_EQ(sales.fixedAt, start);
    EXPECT_FALSE(OptionsOfScenario(LprScenario::SalesContract, MakeDate(2019, 1, 1), {}, {}).fixedAt);
    EXPECT_EQ(
        OptionsOfScenario(LprScenario::PrivateLending, start, MakeDate(2018, 6, 1), MakeDate(2021, 3, 1))
            .fixedAt,
        MakeDate(2021, 3, 1));
    EXPECT_EQ(
        OptionsOfScenario(LprScenario::PrivateLending, start, MakeDate(2021, 1, 1), MakeDate(2022, 7, 1))
            .fixedAt,
        MakeDate(2021, 1, 1));
    EXPECT_TRUE(ScenarioAllowsMultiplier(LprScenario::SalesContract, "1.5"));
    EXPECT_FALSE(ScenarioAllowsMultiplier(LprScenario::SalesContract, "1.6"));
    EXPECT_FALSE(ScenarioAllowsMultiplier(LprScenario::PrivateLending, "3"));
    EXPECT_TRUE(ScenarioAllowsMultiplier(LprScenario::General, "7"));
}

// A situation holds only while the options it set stay. Floating, another fixed date or the
// over-five-year term each break it, while the multiplier 1.4 does not. With the same options, the
// general situation holds.
TEST(LprTabView, ASituationHoldsWhileItsOptionsStay)
{
    LprTabInput input { .multiplierText = "1.4", .start = MakeDate(2022, 1, 1), .end = MakeDate(2024, 1, 1) };
    input.scenario = LprScenario::SalesContract;
    input.fixedAt = input.start;
    EXPECT_TRUE(ScenarioHolds(input));
    input.fixedAt.reset(); // floating
    EXPECT_FALSE(ScenarioHolds(input));
    input.fixedAt = MakeDate(2022, 1, 2); // another day
    EXPECT_FALSE(ScenarioHolds(input));
    input.fixedAt = input.start;
    input.term = LprTerm::OverFiveYears;
    EXPECT_FALSE(ScenarioHolds(input));
    input.scenario = LprScenario::General;
    EXPECT_TRUE(ScenarioHolds(input));
}

} // namespace
} // namespace quilvar
