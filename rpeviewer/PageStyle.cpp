/*
 * Sets a page's pen colour from a cut's index and its pen width from the page's factor, and
 * stretches the colour or grey logo bitmap onto the page.
 */
#include "rpeviewer/PageStyle.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "rpeviewer/PrntUtil.h"

void SetCutColor(TCanvas* Canvas, int Cut) {
    if (Cut >= 0 && Cut < CutCount) {
        Canvas->Pen()->SetColor(CutColors[static_cast<std::size_t>(Cut)]);
    }
}

void SetPrintPen(const TPrint& Print, const TPageOptions& Options, int N) {
    // Example: N 2 on paper (factor 3) asks for 6 device pixels, turned into logical units for the
    // current mapping.
    Print.Canvas()->Pen()->SetWidth(Print.DeviceToLogicalX(N * Options.PenWidth));
}

void DrawPageLogo(TPrint& Print, const TPageOptions& Options, int X, int Y, int W, int H) {
    TGIFImage gif;
    gif.LoadFromResourceName(Options.Colour ? "GIFCOLORFlASH" : "GIFFlASH");
    TBitmap logo;
    logo.Assign(gif);
    Print.DrawBitmap(Print.Canvas(), X, Y, W, H, logo);
}
