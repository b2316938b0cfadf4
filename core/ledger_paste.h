// SPDX-License-Identifier: Apache-2.0
// Ledger entries pasted from a spreadsheet or a bank statement.
//
// Each line is a row and each tab starts a cell: the date, the amount and, when there is
// one, the kind of entry. A row that cannot be read (a header, a total, a note) is left
// out and named with its line and the reason, so that nothing is dropped unseen.
#pragma once

#include "core/ledger.h"

#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

// A row left out: its line number from 1, its text without the line break, and why
// ("日期无法识别", "金额无法识别", "金额须大于0").
struct SkippedPasteLine {
    int line;
    std::string text;
    std::string reason;
};

struct LedgerPaste {
    std::vector<LedgerEntry> entries; // in the order of the lines
    std::vector<SkippedPasteLine> skipped; // in the order of the lines
    // Each entry's amount as a decimal text, cleaned as the amount entry cleans a paste and
    // without its sign ("1234.56" for "-1,234.56"): a table keeps the figure as it was
    // written, not as its binary value would print.
    std::vector<std::string> amountTexts {};
};

// Lines end in LF or CRLF. The first cell is read by ReadDateText; the second as the amount
// entry reads a paste (thousands separators, ¥ and a trailing 元 go). A negative amount,
// or a third cell containing "还", makes a repayment of the amount's size; anything else
// (a type with "借", "贷" or "放", another type, no type) an advance. Cells after the
// third are not read, and blank lines are passed over without a word.
LedgerPaste ReadLedgerPaste(std::string_view text);

} // namespace quilvar
