// SPDX-License-Identifier: Apache-2.0
// A ledger case kept as a file of its own ("*.quilvar.json"): the entries, the end date
// and every option of the calculation, so that a case can be put aside and opened again.
//
// The file is small UTF-8 JSON that a person can read. Amounts, the rate and the
// multiplier are kept as the decimal text typed, so that no figure passes through binary
// floating point on its way to the disk and back. Opening checks every field and refuses
// the whole file, naming the field, at the first thing wrong: a calculation never runs on
// half a case. Writes go to a temporary file in the same folder that is renamed over the
// old one, so a failed save leaves the old file as it was.
#pragma once

#include "core/ledger.h"
#include "core/lpr.h"
#include "core/lpr_tab.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

inline constexpr std::string_view kCaseFileSuffix = ".quilvar.json";
inline constexpr std::string_view kCaseFileFormat = "quilvar-ledger";
inline constexpr int kCaseFileVersion = 1;

// A case holds a few hundred entries; anything far larger is not one of ours, and reading
// it would stall the program.
inline constexpr std::uintmax_t kLargestCaseFile = std::uintmax_t { 16 } << 20;

struct CaseEntry {
    Date date;
    LedgerEntryKind kind;
    std::string amount; // as typed: a decimal above 0
    bool operator==(const CaseEntry&) const = default;
};

// LedgerOptions as the user sets them, with the numbers as typed.
struct LedgerCase {
    std::vector<CaseEntry> entries {}; // in the order the user keeps them
    Date end {};
    LedgerRateKind rateKind = LedgerRateKind::YearRate;
    std::string rate
        = "0"; // YearRate: per cent a year; DayRate: per ten thousand a day; a decimal, 0 or above
    int yearDays = 365; // 365 or 360
    LprTerm lprTerm = LprTerm::OneYear;
    std::string lprMultiplier = "1"; // a decimal above 0
    std::optional<Date> lprFixedAt {}; // empty: floating
    LprTierChoice lprTier = LprTierChoice::MatchingTerm;
    RepaymentOrder order = RepaymentOrder::InterestFirst;
    std::optional<LendingCap> cap {}; // empty: no cap
    bool operator==(const LedgerCase& other) const;
};

// A case file as opened: the case, or why it was refused ("字段“entries[2].amount”应为大于0的金额")
// and no case.
struct LedgerCaseReading {
    std::optional<LedgerCase> ledgerCase {};
    std::string refusal {};
};

// The file's text, two-space indented JSON with a final line break. Throws
// std::invalid_argument with the refusal that opening the text would give when the case
// could not be opened again (a date that does not exist, an amount that is no decimal).
std::string LedgerCaseText(const LedgerCase& ledgerCase);

// Reads the text of a case file. Never throws.
LedgerCaseReading ReadLedgerCaseText(std::string_view text);

// Reads a case file: one larger than kLargestCaseFile, or one that cannot be read, is
// refused too. Never throws.
LedgerCaseReading ReadLedgerCaseFile(const std::filesystem::path& path);

// Writes the case over the file or as a new file; the folder must exist. Throws
// SettingsWriteError ("Unable to write to <path>") and leaves an old file untouched when
// it cannot write, and std::invalid_argument as LedgerCaseText does.
void WriteLedgerCaseFile(const std::filesystem::path& path, const LedgerCase& ledgerCase);

// The calculation's inputs. Expects a case that opens (the amounts and rates readable);
// throws ConversionError for a number that is not a decimal. The tier "按整个期间长度" is
// taken over the earliest entry to the end.
std::vector<LedgerEntry> LedgerEntriesOf(const LedgerCase& ledgerCase);
LedgerOptions LedgerOptionsOf(const LedgerCase& ledgerCase);

} // namespace quilvar
