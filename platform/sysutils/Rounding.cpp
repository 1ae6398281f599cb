/*
 * Rounds a double to a 64-bit integer, an exact half going to the even neighbour, and rejects any
 * value that does not fit.
 */
#include "platform/sysutils/Rounding.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <cmath>

std::int64_t Round(double X) {
    // 2^63: every double below it in magnitude fits after rounding.
    constexpr double Limit = 9223372036854775808.0;
    if (!std::isfinite(X) || X >= Limit || X < -Limit) {
        throw EInvalidOp(SInvalidOp);
    }
    const double floor = std::floor(X);
    const double rest = X - floor;
    double result = floor;
    if (rest > 0.5) {
        result = floor + 1;
    } else if (rest == 0.5) {
        // An exact half picks the even neighbour: 3.5 has floor 3, odd, so 4; -2.5 has floor -3,
        // odd, so -2.
        result = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    }
    if (result >= Limit) {
        throw EInvalidOp(SInvalidOp);
    }
    return static_cast<std::int64_t>(result);
}
