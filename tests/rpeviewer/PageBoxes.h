#pragma once
// The boxes of a page drawn on a recording canvas, in the page's logical units, and the faults
// among them: a text over another text, over a picture or over a frame line, and anything beyond
// the page. A text's box runs across its advance (what a PDF reader reports as the word's box)
// and down its ink; a line's box is as wide as its pen.

#include "platform/graphics/CanvasRecorder.h"

#include <iosfwd>
#include <string>
#include <vector>

class TCanvas;

struct TBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    std::string What;
};

std::ostream& operator<<(std::ostream& Stream, const TBox& Box);

struct TPageBoxes {
    std::vector<TBox> Texts;
    std::vector<TBox> Pictures;
    // The frames and other black lines; the grid (grey) and the curves of a graph page (the lines
    // after its last vertical title) are not among them.
    std::vector<TBox> Lines;
};

// The boxes of what the recorder saw, measured with the fonts of the records on Canvas (the
// canvas the page was drawn on, still mapped for it). Pieces of one line of text in different
// colours, each drawn where the one before ends, make one box.
TPageBoxes PageBoxes(const TCanvasRecorder& Recorder, TCanvas& Canvas);

// The top and bottom of the ink of Text in its font, from the top of the text cell, in the
// font's logical units.
std::pair<double, double> InkRows(const TFont& Font, const QString& Text);

// One line for each fault: boxes beyond the page of LogW x LogH, texts that overlap or come
// closer than Gap across to another text on the same rows, and texts on a picture or a line.
std::vector<std::string> PageFaults(const TPageBoxes& Boxes, int LogW, int LogH, double Gap);
