// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/ledger_sheet.h"

#include "core/number_text.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

namespace {

// The tab's ledger without its principal before each line, the balance of the line above:
// eleven columns would not fit an A4 page's width.
constexpr std::size_t kPrincipalBefore = 4;
constexpr std::string_view kMethodName = "计算方法：";

} // namespace

SheetOutcome LedgerSheet(const LedgerTabInput& input, Date madeOn)
{
    const LedgerTabReport report = LedgerTabRun(input);
    const LedgerView& view = report.view;
    if (view.problem)
        return Refused(*view.problem);
    if (!report.result)
        return Refused("请先在表格中填写借款和还款。");

    CalculationSheet sheet = NewSheet(SheetKind::Ledger, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    for (const LedgerItem& item : report.inputs)
        basics.fields.push_back({ item.label, item.value });

    SheetSection& method = AddSection(sheet, "计算方法");
    // The rate is among the fields; the order with its basis, the cap and the method follow,
    // the method without the name its section's heading gives.
    for (std::size_t i = 1; i < report.rules.size(); ++i) {
        const std::string& rule = report.rules[i];
        method.paragraphs.push_back(rule.starts_with(kMethodName) ? rule.substr(kMethodName.size()) : rule);
    }

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "剩余本金（元）", view.principalText },
        { "未付利息（元）", view.interestText },
        { "合计（元）", view.totalText },
    };
    if (!view.creditText.empty())
        result.fields.push_back({ "多还金额（元）", view.creditText });
    result.fields.push_back({ "累计产生利息（元）", FormatFixed2(report.result->interestCharged) });

    SheetSection& working = AddSection(sheet, "冲抵明细");
    SheetTable table;
    const auto headings = LedgerColumnHeadings();
    for (std::size_t column = 0; column < headings.size(); ++column) {
        if (column == kPrincipalBefore)
            continue;
        const bool figure = column == 2 || column > 3;
        table.columns.push_back(
            { std::string(headings[column]), figure ? CellAlign::Right : CellAlign::Left });
    }
    for (const std::vector<std::string>& line : view.rows) {
        std::vector<std::string> cells;
        cells.reserve(line.size() - 1);
        for (std::size_t column = 0; column < line.size(); ++column) {
            if (column != kPrincipalBefore)
                cells.push_back(line[column]);
        }
        table.rows.push_back(std::move(cells));
    }
    working.table = std::move(table);
    working.notes = report.notes;
    return Made(std::move(sheet));
}

} // namespace quilvar
