// SPDX-License-Identifier: Apache-2.0
#include "core/fees.h"

#include "core/number_text.h"
#include "core/numerals.h"

#include <cstddef>
#include <limits>

namespace quilvar {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Property cases: 50 yuan up to 10000, then a rate on each further band. The constant
// folds the lower bands in, so that the fee is amount x rate + constant.
struct PropertyTier {
    double upTo;
    double rate;
    double constant;
};

// clang-format off
constexpr PropertyTier kPropertyTiers[] = {
    //   amount up to      rate   constant
    {        10000,       0.0,        50 },
    {       100000,       0.025,    -200 },
    {       200000,       0.02,      300 },
    {       500000,       0.015,    1300 },
    {      1000000,       0.01,     3800 },
    {      2000000,       0.009,    4800 },
    {      5000000,       0.008,    6800 },
    {     10000000,       0.007,   11800 },
    {     20000000,       0.006,   21800 },
    {     kNoLimit,       0.005,   41800 },
};
// clang-format on

// The other schedules count from the start of the band: (amount - from) x rate + constant,
// the constant being the fee at the band's start.
struct BandTier {
    double upTo;
    double from;
    double rate;
    double constant;
};

// Divorce and personality-right cases add the user's base to this.
// clang-format off
constexpr BandTier kDivorceTiers[] = {
    //   amount up to        from     rate   constant
    {       200000,           0,    0.0,         0 },
    {     kNoLimit,      200000,    0.005,       0 },
};

constexpr BandTier kPersonalityTiers[] = {
    //   amount up to        from     rate   constant
    {        50000,           0,    0.0,         0 },
    {       100000,       50000,    0.01,        0 },
    {     kNoLimit,      100000,    0.005,     500 },
};

constexpr BandTier kExecutionTiers[] = {
    //   amount up to        from     rate   constant
    {        10000,           0,    0.0,        50 },
    {       500000,           0,    0.015,    -100 },
    {      5000000,      500000,    0.01,     7400 },
    {     10000000,     5000000,    0.005,   52400 },
    {     kNoLimit,    10000000,    0.001,   77400 },
};

constexpr BandTier kPreservationTiers[] = {
    //   amount up to        from     rate   constant
    {         1000,           0,    0.0,        30 },
    {       100000,           0,    0.01,       20 },
    {     kNoLimit,      100000,    0.005,    1020 },
};
// clang-format on

constexpr double kOneThird = 0.3333333333333333;

// An upper bound belongs to its own tier; the last tier has no bound.
template <typename Tier, std::size_t N> const Tier& TierOf(const Tier (&tiers)[N], double amount)
{
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (amount <= tiers[i].upTo)
            return tiers[i];
    }
    return tiers[N - 1];
}

long double BandFee(const BandTier& tier, long double amount)
{
    return (amount - tier.from) * static_cast<long double>(tier.rate) + tier.constant;
}

double UncappedPreservationFee(double amount)
{
    return static_cast<double>(BandFee(TierOf(kPreservationTiers, amount), amount));
}

// Each band's fee is the schedule's fee at the band's top less its fee at the band's
// bottom, so the fees telescope to the schedule's own result at the amount. The fees at
// the bounds are whole yuan, which keeps every difference and every partial sum exact.
template <typename Tier, std::size_t N, typename FeeAt>
std::vector<FeeBand> BandsOf(const Tier (&tiers)[N], double amount, FeeAt feeAt)
{
    std::vector<FeeBand> bands;
    double from = 0;
    double feeAtFrom = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const bool holdsAmount = i + 1 == N || !(amount > tiers[i].upTo);
        const double top = holdsAmount ? amount : tiers[i].upTo;
        const double feeAtTop = feeAt(top);
        bands.push_back({ .from = from,
            .upTo = tiers[i].upTo,
            .rate = tiers[i].rate,
            .fixedSum = i == 0 ? feeAtTop : 0,
            .part = top - from,
            .fee = feeAtTop - feeAtFrom });
        if (holdsAmount)
            break;
        from = tiers[i].upTo;
        feeAtFrom = feeAtTop;
    }
    return bands;
}

} // namespace

double ComputePropertyFee(double amount)
{
    const PropertyTier& tier = TierOf(kPropertyTiers, amount);
    return static_cast<double>(
        static_cast<long double>(amount) * static_cast<long double>(tier.rate) + tier.constant);
}

double ComputeDivorceFee(double amount, int base)
{
    return static_cast<double>(BandFee(TierOf(kDivorceTiers, amount), amount) + base);
}

double ComputePersonalityFee(double amount, int base)
{
    return static_cast<double>(BandFee(TierOf(kPersonalityTiers, amount), amount) + base);
}

double ComputeExecutionFee(double amount)
{
    return static_cast<double>(BandFee(TierOf(kExecutionTiers, amount), amount));
}

double ComputePreservationFee(double amount)
{
    const double fee = UncappedPreservationFee(amount);
    return fee > kPreservationFeeCeiling ? kPreservationFeeCeiling : fee;
}

double ComputePaymentOrderFee(double amount)
{
    // A multiplication by the double nearest a third, not a division by 3.
    return static_cast<double>(
        static_cast<long double>(ComputePropertyFee(amount)) * static_cast<long double>(kOneThird));
}

std::vector<FeeBand> PropertyFeeBands(double amount)
{
    return BandsOf(kPropertyTiers, amount, ComputePropertyFee);
}

std::vector<FeeBand> DivorceFeeBands(double amount, int base)
{
    return BandsOf(kDivorceTiers, amount, [base](double a) { return ComputeDivorceFee(a, base); });
}

std::vector<FeeBand> PersonalityFeeBands(double amount, int base)
{
    return BandsOf(kPersonalityTiers, amount, [base](double a) { return ComputePersonalityFee(a, base); });
}

std::vector<FeeBand> ExecutionFeeBands(double amount)
{
    return BandsOf(kExecutionTiers, amount, ComputeExecutionFee);
}

std::vector<FeeBand> PreservationFeeBands(double amount)
{
    return BandsOf(kPreservationTiers, amount, UncappedPreservationFee);
}

std::string FormatResult(double value, DisplayMode mode)
{
    return mode == DisplayMode::Digits ? FormatFixed2(value) : AmountToCapitalText(value);
}

AcceptanceFees ComputeAcceptanceFees(double amount, int divorceBase, int personalityBase, FeeScope scope)
{
    AcceptanceFees fees { ComputePropertyFee(amount), ComputeDivorceFee(amount, divorceBase),
        ComputePersonalityFee(amount, personalityBase) };
    if (scope == FeeScope::Half) {
        fees.property *= 0.5;
        fees.divorce *= 0.5;
        fees.personality *= 0.5;
    }
    return fees;
}

ApplicationFees ComputeApplicationFees(double amount)
{
    return { ComputeExecutionFee(amount), ComputePreservationFee(amount), ComputePaymentOrderFee(amount) };
}

std::string FeeBaseCaption(int divorceBase, int personalityBase)
{
    return "离婚" + std::to_string(divorceBase) + "元 人格权" + std::to_string(personalityBase) + "元";
}

FeeBaseCheck CheckFeeBases(std::string_view divorceText, std::string_view personalityText)
{
    if (IsBlankText(divorceText) || IsBlankText(personalityText))
        return { FeeBaseVerdict::Blank };
    const std::optional<int> divorce = ReadWholeNumber(divorceText);
    const std::optional<int> personality = ReadWholeNumber(personalityText);
    if (!divorce || !personality)
        return { FeeBaseVerdict::NotANumber };
    FeeBaseCheck check { FeeBaseVerdict::Accepted, *divorce, *personality };
    if (check.divorce > kDivorceBaseMax || check.divorce < kDivorceBaseMin)
        check.verdict = FeeBaseVerdict::DivorceOutOfRange;
    else if (check.personality > kPersonalityBaseMax || check.personality < kPersonalityBaseMin)
        check.verdict = FeeBaseVerdict::PersonalityOutOfRange;
    return check;
}

std::string_view FeeBaseMessage(FeeBaseVerdict verdict)
{
    switch (verdict) {
    case FeeBaseVerdict::NotANumber:
        return "出错，请确认输入的是小写数字。操作被退回。";
    case FeeBaseVerdict::DivorceOutOfRange:
        return "离婚案件收费基数设定高于或低于法定数，操作被退回。";
    case FeeBaseVerdict::PersonalityOutOfRange:
        return "人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。";
    default:
        return {};
    }
}

std::optional<double> ReadFeeAmount(std::string_view text)
{
    const std::optional<double> amount = ReadDecimal(text);
    if (amount && *amount > 0)
        return amount;
    return std::nullopt;
}

} // namespace quilvar
