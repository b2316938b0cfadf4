// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/acceptance_fee_sheet.h"

#include "core/number_text.h"
#include "core/sheets/fee_working.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

// Two fee sets are computed: one under the chosen scope for the results, and one at full scope so
// that each band working can end at the full fee and then show the halving.
SheetOutcome AcceptanceFeeSheet(const AcceptanceFeeSheetInput& input, Date madeOn)
{
    const std::optional<double> amount = ReadFeeAmount(input.amountText);
    if (!amount)
        return Refused(std::string(kNoAmountMessage));
    const bool half = input.scope == FeeScope::Half;
    const AcceptanceFees fees
        = ComputeAcceptanceFees(*amount, input.divorceBase, input.personalityBase, input.scope);
    // With FeeScope::Full the two sets are equal, and the halving lines below are not added.
    const AcceptanceFees full
        = ComputeAcceptanceFees(*amount, input.divorceBase, input.personalityBase, FeeScope::Full);
    const std::string divorceBase = std::to_string(input.divorceBase);
    const std::string personalityBase = std::to_string(input.personalityBase);

    CalculationSheet sheet = NewSheet(SheetKind::AcceptanceFee, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "标的金额（元）", input.amountText, *amount);
    basics.fields.push_back({ "交纳标准", half ? "减半" : "全额" });
    basics.fields.push_back({ "数额写法", ModeName(input.mode) });
    basics.fields.push_back({ "收费基数", FeeBaseCaption(input.divorceBase, input.personalityBase) });

    SheetSection& method = AddSection(sheet, "计算方法");
    // The schedules are built from bands at kAboveEveryBand, so they list every band whatever the
    // amount; the worked sections further down use the amount typed.
    method.paragraphs = {
        "财产案件：依《诉讼费用交纳办法》第十三条第（一）项，"
            + ScheduleText("诉讼请求的金额或者价额", PropertyFeeBands(kAboveEveryBand), FirstBand::SumACase)
            + "。",
        "离婚案件(涉及财产)：依同条第（二）项第1目，每件交纳50元至300元，本程序设定为" + divorceBase
            + "元；涉及财产分割的，"
            + ScheduleText(
                "财产总额", DivorceFeeBands(kAboveEveryBand, input.divorceBase), FirstBand::NothingMore)
            + "。",
        "人格权侵权损害赔偿：依同条第（二）项第2目，每件交纳100元至500元，本程序设定为" + personalityBase
            + "元；涉及损害赔偿的，"
            + ScheduleText("赔偿金额", PersonalityFeeBands(kAboveEveryBand, input.personalityBase),
                FirstBand::NothingMore)
            + "。",
    };
    // The halving paragraph and the results note are added only for FeeScope::Half.
    if (half)
        method.paragraphs.emplace_back(
            "减半：以调解方式结案或者当事人申请撤诉的（第十五条），适用简易程序审理的（第"
            "十六条），减半交纳案件受理费；各项按上述标准计算后乘以50%。");

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "财产案件", FormatResult(fees.property, input.mode) },
        { "离婚案件(涉及财产)", FormatResult(fees.divorce, input.mode) },
        { "人格权侵权损害赔偿", FormatResult(fees.personality, input.mode) },
    };
    if (half)
        result.notes.emplace_back("以上为减半后的数额。");

    // One entry per fee, in the same order as the result fields: the bands for the amount typed,
    // the full-scope fee the bands sum to, and the fee shown in the results.
    const struct {
        std::string_view name;
        std::vector<FeeBand> bands;
        double full, shown;
    } working[] = {
        { "财产案件", PropertyFeeBands(*amount), full.property, fees.property },
        { "离婚案件(涉及财产)", DivorceFeeBands(*amount, input.divorceBase), full.divorce, fees.divorce },
        { "人格权侵权损害赔偿", PersonalityFeeBands(*amount, input.personalityBase), full.personality,
            fees.personality },
    };
    for (const auto& fee : working) {
        SheetSection& section = AddSection(sheet, std::string(fee.name) + "受理费的计算");
        // The band working ends at the full fee, whatever the scope.
        AddBandWorking(section, fee.bands, FormatFixed2(fee.full));
        // Under half scope a note multiplies the full fee by kHalf to reach the figure shown in
        // the results.
        if (half)
            section.notes.push_back(ProductLine("减半：", fee.full, kHalf, fee.shown));
    }
    return Made(std::move(sheet));
}

} // namespace quilvar
