// SPDX-License-Identifier: Apache-2.0
// The other kinds of case and of application as one table in the regulation's order, and
// the dialog's texts built from it.
#include "core/other_fees.h"

#include "core/fees.h"
#include "core/number_text.h"

#include <iterator>
#include <optional>

namespace quilvar {
namespace {

// The cap applied after halving in ComputeBankruptcyFee; the bankruptcy row's standard text also
// states 300000, so the two must be changed together.
constexpr double kBankruptcyCeiling = 300000;

using AmountFee = double (*)(double);

// A kind pays either a sum a case, fixed (lowest == highest) or within a range, or a fee
// on the amount, which then has a standard of its own wording.
struct OtherFeeKind {
    FeeGroup group;
    std::string_view article;
    std::string_view name;
    // For a per-case kind, lowest equal to highest makes a fixed fee that RowOf shows; a range
    // shows no fee; both are 0 and unused when onAmount is set.
    int lowest;
    int highest;
    // Null for a per-case kind; when set, RowOf ignores lowest and highest and shows
    // amountStandard as the standard.
    AmountFee onAmount;
    std::string_view amountStandard;
    // Not the table position: the row 未参加登记的权利人起诉 carries 17 between 8 and 9, so a new kind needs
    // an unused number, not the next index.
    int number;
};

// Short aliases keep the table's columns aligned.
constexpr FeeGroup kCase = FeeGroup::CaseAcceptance;
constexpr FeeGroup kApplication = FeeGroup::Application;

// clang-format off
constexpr OtherFeeKind kOtherFeeKinds[] = {
    // group        article                    name                                   yuan a case  on the amount        its standard, number
    { kCase,        "第十三条第（二）项第3目", "其他非财产案件",                        50,    100, nullptr,              "", 1 },
    { kCase,        "第十三条第（三）项",      "知识产权案件（无争议金额）",           500,   1000, nullptr,              "", 2 },
    { kCase,        "第十三条第（三）项",      "知识产权案件（有争议金额）",             0,      0, ComputePropertyFee,   "按财产案件标准", 3 },
    { kCase,        "第十三条第（四）项",      "劳动争议案件",                          10,     10, nullptr,              "", 4 },
    { kCase,        "第十三条第（五）项第1目", "商标、专利、海事行政案件",             100,    100, nullptr,              "", 5 },
    { kCase,        "第十三条第（五）项第2目", "其他行政案件",                          50,     50, nullptr,              "", 6 },
    { kCase,        "第十三条第（六）项",      "管辖权异议不成立",                      50,    100, nullptr,              "", 7 },
    { kApplication, "第十四条第（一）项第1目", "申请执行（无执行金额）",                50,    500, nullptr,              "", 8 },
    { kApplication, "第十四条第（一）项第3目", "未参加登记的权利人起诉",                 0,      0, ComputeExecutionFee,  "按申请执行的标准，不再交纳案件受理费", 17 },
    { kApplication, "第十四条第（四）项",      "申请公示催告",                         100,    100, nullptr,              "", 9 },
    { kApplication, "第十四条第（五）项",      "申请撤销仲裁裁决或认定仲裁协议效力",   400,    400, nullptr,              "", 10 },
    { kApplication, "第十四条第（六）项",      "破产案件",                               0,      0, ComputeBankruptcyFee, "破产财产总额按财产案件标准减半，最高300000元", 11 },
    { kApplication, "第十四条第（七）项第1目", "申请设立海事赔偿责任限制基金",        1000,  10000, nullptr,              "", 12 },
    { kApplication, "第十四条第（七）项第2目", "申请海事强制令",                      1000,   5000, nullptr,              "", 13 },
    { kApplication, "第十四条第（七）项第3目", "申请船舶优先权催告",                  1000,   5000, nullptr,              "", 14 },
    { kApplication, "第十四条第（七）项第4目", "申请海事债权登记",                    1000,   1000, nullptr,              "", 15 },
    { kApplication, "第十四条第（七）项第5目", "申请共同海损理算",                    1000,   1000, nullptr,              "", 16 },
};
// clang-format on

constexpr std::string_view kRules[] = {
    "以调解方式结案或者当事人撤诉的，案件受理费减半交纳（第十五条）。",
    "适用简易程序审理的，案件受理费减半交纳（第十六条）。",
    "同一案件既以调解或撤诉结案、又适用简易程序的，只减半一次。",
    "对财产案件上诉的，按不服一审判决部分的上诉请求数额交纳二审案件受理费（第十七条）。",
    "被告的反诉、有独立请求权的第三人的请求与本诉合并审理的，其案件受理费分别减半交纳（第十八条）。",
};

// Art. 13's last paragraph gives the ranges of its items 2, 3 and 6 to the provinces.
constexpr std::string_view kRangeNote = "标准为幅度的，本表不列金额：第十三条第（二）项、第（三）项、第（六）"
                                        "项的幅度内，由省、自治区、直辖市人民政府"
                                        "制定具体交纳标准；其他幅度内的数额由人民法院确定。";
// Shown instead of the computed-on note when the amount entry gives no amount.
constexpr std::string_view kNoAmountNote = "在标的金额栏输入金额，即列出按金额交纳的收费。";

// Lowest 50 and highest 100 give "每件50～100元"; 10 and 10 give "每件10元".
std::string PerCaseStandard(const OtherFeeKind& kind)
{
    std::string text = "每件" + std::to_string(kind.lowest);
    if (kind.highest != kind.lowest)
        text += "～" + std::to_string(kind.highest);
    return text + "元";
}

// The amount is passed to every amount-following kind as read; a fixed per-case fee is written
// with two decimals, so 400 becomes "400.00", and a range leaves fee empty.
OtherFeeRow RowOf(const OtherFeeKind& kind, std::optional<double> amount)
{
    // Aggregate initialisation fills the first three fields in declaration order; the rest keep
    // their defaults until set below.
    OtherFeeRow row { kind.group, kind.article, kind.name };
    row.number = kind.number;
    if (kind.onAmount) {
        row.standard = kind.amountStandard;
        row.followsAmount = true;
        // Without an amount the row is still marked followsAmount but its fee stays empty.
        if (amount)
            row.fee = FormatFixed2(kind.onAmount(*amount));
    } else {
        row.standard = PerCaseStandard(kind);
        if (kind.lowest == kind.highest)
            row.fee = FormatFixed2(kind.lowest);
    }
    return row;
}

} // namespace

// A property fee of 700000 halves to 350000, which the ceiling brings down to 300000.
double ComputeBankruptcyFee(double estate)
{
    const double fee = ComputePropertyFee(estate) * 0.5;
    // The ceiling is compared with the halved fee, not the property fee itself.
    return fee > kBankruptcyCeiling ? kBankruptcyCeiling : fee;
}

std::string_view FeeGroupTitle(FeeGroup group)
{
    // Any group other than CaseAcceptance gets "申请费".
    return group == FeeGroup::CaseAcceptance ? "案件受理费" : "申请费";
}

// The amount is read once, so every amount-following row and the amount note use the same figure;
// rows come out in the table's order.
OtherFees OtherFeesFor(std::string_view amountText)
{
    const std::optional<double> amount = ReadFeeAmount(amountText);
    OtherFees fees;
    for (const OtherFeeKind& kind : kOtherFeeKinds)
        fees.rows.push_back(RowOf(kind, amount));
    // The amount appears in general format, so 250000 gives "按金额交纳的收费依标的金额250000元计算。".
    fees.amountNote = amount ? "按金额交纳的收费依标的金额" + FormatGeneral15(*amount) + "元计算。"
                             : std::string(kNoAmountNote);
    fees.rangeNote = kRangeNote;
    // The rules are views into static strings, so they stay valid for as long as the returned
    // OtherFees is used.
    fees.rules.assign(std::begin(kRules), std::end(kRules));
    return fees;
}

std::string OtherFeeRulesText(const OtherFees& fees)
{
    // Each rule is preceded by a line break, so there is no trailing one; with no rules only the
    // heading remains.
    std::string text = "收费的减免与计算：";
    for (const std::string_view rule : fees.rules)
        text.append("\n· ").append(rule);
    return text;
}

} // namespace quilvar
