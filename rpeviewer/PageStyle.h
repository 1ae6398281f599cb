#pragma once
// What the viewer's pictures share: the pen colours of the four cuts (the screen graph, the
// legend's key and coloured pages), the options a printed or exported page is drawn with, and the
// pens and logo of those pages.

#include "platform/graphics/Colors.h"
#include "rpeviewer/Pattern.h"

#include <array>

class TCanvas;
class TPrint;

// The pen colour of each cut.
inline constexpr std::array<TColor, CutCount> CutColors = {RGB(0, 0, 0), RGB(0, 191, 0),
                                                           RGB(0, 0, 191), RGB(191, 0, 0)};

// How a page is drawn.
struct TPageOptions {
    // Curves and legend keys in the cut colours and the colour logo; otherwise black curves of
    // two widths and the grey logo.
    bool Colour = false;
    // The pen width factor: the page's pens are multiples of it in device pixels (1 on an
    // exported picture, 3 on paper).
    int PenWidth = 1;
};

// The canvas's pen colour := the cut's colour; any other cut changes nothing.
void SetCutColor(TCanvas* Canvas, int Cut);
// The pen width of the page's canvas := N times the pen width factor in device pixels, in
// logical units.
void SetPrintPen(const TPrint& Print, const TPageOptions& Options, int N);
// The logo of the colour option, stretched into the logical rectangle of the page.
void DrawPageLogo(TPrint& Print, const TPageOptions& Options, int X, int Y, int W, int H);
