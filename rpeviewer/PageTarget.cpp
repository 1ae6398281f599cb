/*
 * Picks a page kind's sizes and draws that page onto a printer page or an off-screen bitmap. Draw
 * maps a TPrint from the kind's logical page onto the target's pixels and hands it to the page
 * printers. Paper keeps the proportions, takes the paper height and draws with pens three times as
 * wide.
 */
#include "rpeviewer/PageTarget.h"

#include "platform/graphics/Bitmap.h"
#include "rpeviewer/DataPage.h"
#include "rpeviewer/GraphPages.h"
#include "rpeviewer/PageStyle.h"
#include "rpeviewer/PrntUtil.h"

namespace {

// Pen width factors: one device pixel on a picture, three on paper.
constexpr int PicturePen = 1;
constexpr int PaperPen = 3;

} // namespace

TPageKind GraphPageKind(const TPattern& Pattern) {
    // A pattern with any feed orientation is full-plane and gets the landscape page; foNone gets
    // the portrait half-plane page.
    return Pattern.FeedOrientation != foNone ? TPageKind::FullGraph : TPageKind::HalfGraph;
}

TPageSize PageSize(TPageKind Kind) {
    switch (Kind) {
    case TPageKind::FullGraph:
        return {1100, 650, 650, 2200, 1700, 680, 520};
    case TPageKind::HalfGraph:
        return {600, 650, 600, 1200, 1500, 650, 850};
    case TPageKind::Data:
        break;
    }
    // Data falls through to these values: 800 wide, 1050 high on paper and picture, 1600x2000
    // pixels, 700x800 in the HTML page.
    return {800, 1050, 1050, 1600, 2000, 700, 800};
}

TPageTarget::TPageTarget(TCanvas* Canvas, int Width, int Height, bool Paper)
    : FCanvas(Canvas)
    , FWidth(Width)
    , FHeight(Height)
    , FPaper(Paper) {}

TPageTarget TPageTarget::Paper(TCanvas* Canvas, int Width, int Height) {
    return TPageTarget(Canvas, Width, Height, true);
}

TPageTarget TPageTarget::Picture(TBitmap& Bitmap) {
    return TPageTarget(Bitmap.Canvas(), Bitmap.Width(), Bitmap.Height(), false);
}

void TPageTarget::Draw(TPageKind Kind, const TPattern& Pattern, bool Colour) const {
    const TPageSize size = PageSize(Kind);
    const TPageOptions options{Colour, FPaper ? PaperPen : PicturePen};
    TPrint print;
    print.SetLogicalSize(size.LogWidth, FPaper ? size.PaperHeight : size.PictureHeight);
    // Only paper keeps one scale for both directions; a picture is filled by the page even where
    // its shape differs.
    print.SetKeepProportions(FPaper);
    print.SetMapping(FCanvas, FWidth, FHeight);
    print.SetCanvas(FCanvas);
    switch (Kind) {
    case TPageKind::FullGraph:
        PrintFullGraph(print, Pattern, options);
        break;
    case TPageKind::HalfGraph:
        PrintHalfGraph(print, Pattern, options);
        break;
    // The data page is drawn in three steps: the letterhead, then the record's header, then the
    // point table.
    case TPageKind::Data:
        PrintLetterhead(print);
        PrintDataHeader(print, Pattern.IndexRec, options);
        PrintDataTable(print, Pattern);
        break;
    }
}
