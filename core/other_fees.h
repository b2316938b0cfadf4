// SPDX-License-Identifier: Apache-2.0
// The fees of the regulation that the two fee tabs leave out: the other kinds of case
// and of application, each with its article, its standard and, where the fee follows the
// amount in dispute, the fee for the amount typed; and the rules that change a fee.
//
// The "其他收费标准" dialog makes one call, OtherFeesFor, with the amount entry's text as it
// stands, and shows what comes back: the rows in order, then the notes and the rules. An
// empty or unreadable amount, or one that is not above zero, is not an error here: the
// rows that follow the amount then simply show no fee.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// Bankruptcy: the property-case fee on the whole estate, halved, never above 300000.
double ComputeBankruptcyFee(double estate);

enum class FeeGroup { CaseAcceptance, Application };

// "案件受理费" or "申请费": the heading above a group's rows.
std::string_view FeeGroupTitle(FeeGroup group);

struct OtherFeeRow {
    FeeGroup group = FeeGroup::CaseAcceptance;
    std::string_view article {}; // "第十三条第（五）项第1目"
    std::string_view name {}; // "商标、专利、海事行政案件"
    std::string standard {}; // "每件100元", "每件50～100元", "按财产案件标准"
    bool followsAmount = false;
    // "0.00" for a fixed fee, or one on the amount when an amount was read; empty for a
    // range, whose figure the local standard fixes, and for a fee on a missing amount.
    std::string fee {};
    // A number of the kind's own, which the dialog names its row by: rows added later take
    // new numbers, so that a row keeps its name wherever the regulation's order puts it.
    int number = 0;
};

struct OtherFees {
    std::vector<OtherFeeRow> rows {}; // the regulation's order, group by group
    // What the rows that follow the amount were computed on, or how to have them computed.
    std::string amountNote {};
    std::string_view rangeNote {}; // why a range shows no fee
    std::vector<std::string_view> rules {}; // the rules that change a case acceptance fee
};

OtherFees OtherFeesFor(std::string_view amountText);

// The rules as the dialog shows them: "收费的减免与计算：", then each rule on a line of its
// own after "· ".
std::string OtherFeeRulesText(const OtherFees& fees);

} // namespace quilvar
