/*
 * Fits the 850 x 1100 unit grid to a printable area and applies the result to a print object.
 */
#include "components/SquareGrid.h"

#include "components/EZPrint.h"
#include "platform/sysutils/Rounding.h"

#include <algorithm>

TSquareGrid FitSquareGrid(int PageWidth, int PageHeight) {
    // The smaller ratio keeps both directions on the paper. For 4800 x 6000 pixels the scale is
    // min(5.647, 5.455) = 5.455, and the left edge is round((4800 - 850 x 5.455) / 2) = 82.
    const double scale = std::min(PageWidth / static_cast<double>(SquareGridWidth),
                                  PageHeight / static_cast<double>(SquareGridHeight));
    const auto left = static_cast<int>(Round((PageWidth - SquareGridWidth * scale) / 2));
    return {scale, left};
}

void SetSquareGrid(TEZPrint& Print, int PageWidth, int PageHeight) {
    const TSquareGrid grid = FitSquareGrid(PageWidth, PageHeight);
    Print.SetXScale(grid.Scale);
    Print.SetYScale(grid.Scale);
    Print.SetOrigin({grid.Left, 0});
}
