// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/fee_allocation_sheet.h"

#include "core/allocation.h"
#include "core/number_text.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

SheetOutcome FeeAllocationSheet(const FeeAllocationSheetInput& input, Date madeOn)
{
    // Both the amount and the fee must parse. Every one of the four rows then needs a readable
    // portion and a readable share, so a single blank share refuses the whole sheet.
    const std::optional<double> amountRead = ReadDecimal(input.amountText);
    const std::optional<double> feeRead = ReadDecimal(input.feeText);
    if (!amountRead || !feeRead)
        return Refused(std::string(kNoAmountMessage));
    const double amount = *amountRead;
    const double fee = *feeRead;
    std::array<std::string, 4> shares;
    std::array<double, 4> portions {};
    for (std::size_t row = 0; row < shares.size(); ++row) {
        shares[row] = Trimmed(input.shareTexts[row]);
        const std::optional<double> portion = ReadDecimal(input.rowTexts[row]);
        if (!portion || !ReadDecimal(shares[row]))
            return Refused("请先输入分项金额。");
        portions[row] = *portion;
    }
    // The summary compares the fee with the shares as shown. It is trimmed and is the table's only
    // note.
    const std::string summary = Trimmed(AllocationSummaryText(ShareDifference(fee, shares)));

    CalculationSheet sheet = NewSheet(SheetKind::FeeAllocation, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    if (!input.caseName.empty())
        basics.fields.push_back({ "案件类型", std::string(input.caseName) });
    AddAmountFields(basics, "标的金额（元）", input.amountText, amount);
    basics.fields.push_back({ "诉讼费（元）", Trimmed(input.feeText) });

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs = {
        "依《诉讼费用交纳办法》第二十九条，诉讼费用由败诉方负担，胜诉方自愿承担的除外；部分胜诉、部分败诉的，"
        "人民法院根据案件的具体情况决定当事人各自负担的诉讼费用数额。",
        "本表按各分项金额占标的金额的比例分担：负担数额=分项金额÷标的金额×诉讼费，四舍五入至分。",
    };

    SheetSection& working = AddSection(sheet, "负担明细");
    SheetTable table { { { "分项" }, { "金额（元）", CellAlign::Right }, { "比例", CellAlign::Right },
                           { "负担诉讼费（元）", CellAlign::Right } },
        {} };
    // The rows after the last that holds something are the dialog's unused ones.
    std::size_t used = shares.size();
    // Trailing rows are dropped only while the portion is zero and the share reads as exactly zero
    // fen, and at least one row always stays. With portions 100000, 50000, 0, 0 and shares "0.00"
    // in rows three and four, the table shows two rows.
    while (used > 1 && portions[used - 1] == 0 && FenOf(shares[used - 1]) == 0)
        --used;
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < used; ++row) {
        shown.push_back(shares[row]);
        // Every amount of the column to the fen, whether typed ("100000") or written by the
        // dialog as a remainder ("150000.00").
        table.rows.push_back({ "第" + std::to_string(row + 1) + "项", FormatFixed2(portions[row]),
            FormatFixed2(static_cast<long double>(portions[row]) / amount * 100) + "%", shares[row] });
    }
    // The total row's share is the fen sum of all four shares and is left blank when FenSum gives
    // nothing. Its amount cell is the amount in dispute, not a sum of the portions.
    const std::optional<long long> sum = FenSum(shares);
    table.rows.push_back({ "合计", FormatFixed2(amount), "", sum ? FenText(*sum) : "" });
    working.table = std::move(table);
    working.notes.push_back(summary);
    return Made(std::move(sheet));
}

} // namespace quilvar
