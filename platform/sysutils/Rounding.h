#pragma once
// Rounding to the nearest whole number, an exact half going to the even neighbour: the one rule
// for every coordinate, scale and size the programs compute in floating point.

#include <cstdint>

// Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2. A value that is no number, or one beyond the
// 64-bit range, fails with EInvalidOp "Invalid floating point operation".
std::int64_t Round(double X);
