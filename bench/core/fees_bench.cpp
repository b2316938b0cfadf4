// SPDX-License-Identifier: Apache-2.0
#include "core/fees.h"
#include "core/numerals.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>

namespace {

// Amounts in every tier of every schedule, so that no branch is always taken.
constexpr std::array<double, 16> kAmounts = { 800.5, 5000, 12345.67, 45000, 80000, 150000, 250000, 750000,
    896000, 1500000, 3000000, 7500000, 15000000, 30000000, 123456.78, 99999.99 };

// Each registration binds its own fee function at compile time, so the loop calls it directly.
// Each iteration takes the next of the 16 amounts and wraps around: iteration 17 reads kAmounts[0]
// again.
template <double (*Compute)(double)> void BM_Fee(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        double amount = kAmounts[i++ % kAmounts.size()];
        // Passing the input through DoNotOptimize stops the compiler from treating the table
        // lookup as a known constant. Passing the result stops it from dropping the call as
        // unused.
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(Compute(amount));
    }
}

// These wrappers fix the second argument so that the two-argument computations fit the
// double(double) signature that BM_Fee takes.
double DivorceFee(double amount)
{
    return quilvar::ComputeDivorceFee(amount, 50);
}
double PersonalityFee(double amount)
{
    return quilvar::ComputePersonalityFee(amount, 100);
}

BENCHMARK(BM_Fee<quilvar::ComputePropertyFee>)->Name("PropertyFee");
BENCHMARK(BM_Fee<DivorceFee>)->Name("DivorceFee");
BENCHMARK(BM_Fee<PersonalityFee>)->Name("PersonalityFee");
BENCHMARK(BM_Fee<quilvar::ComputeExecutionFee>)->Name("ExecutionFee");
BENCHMARK(BM_Fee<quilvar::ComputePreservationFee>)->Name("PreservationFee");
BENCHMARK(BM_Fee<quilvar::ComputePaymentOrderFee>)->Name("PaymentOrderFee");

void BM_AcceptanceFees(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        double amount = kAmounts[i++ % kAmounts.size()];
        benchmark::DoNotOptimize(amount);
        // The combined computation has fixed extra arguments and a fixed scope, so it cannot fit
        // the one-argument template and gets its own loop.
        benchmark::DoNotOptimize(quilvar::ComputeAcceptanceFees(amount, 50, 100, quilvar::FeeScope::Half));
    }
}
BENCHMARK(BM_AcceptanceFees)->Name("AcceptanceFeesTogether");

void BM_ApplicationFees(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        double amount = kAmounts[i++ % kAmounts.size()];
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(quilvar::ComputeApplicationFees(amount));
    }
}
BENCHMARK(BM_ApplicationFees)->Name("ApplicationFeesTogether");

void BM_CapitalText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // The integer part always has twelve digits and only the cents vary: i % 16 gives 0..15,
        // so the amounts run from .34 to .49.
        double amount = 123456789012.34 + static_cast<double>(i++ % 16) * 0.01;
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(quilvar::AmountToCapitalText(amount));
    }
}
BENCHMARK(BM_CapitalText)->Name("AmountToCapitalText/12digits");

void BM_CapitalFeeText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // The formatter receives computed property fees rather than raw amounts. The fee
        // computation itself runs inside the timed loop as well.
        double fee = quilvar::ComputePropertyFee(kAmounts[i++ % kAmounts.size()]);
        benchmark::DoNotOptimize(fee);
        benchmark::DoNotOptimize(quilvar::FormatResult(fee, quilvar::DisplayMode::Capital));
    }
}
BENCHMARK(BM_CapitalFeeText)->Name("FormatResult/Capital");

} // namespace
