// SPDX-License-Identifier: Apache-2.0
// libgcc's quadruple-precision routines, which the compiler calls for every long double
// operation where long double is quadruple precision, defined here to round as the x87
// does. Linked into core's archive, they take the place of libgcc's in every program built
// on core. Hidden, so that the shared libraries the program loads (libstdc++ calls some of
// them) keep libgcc's.
//
// Only the routines whose result can differ from the x87's are here. Conversions to long
// double from double, float and integers of up to 64 bits are exact either way; the arm64
// build script fails when core calls a routine that is in neither group.
#include "x87/x87_arithmetic.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 113, "these routines replace those of a quadruple-precision long double");

namespace {

using quilvar::x87::Quad;

Quad Bits(long double value)
{
    Quad bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

long double Quadruple(Quad bits)
{
    long double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// libgcc's comparison routines answer 2 or -2 for NaNs, so that each of <, <=, >, >= and
// == is false and != is true.
int Ordered(long double a, long double b, int unordered)
{
    const int order = quilvar::x87::Compare(Bits(a), Bits(b));
    return order == 2 ? unordered : order;
}

} // namespace

#define QUILVAR_ROUTINE extern "C" __attribute__((visibility("hidden")))

QUILVAR_ROUTINE long double __addtf3(long double a, long double b)
{
    return Quadruple(quilvar::x87::Add(Bits(a), Bits(b)));
}

QUILVAR_ROUTINE long double __subtf3(long double a, long double b)
{
    return Quadruple(quilvar::x87::Subtract(Bits(a), Bits(b)));
}

QUILVAR_ROUTINE long double __multf3(long double a, long double b)
{
    return Quadruple(quilvar::x87::Multiply(Bits(a), Bits(b)));
}

QUILVAR_ROUTINE long double __divtf3(long double a, long double b)
{
    return Quadruple(quilvar::x87::Divide(Bits(a), Bits(b)));
}

// libgcc defines each of these pairs in one object file; defining one of a pair alone
// would pull in libgcc's file for the other and define the first twice.
QUILVAR_ROUTINE int __eqtf2(long double a, long double b)
{
    return Ordered(a, b, 2);
}

QUILVAR_ROUTINE int __netf2(long double a, long double b)
{
    return Ordered(a, b, 2);
}

QUILVAR_ROUTINE int __lttf2(long double a, long double b)
{
    return Ordered(a, b, 2);
}

QUILVAR_ROUTINE int __letf2(long double a, long double b)
{
    return Ordered(a, b, 2);
}

QUILVAR_ROUTINE int __gttf2(long double a, long double b)
{
    return Ordered(a, b, -2);
}

QUILVAR_ROUTINE int __getf2(long double a, long double b)
{
    return Ordered(a, b, -2);
}

QUILVAR_ROUTINE int __unordtf2(long double a, long double b)
{
    return quilvar::x87::Compare(Bits(a), Bits(b)) == 2 ? 1 : 0;
}

QUILVAR_ROUTINE double __trunctfdf2(long double a)
{
    const std::uint64_t bits = quilvar::x87::ToDouble(Bits(a));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QUILVAR_ROUTINE float __trunctfsf2(long double a)
{
    const std::uint32_t bits = quilvar::x87::ToFloat(Bits(a));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QUILVAR_ROUTINE std::int32_t __fixtfsi(long double a)
{
    return quilvar::x87::ToInt32(Bits(a));
}

QUILVAR_ROUTINE std::int64_t __fixtfdi(long double a)
{
    return quilvar::x87::ToInt64(Bits(a));
}

QUILVAR_ROUTINE std::uint32_t __fixunstfsi(long double a)
{
    return quilvar::x87::ToUint32(Bits(a));
}

QUILVAR_ROUTINE std::uint64_t __fixunstfdi(long double a)
{
    return quilvar::x87::ToUint64(Bits(a));
}
