// SPDX-License-Identifier: Apache-2.0
#include "core/ledger_tab.h"

#include "core/date_text.h"
#include "core/ledger_rates.h"
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

namespace quilvar {
namespace {

// The entry table's three columns, which LedgerEntryHeadings returns. kColumnHeadings lists the
// eleven result columns in the order AddRows fills each row.
constexpr std::array<std::string_view, 3> kEntryHeadings { "日期", "类型", "金额" };
constexpr std::array<std::string_view, 11> kColumnHeadings { "日期", "借款/还款", "天数", "利率", "计息本金",
    "本期利息", "还息", "还本", "剩余本金", "未付利息", "多还金额" };

// Past this many rates in one line, only the first and the last are named.
constexpr std::size_t kRatesNamedInFull = 3;

// FormatFixed2's text, the short way for a value that is not near a half fen: the ledger's
// figures are sums of whole fen, and hundreds of lines of them are written at every run.
std::string Fen(long double value)
{
    // NaN fails the test as written, as do negatives and 1e15 or more. All of these take the
    // general FormatFixed2 path.
    constexpr long double kLargest = 1e15L;
    if (!(value >= 0 && value < kLargest))
        return FormatFixed2(value);
    const long double fen = value * 100;
    const long double whole = std::floor(fen);
    const long double fraction = fen - whole;
    // Within a millionth of half a fen, binary error could tip the rounding either way, so the
    // value goes to FormatFixed2's own rounding. Elsewhere, a fraction above one half rounds up.
    if (std::fabs(fraction - 0.5L) < 1e-6L)
        return FormatFixed2(value);
    // For example, 0.996 gives 99.6 fen: whole is 99 and fraction is 0.6, so units is 100 and the
    // text is "1.00". 12.3449 gives units 1234, which is "12.34".
    const auto units = static_cast<long long>(whole) + (fraction > 0.5L ? 1 : 0);
    // The digits before the point are the whole yuan. The two after it are always written, so 5
    // units give "0.05".
    std::string text = std::to_string(units / 100);
    const auto hundredths = static_cast<int>(units % 100);
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text;
}

// Rows are indexed from 0 but named from 1, so index 2 gives "第3行：".
std::string RowName(std::size_t index)
{
    return "第" + std::to_string(index + 1) + "行：";
}

std::string Percent(long double value)
{
    return FormatGeneral15(value) + "%";
}

// The benchmark tier used before the LPR. MatchingTerm fixes none. WholePeriod takes the tier of
// the span from the earliest entry to end, which needs at least one entry. Any other choice
// becomes the RateTier whose value is one less than the choice's.
std::optional<RateTier> TierOf(LprTierChoice choice, const std::vector<LedgerEntry>& entries, Date end)
{
    switch (choice) {
    case LprTierChoice::MatchingTerm:
        return std::nullopt;
    case LprTierChoice::WholePeriod: {
        const Date start = std::ranges::min(entries, {}, &LedgerEntry::date).date;
        const Span span = DateDiffYmd(start, end);
        return RateTierOfPeriod(span.years, span.months, span.days);
    }
    default:
        return static_cast<RateTier>(static_cast<int>(choice) - 1);
    }
}

std::string StepText(const LedgerRateStep& step, const LedgerOptions& options)
{
    // A capped step is named by the cap, whatever the rate kind.
    if (step.source == LedgerRateSource::Cap)
        return "上限" + Percent(step.rate);
    switch (options.rateKind) {
    case LedgerRateKind::YearRate:
        return Percent(step.rate);
    case LedgerRateKind::DayRate:
        return "日万分之" + FormatGeneral15(step.rate);
    case LedgerRateKind::Lpr:
        break;
    }
    // Under the LPR the published rate is shown, and the multiplier is added only when it is not
    // 1. For example, a 3.85% rate with a multiplier of 4 reads "LPR 3.85%×4".
    std::string text = (step.benchmark ? "基准" : "LPR ") + Percent(step.rate);
    if (options.lpr.multiplier != 1)
        text += "×" + FormatGeneral15(options.lpr.multiplier);
    return text;
}

// The rates of the charged days from one posting to the next, in their order.
class RateTexts {
public:
    // options_ is kept by reference, so the options must outlive this object. AddRows holds both
    // in one scope.
    RateTexts(std::vector<LedgerRateStep> steps, const LedgerOptions& options)
        : steps_(std::move(steps))
        , options_(options)
    {
    }

    // next_ only moves forward, so calls must come with dates that never go back. AddRows calls
    // this in posting order, and each from is the last call's to.
    std::string Between(Date from, Date to)
    {
        std::vector<std::string> texts;
        // Moves to the last step that starts on or before from, which is the rate in force on
        // from.
        while (next_ + 1 < steps_.size() && steps_[next_ + 1].from <= from)
            ++next_;
        for (std::size_t step = next_; step < steps_.size() && steps_[step].from < to; ++step) {
            std::string text = StepText(steps_[step], options_);
            // Neighbouring steps that print the same text, such as two periods of one LPR, are
            // named once.
            if (texts.empty() || texts.back() != text)
                texts.push_back(std::move(text));
        }
        // For example, five distinct rates read as "first→…→last（5个利率）".
        if (texts.size() > kRatesNamedInFull)
            return texts.front() + "→…→" + texts.back() + "（" + std::to_string(texts.size()) + "个利率）";
        std::string joined;
        for (const std::string& text : texts)
            joined += (joined.empty() ? "" : "→") + text;
        return joined;
    }

private:
    std::vector<LedgerRateStep> steps_;
    const LedgerOptions& options_;
    std::size_t next_ = 0;
};

// The rate as the memo's first line and the sheet's field give it, after "计息方式：".
std::string RateRule(const LedgerTabInput& input, const LedgerOptions& options)
{
    switch (input.rateKind) {
    case LedgerRateKind::YearRate:
        return "年利率" + Percent(options.rate) + "，一年按" + std::to_string(input.yearDays) + "天计";
    case LedgerRateKind::DayRate:
        // The rate is compared as its formatted text. Any typed rate that prints the same as
        // kDelayedPerformanceDayRate gets the note on doubled interest for delayed performance.
        return "日利率万分之" + FormatGeneral15(options.rate)
            + (FormatGeneral15(options.rate) == kDelayedPerformanceDayRate
                    ? "（迟延履行期间的加倍部分债务利息）"
                    : "");
    case LedgerRateKind::Lpr:
        break;
    }
    std::string line = std::string(LprTermName(input.lprTerm)) + "贷款市场报价利率（LPR）";
    if (options.lpr.multiplier != 1)
        line += "的" + FormatGeneral15(options.lpr.multiplier) + "倍";
    line += input.lprFixedAt ? "，全部天数适用" + ChineseDateText(*input.lprFixedAt) + "有效的利率"
                             : "，逐日适用当日有效的利率";
    line += "，2019年8月19日以前按中国人民银行同期贷款基准利率（";
    // With no tier chosen, the benchmark tier follows the LPR term: UpTo1Year for the one-year
    // term, Over5Years otherwise.
    line += options.lpr.benchmarkTier
        ? std::string(RateTierName(*options.lpr.benchmarkTier))
        : std::string(
            RateTierName(input.lprTerm == LprTerm::OneYear ? RateTier::UpTo1Year : RateTier::Over5Years));
    line += "），一年按" + std::to_string(input.yearDays) + "天计";
    return line;
}

std::string OrderRule(RepaymentOrder order)
{
    // Any order other than InterestFirst gets the principal-first text.
    if (order == RepaymentOrder::InterestFirst)
        return "冲抵顺序：先息后本。依《中华人民共和国民法典》第五百六十一条，"
               "债务人的给付不足以清偿全部债务的，除当事人另有约定外，先抵充利息，再抵充主债务。";
    return "冲抵顺序：先本后息。依《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干问题的"
           "解释》第四条，被执行人的财产不足以清偿全部债务的，先清偿生效法律文书确定的金钱债务，"
           "再清偿加倍部分债务利息；当事人另有约定的，从其约定。";
}

std::string CapRule(const LendingCap& cap, std::span<const LprPublication> added)
{
    std::string line = "利率上限：依《最高人民法院关于审理民间借贷案件适用法律若干问题的规定》，";
    // The three cases follow LendingCapPercent. A contract on or after the rule day uses four
    // times the contract date's LPR. A contract and a filing both before it use 24%. A contract
    // before it with a filing after it uses 24% and then four times the filing date's LPR.
    if (cap.contractDate >= kPrivateLendingRuleDay)
        return line + "合同成立于2020年8月20日以后，利率不超过合同成立时（"
            + ChineseDateText(cap.contractDate) + "）一年期LPR的4倍，即年利率"
            + Percent(LendingCapPercent(cap, cap.contractDate, added)) + "。";
    line += "合同成立于2020年8月20日以前（" + ChineseDateText(cap.contractDate) + "）";
    if (cap.filingDate < kPrivateLendingRuleDay)
        return line + "，起诉于2020年8月20日以前（" + ChineseDateText(cap.filingDate)
            + "），利率不超过年利率24%。";
    return line + "，2020年8月19日以前利率不超过年利率24%，此后不超过起诉时（"
        + ChineseDateText(cap.filingDate) + "）一年期LPR的4倍，即年利率"
        + Percent(LendingCapPercent(cap, kPrivateLendingRuleDay, added)) + "。";
}

constexpr std::string_view kMethodRule
    = "计算方法：自最早一笔借款之日起按日计算单利，不计复利；借款、还款均自当日起影响计息本金，"
      "计至截止日前一日。每逢借款、还款之日和截止日，将此前产生的利息四舍五入到分，计入未付利息；"
      "还款按上述顺序冲抵，超过全部欠款的部分为多还金额，不计利息，抵充此后的借款。";

// Shown when no row holds an entry. The extra line appears only when a row was filled from the
// amount band.
std::vector<std::string> ExplanationLines(bool offered)
{
    std::vector<std::string> lines {
        "说明：",
        "在左侧表格中逐笔填写借款和还款的日期、类型和金额（回车或Tab转到下一格），或从表格、银行流水中复制"
        "“日期、金额、类型”各列后粘贴；金额为负数或类型含“还”字的为还款。",
        "选择计息方式、冲抵顺序，需要时勾选民间借贷利率上限，即逐笔冲抵，列出每次借款、还款时的利息和余额。",
    };
    if (offered)
        lines.push_back("第1行已按标的金额列出首笔借款，填写借款日期后即开始计算。");
    return lines;
}

// The memo's lines: the paste's report, then the problem or the run's pieces.
std::vector<std::string> MemoLines(const LedgerTabInput& input, const LedgerTabReport& report)
{
    // Any paste report always comes first. A problem then replaces everything else.
    std::vector<std::string> lines(input.pasteReport.begin(), input.pasteReport.end());
    if (report.view.problem) {
        lines.push_back(*report.view.problem);
        return lines;
    }
    lines.insert(lines.end(), report.rules.begin(), report.rules.end());
    const LedgerView& view = report.view;
    std::string result = "计算结果：剩余本金" + view.principalText + "元，未付利息" + view.interestText
        + "元，合计" + view.totalText + "元";
    if (!view.creditText.empty())
        result += "；多还金额" + view.creditText + "元";
    // result is read only on the path without a problem. On that path LedgerTabRun has already
    // stored ComputeLedger's result.
    result += "。累计产生利息" + FormatFixed2(report.result->interestCharged) + "元。";
    lines.push_back(std::move(result));
    lines.insert(lines.end(), report.notes.begin(), report.notes.end());
    return lines;
}

LedgerTabReport Stopped(LedgerTabReport report, const LedgerTabInput& input, std::string problem)
{
    // Setting the problem before MemoLines makes it return before it reads report.result, which is
    // unset at every stop.
    report.view.problem = std::move(problem);
    report.view.memoLines = MemoLines(input, report);
    return report;
}

// The options as numbers, or the line that says which cannot be read.
std::variant<LedgerOptions, std::string> OptionsOf(
    const LedgerTabInput& input, const std::vector<LedgerEntry>& entries)
{
    LedgerOptions options {
        .rateKind = input.rateKind, .yearDays = input.yearDays, .order = input.order, .cap = input.cap
    };
    // Under the LPR the rate text is never read, and options.rate keeps its default.
    if (input.rateKind == LedgerRateKind::Lpr) {
        const std::optional<long double> multiplier = ReadDecimalExtended(input.lprMultiplierText);
        // Writing the test as !(> 0) refuses NaN as well as zero and negatives.
        if (!multiplier || !(*multiplier > 0))
            return std::string("倍数应为大于0的数");
        options.lpr = { .term = input.lprTerm,
            .multiplier = *multiplier,
            .fixedAt = input.lprFixedAt,
            .benchmarkTier = TierOf(input.lprTier, entries, input.end) };
        return options;
    }
    if (IsBlankText(input.rateText))
        return std::string(
            input.rateKind == LedgerRateKind::YearRate ? "请填写年利率（%）" : "请填写日利率（万分之）");
    // A negative rate is not refused here. ComputeLedger throws for it, and the run shows that
    // text instead.
    const std::optional<long double> rate = ReadDecimalExtended(input.rateText);
    if (!rate)
        return "利率“" + std::string(input.rateText) + "”不是数字";
    options.rate = *rate;
    return options;
}

void AddRows(LedgerTabReport& report, const std::vector<LedgerEntry>& entries, const LedgerTabInput& input,
    const LedgerOptions& options)
{
    const LedgerResult& result = *report.result;
    std::vector<LedgerEntry> sorted = entries;
    // A stable sort keeps entries of one date in the order given, the order in which ComputeLedger
    // applies them. The posting loop depends on that order.
    std::ranges::stable_sort(sorted, std::ranges::less {}, &LedgerEntry::date);
    RateTexts rates(LedgerRateSteps(sorted.front().date, input.end, options, input.added), options);

    auto entry = sorted.begin();
    Date last = sorted.front().date;
    // The first posting is the earliest entry's date, with 0 days charged. Its charged principal
    // is therefore "0.00", and its rate cell is left empty.
    std::string principal = "0.00";
    report.view.rows.reserve(result.postings.size());
    for (const LedgerPosting& posting : result.postings) {
        std::string moves;
        // The two paid columns stay blank unless a repayment falls on the posting's date, so a
        // zero payment is told apart from no payment.
        bool repaid = false;
        // Entries are used up date by date. A posting with none is the end, shown as "计算截止". When
        // end falls on an entry date, that posting shows the entries instead.
        for (; entry != sorted.end() && entry->date == posting.date; ++entry) {
            moves += (moves.empty() ? "" : "；") + std::string(LedgerEntryKindName(entry->kind))
                + Fen(entry->amount);
            repaid = repaid || entry->kind == LedgerEntryKind::Repayment;
        }
        const int days = DayDiff(last, posting.date);
        // The principal charged since the last line is the balance that line left.
        std::string after = Fen(posting.principal);
        report.view.rows.push_back({ DateIso(posting.date), moves.empty() ? "计算截止" : moves,
            std::to_string(days), days > 0 ? rates.Between(last, posting.date) : "", std::move(principal),
            Fen(posting.interestPosted), repaid ? Fen(posting.paidToInterest) : "",
            repaid ? Fen(posting.paidToPrincipal) : "", after, Fen(posting.unpaidInterest),
            Fen(posting.credit) });
        principal = std::move(after);
        last = posting.date;
    }
}

void AddInputs(LedgerTabReport& report, const std::vector<LedgerEntry>& entries, const LedgerTabInput& input,
    const LedgerOptions& options)
{
    long double advanced = 0, repaid = 0;
    int advances = 0, repayments = 0;
    for (const LedgerEntry& entry : entries) {
        const bool advance = entry.kind == LedgerEntryKind::Advance;
        (advance ? advanced : repaid) += entry.amount;
        ++(advance ? advances : repayments);
    }
    report.inputs = {
        { "借款", std::to_string(advances) + "笔，共" + FormatFixed2(advanced) + "元" },
        { "还款", std::to_string(repayments) + "笔，共" + FormatFixed2(repaid) + "元" },
        { "起止日期",
            ChineseDateText(std::ranges::min(entries, {}, &LedgerEntry::date).date) + "至"
                + ChineseDateText(input.end) },
        { "计息方式", RateRule(input, options) },
        { "冲抵顺序", std::string(RepaymentOrderName(input.order)) },
    };
    if (input.cap)
        report.inputs.push_back({ "民间借贷利率上限",
            "合同成立日" + ChineseDateText(input.cap->contractDate) + "，起诉日"
                + ChineseDateText(input.cap->filingDate) });
}

void AddDataNotes(LedgerTabReport& report, const LedgerTabInput& input)
{
    // A fixed rate with no cap uses no LPR data, so there is nothing to report on it.
    if (input.rateKind != LedgerRateKind::Lpr && !input.cap)
        return;
    // The newest date is taken from the built-in table's last entry and every added publication.
    Date latest = BuiltInLprTable().back().date;
    for (const LprPublication& publication : input.added)
        latest = std::max(latest, publication.date);
    std::string note = "数据说明：LPR数据截至" + ChineseDateText(latest) + "公布的一期";
    if (!input.added.empty())
        note += "（含文件" + std::string(input.filePath) + "中的" + std::to_string(input.added.size())
            + "期）";
    report.notes.push_back(note + "。");
    for (const LprFileProblem& problem : input.fileProblems)
        report.notes.push_back("文件" + std::string(input.filePath) + "中的“" + problem.key + "”一项未采用："
            + problem.reason + "。");
}

} // namespace

std::string_view LedgerEntryKindName(LedgerEntryKind kind)
{
    return kind == LedgerEntryKind::Advance ? "借款" : "还款";
}

std::string_view LedgerRateKindName(LedgerRateKind kind)
{
    switch (kind) {
    case LedgerRateKind::YearRate:
        return "年利率";
    case LedgerRateKind::DayRate:
        return "日利率";
    case LedgerRateKind::Lpr:
        break;
    }
    return "LPR";
}

std::string_view RepaymentOrderName(RepaymentOrder order)
{
    return order == RepaymentOrder::InterestFirst ? "先息后本" : "先本后息";
}

std::span<const std::string_view> LedgerEntryHeadings()
{
    return kEntryHeadings;
}

std::span<const std::string_view> LedgerColumnHeadings()
{
    return kColumnHeadings;
}

std::string LedgerDateCellText(std::string_view typed)
{
    const std::optional<Date> date = ReadDateText(typed);
    // A readable date is rewritten as ISO text. Otherwise the typed text is kept, so the cell
    // still shows what the user wrote.
    return date ? DateIso(*date) : std::string(typed);
}

std::string LedgerAmountCellText(std::string_view typed)
{
    const std::string cleaned = CleanPastedAmount(typed);
    // The cleaned form replaces the typed text only when it reads as a number.
    return ReadDecimalExtended(cleaned) ? cleaned : std::string(typed);
}

std::optional<std::string> OfferedAdvanceAmount(std::string_view amountBandText)
{
    const std::string cleaned = CleanPastedAmount(amountBandText);
    const std::optional<long double> amount = ReadDecimalExtended(cleaned);
    // Only a positive amount offers a first advance. The cleaned text is returned, not the number,
    // so the row keeps the figure as written.
    if (!amount || !(*amount > 0))
        return std::nullopt;
    return cleaned;
}

LedgerRows ReadLedgerRows(std::span<const LedgerRowText> rows)
{
    LedgerRows read;
    // Refusing clears everything read so far. One bad row stops the whole table, and no partial
    // entries remain.
    const auto refuse = [&](std::size_t index, std::string why) {
        read = LedgerRows {};
        read.problem = RowName(index) + why;
        return read;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LedgerRowText& row = rows[i];
        const bool noDate = IsBlankText(row.date);
        const bool noAmount = IsBlankText(row.amount);
        // Offered rows are passed over even when filled, and so are rows with neither a date nor
        // an amount.
        if (row.offered || (noDate && noAmount))
            continue;
        // Checks run in this order: no date, an unreadable date, no amount, not a number, not
        // above 0. For example, a third row with a date but no amount gives "第3行：请填写金额".
        if (noDate)
            return refuse(i, "请填写日期");
        const std::optional<Date> date = ReadDateText(row.date);
        if (!date)
            return refuse(i, NotADateText(row.date));
        if (noAmount)
            return refuse(i, "请填写金额");
        std::string cleaned = CleanPastedAmount(row.amount);
        const std::optional<long double> amount = ReadDecimalExtended(cleaned);
        if (!amount)
            return refuse(i, "金额“" + std::string(row.amount) + "”不是数字");
        if (!(*amount > 0))
            return refuse(i, "金额应大于0");
        read.entries.push_back({ *date, row.kind, *amount });
        read.amountTexts.push_back(std::move(cleaned));
    }
    return read;
}

std::vector<std::string> LedgerPasteReport(const LedgerPaste& paste)
{
    std::string summary = "粘贴添加了" + std::to_string(paste.entries.size()) + "笔记录";
    if (paste.skipped.empty())
        return { summary + "。" };
    std::vector<std::string> lines { summary + "，跳过" + std::to_string(paste.skipped.size()) + "行：" };
    for (const SkippedPasteLine& skipped : paste.skipped) {
        std::string text = skipped.text;
        // Tabs become spaces so that a skipped row prints as one line of the memo.
        std::ranges::replace(text, '\t', ' ');
        lines.push_back("第" + std::to_string(skipped.line) + "行“" + text + "”：" + skipped.reason);
    }
    return lines;
}

LedgerView LedgerTabView(const LedgerTabInput& input)
{
    return LedgerTabRun(input).view;
}

LedgerTabReport LedgerTabRun(const LedgerTabInput& input)
{
    LedgerTabReport report;
    const LedgerRows rows = ReadLedgerRows(input.rows);
    if (rows.problem)
        return Stopped(std::move(report), input, *rows.problem);
    if (rows.entries.empty()) {
        // With no entries there is no problem and no result. The memo holds only the paste report
        // and the explanation.
        const bool offered = std::ranges::any_of(input.rows, &LedgerRowText::offered);
        report.view.memoLines.assign(input.pasteReport.begin(), input.pasteReport.end());
        for (std::string& line : ExplanationLines(offered))
            report.view.memoLines.push_back(std::move(line));
        return report;
    }
    auto options = OptionsOf(input, rows.entries);
    if (auto* problem = std::get_if<std::string>(&options))
        return Stopped(std::move(report), input, std::move(*problem));
    // get cannot throw here, because the string case has already returned.
    const LedgerOptions& set = std::get<LedgerOptions>(options);

    try {
        report.result = ComputeLedger(rows.entries, input.end, set, input.added);
    } catch (const std::invalid_argument& refusal) {
        return Stopped(std::move(report), input, refusal.what());
    }
    const LedgerResult& result = *report.result;
    LedgerView& view = report.view;
    view.principalText = FormatFixed2(result.principal);
    view.interestText = FormatFixed2(result.unpaidInterest);
    view.totalText = FormatFixed2(result.principal + result.unpaidInterest);
    // Credit is shown only when it rounds to a non-zero fen. A leftover below half a fen leaves
    // creditText empty.
    if (FormatFixed2(result.credit) != "0.00")
        view.creditText = FormatFixed2(result.credit);
    // AddRows needs report.result, so it must come after ComputeLedger.
    AddRows(report, rows.entries, input, set);
    AddInputs(report, rows.entries, input, set);
    report.rules = { "计息方式：" + RateRule(input, set), OrderRule(input.order) };
    if (input.cap)
        report.rules.push_back(CapRule(*input.cap, input.added));
    report.rules.emplace_back(kMethodRule);
    AddDataNotes(report, input);
    // MemoLines reads the view's texts, the rules and the notes, so it runs last.
    view.memoLines = MemoLines(input, report);
    return report;
}

std::string CaseSaveFailedText(std::string_view pathText, std::string_view why)
{
    // A given reason is shown as it is. Without one, the message names the path that could not be
    // written.
    if (!why.empty())
        return "保存失败：" + std::string(why) + "。";
    return "保存失败：无法写入文件“" + std::string(pathText) + "”。";
}

std::string CaseOpenRefusedText(std::string_view pathText, std::string_view refusal)
{
    return "无法打开文件“" + std::string(pathText) + "”：" + std::string(refusal) + "。";
}

} // namespace quilvar
