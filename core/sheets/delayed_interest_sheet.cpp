// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/delayed_interest_sheet.h"

#include "core/interest.h"
#include "core/number_text.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

// Checks run in this order: the dates first, then a blank amount, then an amount ReadDecimal
// cannot read, each with its own message.
SheetOutcome DelayedInterestSheet(std::string_view amountText, Date start, Date end, Date madeOn)
{
    if (DatesOutOfOrder(start, end))
        return Refused(std::string(kDatesOutOfOrderMessage));
    if (IsBlankText(amountText))
        return Refused(std::string(kNoAmountMessage));
    const std::optional<double> amount = ReadDecimal(amountText);
    if (!amount)
        return RefusedAsNoNumber("标的金额", amountText);
    // The memo reads the amount again to a 64-bit significand; it accepts what ReadDecimal does.
    const DelayedInterest interest = DelayedInterestOfText(amountText, start, end);
    // The interest is formatted once, and the same text ends both the result field and the working
    // line, so the two always agree.
    const std::string interestText = FormatGeneral15(interest.interest);

    CalculationSheet sheet = NewSheet(SheetKind::DelayedInterest, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "债务金额（元）", amountText, *amount);
    basics.fields.push_back({ "迟延履行期间", DatesText(start, end) });
    basics.fields.push_back({ "间隔", SpanText(DateDiffYmd(start, end)) });
    // The day count shown is the one DelayedInterestOfText computed the interest with, not one
    // counted again here.
    basics.fields.push_back({ "实际天数", std::to_string(interest.days) + "天" });
    basics.fields.push_back({ "利率", "日万分之一点七五" });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        // The interpretation is quoted as published; the article it names is Art. 264 of the
        // Civil Procedure Law as amended in 2023.
        "依《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干问题的解释》（自2014年8月1日起施"
        "行）第一条：“根据民事诉讼法第二百五十三条（现第二百六十四条）规定加倍计算之后的迟延履行期间的债务利"
        "息，包括迟延履行期间的一般债务利息和加倍部分债务利息。”",
        "加倍部分债务利息=债务人尚未清偿的生效法律文书确定的除一般债务利息之外的金钱债务×日万分之一点七五×"
        "迟延履行期间；期间的实际天数为起算日至截止日相隔的天数。",
        "一般债务利息根据生效法律文书确定的方法计算，生效法律文书未确定给付该利息的，不予计算；本计算书不含一"
        "般"
        "债务利息。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "加倍部分债务利息（元）", interestText });

    SheetSection& working = AddSection(sheet, "计算过程");
    // The working line shows the amount as typed, only trimmed. An amount of 10000 over 30 days
    // writes "10000 × 0.000175 × 30 = " followed by the interest text.
    working.paragraphs.push_back(
        Trimmed(amountText) + " × 0.000175 × " + std::to_string(interest.days) + " = " + interestText);
    return Made(std::move(sheet));
}

} // namespace quilvar
