#pragma once
// The grid of the catalogue's pages laid out 850 units across with square units: the picture
// report and the wind-load page's diagram and values. Their layouts are drawn for a page 1100
// units tall, a letter page's proportions: the frame starts 10 units in from the sides and the
// logo 10 units down, and the frame ends 10 units above the foot. Paper that holds the 1100
// units at 850 across its printable width (every paper in portrait) gets exactly that, from the
// left edge of the printable area; shorter paper (landscape) gets the one smaller scale that
// fits the 1100 units to its printable height, with the page centred across, so that nothing is
// drawn off the paper.

class TEZPrint;

inline constexpr int SquareGridWidth = 850;
inline constexpr int SquareGridHeight = 1100;

struct TSquareGrid {
    // Device pixels per unit, along both directions.
    double Scale;
    // The device x of the grid's left edge.
    int Left;
};

// The grid on a printable area of that many device pixels.
TSquareGrid FitSquareGrid(int PageWidth, int PageHeight);

// Sets Print's scale factors and origin to the grid fitted to a printable area of that size.
void SetSquareGrid(TEZPrint& Print, int PageWidth, int PageHeight);
