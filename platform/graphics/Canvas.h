#pragma once
// TCanvas: drawing on a bitmap, a printer page or a widget in logical units, with the pen, brush
// and font it holds. Logical units are device pixels until a mapping says otherwise: with
// MM_ANISOTROPIC the window (logical origin and extents) is stretched onto the viewport (device
// origin and extents), independently along x and y. Under a mapping, positions, pen widths and
// font heights are logical; text keeps its natural shape (it is not stretched or mirrored), and
// text extents are measured back in logical units. A canvas only ever shows its texts, so they
// cross into Qt through the display conversion (ToScreenQString), measured as they are drawn.
//
// A recorder may listen to a canvas: it logs every drawing call in logical units, beside the
// pixels the canvas makes.

#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/Types.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;
class TBitmap;
class TCanvasRecorder;
class TGraphic;
struct TDeviceFont;

enum TMapMode { MM_TEXT = 1, MM_ANISOTROPIC = 8 };

// Flags of DrawText.
inline constexpr unsigned DT_TOP = 0x0;
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_BOTTOM = 0x8;
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_NOPREFIX = 0x800;

class TCanvas {
public:
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont* Font() { return &FFont; }
    TPen* Pen() { return &FPen; }
    TBrush* Brush() { return &FBrush; }

    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint Value) { FPenPos = Value; }

    void MoveTo(int X, int Y);
    // A line with the pen from the pen position to (X, Y), without its last point; the pen
    // position moves there.
    void LineTo(int X, int Y);
    // The outline with the pen and the inside with the brush, up to but not including the
    // right and bottom edges.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& Rect) { Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }
    // Fills the rectangle, up to but not including its right and bottom edges, with the brush.
    void FillRect(const TRect& Rect);

    // The text with its cell's top-left corner at (X, Y), over a background of the brush's colour
    // unless the brush is clear; the pen position moves to the end of the text.
    void TextOut(int X, int Y, const std::string& Text);
    // Width and cell height of the text with the current font, in logical units.
    TSize TextExtent(const std::string& Text);
    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
    int TextHeight(const std::string& Text) { return TextExtent(Text).cy; }
    // Text in a rectangle. DT_WORDBREAK breaks lines between words to fit the width (a word wider
    // than the rectangle keeps its line); carriage returns and line feeds break lines unless
    // DT_SINGLELINE. DT_LEFT, DT_CENTER, DT_RIGHT align each line; DT_VCENTER and DT_BOTTOM
    // apply to a single line. The text is clipped to the rectangle unless DT_NOCLIP. An
    // ampersand underlines the next character ("&&" is one ampersand) unless DT_NOPREFIX.
    // DT_CALCRECT draws nothing: it sets the rectangle's right edge to the widest line and its
    // bottom to the last line. Returns the height of the text in logical units, 0 for no text.
    int DrawText(const std::string& Text, TRect& Rect, unsigned Format);
    // The text turned counter-clockwise by Escapement tenths of a degree about the top-left
    // corner of its cell, which lies at (X, Y). The font itself is not changed.
    void TextOutRotated(int X, int Y, int Escapement, const std::string& Text);

    // The picture, unscaled in logical units: one pixel, one unit.
    void Draw(int X, int Y, const TGraphic* Graphic);
    // The picture stretched to fill the rectangle.
    void StretchDraw(const TRect& Rect, const TGraphic* Graphic);
    // The whole bitmap stretched into the rectangle (X, Y, Width, Height), its pixels replacing
    // what lay there. When the picture shrinks, the darkest of the pixels that meet in one
    // device pixel wins, so that thin dark lines on a light ground survive. A negative width or
    // height mirrors the picture. Fails with EInvalidGraphic for an empty bitmap.
    void StretchDIBits(int X, int Y, int Width, int Height, const TBitmap& Bitmap);
    // Copies a rectangle of another canvas (one that paints on a bitmap) into Dest, stretched
    // when the sizes differ.
    void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect);

    TMapMode MapMode() const { return FMapMode; }
    void SetMapMode(TMapMode Value) { FMapMode = Value; }
    void SetWindowOrg(int X, int Y) { FWindowOrg = {X, Y}; }
    // Extents of zero are refused and leave the mapping as it was.
    void SetWindowExt(int Width, int Height);
    void SetViewportOrg(int X, int Y) { FViewportOrg = {X, Y}; }
    void SetViewportExt(int Width, int Height);
    // A logical point on the device, and back, rounded to whole units.
    TPoint LPtoDP(TPoint Point) const;
    TPoint DPtoLP(TPoint Point) const;

    // Every drawing call is told to the recorder, which the caller keeps alive while it is set.
    void SetRecorder(TCanvasRecorder* Value) { FRecorder = Value; }

    // Called after every drawing call.
    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

protected:
    // The painter on the device, begun when first needed; fails when the device cannot be
    // painted now.
    virtual QPainter* Painter() = 0;
    // The device text is measured on.
    virtual const QPaintDevice* MeasureDevice() const = 0;
    // The device's pixels, for copying from this canvas; only a bitmap's canvas has them.
    virtual QImage Pixels();
    // Whether text is smoothed. Lines and shapes never are; a bitmap's text is not either, so
    // that its pixels keep exact colours.
    virtual bool SmoothText() const { return false; }
    // Sets up a new painter the way every canvas paints.
    void PreparePainter(QPainter& Painter) const;
    virtual void Changed();

private:
    double ScaleX() const;
    double ScaleY() const;
    double MapX(double X) const;
    double MapY(double Y) const;
    QRect MapRect(int Left, int Top, int Right, int Bottom) const;
    int DevicePenWidth() const;
    TDeviceFont DeviceFont() const;
    QPainter* PainterWithPen();
    void DrawLine(QPainter& Painter, QPoint From, QPoint To);
    void Record(struct TCanvasRecord Entry) const;
    void DrawTextLine(QPainter& Painter, const TDeviceFont& Font, double X, double Y,
                      const QString& Text, int Underlined);
    // The picture stretched from device point From to device point To.
    void DrawImage(const QPoint& From, const QPoint& To, const QImage& Image);

    TFont FFont;
    TPen FPen;
    TBrush FBrush;
    TPoint FPenPos;
    TMapMode FMapMode = MM_TEXT;
    TPoint FWindowOrg;
    TSize FWindowExt{1, 1};
    TPoint FViewportOrg;
    TSize FViewportExt{1, 1};
    TCanvasRecorder* FRecorder = nullptr;
    std::function<void()> FOnChange;
};
