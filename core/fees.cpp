// SPDX-License-Identifier: Apache-2.0
#include "core/fees.h"

#include "core/number_text.h"
#include "core/numerals.h"

#include <array>
#include <cstddef>
#include <limits>

namespace quilvar {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A band of a schedule as the regulation writes it: up to an amount, at a marginal rate;
// the first band of each schedule is a sum a case. `from` is where the band's one-step
// formula counts from: the fee is (amount - from) x rate + constant, the constant being
// the fee that the band's line gives at `from`.
struct BandRow {
    double upTo;
    double from;
    double rate;
};

struct BandTier {
    double upTo;
    double from;
    double rate;
    double constant;
};

constexpr long double NearestWhole(long double value)
{
    return static_cast<long double>(static_cast<long long>(value < 0 ? value - 0.5L : value + 0.5L));
}

// Every band below the top one adds a whole number of yuan to the fee, so that the fee at
// every bound is whole yuan: the band fees of the working are differences of such fees,
// exact only so.
template <std::size_t N> constexpr bool BandsAddWholeYuan(const BandRow (&rows)[N])
{
    double start = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const long double added = (rows[i].upTo - start) * static_cast<long double>(rows[i].rate);
        if (added - NearestWhole(added) > 1e-6L || NearestWhole(added) - added > 1e-6L)
            return false;
        start = rows[i].upTo;
    }
    return true;
}

// The constants, band by band, from the sum a case and the marginal rates. Being fees at a
// whole bound of a band's line, they are whole yuan too, and are taken so, clear of the
// binary noise of the rates.
template <std::size_t N> constexpr std::array<BandTier, N> TiersOf(double sumACase, const BandRow (&rows)[N])
{
    std::array<BandTier, N> tiers {};
    long double feeAtStart = sumACase; // the fee at the band's lower bound
    double start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const long double rate = rows[i].rate;
        const long double constant = NearestWhole(feeAtStart + (rows[i].from - start) * rate);
        tiers[i] = { rows[i].upTo, rows[i].from, rows[i].rate, static_cast<double>(constant) };
        if (i + 1 < N) {
            feeAtStart = NearestWhole(constant + (rows[i].upTo - rows[i].from) * rate);
            start = rows[i].upTo;
        }
    }
    return tiers;
}

// clang-format off
// Property cases: 50 yuan a case up to 10000.
constexpr BandRow kPropertyRows[] = {
    //   amount up to        from     rate
    {        10000,           0,    0.0   },
    {       100000,           0,    0.025 },
    {       200000,           0,    0.02  },
    {       500000,           0,    0.015 },
    {      1000000,           0,    0.01  },
    {      2000000,           0,    0.009 },
    {      5000000,           0,    0.008 },
    {     10000000,           0,    0.007 },
    {     20000000,           0,    0.006 },
    {     kNoLimit,           0,    0.005 },
};

// Divorce and personality-right cases: the user's base a case, added to these.
constexpr BandRow kDivorceRows[] = {
    //   amount up to        from     rate
    {       200000,           0,    0.0   },
    {     kNoLimit,      200000,    0.005 },
};

constexpr BandRow kPersonalityRows[] = {
    //   amount up to        from     rate
    {        50000,           0,    0.0   },
    {       100000,       50000,    0.01  },
    {     kNoLimit,      100000,    0.005 },
};

// Execution: 50 yuan a case up to 10000.
constexpr BandRow kExecutionRows[] = {
    //   amount up to        from     rate
    {        10000,           0,    0.0   },
    {       500000,           0,    0.015 },
    {      5000000,      500000,    0.01  },
    {     10000000,     5000000,    0.005 },
    {     kNoLimit,    10000000,    0.001 },
};

// Preservation: 30 yuan a case up to 1000.
constexpr BandRow kPreservationRows[] = {
    //   amount up to        from     rate
    {         1000,           0,    0.0   },
    {       100000,           0,    0.01  },
    {     kNoLimit,      100000,    0.005 },
};
// clang-format on

constexpr auto kPropertyTiers = TiersOf(50, kPropertyRows);
constexpr auto kDivorceTiers = TiersOf(0, kDivorceRows);
constexpr auto kPersonalityTiers = TiersOf(0, kPersonalityRows);
constexpr auto kExecutionTiers = TiersOf(50, kExecutionRows);
constexpr auto kPreservationTiers = TiersOf(30, kPreservationRows);

static_assert(BandsAddWholeYuan(kPropertyRows) && BandsAddWholeYuan(kDivorceRows)
    && BandsAddWholeYuan(kPersonalityRows) && BandsAddWholeYuan(kExecutionRows)
    && BandsAddWholeYuan(kPreservationRows));

constexpr double kOneThird = 0.3333333333333333;

// An upper bound belongs to its own tier; the last tier has no bound.
template <std::size_t N> const BandTier& TierOf(const std::array<BandTier, N>& tiers, double amount)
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
template <std::size_t N, typename FeeAt>
std::vector<FeeBand> BandsOf(const std::array<BandTier, N>& tiers, double amount, FeeAt feeAt)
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
    return static_cast<double>(BandFee(TierOf(kPropertyTiers, amount), amount));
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
