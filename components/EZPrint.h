#pragma once
// TEZPrint: places text, lines, rectangles and bitmaps on a printer page in logical page units.
// The caller decides how many units span the page, stores the two scale factors (device pixels
// per unit) and the target canvas, and then draws with fixed logical coordinates; every
// coordinate is multiplied by its scale factor and rounded, halves to the even neighbour, and
// the device point of the page's origin is added: (0, 0) unless the page is centred on paper of
// other proportions.
// Font, pen and brush are the canvas's own: callers set them between calls, giving font heights
// as ScaleY(n) (a cell height of n units) and pen widths as ScaleX(n).

#include "platform/classes/Object.h"
#include "platform/graphics/Types.h"

#include <string>

class TBitmap;
class TCanvas;

class TEZPrint : public TObject {
public:
    // Both scale factors are 0 and no canvas is set until the caller sets them.
    double XScale() const { return FXScale; }
    void SetXScale(double Value) { FXScale = Value; }
    double YScale() const { return FYScale; }
    void SetYScale(double Value) { FYScale = Value; }
    // The device point where logical (0, 0) lies; (0, 0) until the caller sets it. Positions
    // move with it, sizes (ScaleX, ScaleY, UnscaleY) do not.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint Value) { FOrigin = Value; }
    // The target canvas; not owned.
    TCanvas* Canvas() const { return FCanvas; }
    void SetCanvas(TCanvas* Value);

    // round(v x XScale), round(v x YScale): a width or height in device pixels.
    int ScaleX(int v) const;
    int ScaleY(int v) const;
    // round(d / YScale): a vertical device distance back in logical units.
    int UnscaleY(int d) const;
    // Converts the rectangle to device pixels in place, its corners placed from the origin.
    void ScaleRect(TRect& Rect) const;

    // The text with its top-left corner at (x, y).
    void TextOut(int x, int y, const std::string& Text);
    // The text centred on x, its top at y; the half width is taken away before rounding.
    void TextOutCentered(int x, int y, const std::string& Text);
    // Draws (or, with DT_CALCRECT, only measures) the text inside the rectangle with the canvas's
    // DrawText flags. The caller's rectangle stays in logical units. Returns the height of the
    // text in device pixels, 0 for no text.
    int DrawText(TRect Rect, const std::string& Text, unsigned Format);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The rectangle with the canvas's pen and brush.
    void Rectangle(TRect Rect);
    // The whole bitmap stretched into the rectangle. An empty bitmap fails with the canvas's
    // EInvalidGraphic.
    void StretchDrawBitmap(TRect Rect, const TBitmap& Bitmap);

private:
    // A logical position on the device.
    int DeviceX(int x) const { return FOrigin.X + ScaleX(x); }
    int DeviceY(int y) const { return FOrigin.Y + ScaleY(y); }

    double FXScale = 0;
    double FYScale = 0;
    TPoint FOrigin;
    TCanvas* FCanvas = nullptr;
};
