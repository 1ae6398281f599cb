// The graph window's screen graph: the whole envelope drawn once per load on a 960 x 400 picture
// (-180 to 180 degrees with -15 to 15 degrees five times wider, 0 down to -100 dB), and the part
// of it that the window shows: a 650-pixel window moved by the track bar for a full-plane
// pattern, the right half for a half-plane one.

#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/PageStyle.h"
#include "rpeviewer/PlotLimits.h"

#include <QSlider>
#include <algorithm>

namespace {

constexpr int ScreenPictureWidth = 960;
constexpr int ScreenPictureHeight = 400;
// The visible image lies 9 pixels below the top of the panel.
constexpr int ImageTop = 9;
// Full plane: a 650-pixel window at the track bar's position.
constexpr int FullWidth = 650;
constexpr int FullLeft = 10;
// Half plane: the right half, 0 to 180 degrees.
constexpr int HalfWidth = 480;
constexpr int HalfLeft = 98;
constexpr int HalfSource = 480;
// The edges of the expanded scale, -15 and 15 degrees.
constexpr int ScreenExpandedLeft = 330;
constexpr int ScreenExpandedRight = 630;
constexpr int ArrowY = 368;

void VerticalLine(TCanvas* Canvas, int X) {
    Canvas->MoveTo(X, 0);
    Canvas->LineTo(X, ScreenPictureHeight);
}

void HorizontalLine(TCanvas* Canvas, int Y) {
    Canvas->MoveTo(0, Y);
    Canvas->LineTo(ScreenPictureWidth, Y);
}

// An arrowhead drawn as a closed outline, its tip at (TipX, ArrowY) and its back corners 3 pixels
// above and below the axis, Back pixels from the tip; then its shaft from the tip to ShaftEnd.
void Arrow(TCanvas* Canvas, int TipX, int Back, int ShaftEnd) {
    Canvas->MoveTo(TipX, ArrowY);
    Canvas->LineTo(TipX + Back, ArrowY - 3);
    Canvas->LineTo(TipX + Back, ArrowY + 3);
    Canvas->LineTo(TipX, ArrowY);
    Canvas->LineTo(ShaftEnd, ArrowY);
}

} // namespace

int TGraphForm::ScreenX(double Angle) {
    const double a = LimitPlotValue(Angle);
    if (a <= -15) {
        return PlotPixel(2 * a + 360);
    }
    if (a <= 15) {
        return PlotPixel(10 * a + 150) + ScreenExpandedLeft;
    }
    return PlotPixel(2 * a - 30) + ScreenExpandedRight;
}

int TGraphForm::ScreenY(double Level) {
    return PlotPixel(-4 * LimitPlotValue(Level));
}

TCanvas* TGraphForm::ScreenCanvas() {
    if (Image2->Picture()->Graphic() == nullptr) {
        TBitmap blank;
        blank.SetSize(ScreenPictureWidth, ScreenPictureHeight);
        Image2->Picture()->SetGraphic(&blank);
    }
    TCanvas* canvas = Image2->Canvas();
    canvas->SetRecorder(FScreenRecorder);
    return canvas;
}

void TGraphForm::DrawScaleLabel(int X, int Y, int Value) {
    TCanvas* canvas = ScreenCanvas();
    const std::string text = IntToStr(Value);
    const TSize size = canvas->TextExtent(text);
    canvas->TextOut(X - size.cx / 2, Y - size.cy / 2, text);
}

void TGraphForm::DrawScreenGraph() {
    TCanvas* canvas = ScreenCanvas();

    // Grid: every 5 degrees outside the expanded scale, every degree inside it, every 2 dB.
    canvas->Pen()->SetColor(clBtnFace);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    for (int x = 10; x <= ScreenExpandedLeft; x += 10) {
        VerticalLine(canvas, x);
    }
    for (int x = ScreenExpandedRight + 10; x <= ScreenPictureWidth; x += 10) {
        VerticalLine(canvas, x);
    }
    for (int x = ScreenExpandedLeft + 10; x <= ScreenExpandedRight; x += 10) {
        VerticalLine(canvas, x);
    }
    for (int y = 8; y <= ScreenPictureHeight; y += 8) {
        HorizontalLine(canvas, y);
    }

    // Frame and the edges of the expanded scale; from here on nothing is filled.
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, ScreenPictureWidth, ScreenPictureHeight);
    VerticalLine(canvas, ScreenExpandedLeft);
    VerticalLine(canvas, ScreenExpandedRight);

    // Scale numbers: angles along the bottom, dB below the peak in four columns.
    canvas->Font()->SetName("Arial");
    canvas->Font()->SetSize(6);
    canvas->Font()->SetStyle({});
    canvas->Font()->SetColor(clBlack);
    for (int i = 0; i < 8; ++i) {
        DrawScaleLabel(40 + 40 * i, 385, -160 + 20 * i);
    }
    for (int i = 0; i < 5; ++i) {
        DrawScaleLabel(380 + 50 * i, 385, -10 + 5 * i);
    }
    for (int i = 0; i < 8; ++i) {
        DrawScaleLabel(640 + 40 * i, 385, 20 + 20 * i);
    }
    for (int i = 1; i <= 9; ++i) {
        for (const int x : {15, ScreenExpandedLeft, ScreenExpandedRight, 945}) {
            DrawScaleLabel(x, 40 * i, 10 * i);
        }
    }

    // The expanded-scale marker, centred in the visible part of the plane.
    const bool fullPlane = FPattern.FeedOrientation != foNone;
    const std::string caption = "Expanded Scale";
    canvas->Font()->SetSize(8);
    const int centre = fullPlane ? 480 : 560;
    canvas->TextOut(centre - canvas->TextWidth(caption) / 2, 360, caption);
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetWidth(2);
    if (fullPlane) {
        Arrow(canvas, ScreenExpandedLeft, 10, 410);
        Arrow(canvas, ScreenExpandedRight, -10, 550);
    } else {
        Arrow(canvas, 480, 10, 500);
        Arrow(canvas, ScreenExpandedRight, -10, 610);
    }

    ShowGraphWindow();
}

void TGraphForm::DrawScreenCurve(int Cut) {
    if (Cut < 0 || Cut >= CutCount) {
        return;
    }
    TCanvas* canvas = ScreenCanvas();
    SetCutColor(canvas, Cut);
    canvas->Pen()->SetWidth(2);
    bool first = true;
    for (const auto& point : FPattern.Cuts[static_cast<std::size_t>(Cut)]) {
        const int x = ScreenX(point->Angle);
        const int y = ScreenY(point->Level);
        if (first) {
            canvas->MoveTo(x, y);
            first = false;
        } else {
            canvas->LineTo(x, y);
        }
    }
    ShowGraphWindow();
}

void TGraphForm::ShowGraphWindow() {
    const bool fullPlane = FPattern.FeedOrientation != foNone;
    const int width = fullPlane ? FullWidth : HalfWidth;
    const int source = fullPlane ? TrackBar1->value() : HalfSource;
    TBitmap blank;
    blank.SetSize(width, ScreenPictureHeight);
    Image1->Picture()->SetGraphic(&blank);
    Image1->setGeometry(fullPlane ? FullLeft : HalfLeft, ImageTop, width, ScreenPictureHeight);
    TrackBar1->setVisible(fullPlane);
    Image1->Canvas()->CopyRect(Rect(0, 0, width, ScreenPictureHeight), *ScreenCanvas(),
                               Rect(source, 0, source + width, ScreenPictureHeight));
}

void TGraphForm::TrackBar1Change() {
    ShowGraphWindow();
}
