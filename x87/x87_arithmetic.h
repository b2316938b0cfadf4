// SPDX-License-Identifier: Apache-2.0
// Core's figures are defined by x87 extended precision: a 64-bit significand, each
// operation rounded once, to nearest, ties to even. Where long double is IEEE quadruple
// precision instead (arm64), the compiler calls libgcc's routines for every long double
// operation; x87/quad_routines.cpp replaces those with these functions, which take and give
// quadruple-precision bit patterns but round every result to the values an x87 can hold,
// so that the program shows the same figures as on amd64.
//
// An x87 value is a quadruple-precision value whose low 49 fraction bits are zero: the
// same exponent range, and x87 denormals fall on the same grid (2^-16445). Operands are
// first rounded to that grid, so that constants the compiler rounded to 113 bits act as
// the x87 constants they stand for.
#pragma once

#include <cstdint>

namespace quilvar::x87 {

__extension__ typedef unsigned __int128 Quad; // the bits of an IEEE binary128 value

Quad Round(Quad a); // to the nearest value an x87 register holds

Quad Add(Quad a, Quad b);
Quad Subtract(Quad a, Quad b);
Quad Multiply(Quad a, Quad b);
Quad Divide(Quad a, Quad b);

// -1, 0 or 1 as a is below, equal to or above b; 2 when either is a NaN.
int Compare(Quad a, Quad b);

// As the x87 stores a register to memory: rounded once to the narrower format.
std::uint64_t ToDouble(Quad a);
std::uint32_t ToFloat(Quad a);

// Toward zero, as C++ converts; a NaN or a value out of range gives the x87's
// "integer indefinite" (the lowest value of the signed type; for the unsigned ones, as
// libgcc does, 0 below zero and all ones above the range).
std::int32_t ToInt32(Quad a);
std::int64_t ToInt64(Quad a);
std::uint32_t ToUint32(Quad a);
std::uint64_t ToUint64(Quad a);

} // namespace quilvar::x87
