#pragma once
// Fitting the texts of a page to their room, measured in logical units with the canvas's font:
// the largest font height down to a floor at which a text fits a width, and a text broken into
// lines that fit one.

#include "rpeviewer/PrntUtil.h"

#include <string>
#include <vector>

class TCanvas;

// Sets the canvas's font height to the largest from Height down to Floor at which Text is no
// wider than Width, or to Floor when it is wider at every one of them; true when it fits.
bool FitFontHeight(TCanvas* Canvas, const std::string& Text, int Width, int Height, int Floor);

// Text placed by the alignment codes, as TPrint.TextOutAligned places it, at the font height
// Height, or smaller down to Floor when it is wider than Width at Height.
void TextOutFitted(TPrint& Print, int X, int Y, const std::string& Text, TAlignCode HAlign,
                   TAlignCode VAlign, int Width, int Height, int Floor);

// Text broken into lines no wider than Width with the canvas's font: at the blanks between words,
// and inside a word only when it is too wide for a line of its own. The blanks at a break belong
// to no line; a text of blanks alone is no line.
std::vector<std::string> BreakLines(TCanvas* Canvas, const std::string& Text, int Width);
