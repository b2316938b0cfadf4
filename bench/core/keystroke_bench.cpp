// SPDX-License-Identifier: Apache-2.0
// The remaining core work of a keystroke: reading and writing numbers, the date tab and
// the fee allocation rows.
#include "core/allocation.h"
#include "core/calendar.h"
#include "core/deadline.h"
#include "core/number_text.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace quilvar;

void ParseAmount(benchmark::State& state)
{
    // The four texts cycle and include a leading space and an exponent form, so the parser is
    // timed on those paths too.
    const std::array<std::string, 4> texts = { "12345.67", "99999999999", " 250000", "1.75E-6" };
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseDecimal(texts[i++ % texts.size()]));
}
BENCHMARK(ParseAmount);

void FormatTwoDecimals(benchmark::State& state)
{
    double value = 108.64175;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFixed2(value));
        // The value grows by 0.01 after each call, so every call formats a different number.
        value += 0.01;
    }
}
BENCHMARK(FormatTwoDecimals);

void Deadline(benchmark::State& state)
{
    const std::vector<std::string> daysOff
        = { "20151001", "20151002", "20151003", "20151004", "20151005", "20151006", "20151007" };
    const std::vector<std::string> workingDays = { "20151010" };
    int days = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeDeadline(MakeDate(2015, 7, 1), days, daysOff, workingDays));
        // The day count steps by 7 and wraps below 10000: 0, 7, …, 9996, then 10003 % 10000 = 3.
        days = (days + 7) % 10000;
    }
}
BENCHMARK(Deadline);

void Interval(benchmark::State& state)
{
    int days = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ComputeDateInterval(MakeDate(2015, 3, 15), AddDays(MakeDate(2015, 3, 15), days)));
        // The day count steps by 13 and wraps below 20000, so the intervals range up to about 55
        // years.
        days = (days + 13) % 20000;
    }
}
BENCHMARK(Interval);

void AllocationRow(benchmark::State& state)
{
    double first = 3333;
    for (auto _ : state) {
        // With editedRow 1, only the first row is read; the zeros in the other rows are ignored.
        benchmark::DoNotOptimize(AllocateFee(10000, 50, { first, 0, 0, 0 }, 1));
        // The first portion runs from 3333 up to 9999 and then restarts at 1, so it always stays
        // below the amount of 10000.
        first = first < 9999 ? first + 1 : 1;
    }
}
BENCHMARK(AllocationRow);

} // namespace
