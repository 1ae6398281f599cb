#pragma once
// The limit of the values a plot maps. The screen graph and the printed and exported graph pages
// turn a point's angle and level into coordinates with formulas of their own; both first pass
// the value through LimitPlotValue, so that a point far beyond any plot is drawn far off it, as
// the formula puts it, but within what a whole number and the canvas hold.

#include "platform/sysutils/Rounding.h"

#include <algorithm>

inline constexpr double PlotValueLimit = 100000.0;

inline double LimitPlotValue(double Value) {
    return std::clamp(Value, -PlotValueLimit, PlotValueLimit);
}

// A plot coordinate in whole pixels, rounded as the rest of the program rounds.
inline int PlotPixel(double Value) {
    return static_cast<int>(Round(Value));
}
