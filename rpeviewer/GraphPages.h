#pragma once
// The graph pages: the printed or exported picture of one radiation pattern envelope, a header
// with the antenna's data, the legend and the maker's name over a plot of the four cuts with an
// expanded angle scale around 0 degrees. The full-plane page shows -180 to 180 degrees with the
// feed picture on the logical page 1100 x 650; the half-plane page 0 to 180 degrees on 600 x 650
// (600 x 600 exported). Everything is drawn in logical units on the canvas of a mapped page
// helper. A description too wide for the page is set smaller or, when that is not enough, broken
// into lines, and the plot with all below it moves down by the lines beyond the first.

#include "rpeviewer/PageStyle.h"
#include "rpeviewer/Pattern.h"

class TPrint;

// Where the plot of a graph page lies: its frame, and the edges of the expanded section (from -15
// or 0 degrees to 15 degrees). The curves, the grid and the scale numbers are all placed from it
// through the same mapping of angles and levels, so that they cannot part.
struct TPlotFrame {
    int Left;
    int Top;
    int Right;
    int Bottom;
    int ExpandedLeft;
    int ExpandedRight;
};
inline constexpr TPlotFrame FullPlot = {70, 150, 1030, 550, 400, 700};
inline constexpr TPlotFrame HalfPlot = {70, 150, 550, 550, 70, 220};

// Where an angle in degrees lies on the full-plane plot (2 units a degree, 10 inside the expanded
// section) and on the half-plane plot (10 units a degree up to 15 degrees, 2 beyond), and a level
// in dB on both (4 units a dB), rounded halves to even.
int FullPlaneX(double Angle);
int HalfPlaneX(double Angle);
int PlaneY(double Level);

// The whole full-plane and half-plane page.
void PrintFullGraph(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options);
void PrintHalfGraph(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options);
// Sets the cut's pen and draws its curve on the full-plane or half-plane plot; a cut outside
// 0..3 draws nothing.
void PrintFullCurve(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options, int Cut);
void PrintHalfCurve(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options, int Cut);
// The black-and-white pen width of a cut: H/H and H/V 4, V/V and V/H 2; any other cut changes
// nothing.
void SetMonoPen(const TPrint& Print, const TPageOptions& Options, int Cut);
