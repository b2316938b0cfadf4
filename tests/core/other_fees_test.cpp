// SPDX-License-Identifier: Apache-2.0
// The other fees: the bankruptcy schedule and its ceiling, the rows the dialog shows for
// any amount text, and each row's article and figures against the regulation's own text.
#include "core/fees.h"
#include "core/number_text.h"
#include "core/other_fees.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quilvar {
namespace {

// Checks OtherFeesFor, which turns amount text into the other-fee table: a fixed list of rows
// carrying article, name, standard, group and fee text, plus notes and rules. RowNamed finds a row
// by name and throws if none matches, so a renamed row fails the test rather than being skipped.
// The first tests compare the fees that follow the amount with the property-case bands and the
// bankruptcy ceiling. ExpectRows checks the whole table in order. Regulation loads the
// regulation's text so that each row's citation can be matched to the line it names.
const OtherFeeRow& RowNamed(const OtherFees& fees, std::string_view name)
{
    const auto row = std::find_if(
        fees.rows.begin(), fees.rows.end(), [name](const OtherFeeRow& r) { return r.name == name; });
    if (row == fees.rows.end())
        throw std::invalid_argument("no row " + std::string(name));
    return *row;
}

constexpr std::string_view kIntellectualProperty = "知识产权案件（有争议金额）";
constexpr std::string_view kBankruptcy = "破产案件";
constexpr std::string_view kLabour = "劳动争议案件";
constexpr std::string_view kUnregistered = "未参加登记的权利人起诉";

// Both fees on the amount, at 100 yuan either side of every property-case band bound: the
// intellectual-property fee is the property-case fee, the bankruptcy fee half of it.
TEST(OtherFees, FeesOnTheAmountAtEveryPropertyBand)
{
    // Worked bands: 10100 gives 50 + 100 × 2.5% = 52.50, and 100100 gives 2300 + 100 × 2% =
    // 2302.00. At 111640000, 141800 + 91640000 × 0.5% = 600000, whose half is the 300000 ceiling.
    // Above that, the intellectual-property fee keeps rising while the bankruptcy fee stays at the
    // ceiling.
    const struct {
        const char* amount;
        const char* property;
        const char* bankruptcy;
    } cases[] = {
        { "0.01", "50.00", "25.00" },
        { "9900", "50.00", "25.00" },
        { "10000", "50.00", "25.00" },
        { "10100", "52.50", "26.25" },
        { "99900", "2297.50", "1148.75" },
        { "100000", "2300.00", "1150.00" },
        { "100100", "2302.00", "1151.00" },
        { "199900", "4298.00", "2149.00" },
        { "200000", "4300.00", "2150.00" },
        { "200100", "4301.50", "2150.75" },
        { "499900", "8798.50", "4399.25" },
        { "500000", "8800.00", "4400.00" },
        { "500100", "8801.00", "4400.50" },
        { "999900", "13799.00", "6899.50" },
        { "1000000", "13800.00", "6900.00" },
        { "1000100", "13800.90", "6900.45" },
        { "1999900", "22799.10", "11399.55" },
        { "2000000", "22800.00", "11400.00" },
        { "2000100", "22800.80", "11400.40" },
        { "4999900", "46799.20", "23399.60" },
        { "5000000", "46800.00", "23400.00" },
        { "5000100", "46800.70", "23400.35" },
        { "9999900", "81799.30", "40899.65" },
        { "10000000", "81800.00", "40900.00" },
        { "10000100", "81800.60", "40900.30" },
        { "19999900", "141799.40", "70899.70" },
        { "20000000", "141800.00", "70900.00" },
        { "20000100", "141800.50", "70900.25" },
        { "111639000", "599995.00", "299997.50" },
        { "111640000", "600000.00", "300000.00" },
        { "111641000", "600005.00", "300000.00" },
        { "1000000000000", "5000041800.00", "300000.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const OtherFees fees = OtherFeesFor(c.amount);
        EXPECT_EQ(RowNamed(fees, kIntellectualProperty).fee, c.property);
        EXPECT_EQ(RowNamed(fees, kBankruptcy).fee, c.bankruptcy);
    }
}

TEST(OtherFees, BankruptcyCeilingIsReachedExactlyAt111640000)
{
    // ComputeBankruptcyFee takes a number, not text. 111639999.99 is still below the ceiling,
    // which shows the cap starts exactly at 111640000 and not a fen earlier.
    EXPECT_EQ(ComputeBankruptcyFee(1000000), 6900);
    EXPECT_LT(ComputeBankruptcyFee(111639999.99), 300000);
    EXPECT_EQ(ComputeBankruptcyFee(111640000), 300000);
    EXPECT_EQ(ComputeBankruptcyFee(111640000.01), 300000);
    EXPECT_EQ(ComputeBankruptcyFee(1e300), 300000);
}

// An empty fee marks a row whose figure is a range or follows the amount, so the table shows none
// until one applies.
struct ExpectedRow {
    const char* article;
    const char* name;
    const char* standard;
    const char* fee;
};

// What the dialog shows before an amount is typed.
constexpr ExpectedRow kRowsWithoutAmount[] = {
    { "第十三条第（二）项第3目", "其他非财产案件", "每件50～100元", "" },
    { "第十三条第（三）项", "知识产权案件（无争议金额）", "每件500～1000元", "" },
    { "第十三条第（三）项", "知识产权案件（有争议金额）", "按财产案件标准", "" },
    { "第十三条第（四）项", "劳动争议案件", "每件10元", "10.00" },
    { "第十三条第（五）项第1目", "商标、专利、海事行政案件", "每件100元", "100.00" },
    { "第十三条第（五）项第2目", "其他行政案件", "每件50元", "50.00" },
    { "第十三条第（六）项", "管辖权异议不成立", "每件50～100元", "" },
    { "第十四条第（一）项第1目", "申请执行（无执行金额）", "每件50～500元", "" },
    { "第十四条第（一）项第3目", "未参加登记的权利人起诉", "按申请执行的标准，不再交纳案件受理费", "" },
    { "第十四条第（四）项", "申请公示催告", "每件100元", "100.00" },
    { "第十四条第（五）项", "申请撤销仲裁裁决或认定仲裁协议效力", "每件400元", "400.00" },
    { "第十四条第（六）项", "破产案件", "破产财产总额按财产案件标准减半，最高300000元", "" },
    { "第十四条第（七）项第1目", "申请设立海事赔偿责任限制基金", "每件1000～10000元", "" },
    { "第十四条第（七）项第2目", "申请海事强制令", "每件1000～5000元", "" },
    { "第十四条第（七）项第3目", "申请船舶优先权催告", "每件1000～5000元", "" },
    { "第十四条第（七）项第4目", "申请海事债权登记", "每件1000元", "1000.00" },
    { "第十四条第（七）项第5目", "申请共同海损理算", "每件1000元", "1000.00" },
};

void ExpectRows(const OtherFees& fees, std::string_view ipFee, std::string_view bankruptcyFee,
    std::string_view executionFee)
{
    // The table always has the same 17 rows in the same order, whatever the amount text, so rows
    // are compared by position.
    ASSERT_EQ(fees.rows.size(), std::size(kRowsWithoutAmount));
    for (std::size_t i = 0; i < fees.rows.size(); ++i) {
        const OtherFeeRow& row = fees.rows[i];
        const ExpectedRow& expected = kRowsWithoutAmount[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(row.article, expected.article);
        EXPECT_EQ(row.name, expected.name);
        EXPECT_EQ(row.standard, expected.standard);
        // The seven rows of 第十三条 come first as case-acceptance fees, and the rows of 第十四条 follow
        // as application fees.
        EXPECT_EQ(row.group, i < 7 ? FeeGroup::CaseAcceptance : FeeGroup::Application);
        // Exactly three rows follow the amount. Their fees come from the arguments, while every
        // other row keeps its fixed fee.
        EXPECT_EQ(row.followsAmount,
            row.name == kIntellectualProperty || row.name == kBankruptcy || row.name == kUnregistered);
        if (row.name == kIntellectualProperty)
            EXPECT_EQ(row.fee, ipFee);
        else if (row.name == kUnregistered)
            EXPECT_EQ(row.fee, executionFee);
        else if (row.name == kBankruptcy)
            EXPECT_EQ(row.fee, bankruptcyFee);
        else
            EXPECT_EQ(row.fee, expected.fee);
    }
}

// The amount entry's reading is the fee tabs': a plain decimal above zero, possibly half
// typed; anything else leaves the fees on the amount blank and every other row as it is.
TEST(OtherFees, RowsForEveryKindOfAmountText)
{
    const struct {
        const char* name;
        const char* text;
        const char* ipFee;
        const char* bankruptcyFee;
        const char* amountNote;
        // The default of "" lets the refused cases give four initialisers and leave the
        // unregistered-claimant fee blank.
        const char* executionFee = "";
    } cases[] = {
        { "empty", "", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "blanks", "  ", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "letters", "abc", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "thousands separator", "1,000,000", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "unit", "1000000元", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "full-width digits", "１０００", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "a sign alone", "-", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "zero", "0", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "negative", "-1000000", "", "", "在标的金额栏输入金额，即列出按金额交纳的收费。" },
        { "whole", "1000000", "13800.00", "6900.00", "按金额交纳的收费依标的金额1000000元计算。",
            "12400.00" },
        { "point typed last", "1000000.", "13800.00", "6900.00", "按金额交纳的收费依标的金额1000000元计算。",
            "12400.00" },
        { "exponent", "1e6", "13800.00", "6900.00", "按金额交纳的收费依标的金额1000000元计算。", "12400.00" },
        { "fraction", "12345.67", "108.64", "54.32", "按金额交纳的收费依标的金额12345.67元计算。", "85.19" },
    };
    // The reading matches the fee tabs: "1000000." and "1e6" count, while zero, negatives,
    // separators, units and full-width digits do not. For 12345.67, 50 + 2345.67 × 2.5% =
    // 108.64175 shows as 108.64 and its half as 54.32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OtherFees fees = OtherFeesFor(c.text);
        ExpectRows(fees, c.ipFee, c.bankruptcyFee, c.executionFee);
        EXPECT_EQ(fees.amountNote, c.amountNote);
        EXPECT_FALSE(fees.rangeNote.empty());
    }
}

TEST(OtherFees, LabourDisputesPayTenWhateverTheAmount)
{
    // The labour-dispute fee is fixed, so even refused or enormous text leaves it at 10.00.
    for (const char* text : { "", "x", "-5", "0.01", "10000", "1000000", "99999999999", "1e300" }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RowNamed(OtherFeesFor(text), kLabour).fee, "10.00");
    }
}

TEST(OtherFees, RulesNameEachArticleThatChangesAFee)
{
    const OtherFees fees = OtherFeesFor("");
    for (const std::string_view article : { "第十五条", "第十六条", "第十七条", "第十八条" }) {
        SCOPED_TRACE(std::string(article));
        EXPECT_TRUE(std::any_of(fees.rules.begin(), fees.rules.end(),
            [article](std::string_view rule) { return rule.find(article) != std::string_view::npos; }));
    }
    EXPECT_TRUE(std::any_of(fees.rules.begin(), fees.rules.end(),
        [](std::string_view rule) { return rule.find("只减半一次") != std::string_view::npos; }));
    EXPECT_EQ(FeeGroupTitle(FeeGroup::CaseAcceptance), "案件受理费");
    EXPECT_EQ(FeeGroupTitle(FeeGroup::Application), "申请费");

    // The dialog's paragraph: the heading, then one bulleted line a rule.
    const std::string text = OtherFeeRulesText(fees);
    // The heading is followed by one "· " line per rule, joined with newlines and with none after
    // the last rule. Three rules therefore give three newlines: one after the heading and two
    // between rules.
    EXPECT_TRUE(text.starts_with("收费的减免与计算：\n· " + std::string(fees.rules.front()) + "\n· "));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<std::ptrdiff_t>(fees.rules.size()));
}

// The regulation's text, and the line that a citation such as "第十四条第（七）项第1目"
// points to: the article, then the item's line below it, then the sub-item's line.
class Regulation {
public:
    explicit Regulation(const std::filesystem::path& path)
    {
        // A missing file leaves lines_ empty, so Loaded is false and the citation test is skipped
        // instead of failing.
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            const std::string_view indent = "　";
            std::string_view text = line;
            // The regulation indents with ideographic spaces. Removing them lets article, item and
            // sub-item lines be matched by how they start.
            while (text.starts_with(indent))
                text.remove_prefix(indent.size());
            lines_.emplace_back(text);
        }
    }

    bool Loaded() const { return !lines_.empty(); }

    std::optional<std::string> LineOf(std::string_view citation) const
    {
        // For "第十四条第（七）项第1目", the article is everything up to the first 条, which is "第十四条", and
        // the item is the span from （ to ）, which is "（七）".
        const std::size_t articleEnd = citation.find("条") + std::string_view("条").size();
        const std::string_view article = citation.substr(0, articleEnd);
        const std::size_t itemStart = citation.find("（");
        const std::size_t itemEnd = citation.find("）") + std::string_view("）").size();
        const std::string_view item = citation.substr(itemStart, itemEnd - itemStart);
        // The next 第 after the item starts the sub-item. The one byte after it is the ASCII digit,
        // so "第1目" becomes the prefix "1．" with a full-width point.
        const std::size_t subItemStart = citation.find("第", itemEnd);
        std::string subItem;
        if (subItemStart != std::string_view::npos) {
            subItem = std::string(citation.substr(subItemStart + std::string_view("第").size(), 1)) + "．";
        }

        auto at = std::find_if(lines_.begin(), lines_.end(),
            [article](const std::string& line) { return line.starts_with(std::string(article) + "　"); });
        const auto endOfArticle = std::find_if(at + 1, lines_.end(), [](const std::string& line) {
            return line.starts_with("第") && line.find("条　") != std::string::npos;
        });
        // The item is searched only inside its article, because item labels such as （七） recur in
        // other articles.
        at = std::find_if(
            at + 1, endOfArticle, [item](const std::string& line) { return line.starts_with(item); });
        if (at == endOfArticle)
            return std::nullopt;
        if (subItem.empty())
            return *at;
        // Sub-item lines lie between the item's line and the next line starting with （, which is
        // the following item.
        const auto endOfItem = std::find_if(
            at + 1, endOfArticle, [](const std::string& line) { return line.starts_with("（"); });
        at = std::find_if(
            at + 1, endOfItem, [&subItem](const std::string& line) { return line.starts_with(subItem); });
        if (at == endOfItem)
            return std::nullopt;
        return *at;
    }

private:
    std::vector<std::string> lines_;
};

// The regulation writes ten thousand yuan as "1万元".
std::string RegulationYuan(int yuan)
{
    // 10000 becomes "1万元" and 500 becomes "500元". 15000 is not a whole number of 万, so it stays
    // "15000元".
    return (yuan >= 10000 && yuan % 10000 == 0 ? std::to_string(yuan / 10000) + "万" : std::to_string(yuan))
        + "元";
}

TEST(OtherFees, EachRowCitesTheItemThatSetsItsFigures)
{
    // The macro is a string literal, so it joins with the file name at compile time.
    const Regulation regulation(QUILVAR_SHARED_REFERENCE_DIR "/decree481.txt");
    if (!regulation.Loaded())
        GTEST_SKIP() << "the regulation's text is not beside the project";
    for (const OtherFeeRow& row : OtherFeesFor("").rows) {
        SCOPED_TRACE(std::string(row.name));
        const std::optional<std::string> line = regulation.LineOf(row.article);
        ASSERT_TRUE(line);
        // Rows that follow the amount have no figures of their own, so their line need only refer
        // to the property-case schedule or the item's own standard.
        if (row.followsAmount) {
            // On the property-case schedule, or on the execution fee's of its own item.
            EXPECT_TRUE(line->find("财产案件") != std::string::npos
                || line->find("本项规定的标准") != std::string::npos)
                << *line;
            continue;
        }
        // "每件50～100元" or "每件10元": the same figures as the regulation words them.
        const std::string_view standard
            = std::string_view(row.standard).substr(std::string_view("每件").size());
        const std::size_t tilde = standard.find("～");
        const int lowest = std::stoi(std::string(standard));
        const int highest = tilde == std::string_view::npos
            ? lowest
            : std::stoi(std::string(standard.substr(tilde + std::string_view("～").size())));
        const std::string figures = lowest == highest
            ? RegulationYuan(lowest)
            : RegulationYuan(lowest) + "至" + RegulationYuan(highest);
        EXPECT_TRUE(line->find("每件交纳" + figures) != std::string::npos) << *line;
    }
}

} // namespace
} // namespace quilvar
