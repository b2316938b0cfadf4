// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/lpr_sheet.h"

#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

// An empty amount is refused with the shared no-amount message. Otherwise a missing result is
// refused with the view's own problem text.
SheetOutcome LprInterestSheet(const LprTabInput& input, Date madeOn)
{
    const LprTabReport report = LprInterestTabReport(input);
    const LprTabView& view = report.view;
    if (view.amountEmpty)
        return Refused(std::string(kNoAmountMessage));
    if (!report.result)
        return Refused(view.problem);

    CalculationSheet sheet = NewSheet(SheetKind::LprInterest, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    // Each input value is trimmed, and the report's file notes follow the fields as paragraphs.
    for (const LprMemoItem& item : report.inputs)
        basics.fields.push_back({ item.label, Trimmed(item.value) });
    basics.paragraphs = report.fileNotes;

    SheetSection& method = AddSection(sheet, "计算方法");
    method.paragraphs.push_back(report.method);

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields.push_back({ "计算结果（元）", view.totalText });

    SheetSection& working = AddSection(sheet, "分段明细");
    std::vector<std::string> interests;
    // The table is made only when there are periods. The sum notes are still written without one,
    // over an empty list against the total.
    if (!report.periods.empty()) {
        SheetTable table { { { "起止日期" }, { "天数", CellAlign::Right }, { "年利率" },
                               { "利息（元）", CellAlign::Right } },
            {} };
        for (const LprPeriodText& period : report.periods) {
            interests.push_back(period.interest);
            table.rows.push_back({ period.dates, period.days, period.rate, period.interest });
        }
        working.table = std::move(table);
    }
    working.notes = SumNotes(interests, view.totalText);
    // The report's own notes follow the sum notes.
    working.notes.insert(working.notes.end(), report.notes.begin(), report.notes.end());
    return Made(std::move(sheet));
}

} // namespace quilvar
