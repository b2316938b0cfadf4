// SPDX-License-Identifier: Apache-2.0
// The fee schedules against the measures' own wording: a fixed fee for the first band and
// a rate on the part of the amount that falls within each further band, summed band by
// band. The program evaluates one formula per tier with folded constants instead, so
// this catches a wrong constant, rate or tier bound anywhere along the amounts; and the
// bands it gives for the working of a fee must follow the same wording.
#include "core/fees.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace quilvar {
namespace {

struct Band {
    long double upTo; // the band ends here, and includes it
    long double percent; // charged on the part of the amount within the band
};

constexpr long double kNoLimit = std::numeric_limits<long double>::infinity();

struct Schedule {
    long double fixedUpTo; // the fixed fee covers amounts up to this
    long double fixed;
    std::vector<Band> bands;
};

// clang-format off
const Schedule kProperty { 10000, 50, {
    {   100000, 2.5 },
    {   200000, 2   },
    {   500000, 1.5 },
    {  1000000, 1   },
    {  2000000, 0.9 },
    {  5000000, 0.8 },
    { 10000000, 0.7 },
    { 20000000, 0.6 },
    { kNoLimit, 0.5 },
} };

const Schedule kExecution { 10000, 50, {
    {   500000, 1.5 },
    {  5000000, 1   },
    { 10000000, 0.5 },
    { kNoLimit, 0.1 },
} };

const Schedule kPreservation { 1000, 30, {
    {   100000, 1   },
    { kNoLimit, 0.5 },
} };

// The fixed part is the base from the settings, added separately.
const Schedule kDivorce { 200000, 0, {
    { kNoLimit, 0.5 },
} };

const Schedule kPersonality { 50000, 0, {
    {   100000, 1   },
    { kNoLimit, 0.5 },
} };
// clang-format on

constexpr long double kPreservationCeiling = 5000;

long double BandSum(const Schedule& schedule, long double amount)
{
    long double fee = schedule.fixed;
    long double lower = schedule.fixedUpTo;
    for (const Band& band : schedule.bands) {
        if (amount <= lower)
            break;
        fee += (std::min(amount, band.upTo) - lower) * band.percent / 100;
        lower = band.upTo;
    }
    return fee;
}

// Every bound of every schedule with its neighbours, then amounts spread evenly on a
// logarithmic scale from a fen to ten billion yuan, which lands on fractions of a fen.
std::vector<double> SweepAmounts()
{
    const double bounds[] = { 1000, 10000, 50000, 100000, 200000, 500000, 896000, 1000000, 2000000, 5000000,
        10000000, 20000000 };
    std::vector<double> amounts;
    for (const double bound : bounds) {
        for (const double offset : { -0.01, -0.005, -0.001, 0.0, 0.001, 0.005, 0.01 })
            amounts.push_back(bound + offset);
        amounts.push_back(std::nextafter(bound, 0.0));
        amounts.push_back(std::nextafter(bound, kNoLimit));
    }
    constexpr int kSteps = 4000;
    for (int i = 0; i <= kSteps; ++i)
        amounts.push_back(0.01 * std::pow(10.0, 12.0 * i / kSteps));
    return amounts;
}

constexpr long double kTolerance = 1e-5; // a thousandth of a fen

TEST(FeeSchedulesAgreeWithTheirBands, AcceptanceFees)
{
    for (const double amount : SweepAmounts()) {
        SCOPED_TRACE(std::to_string(amount));
        EXPECT_NEAR(ComputePropertyFee(amount), BandSum(kProperty, amount), kTolerance);
        for (const int base : { 50, 300 })
            EXPECT_NEAR(ComputeDivorceFee(amount, base), base + BandSum(kDivorce, amount), kTolerance);
        for (const int base : { 100, 500 })
            EXPECT_NEAR(
                ComputePersonalityFee(amount, base), base + BandSum(kPersonality, amount), kTolerance);
    }
}

TEST(FeeSchedulesAgreeWithTheirBands, ApplicationFees)
{
    for (const double amount : SweepAmounts()) {
        SCOPED_TRACE(std::to_string(amount));
        EXPECT_NEAR(ComputeExecutionFee(amount), BandSum(kExecution, amount), kTolerance);
        EXPECT_NEAR(ComputePreservationFee(amount),
            std::min(BandSum(kPreservation, amount), kPreservationCeiling), kTolerance);
        EXPECT_NEAR(ComputePaymentOrderFee(amount), BandSum(kProperty, amount) / 3, kTolerance);
    }
}

// The working of a fee band by band, against the same wording: the bands the amount
// reaches, each part within its bounds and charged at its band's rate, every full band a
// whole number of yuan, and fees that add up to exactly the fee the tab shows. Returns
// that sum.
double ExpectBandsOfTheSchedule(
    const std::vector<FeeBand>& bands, const Schedule& schedule, long double base, double amount)
{
    EXPECT_FALSE(bands.empty());
    EXPECT_LE(bands.size(), schedule.bands.size() + 1);
    if (bands.empty() || bands.size() > schedule.bands.size() + 1)
        return 0;
    EXPECT_EQ(bands[0].from, 0);
    EXPECT_EQ(bands[0].upTo, schedule.fixedUpTo);
    EXPECT_EQ(bands[0].fixedSum, schedule.fixed + base);
    double parts = 0;
    double fees = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE("band " + std::to_string(i + 1));
        const FeeBand& band = bands[i];
        const bool last = i + 1 == bands.size();
        if (i > 0) {
            const Band& law = schedule.bands[i - 1];
            EXPECT_EQ(band.from, bands[i - 1].upTo);
            EXPECT_EQ(band.upTo, law.upTo);
            EXPECT_NEAR(band.rate * 100, law.percent, 1e-12);
            EXPECT_NEAR(band.fee, band.part * law.percent / 100, kTolerance);
        }
        EXPECT_EQ(band.part, last ? amount - band.from : band.upTo - band.from);
        if (!last) {
            EXPECT_EQ(band.fee, std::floor(band.fee)) << "a full band is whole yuan";
        }
        parts += band.part;
        fees += band.fee;
    }
    EXPECT_LE(amount, bands.back().upTo);
    if (bands.size() > 1) {
        EXPECT_GT(amount, bands.back().from);
    }
    EXPECT_EQ(parts, amount);
    return fees;
}

TEST(FeeBands, AddUpToTheFeeOfEverySchedule)
{
    for (const double amount : SweepAmounts()) {
        SCOPED_TRACE(std::to_string(amount));
        EXPECT_EQ(ExpectBandsOfTheSchedule(PropertyFeeBands(amount), kProperty, 0, amount),
            ComputePropertyFee(amount));
        for (const int base : { 50, 300 })
            EXPECT_EQ(ExpectBandsOfTheSchedule(DivorceFeeBands(amount, base), kDivorce, base, amount),
                ComputeDivorceFee(amount, base));
        for (const int base : { 100, 500 })
            EXPECT_EQ(ExpectBandsOfTheSchedule(PersonalityFeeBands(amount, base), kPersonality, base, amount),
                ComputePersonalityFee(amount, base));
        EXPECT_EQ(ExpectBandsOfTheSchedule(ExecutionFeeBands(amount), kExecution, 0, amount),
            ComputeExecutionFee(amount));
        EXPECT_EQ(std::min(ExpectBandsOfTheSchedule(PreservationFeeBands(amount), kPreservation, 0, amount),
                      kPreservationFeeCeiling),
            ComputePreservationFee(amount));
    }
}

} // namespace
} // namespace quilvar
