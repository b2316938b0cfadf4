// SPDX-License-Identifier: Apache-2.0
#include "core/ledger_paste.h"

#include "core/date_text.h"
#include "core/number_text.h"

#include <optional>
#include <utility>

namespace quilvar {
namespace {

constexpr std::string_view kRepaymentMark = "还";

// The cell at the index, or "" past the last one.
std::string_view Cell(std::string_view line, int index)
{
    // Each pass drops one cell and the tab after it. If the line has fewer tabs than the index
    // needs, the result is empty. For example, with "2020-1-1\t500" and index 2, the first pass
    // leaves "500", which has no tab, so a missing type cell reads as "".
    for (; index > 0; --index) {
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos)
            return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

// The cleaned amount without the blanks and the sign in front of its digits.
std::string UnsignedText(std::string_view cleaned)
{
    // Only leading blanks and signs are stripped. Anything after the first digit, such as a
    // trailing blank, is kept as it is.
    while (!cleaned.empty() && (cleaned.front() == ' ' || cleaned.front() == '+' || cleaned.front() == '-'))
        cleaned.remove_prefix(1);
    return std::string(cleaned);
}

} // namespace

LedgerPaste ReadLedgerPaste(std::string_view text)
{
    LedgerPaste paste;
    int number = 0;
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        // When no LF is left, the rest of the text is consumed. So a last line without a line
        // break is still read, and the loop then ends.
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        // Every line is counted, blank ones included, so a skipped row's number matches its place
        // in the pasted text, counting from 1.
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (IsBlankText(line))
            continue;

        // The lambda copies the line only when a row is skipped. It copies the line after its CR
        // has gone.
        const auto skip = [&](std::string reason) {
            paste.skipped.push_back({ number, std::string(line), std::move(reason) });
        };
        const std::optional<Date> date = ReadDateText(Cell(line, 0));
        if (!date) {
            skip("日期无法识别");
            continue;
        }
        const std::string cleaned = CleanPastedAmount(Cell(line, 1));
        const std::optional<long double> amount = ReadDecimalExtended(cleaned);
        if (!amount) {
            skip("金额无法识别");
            continue;
        }
        // Zero is neither an advance nor a repayment, so it is refused here. A negative amount
        // passes on and becomes a repayment below.
        if (*amount == 0) {
            skip("金额须大于0");
            continue;
        }
        // A negative amount makes a repayment whatever the third cell says. For example,
        // "-1,234.56" gives a repayment of 1234.56, with the text "1234.56".
        const bool repayment = *amount < 0 || Cell(line, 2).find(kRepaymentMark) != std::string_view::npos;
        paste.entries.push_back({ *date, repayment ? LedgerEntryKind::Repayment : LedgerEntryKind::Advance,
            *amount < 0 ? -*amount : *amount });
        // Texts are pushed only beside entries, so amountTexts[i] always belongs to entries[i].
        paste.amountTexts.push_back(UnsignedText(cleaned));
    }
    return paste;
}

} // namespace quilvar
