// SPDX-License-Identifier: Apache-2.0
#include "x87/x87_arithmetic.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace quilvar::x87 {
namespace {

__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 SignedWide;

constexpr Wide kSignBit = Wide { 1 } << 127;
constexpr int kFractionBits = 112;
constexpr Wide kFractionMask = (Wide { 1 } << kFractionBits) - 1;
constexpr int kExponentField = 0x7fff;
constexpr int kBias = 16383;
// The quad's fraction bits below the x87's 63.
constexpr int kExtraBits = kFractionBits - 63;

// A binary format as rounding sees it: significant bits, the exponent of the smallest
// denormal, and the exponent above which values overflow.
struct Format {
    int precision;
    int minUlp;
    int maxExponent;
};
constexpr Format kX87Format { 64, -16445, 16383 };
constexpr Format kDoubleFormat { 53, -1074, 1023 };
constexpr Format kFloatFormat { 24, -149, 127 };

enum class Kind { Zero, Finite, Infinite, NaN };

// significand * 2^exponent; a finite value from Unpack has bit 63 of its significand set.
struct Value {
    bool negative = false;
    Kind kind = Kind::Zero;
    int exponent = 0;
    std::uint64_t significand = 0;
};

bool IsNaN(Quad q)
{
    return ((q >> kFractionBits) & kExponentField) == kExponentField && (q & kFractionMask) != 0;
}

int BitLength(Wide m)
{
    const auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

Value Unpack(Quad rounded)
{
    Value value;
    value.negative = (rounded & kSignBit) != 0;
    const int field = static_cast<int>((rounded >> kFractionBits) & kExponentField);
    const Wide fraction = rounded & kFractionMask;
    if (field == kExponentField) {
        value.kind = fraction != 0 ? Kind::NaN : Kind::Infinite;
        return value;
    }
    if (field == 0 && fraction == 0)
        return value;
    value.kind = Kind::Finite;
    const Wide significand = field != 0 ? fraction | (Wide { 1 } << kFractionBits) : fraction;
    // The low bits are zero once rounded to the x87's grid.
    value.significand = static_cast<std::uint64_t>(significand >> kExtraBits);
    value.exponent = std::max(field, 1) - kBias - kFractionBits + kExtraBits;
    const int shift = std::countl_zero(value.significand);
    value.significand <<= shift;
    value.exponent -= shift;
    return value;
}

// Rounds (m + a fraction below 1 when sticky) * 2^exponent to the format, to nearest,
// ties to even; m is not zero.
Value RoundTo(const Format& format, bool negative, int exponent, Wide m, bool sticky)
{
    const int length = BitLength(m);
    const int top = exponent + length - 1;
    int ulp = std::max(top - format.precision + 1, format.minUlp);
    const int drop = ulp - exponent;
    Wide kept = 0;
    if (drop <= 0) {
        kept = m << -drop;
    } else if (drop <= length) {
        const Wide rest = drop == 128 ? m : m & ((Wide { 1 } << drop) - 1);
        const Wide half = Wide { 1 } << (drop - 1);
        kept = drop == 128 ? 0 : m >> drop;
        if (rest > half || (rest == half && (sticky || (kept & 1) != 0)))
            ++kept;
    }
    // Beyond the length, the value is below half the smallest denormal: zero.
    if (kept == Wide { 1 } << format.precision) {
        kept >>= 1;
        ++ulp;
    }
    Value value;
    value.negative = negative;
    if (kept == 0)
        return value;
    if (ulp + BitLength(kept) - 1 > format.maxExponent) {
        value.kind = Kind::Infinite;
        return value;
    }
    value.kind = Kind::Finite;
    value.exponent = ulp;
    value.significand = static_cast<std::uint64_t>(kept);
    return value;
}

Quad DefaultNaN()
{
    // The x87's "real indefinite".
    return kSignBit | (Wide { kExponentField } << kFractionBits) | (Wide { 1 } << (kFractionBits - 1));
}

Quad Quiet(Quad nan)
{
    return nan | (Wide { 1 } << (kFractionBits - 1));
}

Quad Infinity(bool negative)
{
    return (negative ? kSignBit : 0) | (Wide { kExponentField } << kFractionBits);
}

Quad Zero(bool negative)
{
    return negative ? kSignBit : 0;
}

// A value RoundTo gave for the x87 format, as quad bits.
Quad PackQuad(const Value& value)
{
    if (value.kind == Kind::Infinite)
        return Infinity(value.negative);
    if (value.kind == Kind::Zero)
        return Zero(value.negative);
    const int length = std::bit_width(value.significand);
    const int top = value.exponent + length - 1;
    Wide bits = value.negative ? kSignBit : 0;
    if (top >= 1 - kBias) {
        bits |= Wide(top + kBias) << kFractionBits;
        bits |= (Wide { value.significand } << (kFractionBits + 1 - length)) & kFractionMask;
    } else {
        bits |= Wide { value.significand } << (value.exponent - (1 - kBias - kFractionBits));
    }
    return bits;
}

Quad Pack(bool negative, int exponent, Wide m, bool sticky)
{
    return PackQuad(RoundTo(kX87Format, negative, exponent, m, sticky));
}

// Double and float as an x87 store writes them: rounded once from the x87 value.
struct NarrowFormat {
    Format rounding;
    int fractionBits;
    std::uint64_t exponentField;
    int bias;
};
constexpr NarrowFormat kDouble { kDoubleFormat, 52, 0x7ff, 1023 };
constexpr NarrowFormat kFloat { kFloatFormat, 23, 0xff, 127 };

std::uint64_t Narrow(Quad a, const NarrowFormat& format)
{
    Value value = Unpack(Round(a));
    const int signBit = format.fractionBits + std::bit_width(format.exponentField);
    const std::uint64_t sign = value.negative ? std::uint64_t { 1 } << signBit : 0;
    const std::uint64_t infinity = format.exponentField << format.fractionBits;
    if (value.kind == Kind::NaN)
        return sign | infinity | std::uint64_t { 1 } << (format.fractionBits - 1);
    if (value.kind == Kind::Finite)
        value = RoundTo(format.rounding, value.negative, value.exponent, value.significand, false);
    if (value.kind == Kind::Zero)
        return sign;
    if (value.kind == Kind::Infinite)
        return sign | infinity;
    const int length = std::bit_width(value.significand);
    const int top = value.exponent + length - 1;
    if (top < 1 - format.bias)
        return sign | value.significand << (value.exponent - (1 - format.bias - format.fractionBits));
    const std::uint64_t fractionMask = (std::uint64_t { 1 } << format.fractionBits) - 1;
    return sign | std::uint64_t(top + format.bias) << format.fractionBits
        | ((value.significand << (format.fractionBits + 1 - length)) & fractionMask);
}

// The magnitude of a finite value truncated to a whole number, or nothing above 2^64.
bool TruncatedMagnitude(const Value& value, Wide& magnitude)
{
    if (value.kind == Kind::Zero) {
        magnitude = 0;
        return true;
    }
    if (value.exponent >= 1)
        return false;
    magnitude = value.exponent <= -64 ? 0 : Wide { value.significand } >> -value.exponent;
    return true;
}

template <typename Signed> Signed ToSigned(Quad a)
{
    using Unsigned = std::make_unsigned_t<Signed>;
    const Value value = Unpack(Round(a));
    constexpr Wide kLimit = Wide { Unsigned(std::numeric_limits<Signed>::max()) } + 1;
    Wide magnitude = 0;
    if (value.kind == Kind::NaN || value.kind == Kind::Infinite || !TruncatedMagnitude(value, magnitude))
        return std::numeric_limits<Signed>::min();
    if (value.negative)
        return magnitude <= kLimit ? static_cast<Signed>(-static_cast<Unsigned>(magnitude))
                                   : std::numeric_limits<Signed>::min();
    return magnitude < kLimit ? static_cast<Signed>(magnitude) : std::numeric_limits<Signed>::min();
}

template <typename Unsigned> Unsigned ToUnsigned(Quad a)
{
    const Value value = Unpack(Round(a));
    Wide magnitude = 0;
    if (value.kind == Kind::NaN)
        return 0;
    if (value.negative)
        return 0;
    if (value.kind == Kind::Infinite || !TruncatedMagnitude(value, magnitude)
        || magnitude > std::numeric_limits<Unsigned>::max())
        return std::numeric_limits<Unsigned>::max();
    return static_cast<Unsigned>(magnitude);
}

} // namespace

Quad Round(Quad a)
{
    if (((a >> kFractionBits) & kExponentField) == kExponentField)
        return a;
    // Rounding the magnitude's bits as one number carries into the exponent where the
    // significand overflows.
    Wide magnitude = a & ~kSignBit;
    const Wide rest = magnitude & ((Wide { 1 } << kExtraBits) - 1);
    const Wide half = Wide { 1 } << (kExtraBits - 1);
    magnitude -= rest;
    if (rest > half || (rest == half && ((magnitude >> kExtraBits) & 1) != 0))
        magnitude += Wide { 1 } << kExtraBits;
    // The only finite values this would round to infinity are the quad's largest ones,
    // LDBL_MAX above all, which isfinite and isinf compare with: they stand for the x87's
    // largest value.
    if ((magnitude >> kFractionBits) == kExponentField)
        magnitude -= Wide { 1 } << kExtraBits;
    return (a & kSignBit) | magnitude;
}

Quad Add(Quad a, Quad b)
{
    Value x = Unpack(Round(a));
    Value y = Unpack(Round(b));
    if (x.kind == Kind::NaN)
        return Quiet(a);
    if (y.kind == Kind::NaN)
        return Quiet(b);
    if (x.kind == Kind::Infinite)
        return y.kind == Kind::Infinite && x.negative != y.negative ? DefaultNaN() : Infinity(x.negative);
    if (y.kind == Kind::Infinite)
        return Infinity(y.negative);
    if (x.kind == Kind::Zero && y.kind == Kind::Zero)
        return Zero(x.negative && y.negative);
    if (x.kind == Kind::Zero)
        return Round(b);
    if (y.kind == Kind::Zero)
        return Round(a);

    if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand))
        std::swap(x, y);
    // The larger operand with 62 bits to spare below it; what of the smaller one falls
    // off the end only decides the rounding of a result 64 bits long.
    constexpr int kGuard = 62;
    const Wide larger = Wide { x.significand } << kGuard;
    const Wide smaller = Wide { y.significand } << kGuard;
    const int distance = x.exponent - y.exponent;
    Wide aligned = 0;
    bool sticky = false;
    if (distance >= 128) {
        sticky = true;
    } else {
        aligned = smaller >> distance;
        sticky = distance != 0 && (smaller & ((Wide { 1 } << distance) - 1)) != 0;
    }
    Wide sum = 0;
    if (x.negative == y.negative) {
        sum = larger + aligned;
    } else {
        // larger - (aligned + f) with 0 < f < 1 is (larger - aligned - 1) + (1 - f).
        sum = larger - aligned - (sticky ? 1 : 0);
        if (sum == 0 && !sticky)
            return Zero(false);
    }
    return Pack(x.negative, x.exponent - kGuard, sum, sticky);
}

Quad Subtract(Quad a, Quad b)
{
    return IsNaN(b) ? Quiet(b) : Add(a, b ^ kSignBit);
}

Quad Multiply(Quad a, Quad b)
{
    const Value x = Unpack(Round(a));
    const Value y = Unpack(Round(b));
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::NaN)
        return Quiet(a);
    if (y.kind == Kind::NaN)
        return Quiet(b);
    if (x.kind == Kind::Infinite || y.kind == Kind::Infinite)
        return x.kind == Kind::Zero || y.kind == Kind::Zero ? DefaultNaN() : Infinity(negative);
    if (x.kind == Kind::Zero || y.kind == Kind::Zero)
        return Zero(negative);
    return Pack(negative, x.exponent + y.exponent, Wide { x.significand } * y.significand, false);
}

Quad Divide(Quad a, Quad b)
{
    const Value x = Unpack(Round(a));
    const Value y = Unpack(Round(b));
    const bool negative = x.negative != y.negative;
    if (x.kind == Kind::NaN)
        return Quiet(a);
    if (y.kind == Kind::NaN)
        return Quiet(b);
    if (x.kind == Kind::Infinite)
        return y.kind == Kind::Infinite ? DefaultNaN() : Infinity(negative);
    if (y.kind == Kind::Infinite)
        return Zero(negative);
    if (y.kind == Kind::Zero)
        return x.kind == Kind::Zero ? DefaultNaN() : Infinity(negative);
    if (x.kind == Kind::Zero)
        return Zero(negative);
    // Both significands have bit 63 set: 64 more bits of the dividend give a quotient of
    // 64 or 65 bits, and 8 more bits and the remainder decide its rounding.
    const Wide dividend = Wide { x.significand } << 64;
    const Wide high = dividend / y.significand;
    const Wide rest = (dividend % y.significand) << 8;
    const Wide low = rest / y.significand;
    const bool sticky = rest % y.significand != 0;
    return Pack(negative, x.exponent - y.exponent - 72, high << 8 | low, sticky);
}

int Compare(Quad a, Quad b)
{
    const Quad x = Round(a);
    const Quad y = Round(b);
    if (IsNaN(x) || IsNaN(y))
        return 2;
    // Sign and magnitude as one signed number; both zeros are 0.
    const auto key = [](Quad q) {
        const auto magnitude = static_cast<SignedWide>(q & ~kSignBit);
        return (q & kSignBit) != 0 ? -magnitude : magnitude;
    };
    const SignedWide left = key(x);
    const SignedWide right = key(y);
    return left < right ? -1 : (left > right ? 1 : 0);
}

std::uint64_t ToDouble(Quad a)
{
    return Narrow(a, kDouble);
}

std::uint32_t ToFloat(Quad a)
{
    return static_cast<std::uint32_t>(Narrow(a, kFloat));
}

std::int32_t ToInt32(Quad a)
{
    return ToSigned<std::int32_t>(a);
}

std::int64_t ToInt64(Quad a)
{
    return ToSigned<std::int64_t>(a);
}

std::uint32_t ToUint32(Quad a)
{
    return ToUnsigned<std::uint32_t>(a);
}

std::uint64_t ToUint64(Quad a)
{
    return ToUnsigned<std::uint64_t>(a);
}

} // namespace quilvar::x87
