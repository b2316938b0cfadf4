// SPDX-License-Identifier: Apache-2.0
// One keystroke on the "迟延利息" or "违约金" tab recomputes its result and every text it shows.
#include "core/interest.h"

#include <benchmark/benchmark.h>

namespace quilvar {
namespace {

void BM_BenchmarkInterestWholeTable(benchmark::State& state)
{
    // The dates are built once, outside the loop, so only the computation is timed.
    const Date start = MakeDate(1991, 4, 21), end = MakeDate(2026, 12, 31);
    for (auto _ : state) {
        const BenchmarkResult result = BenchmarkInterest(12345678.9, start, end);
        benchmark::DoNotOptimize(result.total);
    }
}
BENCHMARK(BM_BenchmarkInterestWholeTable);

void BM_BenchmarkInterestWholeTableWithTexts(benchmark::State& state)
{
    const Date start = MakeDate(1991, 4, 21), end = MakeDate(2026, 12, 31);
    for (auto _ : state) {
        // This benchmark also times the texts the tab shows. The amount is passed as text, so
        // parsing it is part of each iteration.
        std::string interval = IntervalLabelText(start, end);
        std::vector<std::string> lines = BenchmarkMemoLines("12345678.9", start, end);
        // Passing the buffers through DoNotOptimize marks the strings and lines as used, so they
        // cannot be optimised away.
        benchmark::DoNotOptimize(interval.data());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_BenchmarkInterestWholeTableWithTexts);

void BM_DelayedInterestWithTexts(benchmark::State& state)
{
    const Date start = MakeDate(2014, 8, 1), end = MakeDate(2015, 7, 1);
    for (auto _ : state) {
        std::string interval = IntervalLabelText(start, end);
        std::vector<std::string> lines = DelayedInterestMemoLines("12345.67", start, end);
        benchmark::DoNotOptimize(interval.data());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_DelayedInterestWithTexts);

void BM_AgreedRateDamagesWithTexts(benchmark::State& state)
{
    // DenseRange(0, 2) runs this benchmark three times, with range(0) equal to 0, 1 and 2. Each
    // value is cast to a DamagesRateOption.
    const auto option = static_cast<DamagesRateOption>(state.range(0));
    const Date start = MakeDate(2014, 11, 22), end = MakeDate(2015, 3, 1);
    for (auto _ : state) {
        std::string interval = IntervalLabelText(start, end);
        std::vector<std::string> lines = AgreedRateMemoLines("100000", "24.5", option, start, end);
        benchmark::DoNotOptimize(interval.data());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_AgreedRateDamagesWithTexts)->DenseRange(0, 2)->ArgName("option");

} // namespace
} // namespace quilvar
