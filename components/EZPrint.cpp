/*
 * Turns logical page coordinates into device pixels for each drawing call, then passes the call on
 * to the canvas.
 */
#include "components/EZPrint.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/Rounding.h"

namespace {

int RoundToInt(double Value) {
    return static_cast<int>(Round(Value));
}

} // namespace

void TEZPrint::SetCanvas(TCanvas* Value) {
    if (Value != FCanvas) {
        FCanvas = Value;
    }
}

int TEZPrint::ScaleX(int v) const {
    return RoundToInt(v * FXScale);
}

int TEZPrint::ScaleY(int v) const {
    return RoundToInt(v * FYScale);
}

int TEZPrint::UnscaleY(int d) const {
    return RoundToInt(d / FYScale);
}

void TEZPrint::ScaleRect(TRect& Rect) const {
    Rect.Left = DeviceX(Rect.Left);
    Rect.Top = DeviceY(Rect.Top);
    Rect.Right = DeviceX(Rect.Right);
    Rect.Bottom = DeviceY(Rect.Bottom);
}

void TEZPrint::TextOut(int x, int y, const std::string& Text) {
    FCanvas->TextOut(DeviceX(x), DeviceY(y), Text);
}

void TEZPrint::TextOutCentered(int x, int y, const std::string& Text) {
    const int w = FCanvas->TextWidth(Text);
    // The device width is halved by integer division and taken from the unrounded scaled x. For
    // example, with x 100, XScale 2.5 and a width of 41 pixels, 250 - 20 = 230, which rounds to
    // 230, plus the origin's X.
    FCanvas->TextOut(FOrigin.X + RoundToInt(x * FXScale - (w / 2)), DeviceY(y), Text);
}

int TEZPrint::DrawText(TRect Rect, const std::string& Text, unsigned Format) {
    ScaleRect(Rect);
    // The text goes as far as its first NUL character, as a C string would.
    return FCanvas->DrawText(Text.substr(0, Text.find('\0')), Rect, Format);
}

void TEZPrint::MoveTo(int x, int y) {
    FCanvas->MoveTo(DeviceX(x), DeviceY(y));
}

void TEZPrint::LineTo(int x, int y) {
    FCanvas->LineTo(DeviceX(x), DeviceY(y));
}

void TEZPrint::Rectangle(TRect Rect) {
    ScaleRect(Rect);
    FCanvas->Rectangle(Rect);
}

void TEZPrint::StretchDrawBitmap(TRect Rect, const TBitmap& Bitmap) {
    ScaleRect(Rect);
    // Width and height come from corners rounded one by one, so they can differ by a pixel from
    // ScaleX or ScaleY of the logical size.
    FCanvas->StretchDIBits(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top,
                           Bitmap);
}
