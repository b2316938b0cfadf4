// SPDX-License-Identifier: Apache-2.0
// A date as people type it or paste it from a spreadsheet, a bank statement or a judgment.
//
// Only a whole date is read, and only in the forms that leave no doubt which number is the
// year, the month and the day; anything else reads as nothing, never as a guess.
#pragma once

#include "core/calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace quilvar {

// The dates the program reads and writes.
inline constexpr Date kFirstReadableDate = MakeDate(1900, 1, 1);
inline constexpr Date kLastReadableDate = MakeDate(9999, 12, 31);

// "2021-01-01", "2021-1-1", "2021/1/1", "2021.1.1" (one separator throughout), "20210101",
// "2021年1月1日"; blanks (the ideographic one too), tabs and line breaks at either end; the
// full-width digits ０-９ as their ASCII forms. The year has four digits, the month and
// day one or two, and the date exists and lies from 1900-01-01 to 9999-12-31.
std::optional<Date> ReadDateText(std::string_view text);

// The one line a date field shows beside itself when what was typed or pasted is not such
// a date: the text quoted (its first 20 characters, blanks and line breaks at its ends
// dropped) and the forms it takes.
std::string NotADateText(std::string_view text);

} // namespace quilvar
