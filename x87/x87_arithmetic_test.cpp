// SPDX-License-Identifier: Apache-2.0
// Where long double is the x87's (amd64), the x87 arithmetic is checked against the
// processor itself; where it is quadruple precision (arm64), the cases below are checked
// against the program's own long double operators, which must go through it.
#include "x87/x87_arithmetic.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace quilvar::x87 {
namespace {

#if LDBL_MANT_DIG == 64
// On amd64 __float128 holds the binary128 bits that the x87 functions take; on arm64 long double
// already is that format.
__extension__ typedef __float128 QuadFloat;
#else
using QuadFloat = long double;
#endif

// Widening an x87 value to binary128 is exact, so the bits stand for the operand itself.
Quad ToQuad(long double value)
{
    const QuadFloat wide = value;
    Quad bits;
    std::memcpy(&bits, &wide, sizeof bits);
    return bits;
}

// On amd64 this narrows binary128 to the x87 format. That is exact for the functions' results,
// whose low 49 fraction bits are zero.
long double FromQuad(Quad bits)
{
    QuadFloat wide;
    std::memcpy(&wide, &bits, sizeof wide);
    return static_cast<long double>(wide);
}

// %La prints every bit of the value in hexadecimal, so equal strings mean equal values, down to
// the sign of zero.
std::string Hex(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

enum class Operation { Add, Subtract, Multiply, Divide, SumToDouble, ToInt, Compare, IsFinite };

// Runs the operation through the x87 functions and gives integer and comparison answers back as
// long double, so one check serves every operation. IsFinite becomes |a| <= LDBL_MAX: a NaN
// compares as 2 and infinity as 1, and both give 0.
long double Emulated(Operation operation, long double a, long double b)
{
    switch (operation) {
    case Operation::Add:
        return FromQuad(Add(ToQuad(a), ToQuad(b)));
    case Operation::Subtract:
        return FromQuad(Subtract(ToQuad(a), ToQuad(b)));
    case Operation::Multiply:
        return FromQuad(Multiply(ToQuad(a), ToQuad(b)));
    case Operation::Divide:
        return FromQuad(Divide(ToQuad(a), ToQuad(b)));
    case Operation::SumToDouble: {
        const std::uint64_t bits = ToDouble(Add(ToQuad(a), ToQuad(b)));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case Operation::ToInt:
        return ToInt32(ToQuad(a));
    case Operation::Compare:
        return Compare(ToQuad(a), ToQuad(b));
    case Operation::IsFinite:
        return Compare(ToQuad(std::fabs(a)), ToQuad(LDBL_MAX)) <= 0 ? 1 : 0;
    }
    return 0;
}

// The operands pass through volatile variables, or the compiler would work out the
// constant cases itself, in its own precision.
long double Native(Operation operation, long double a, long double b)
{
    volatile long double x = a;
    volatile long double y = b;
    switch (operation) {
    case Operation::Add:
        return x + y;
    case Operation::Subtract:
        return x - y;
    case Operation::Multiply:
        return x * y;
    case Operation::Divide:
        return x / y;
    case Operation::SumToDouble:
        return static_cast<double>(x + y);
    case Operation::ToInt:
        return static_cast<int>(x);
    case Operation::Compare:
        // A NaN makes all three comparisons false, which gives 2, as Compare does.
        return x < y ? -1 : (x > y ? 1 : (x == y ? 0 : 2));
    case Operation::IsFinite:
        return std::isfinite(x) ? 1 : 0;
    }
    return 0;
}

// x87 is the expected result; ToInt and IsFinite ignore b.
struct KnownCase {
    const char* name;
    Operation operation;
    long double a;
    long double b;
    long double x87;
};

// What the x87 gives where quadruple precision gives something else: each result rounded
// once to 64 bits, ties to even; 0x...p-65 literals hold 64 significant bits.
// clang-format off
const KnownCase kKnownCases[] = {
    { "half a unit above 1 ties to even", Operation::Add, 1, 0x1p-64L, 1 },
    { "three quarters of a unit rounds up", Operation::Add, 1, 0x1.8p-64L, 0x1.0000000000000002p0L },
    { "a tie from an odd last bit rounds up", Operation::Add, 0x1.0000000000000002p0L, 0x1p-64L, 0x1.0000000000000004p0L },
    { "a quarter unit below 1 rounds back to 1", Operation::Subtract, 1, 0x1p-66L, 1 },
    { "just below a tie rounds down", Operation::Subtract, 1, 0x1.0000000000000002p-65L, 0x1.fffffffffffffffep-1L },
    { "a product's tie rounds to even", Operation::Multiply, 0x1.0000000000000002p0L, 1.5L, 0x1.8000000000000004p0L },
    { "one third", Operation::Divide, 1, 3, 0xAAAAAAAAAAAAAAABp-65L },
    { "to double, the rounded sum ties again", Operation::SumToDouble, 0x1.00000000000008p0L, 0x1p-64L, 1 },
    { "truncation sees the value rounded to 64 bits", Operation::ToInt, 0x1.7ffffffffffffffffep1L, 0, 3 },
    { "the lowest int converts", Operation::ToInt, -0x1p31L, 0, -0x1p31L },
    { "a decimal constant equals its x87 value", Operation::Compare, 0.1L, 0x1.999999999999999ap-4L, 0 },
    { "infinity minus infinity is not a number", Operation::Subtract, INFINITY, INFINITY, NAN },
    { "x minus x is +0", Operation::Subtract, 0.1L, 0.1L, 0 },
    { "the largest value is finite", Operation::IsFinite, LDBL_MAX, 0, 1 },
    { "infinity is not finite", Operation::IsFinite, INFINITY, 0, 0 },
};
// clang-format on

void ExpectSame(long double expected, long double actual, const std::string& what)
{
    // NaN signs and payloads are not compared, so any NaN matches an expected NaN.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << Hex(actual);
        return;
    }
    EXPECT_EQ(Hex(expected), Hex(actual)) << what;
}

TEST(X87ArithmeticTest, KnownCases)
{
    for (const KnownCase& known : kKnownCases) {
        // Attaches the case's name to any failure from either check.
        SCOPED_TRACE(known.name);
        ExpectSame(known.x87, Emulated(known.operation, known.a, known.b), "emulated");
        // On amd64 the processor's answer, on arm64 the operators that the program uses.
        ExpectSame(known.x87, Native(known.operation, known.a, known.b), "long double operator");
    }
}

#if LDBL_MANT_DIG == 64

// Random x87 operands of several kinds: near one another, far apart, with few bits set
// (exact results and ties), near the ends of the range, and the special values.
class Operands {
public:
    long double Next()
    {
        // Kinds 0 to 4 put the leading bit at 2^exponent: kind 0 near one, kind 1 farther off,
        // kind 2 with few bits set, kind 3 around the smallest normal, 2^-16382, and the denormals
        // below it, and kind 4 up to the largest exponent, 16383. Kind 5 takes a special value.
        const int kind = Pick(0, 5);
        const bool negative = Pick(0, 1) == 1;
        long double value = 0;
        switch (kind) {
        case 0:
            value = Scaled(Significand(), Pick(-4, 4));
            break;
        case 1:
            value = Scaled(Significand(), Pick(-150, 150));
            break;
        case 2:
            value = Scaled(Sparse(), Pick(-70, 70));
            break;
        case 3:
            value = Scaled(Significand(), Pick(-16450, -16370));
            break;
        case 4:
            value = Scaled(Significand(), Pick(16370, 16383));
            break;
        default:
            value = kSpecial[static_cast<std::size_t>(Pick(0, std::size(kSpecial) - 1))];
            break;
        }
        return negative ? -value : value;
    }

private:
    static constexpr long double kSpecial[]
        = { 0, INFINITY, NAN, LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 1, 0.5L };

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Bit 63 is set, so Scaled puts the leading bit exactly at 2^exponent.
    std::uint64_t Significand() { return random_() | std::uint64_t { 1 } << 63; }
    // Adds zero to three more bits among bits 0 to 62, possibly the same one twice. With so few
    // bits set, sums and products are often exact or fall exactly on a tie.
    std::uint64_t Sparse()
    {
        std::uint64_t bits = std::uint64_t { 1 } << 63;
        for (int k = Pick(0, 3); k > 0; --k)
            bits |= std::uint64_t { 1 } << Pick(0, 62);
        return bits;
    }
    // The 64-bit integer converts to long double exactly on the x87; for example, bit 63 alone
    // with exponent 0 gives 2^63 * 2^-63 = 1. Exponents below the denormal range lose bits or give
    // zero in scalbn.
    static long double Scaled(std::uint64_t significand, int exponent)
    {
        return std::scalbn(static_cast<long double>(significand), exponent - 63);
    }

    // The fixed seed makes a failure recur with the same operands.
    std::mt19937_64 random_ { 20261215 };
};

TEST(X87ArithmeticTest, AgreesWithTheX87OnRandomOperands)
{
    Operands operands;
    int failures = 0;
    // Each pair is checked for five operations, and the loop stops after ten failures so that a
    // wrong rounding does not flood the output.
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        const long double a = operands.Next();
        const long double b = operands.Next();
        for (const Operation operation : { Operation::Add, Operation::Subtract, Operation::Multiply,
                 Operation::Divide, Operation::Compare }) {
            const long double expected = Native(operation, a, b);
            const long double actual = Emulated(operation, a, b);
            // Passes on equal %La text, or on any NaN where the x87 gives a NaN.
            if (std::isnan(expected) ? !std::isnan(actual) : Hex(expected) != Hex(actual)) {
                ADD_FAILURE() << "operation " << static_cast<int>(operation) << " of " << Hex(a) << " and "
                              << Hex(b) << ": x87 " << Hex(expected) << ", emulated " << Hex(actual);
                ++failures;
            }
        }
    }
}

TEST(X87ArithmeticTest, ConvertsAsTheX87StoresOnRandomOperands)
{
    Operands operands;
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        long double a = operands.Next();
        // Also values near the narrow formats' ends and their denormals.
        if (i % 3 == 1 && std::isfinite(a) && a != 0)
            a = std::scalbn(a, -std::ilogb(a) + (i % 2 == 0 ? -1060 : -140));
        const Quad quad = ToQuad(a);
        const double asDouble = static_cast<double>(a);
        const float asFloat = static_cast<float>(a);
        std::uint64_t doubleBits;
        std::uint32_t floatBits;
        std::memcpy(&doubleBits, &asDouble, sizeof doubleBits);
        std::memcpy(&floatBits, &asFloat, sizeof floatBits);
        const bool nan = std::isnan(a);
        // For a NaN, the check is only that the result is a NaN: an all-ones exponent and a
        // nonzero fraction once the sign bit is cleared.
        const bool doubleSame
            = nan ? (ToDouble(quad) & 0x7fffffffffffffff) > 0x7ff0000000000000 : ToDouble(quad) == doubleBits;
        const bool floatSame = nan ? (ToFloat(quad) & 0x7fffffff) > 0x7f800000 : ToFloat(quad) == floatBits;
        bool intSame = true;
        // Each integer conversion is checked only within its type's range, where the C++
        // conversion is defined.
        if (a >= -0x1p31L && a < 0x1p31L)
            intSame = ToInt32(quad) == static_cast<std::int32_t>(a);
        if (a >= -0x1p63L && a < 0x1p63L)
            intSame = intSame && ToInt64(quad) == static_cast<std::int64_t>(a);
        if (a >= 0 && a < 0x1p64L)
            intSame = intSame && ToUint64(quad) == static_cast<std::uint64_t>(a);
        if (a >= 0 && a < 0x1p32L)
            intSame = intSame && ToUint32(quad) == static_cast<std::uint32_t>(a);
        if (!doubleSame || !floatSame || !intSame) {
            ADD_FAILURE() << Hex(a) << (doubleSame ? "" : " to double") << (floatSame ? "" : " to float")
                          << (intSame ? "" : " to an integer");
            ++failures;
        }
    }
}

// Quadruple-precision values of every length rounded to the x87's grid, against GCC's
// conversion from __float128 to long double.
TEST(X87ArithmeticTest, RoundsQuadrupleValuesAsAConversionToTheX87)
{
    // This test uses a seed of its own and draws bit patterns directly, not through Operands.
    std::mt19937_64 random(7);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        // Any 128 bits can come up: every exponent, both signs and fractions of all lengths.
        Quad bits = Quad { random() } << 64 | random();
        if (i % 4 == 0) // halfway cases: the bits below the x87's exactly one half
            bits = (bits & ~((Quad { 1 } << 49) - 1)) | Quad { 1 } << 48;
        if (i % 5 == 0) // near the top and bottom of the range
            bits = (bits & ~(Quad { 0x7fff } << 112)) | Quad(i % 2 == 0 ? 0x7ffe : 0x0000) << 112;
        QuadFloat value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN patterns are skipped, since only a NaN is unequal to itself.
        if (value != value)
            continue;
        // Above the x87's largest value, the conversion gives infinity.
        const long double converted = static_cast<long double>(value);
        // Round keeps such values at the largest finite x87 value, so the expected infinity
        // becomes LDBL_MAX with its sign. A true infinity, whose exponent field is all ones, stays
        // infinite.
        const long double expected = std::isinf(converted) && ((bits >> 112) & 0x7fff) != 0x7fff
            ? std::copysign(LDBL_MAX, converted)
            : converted;
        const long double actual = FromQuad(Round(bits));
        if (Hex(expected) != Hex(actual)) {
            // Prints the bits as two 64-bit halves in hexadecimal, high half first.
            ADD_FAILURE() << "quad bits " << std::hex << static_cast<std::uint64_t>(bits >> 64) << ' '
                          << static_cast<std::uint64_t>(bits) << ": " << Hex(expected) << " against "
                          << Hex(actual);
            ++failures;
        }
    }
}

#endif

} // namespace
} // namespace quilvar::x87
