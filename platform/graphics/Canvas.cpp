/*
 * Implements canvas drawing over a QPainter that a subclass supplies, with window/viewport
 * mapping, pens, brushes and GDI-style text layout. Each drawing call first records itself when a
 * recorder is attached, along with the font, pen and brush in force. It then maps logical
 * coordinates to device pixels, draws, and calls Changed. Text is converted with ToScreenQString
 * and measured against MeasureDevice, so widths match the device it lands on. Pixels and Painter
 * are the subclass hooks that give access to real pixels.
 */
#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/Stretch.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Exceptions.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Rounds halves upward for negatives too: -2.5 gives -2, where std::round gives -3.
int RoundHalfUp(double Value) {
    return static_cast<int>(std::floor(Value + 0.5));
}

// psInsideFrame has no Qt counterpart and draws solid.
Qt::PenStyle QtPenStyle(TPenStyle Style) {
    switch (Style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

// One line of DrawText: a stretch of the shown text.
struct TTextLine {
    int Start = 0;
    int Length = 0;
    double Width = 0;
};

// The pixels of a one-pixel line from From up to, but not including, To.
QPolygon HairlinePixels(QPoint From, QPoint To) {
    QPolygon pixels;
    int x = From.x();
    int y = From.y();
    const int dx = std::abs(To.x() - x);
    const int dy = -std::abs(To.y() - y);
    const int sx = x < To.x() ? 1 : -1;
    const int sy = y < To.y() ? 1 : -1;
    int error = dx + dy;
    while (x != To.x() || y != To.y()) {
        pixels << QPoint(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}

bool IsBlank(QChar C) {
    return C == QLatin1Char(' ') || C == QLatin1Char('\t');
}

// Breaks one paragraph [First, Last) of Text into lines no wider than Limit, between words.
void BreakParagraph(const QString& Text, int First, int Last, double Limit, bool WordBreak,
                    const QFontMetricsF& Metrics, std::vector<TTextLine>& Lines) {
    // Trailing blanks are dropped from both the line and its width, so spaces before a break never
    // push a line over the limit.
    auto measure = [&](int start, int end) {
        while (end > start && IsBlank(Text[end - 1])) {
            --end;
        }
        return TTextLine{start, end - start,
                         Metrics.horizontalAdvance(Text.mid(start, end - start))};
    };
    // Without word breaking, or for an empty paragraph, the paragraph is one line. An empty
    // paragraph still adds one line of height.
    if (!WordBreak || First == Last) {
        Lines.push_back(measure(First, Last));
        return;
    }
    int pos = First;
    while (pos < Last) {
        // The longest run of whole words from pos that fits; at least the first word.
        TTextLine best;
        bool found = false;
        int breakAt = pos;
        int i = pos;
        // Each pass extends the candidate by the following blanks and one more word, measured from
        // pos.
        while (i < Last) {
            while (i < Last && IsBlank(Text[i])) {
                ++i;
            }
            while (i < Last && !IsBlank(Text[i])) {
                ++i;
            }
            const TTextLine candidate = measure(pos, i);
            // Once a word fits, the next word that overflows ends the line.
            if (found && candidate.Width > Limit) {
                break;
            }
            best = candidate;
            breakAt = i;
            found = true;
            // A first word wider than the limit stays alone on its line rather than being split.
            if (candidate.Width > Limit) {
                break;
            }
        }
        Lines.push_back(best);
        pos = breakAt;
        // Blanks after the break are skipped, so the next line starts at a word.
        while (pos < Last && IsBlank(Text[pos])) {
            ++pos;
        }
    }
}

TCanvasRecord Entry(TCanvasOp Op, std::vector<TPoint> Points, TRect Rect = {},
                    std::string Text = {}, unsigned Format = 0, int Escapement = 0,
                    TSize PictureSize = {}) {
    TCanvasRecord record;
    record.Op = Op;
    record.Points = std::move(Points);
    record.Rect = Rect;
    record.Text = std::move(Text);
    record.Format = Format;
    record.Escapement = Escapement;
    record.PictureSize = PictureSize;
    return record;
}

} // namespace

TCanvas::TCanvas() = default;

TCanvas::~TCanvas() = default;

// Zero extents are ignored, which keeps ScaleX and ScaleY from dividing by zero.
void TCanvas::SetWindowExt(int Width, int Height) {
    if (Width != 0 && Height != 0) {
        FWindowExt = {Width, Height};
    }
}

void TCanvas::SetViewportExt(int Width, int Height) {
    if (Width != 0 && Height != 0) {
        FViewportExt = {Width, Height};
    }
}

double TCanvas::ScaleX() const {
    // MM_TEXT maps one unit to one pixel. Any other mode scales by viewport over window extent:
    // window 1000 over viewport 100 gives 0.1. A negative extent flips the axis.
    return FMapMode == MM_TEXT ? 1.0 : static_cast<double>(FViewportExt.cx) / FWindowExt.cx;
}

double TCanvas::ScaleY() const {
    return FMapMode == MM_TEXT ? 1.0 : static_cast<double>(FViewportExt.cy) / FWindowExt.cy;
}

double TCanvas::MapX(double X) const {
    // With window origin 10, scale 0.1 and viewport origin 5, X = 110 maps to (110 - 10) * 0.1 + 5
    // = 15.
    return (X - FWindowOrg.X) * ScaleX() + FViewportOrg.X;
}

double TCanvas::MapY(double Y) const {
    return (Y - FWindowOrg.Y) * ScaleY() + FViewportOrg.Y;
}

TPoint TCanvas::LPtoDP(TPoint Point) const {
    return {RoundHalfUp(MapX(Point.X)), RoundHalfUp(MapY(Point.Y))};
}

// The inverse of LPtoDP, rounding back to whole logical units.
TPoint TCanvas::DPtoLP(TPoint Point) const {
    return {RoundHalfUp((Point.X - FViewportOrg.X) / ScaleX() + FWindowOrg.X),
            RoundHalfUp((Point.Y - FViewportOrg.Y) / ScaleY() + FWindowOrg.Y)};
}

// The corners are ordered, so flipped axes still give a positive size. Right and bottom stay
// exclusive.
QRect TCanvas::MapRect(int Left, int Top, int Right, int Bottom) const {
    const TPoint a = LPtoDP({Left, Top});
    const TPoint b = LPtoDP({Right, Bottom});
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    return QRect(left, top, std::max(a.X, b.X) - left, std::max(a.Y, b.Y) - top);
}

// Width 0 means one device pixel. Otherwise the width scales by the absolute ScaleX but never
// drops below 1: width 3 at scale 0.1 rounds to 0 and becomes 1.
int TCanvas::DevicePenWidth() const {
    if (FPen.Width() == 0) {
        return 1;
    }
    return std::max(1, RoundHalfUp(FPen.Width() * std::fabs(ScaleX())));
}

TDeviceFont TCanvas::DeviceFont() const {
    return MakeDeviceFont(FFont, ScaleY(), MeasureDevice(), !SmoothText());
}

QImage TCanvas::Pixels() {
    // A canvas without readable pixels throws, unless a subclass supplies them as the bitmap
    // canvas does.
    throw EInvalidOperation(SCopyNeedsBitmap);
}

void TCanvas::PreparePainter(QPainter& Painter) const {
    // Antialiasing is off so shapes land on whole pixels; text smoothing follows SmoothText.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, SmoothText());
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

void TCanvas::Changed() {
    if (FOnChange) {
        FOnChange();
    }
}

// Entries keep logical coordinates and the raw text. The shown text, font, pen and brush are
// captured at call time, so later changes do not alter past records.
void TCanvas::Record(TCanvasRecord Entry) const {
    if (FRecorder == nullptr) {
        return;
    }
    Entry.Shown = ToScreenQString(Entry.Text);
    Entry.Font = FFont;
    Entry.Pen = FPen;
    Entry.Brush = FBrush;
    FRecorder->Add(std::move(Entry));
}

// Pen and brush are set again on every call, because the canvas's pen and brush may change between
// calls.
QPainter* TCanvas::PainterWithPen() {
    QPainter* painter = Painter();
    const int width = DevicePenWidth();
    QPen pen(ToQColor(FPen.Color()));
    pen.setStyle(QtPenStyle(FPen.Style()));
    // A one-pixel line leaves out its last point; wider lines end round.
    if (width <= 1) {
        // Width 0 is Qt's cosmetic pen, one device pixel whatever the transform.
        pen.setWidth(0);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter->setPen(pen);
    if (FBrush.Style() == bsClear) {
        painter->setBrush(Qt::NoBrush);
    } else {
        painter->setBrush(ToQColor(FBrush.Color()));
    }
    return painter;
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = {X, Y};
}

void TCanvas::DrawLine(QPainter& Painter, QPoint From, QPoint To) {
    // On pixels a one-pixel solid line is laid out here, so that it always leaves out its end
    // point whichever way it runs; elsewhere the device draws it.
    const bool hairline = DevicePenWidth() <= 1 && FPen.Style() == psSolid;
    // Only the raster engine, which paints into an image, gets the pixel list. Other engines draw
    // the line, whose end point they may include.
    if (hairline && Painter.paintEngine() != nullptr &&
        Painter.paintEngine()->type() == QPaintEngine::Raster) {
        Painter.drawPoints(HairlinePixels(From, To));
    } else {
        Painter.drawLine(From, To);
    }
}

void TCanvas::LineTo(int X, int Y) {
    // Recording happens even when nothing is drawn. The pen moves to the end point so LineTo calls
    // chain. Because each segment leaves out its end pixel, a shared corner is drawn once.
    Record(Entry(TCanvasOp::Line, {FPenPos, {X, Y}}));
    QPainter* painter = PainterWithPen();
    const TPoint from = LPtoDP(FPenPos);
    const TPoint to = LPtoDP({X, Y});
    DrawLine(*painter, QPoint(from.X, from.Y), QPoint(to.X, to.Y));
    FPenPos = {X, Y};
    Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    Record(Entry(TCanvasOp::Rectangle, {}, {X1, Y1, X2, Y2}));
    QPainter* painter = PainterWithPen();
    const QRect device = MapRect(X1, Y1, X2, Y2);
    // A rectangle that maps below one pixel is recorded but draws nothing and signals no change.
    if (device.width() < 1 || device.height() < 1) {
        return;
    }
    // The outline runs on the last pixel inside the right and bottom edges.
    const QRect outline(device.left(), device.top(), device.width() - 1, device.height() - 1);
    if (FPen.Style() == psClear) {
        // With a clear pen only the brush fills, over the same area the outline would bound.
        if (FBrush.Style() != bsClear) {
            painter->fillRect(outline, ToQColor(FBrush.Color()));
        }
    } else {
        painter->drawRect(outline);
    }
    Changed();
}

void TCanvas::FillRect(const TRect& Rect) {
    Record(Entry(TCanvasOp::FillRect, {}, Rect));
    // A clear brush is recorded but paints nothing.
    if (FBrush.Style() == bsClear) {
        return;
    }
    Painter()->fillRect(MapRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom),
                        ToQColor(FBrush.Color()));
    Changed();
}

void TCanvas::DrawTextLine(QPainter& Painter, const TDeviceFont& Font, double X, double Y,
                           const QString& Text, int Underlined) {
    const QFontMetricsF metrics(Font.Font, MeasureDevice());
    const double width = metrics.horizontalAdvance(Text);
    if (FBrush.Style() != bsClear && !Text.isEmpty()) {
        // The background spans the rounded text width and one rounded cell height, starting at the
        // top-left point given.
        Painter.fillRect(QRectF(X, Y, std::round(width), std::round(Font.Cell)),
                         ToQColor(FBrush.Color()));
    }
    const double baseline = Y + std::round(Font.Ascent);
    Painter.setFont(Font.Font);
    Painter.setPen(ToQColor(FFont.Color()));
    Painter.drawText(QPointF(X, baseline), Text);
    // Underlined is an index into Text, with -1 for none. The bar sits at least one pixel below
    // the baseline, is at least one pixel thick, and spans that one character's advance.
    if (Underlined >= 0 && Underlined < Text.size()) {
        const double left = X + metrics.horizontalAdvance(Text.left(Underlined));
        const double right = left + metrics.horizontalAdvance(Text.mid(Underlined, 1));
        const double y = baseline + std::max(1.0, std::round(metrics.underlinePos()));
        const double thickness = std::max(1.0, std::round(metrics.lineWidth()));
        Painter.fillRect(QRectF(left, y, right - left, thickness), ToQColor(FFont.Color()));
    }
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    Record(Entry(TCanvasOp::TextOut, {{X, Y}}, {}, Text));
    QPainter* painter = Painter();
    const TDeviceFont font = DeviceFont();
    const TPoint device = LPtoDP({X, Y});
    DrawTextLine(*painter, font, device.X, device.Y, ToScreenQString(Text), -1);
    // The pen position moves past the text in logical units, so the next TextOut continues after
    // it.
    FPenPos = {X + TextWidth(Text), Y};
    Changed();
}

TSize TCanvas::TextExtent(const std::string& Text) {
    const TDeviceFont font = DeviceFont();
    const QFontMetricsF metrics(font.Font, MeasureDevice());
    const double width = metrics.horizontalAdvance(ToScreenQString(Text));
    // Device sizes divided by the absolute scale give logical units: 50 pixels at ScaleX 0.1 give
    // 500.
    return {RoundHalfUp(width / std::fabs(ScaleX())), RoundHalfUp(font.Cell / std::fabs(ScaleY()))};
}

int TCanvas::DrawText(const std::string& Text, TRect& Rect, unsigned Format) {
    Record(Entry(TCanvasOp::DrawText, {}, Rect, Text, Format));
    // Ampersands mark the character to underline; "&&" stands for one ampersand.
    const QString source = ToScreenQString(Text);
    QString shown;
    std::vector<int> underlined;
    if ((Format & DT_NOPREFIX) != 0) {
        shown = source;
    } else {
        // "&&" shows one ampersand, and "&" marks the next shown character for underlining. A lone
        // trailing "&" is dropped. In "Save &As", "Save As" shows with index 5, the A, underlined.
        for (int i = 0; i < source.size(); ++i) {
            if (source[i] != QLatin1Char('&')) {
                shown += source[i];
            } else if (i + 1 < source.size() && source[i + 1] == QLatin1Char('&')) {
                shown += source[++i];
            } else if (i + 1 < source.size()) {
                underlined.push_back(static_cast<int>(shown.size()));
            }
        }
    }
    // Empty shown text draws nothing and returns 0. With DT_CALCRECT the rectangle collapses to
    // its top-left corner.
    if (shown.isEmpty()) {
        if ((Format & DT_CALCRECT) != 0) {
            Rect.Right = Rect.Left;
            Rect.Bottom = Rect.Top;
        }
        return 0;
    }

    const TDeviceFont font = DeviceFont();
    const QFontMetricsF metrics(font.Font, MeasureDevice());
    const QRect device = MapRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);

    std::vector<TTextLine> lines;
    const bool wordBreak = (Format & DT_WORDBREAK) != 0;
    if ((Format & DT_SINGLELINE) != 0) {
        // In single-line mode nothing is broken, and any line-break characters stay in the one
        // line.
        BreakParagraph(shown, 0, static_cast<int>(shown.size()), device.width(), false, metrics,
                       lines);
    } else {
        int start = 0;
        const int length = static_cast<int>(shown.size());
        // Paragraphs split at CR, at LF, and at a CR LF pair counted once. "a\r\nb" gives two
        // paragraphs, and "a\n\nb" gives three, the middle one empty.
        for (int i = 0; i <= length; ++i) {
            const bool end = i == length;
            if (!end && shown[i] != QLatin1Char('\r') && shown[i] != QLatin1Char('\n')) {
                continue;
            }
            BreakParagraph(shown, start, i, device.width(), wordBreak, metrics, lines);
            if (!end && shown[i] == QLatin1Char('\r') && i + 1 < length &&
                shown[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            start = i + 1;
        }
    }

    // Height is measured in logical units, one line per entry. It is both the return value and the
    // extent DT_CALCRECT reports.
    const int lineHeight = RoundHalfUp(font.Cell / std::fabs(ScaleY()));
    const int height = lineHeight * static_cast<int>(lines.size());
    // DT_CALCRECT only measures: Right comes from the widest line and Bottom from the total
    // height.
    if ((Format & DT_CALCRECT) != 0) {
        double widest = 0;
        for (const TTextLine& line : lines) {
            widest = std::max(widest, line.Width);
        }
        Rect.Right = Rect.Left + RoundHalfUp(widest / std::fabs(ScaleX()));
        Rect.Bottom = Rect.Top + height;
        return height;
    }

    QPainter* painter = Painter();
    // Save and restore keep the clip rectangle from leaking into later drawing calls.
    painter->save();
    if ((Format & DT_NOCLIP) == 0) {
        painter->setClipRect(device);
    }
    double top = device.top();
    // Vertical alignment applies only in single-line mode; multi-line text always starts at the
    // top.
    if ((Format & DT_SINGLELINE) != 0) {
        if ((Format & DT_BOTTOM) != 0) {
            top = device.top() + device.height() - std::round(font.Cell);
        } else if ((Format & DT_VCENTER) != 0) {
            // Height 20 and a cell of 13 give a top offset of floor(7 / 2) = 3.
            top = device.top() + std::floor((device.height() - std::round(font.Cell)) / 2);
        }
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const TTextLine& line = lines[i];
        double left = device.left();
        if ((Format & DT_RIGHT) != 0) {
            left = device.left() + device.width() - line.Width;
        } else if ((Format & DT_CENTER) != 0) {
            left = device.left() + std::floor((device.width() - line.Width) / 2);
        }
        int mark = -1;
        // Only one mark per line is drawn, and a later one in the same line wins.
        for (int index : underlined) {
            if (index >= line.Start && index < line.Start + line.Length) {
                mark = index - line.Start;
            }
        }
        // Lines stack by the rounded device cell height, not by the logical lineHeight used for
        // the returned height.
        DrawTextLine(*painter, font, std::round(left), top + std::round(font.Cell) * i,
                     shown.mid(line.Start, line.Length), mark);
    }
    painter->restore();
    Changed();
    return height;
}

void TCanvas::TextOutRotated(int X, int Y, int Escapement, const std::string& Text) {
    Record(Entry(TCanvasOp::TextOutRotated, {{X, Y}}, {}, Text, 0, Escapement));
    QPainter* painter = Painter();
    const TDeviceFont font = DeviceFont();
    const TPoint device = LPtoDP({X, Y});
    painter->save();
    painter->translate(device.X, device.Y);
    // Escapement is in tenths of a degree, counter-clockwise. Qt turns clockwise for positive
    // angles, hence the sign: 900 gives -90 degrees and text running upward.
    painter->rotate(-Escapement / 10.0);
    DrawTextLine(*painter, font, 0, 0, ToScreenQString(Text), -1);
    painter->restore();
    Changed();
}

void TCanvas::DrawImage(const QPoint& From, const QPoint& To, const QImage& Image) {
    const int width = To.x() - From.x();
    const int height = To.y() - From.y();
    if (Image.isNull() || width == 0 || height == 0) {
        return;
    }
    QPainter* painter = Painter();
    const QRect target(std::min(From.x(), To.x()), std::min(From.y(), To.y()), std::abs(width),
                       std::abs(height));
    // A picture that only grows is handed to the device whole, which repeats its pixels (and a
    // printer keeps it at its own size); one that shrinks is reduced here.
    if (width >= Image.width() && height >= Image.height()) {
        painter->drawImage(target, Image);
    } else {
        painter->drawImage(target.topLeft(), StretchImage(Image, width, height));
    }
}

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
    if (Graphic == nullptr || Graphic->Empty()) {
        return;
    }
    // Draws at the graphic's own size, taken as logical units from X, Y.
    StretchDraw(Rect(X, Y, X + Graphic->Width(), Y + Graphic->Height()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, const TGraphic* Graphic) {
    if (Graphic == nullptr || Graphic->Empty()) {
        return;
    }
    Record(Entry(TCanvasOp::Picture, {}, Rect, {}, 0, 0, {Graphic->Width(), Graphic->Height()}));
    const TPoint a = LPtoDP({Rect.Left, Rect.Top});
    const TPoint b = LPtoDP({Rect.Right, Rect.Bottom});
    DrawImage(QPoint(a.X, a.Y), QPoint(b.X, b.Y), Graphic->ToImage());
    Changed();
}

void TCanvas::StretchDIBits(int X, int Y, int Width, int Height, const TBitmap& Bitmap) {
    if (Bitmap.Empty()) {
        // An empty bitmap throws here, while StretchDraw returns silently for an empty graphic.
        throw EInvalidGraphic(SInvalidBitmap);
    }
    Record(Entry(TCanvasOp::Picture, {}, {X, Y, X + Width, Y + Height}, {}, 0, 0,
                 {Bitmap.Width(), Bitmap.Height()}));
    const TPoint a = LPtoDP({X, Y});
    const TPoint b = LPtoDP({X + Width, Y + Height});
    DrawImage(QPoint(a.X, a.Y), QPoint(b.X, b.Y), Bitmap.ToImage());
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect) {
    Record(
        Entry(TCanvasOp::CopyRect, {}, Dest, {}, 0, 0, {SourceRect.Width(), SourceRect.Height()}));
    // The source's pixels are read before mapping. A source canvas without readable pixels throws
    // here, after the call was recorded.
    const QImage pixels = Source.Pixels();
    const QRect from =
        Source.MapRect(SourceRect.Left, SourceRect.Top, SourceRect.Right, SourceRect.Bottom);
    // An empty source rectangle leaves the destination untouched and signals no change.
    if (from.isEmpty()) {
        return;
    }
    // Parts of the source rectangle beyond the picture copy as white.
    QImage part(from.size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    {
        QPainter copier(&part);
        // Only the part of the source rectangle inside the picture is copied; the rest stays
        // white.
        copier.drawImage(QPoint(0, 0), pixels, from);
    }
    const TPoint a = LPtoDP({Dest.Left, Dest.Top});
    const TPoint b = LPtoDP({Dest.Right, Dest.Bottom});
    DrawImage(QPoint(a.X, a.Y), QPoint(b.X, b.Y), part);
    Changed();
}
