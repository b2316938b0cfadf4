// SPDX-License-Identifier: Apache-2.0
// A running debt of advances and repayments ("还款冲抵"), charged simple interest by the
// day.
//
// Interest runs from the first advance on the principal alone. Whenever entries fall due,
// and at the end, what has run since the last such date is rounded to the fen and added
// to the unpaid interest; a repayment then pays interest and principal in the order the
// user chose, and an advance first uses up whatever a repayment paid beyond the debt.
// The day's rate is a fixed yearly or daily rate or the LPR tab's rate of the day, lowered
// to the private-lending cap where the user asks for it. The walk goes from one change
// point to the next (an entry date, a rate change, the cap's change on 2020-08-20), so
// decades of entries cost no more than their count.
#pragma once

#include "core/ledger_types.h"

#include <optional>
#include <span>
#include <vector>

namespace quilvar {

struct LedgerPosting {
    Date date; // an entry date or the end
    long double interestPosted; // rounded to the fen
    long double paidToInterest, paidToPrincipal; // by the repayments of this date
    long double principal, unpaidInterest, credit; // after this date's entries
};

struct LedgerResult {
    std::vector<LedgerPosting> postings; // one per distinct entry date, then the end (merged when equal)
    long double principal, unpaidInterest, credit, interestCharged;
};

// Entries may come in any date order; those of one date take effect in the order given,
// at the start of the date. Days up to the one before end are charged.
// Throws std::invalid_argument with a text in Chinese: no entry, the earliest entry not an
// advance, an amount not above 0, an entry after end, a date that does not exist, a
// negative YearRate or DayRate, year days other than 365 and 360, under Lpr a multiplier
// not above 0 or a charged or fixed day before 1991-04-21, a filing date before the
// contract date.
LedgerResult ComputeLedger(std::span<const LedgerEntry> entries, Date end, const LedgerOptions& options,
    std::span<const LprPublication> added = {});

} // namespace quilvar
