// SPDX-License-Identifier: Apache-2.0
// One keystroke on the "LPR利息" tab over the longest period it can charge: from the first
// benchmark rate to beyond the last publication, every change point on the way.
#include "core/lpr.h"
#include "core/lpr_tab.h"

#include <benchmark/benchmark.h>

namespace quilvar {
namespace {

void BM_LprInterestWholeRange(benchmark::State& state)
{
    const Date start = MakeDate(1991, 4, 21), end = MakeDate(2026, 12, 31);
    for (auto _ : state) {
        const LprInterestResult result = LprInterest(12345678.9L, start, end, {});
        benchmark::DoNotOptimize(result.total);
    }
}
BENCHMARK(BM_LprInterestWholeRange);

void BM_LprInterestTabViewWholeRange(benchmark::State& state)
{
    const LprPublication added[] = { { MakeDate(2026, 12, 21), 3.00L, 3.50L } };
    const LprTabInput input { .amountText = "12345678.9",
        .multiplierText = "1.5",
        .start = MakeDate(1991, 4, 21),
        .end = MakeDate(2026, 12, 31),
        .added
        = state.range(0) != 0 ? std::span<const LprPublication>(added) : std::span<const LprPublication>(),
        .filePath = "/home/judge/.config/quilvar/lpr" };
    for (auto _ : state) {
        const LprTabView view = LprInterestTabView(input);
        benchmark::DoNotOptimize(view.memoLines.data());
    }
}
BENCHMARK(BM_LprInterestTabViewWholeRange)->Arg(0)->Arg(1)->ArgName("withFile");

} // namespace
} // namespace quilvar
