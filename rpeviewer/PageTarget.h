#pragma once
// The pages a print or export run puts out, with their sizes, and the surface a page is drawn
// on: the printer's page or an off-screen picture. Every page goes the same way on either: the
// page helper is mapped onto the surface for the page's logical size and the page is drawn from
// the pattern.

#include "rpeviewer/Pattern.h"

class TBitmap;
class TCanvas;

enum class TPageKind {
    FullGraph, // the graph page of a full-plane pattern, landscape
    HalfGraph, // the graph page of a half-plane pattern (foNone), portrait
    Data,      // the data page, portrait
};

// The graph page of the pattern.
TPageKind GraphPageKind(const TPattern& Pattern);

// The sizes of a page kind.
struct TPageSize {
    // The logical page: its width, and its height on paper and on a picture.
    int LogWidth;
    int PaperHeight;
    int PictureHeight;
    // The pixels of its exported picture.
    int PixelsX;
    int PixelsY;
    // The size the picture is given in the HTML page of a PDF export.
    int HtmlWidth;
    int HtmlHeight;
};
TPageSize PageSize(TPageKind Kind);

// A surface a page is drawn on.
class TPageTarget {
public:
    // The printer's page of Width x Height device pixels, the page at one scale for both
    // directions and centred, drawn with pens three device pixels to the unit of the pen width
    // factor.
    static TPageTarget Paper(TCanvas* Canvas, int Width, int Height);
    // An off-screen picture of any size, filled by the page, drawn with pens one pixel to the
    // unit.
    static TPageTarget Picture(TBitmap& Bitmap);

    // Maps a page helper onto the surface for the kind's logical page and draws that page of the
    // pattern, in the cut colours or not.
    void Draw(TPageKind Kind, const TPattern& Pattern, bool Colour) const;

private:
    TPageTarget(TCanvas* Canvas, int Width, int Height, bool Paper);

    TCanvas* FCanvas;
    int FWidth;
    int FHeight;
    bool FPaper;
};
