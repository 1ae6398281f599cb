#pragma once
// TPrint: the viewer's page helper. It maps a fixed logical page onto a printer page or an export
// image of any pixel size and draws on the mapped canvas: text placed by alignment codes, rotated
// and vertical text, bitmaps stretched into logical rectangles, and device pixel counts turned
// into logical lengths. An export image is filled by the page, stretched independently along x
// and y; on paper (KeepProportions) the page has one scale for both directions, the largest at
// which it fits, and is centred, so that its layout keeps its proportions on any paper.
//
// Every page goes the same way: SetLogicalSize (and SetKeepProportions), then SetMapping on the
// surface's canvas, then SetCanvas to that canvas; only then is the page drawn.

#include "platform/classes/Object.h"

#include <cstdint>
#include <string>

class TBitmap;
class TCanvas;

// Alignment codes: 0 left (or top), 1 centre, 2 right (or bottom); any other value acts as 0.
using TAlignCode = std::uint8_t;

class TPrint : public TObject {
public:
    TPrint() = default;

    // The surface being drawn on (not owned).
    TCanvas* Canvas() const { return FCanvas; }
    void SetCanvas(TCanvas* Value) { FCanvas = Value; }

    int LogWidth() const { return FLogWidth; }
    int LogHeight() const { return FLogHeight; }
    int OriginX() const { return FOriginX; }
    int OriginY() const { return FOriginY; }
    int DevWidth() const { return FDevWidth; }
    int DevHeight() const { return FDevHeight; }

    // The logical page size (window extents); touches no device.
    void SetLogicalSize(int W, int H);
    // Whether the next mapping keeps the page's proportions (paper) or fills the surface (an
    // export image, the default).
    bool KeepProportions() const { return FKeepProportions; }
    void SetKeepProportions(bool Value) { FKeepProportions = Value; }
    // Keeps the device size and maps the logical page onto DC's surface of DevW x DevH device
    // pixels: filling the whole surface, or, keeping proportions, at one scale for both
    // directions, filling the surface across or down and centred along the other direction.
    void SetMapping(TCanvas* DC, int DevW, int DevH);

    // A length of N device pixels in logical units along x or y, rounded halves to even (the same
    // both ways when the page keeps its proportions). Fails with EInvalidOp while a device or
    // logical size of that direction is zero.
    int DeviceToLogicalX(int N) const;
    int DeviceToLogicalY(int N) const;

    // Text whose left, centre or right (HAlign) and top, middle or bottom (VAlign) lies at (X, Y).
    void TextOutAligned(int X, int Y, const std::string& Text, TAlignCode HAlign,
                        TAlignCode VAlign);
    // Text turned counter-clockwise by Angle degrees about the top-left corner of its unrotated
    // cell, which lies at (X, Y). The canvas's font stays as it was.
    void TextOutAngle(int X, int Y, int Angle, const std::string& Text);
    // Text reading upwards (tops of the letters facing left). VAlign 0 puts its first letter at Y,
    // 1 centres it on Y, 2 puts its last letter at Y; HAlign 0 puts the tops of the letters on X,
    // 1 centres the text across X, 2 puts it to the left of X.
    void TextOutVertical(int X, int Y, const std::string& Text, TAlignCode HAlign,
                         TAlignCode VAlign);
    // The whole bitmap stretched into the logical rectangle (X, Y, W, H) of DC, replacing what lay
    // there.
    void DrawBitmap(TCanvas* DC, int X, int Y, int W, int H, const TBitmap& Bitmap);

private:
    // Device pixels per logical unit along x and y, 0 while a size they depend on is zero.
    double ScaleX() const;
    double ScaleY() const;

    TCanvas* FCanvas = nullptr;
    int FLogWidth = 0;
    int FLogHeight = 0;
    int FOriginX = 0;
    int FOriginY = 0;
    int FDevWidth = 0;
    int FDevHeight = 0;
    bool FKeepProportions = false;
};
