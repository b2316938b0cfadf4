// SPDX-License-Identifier: Apache-2.0
// What a ledger ("还款冲抵") is made of and how it is charged: its entries, its rate rule,
// the order a repayment pays in and the private-lending cap. The ledger walks them
// (ledger.h); its daily rates are worked out from them (ledger_rates.h).
#pragma once

#include "core/calendar.h"
#include "core/lpr.h"

#include <optional>

namespace quilvar {

enum class LedgerEntryKind { Advance, Repayment };

struct LedgerEntry {
    Date date;
    LedgerEntryKind kind;
    long double amount; // yuan, above 0
};

enum class LedgerRateKind { YearRate, DayRate, Lpr };

enum class RepaymentOrder { InterestFirst, PrincipalFirst };

// The cap of the private-lending rules: 24 % a year, or four times the one-year LPR
// (of the contract date for contracts from 2020-08-20, of the filing date otherwise).
struct LendingCap {
    Date contractDate;
    Date filingDate;
};

struct LedgerOptions {
    LedgerRateKind rateKind = LedgerRateKind::YearRate;
    long double rate = 0; // YearRate: per cent a year; DayRate: per ten thousand a day
    int yearDays = 365; // YearRate and Lpr: 365 or 360
    LprOptions lpr {}; // Lpr: term, multiplier, fixedAt, benchmarkTier (yearDays and countEndDay unused)
    RepaymentOrder order = RepaymentOrder::InterestFirst;
    std::optional<LendingCap> cap {};
};

} // namespace quilvar
