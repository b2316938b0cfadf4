// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/application_fee_sheet.h"

#include "core/number_text.h"
#include "core/sheets/fee_working.h"
#include "core/sheets/sheet_writing.h"

#include <utility>

namespace quilvar {

using namespace sheets;

// An amount that ReadFeeAmount cannot give refuses the sheet; otherwise the results come from
// ComputeApplicationFees and each fee is then worked band by band.
SheetOutcome ApplicationFeeSheet(std::string_view amountText, DisplayMode mode, Date madeOn)
{
    const std::optional<double> amount = ReadFeeAmount(amountText);
    if (!amount)
        return Refused(std::string(kNoAmountMessage));
    const ApplicationFees fees = ComputeApplicationFees(*amount);

    CalculationSheet sheet = NewSheet(SheetKind::ApplicationFee, madeOn);
    SheetSection& basics = AddSection(sheet, "基本情况");
    AddAmountFields(basics, "标的金额（元）", amountText, *amount);
    basics.fields.push_back({ "数额写法", ModeName(mode) });

    SheetSection& method = AddSection(sheet, "计算方法");
    // As in the results, the schedules use kAboveEveryBand so that every band is listed.
    method.paragraphs = {
        "执行案件：依《诉讼费用交纳办法》第十四条第（一）项第2目，申请执行的，"
            + ScheduleText("执行金额或者价额", ExecutionFeeBands(kAboveEveryBand), FirstBand::SumACase)
            + "。",
        "财产保全：依同条第（二）项，申请保全措施的，"
            + ScheduleText("实际保全的财产数额", PreservationFeeBands(kAboveEveryBand), FirstBand::SumACase)
            + "；但最多不超过5000元。",
        "支付令：依同条第（三）项，申请支付令的，比照财产案件受理费标准的1/3交纳。",
    };

    SheetSection& result = AddSection(sheet, "计算结果");
    result.fields = {
        { "执行案件", FormatResult(fees.execution, mode) },
        { "财产保全", FormatResult(fees.preservation, mode) },
        { "支付令", FormatResult(fees.paymentOrder, mode) },
    };

    SheetSection& execution = AddSection(sheet, "执行案件申请费的计算");
    AddBandWorking(execution, ExecutionFeeBands(*amount), FormatFixed2(fees.execution));

    SheetSection& preservation = AddSection(sheet, "财产保全申请费的计算");
    const std::vector<FeeBand> preservationBands = PreservationFeeBands(*amount);
    // The plain sum of the bands, so that the working adds up to what the bands give;
    // fees.preservation holds the figure after the ceiling.
    const double uncapped = SumOfFees(preservationBands);
    AddBandWorking(preservation, preservationBands, FormatFixed2(uncapped));
    // The note is added only when the ceiling lowered the fee, for example when the bands sum to
    // more than 5000.
    if (uncapped > fees.preservation)
        preservation.notes.push_back(FormatFixed2(uncapped) + "超过5000元，按最多不超过5000元的规定，交纳"
            + FormatFixed2(fees.preservation) + "。");

    SheetSection& paymentOrder = AddSection(sheet, "支付令申请费的计算");
    // The payment-order fee is worked as the full property-case fee, then multiplied by kThird to
    // reach the figure in the results.
    const double propertyFee = ComputePropertyFee(*amount);
    paymentOrder.paragraphs.emplace_back("先按财产案件受理费标准计算：");
    AddBandWorking(paymentOrder, PropertyFeeBands(*amount), FormatFixed2(propertyFee));
    paymentOrder.notes.push_back(ProductLine("支付令：", propertyFee, kThird, fees.paymentOrder));
    return Made(std::move(sheet));
}

} // namespace quilvar
