// SPDX-License-Identifier: Apache-2.0
#include "core/sheets/fee_working.h"

#include "core/number_text.h"
#include "core/sheets/sheet_writing.h"

#include <cmath>
#include <utility>

namespace quilvar::sheets {
namespace {

// "1万元", "2000万元", "1000元": the bounds as the regulation writes them.
std::string BoundText(double bound)
{
    // The bound is truncated to whole yuan; a multiple of ten thousand is written in 万. So 10000
    // gives "1万元", 500000 gives "50万元" and 1000 gives "1000元".
    const auto yuan = static_cast<long long>(bound);
    if (yuan % 10000 == 0)
        return std::to_string(yuan / 10000) + "万元";
    return std::to_string(yuan) + "元";
}

std::string PercentText(double rate)
{
    // The rate is widened before the ×100 so that 0.015 prints as "1.5%".
    return FormatGeneral15(static_cast<long double>(rate) * 100) + "%";
}

// The first band is named by its upper bound alone. A band whose upper bound is infinite is open
// at the top.
std::string BandName(const FeeBand& band, bool first)
{
    if (first)
        return "不超过" + BoundText(band.upTo);
    if (std::isinf(band.upTo))
        return "超过" + BoundText(band.from) + "的部分";
    return "超过" + BoundText(band.from) + "至" + BoundText(band.upTo) + "的部分";
}

std::string BandStandard(const FeeBand& band, bool first)
{
    // The first band is a fixed sum for each case; every later band is a percentage of the part
    // within it.
    return first ? "每件" + FormatGeneral15(band.fixedSum) + "元" : "按" + PercentText(band.rate);
}

// The band fees as the sheet shows them. They add up to the fee's text exactly: every
// band but the last is whole yuan, and the last shows the rest of that text.
std::vector<std::string> BandFeeTexts(const std::vector<FeeBand>& bands, const std::string& feeText)
{
    // The fen of every shown band but the last is added up, and the last band takes what is left
    // of the fee text. With fees shown as 50.00 and 7350.00 and a fee text of "8634.57", the last
    // band shows 863457 - 740000 fen, which is "1234.57". An unreadable fee text falls back to the
    // last band's own fee.
    std::vector<std::string> texts;
    long long below = 0;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        texts.push_back(FormatFixed2(bands[i].fee));
        below += FenOf(texts.back()).value_or(0);
    }
    const std::optional<long long> fee = FenOf(feeText);
    texts.push_back(fee ? FenText(*fee - below) : FormatFixed2(bands.back().fee));
    return texts;
}

} // namespace

std::string ModeName(DisplayMode mode)
{
    // Any mode other than Digits is named "大写".
    return mode == DisplayMode::Digits ? "小写" : "大写";
}

std::string ScheduleText(std::string_view measure, const std::vector<FeeBand>& bands, FirstBand firstBand)
{
    std::string text = "根据" + std::string(measure) + "分段累计交纳：";
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const bool first = i == 0;
        if (!first)
            text += "；";
        text += BandName(bands[i], first);
        text += first ? "的，" : "，";
        // With NothingMore, the first band's standard is replaced by "不另行交纳", and its name is
        // still written.
        text += first && firstBand == FirstBand::NothingMore ? "不另行交纳" : BandStandard(bands[i], first);
    }
    return text;
}

void AddBandWorking(SheetSection& section, const std::vector<FeeBand>& bands, const std::string& feeText)
{
    SheetTable table { { { "分段" }, { "段内金额（元）", CellAlign::Right }, { "标准" },
                           { "费用（元）", CellAlign::Right } },
        {} };
    const std::vector<std::string> fees = BandFeeTexts(bands, feeText);
    for (std::size_t i = 0; i < bands.size(); ++i)
        table.rows.push_back({ BandName(bands[i], i == 0), FormatFixed2(bands[i].part),
            BandStandard(bands[i], i == 0), fees[i] });
    section.table = std::move(table);
    // The sum notes are built from the very texts the table shows, so the column adds up to the
    // fee text.
    section.notes = SumNotes(fees, feeText);
}

std::string ProductLine(std::string_view lead, double scheduleFee, Fraction fraction, double result)
{
    const std::string scheduleText = FormatFixed2(scheduleFee);
    const std::string resultText = FormatFixed2(result);
    std::string line
        = std::string(lead) + scheduleText + " × " + std::string(fraction.text) + " = " + resultText;
    // The fraction of the fee as shown, rounded half away from zero in whole fen.
    const std::optional<long long> fen = FenOf(scheduleText);
    // The check takes the fraction in whole fen of the shown fee, rounding half up: for fen 101
    // and one third, (202 + 3) / 6 gives 34, which is "0.34". Only when that differs from the
    // result text is the unrounded fee named. A negative or unreadable fee skips the check.
    if (fen && *fen >= 0
        && FenText((2 * *fen * fraction.numerator + fraction.denominator) / (2 * fraction.denominator))
            != resultText)
        line += "（按未经四舍五入的" + FormatGeneral15(scheduleFee) + "计算）";
    return line;
}

// This is a plain sum in band order with no ceiling applied.
double SumOfFees(const std::vector<FeeBand>& bands)
{
    double sum = 0;
    for (const FeeBand& band : bands)
        sum += band.fee;
    return sum;
}

} // namespace quilvar::sheets
