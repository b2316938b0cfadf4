// SPDX-License-Identifier: Apache-2.0
// A ledger of 500 entries over 35 years, from the first benchmark rate to 2026: the
// floating LPR with its hundred or so changes, and a yearly rate under the private-lending
// cap.
#include "core/ledger.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace quilvar {
namespace {

std::vector<LedgerEntry> FiveHundredEntries()
{
    std::vector<LedgerEntry> entries { { MakeDate(1991, 4, 21), LedgerEntryKind::Advance, 1000000 } };
    for (int i = 1; i < 500; ++i) {
        const bool advance = i % 3 == 0;
        entries.push_back({ AddDays(entries.front().date, i * 25),
            advance ? LedgerEntryKind::Advance : LedgerEntryKind::Repayment, advance ? 5000.0L : 2345.67L });
    }
    return entries;
}

void BM_LedgerFiveHundredEntries(benchmark::State& state, const LedgerOptions& options)
{
    const std::vector<LedgerEntry> entries = FiveHundredEntries();
    const Date end = MakeDate(2026, 12, 31);
    for (auto _ : state) {
        const LedgerResult result = ComputeLedger(entries, end, options);
        benchmark::DoNotOptimize(result.interestCharged);
    }
}
BENCHMARK_CAPTURE(BM_LedgerFiveHundredEntries, FloatingLpr,
    LedgerOptions { .rateKind = LedgerRateKind::Lpr, .lpr = { .multiplier = 1.5L } });
BENCHMARK_CAPTURE(BM_LedgerFiveHundredEntries, YearRateCapped,
    LedgerOptions { .rate = 24, .cap = LendingCap { MakeDate(2019, 1, 1), MakeDate(2021, 3, 1) } });

} // namespace
} // namespace quilvar
