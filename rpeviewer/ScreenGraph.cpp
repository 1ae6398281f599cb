// The graph window's screen graph: the whole envelope drawn once per load on a 960 x 400 picture
// (-180 to 180 degrees with -15 to 15 degrees five times wider, 0 down to -100 dB), and the part
// of it that the window shows: a 650-pixel window moved by the track bar for a full-plane
// pattern, the right half for a half-plane one.

#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/Rounding.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/PageStyle.h"
#include "rpeviewer/PlotLimits.h"

#include <QSlider>
#include <algorithm>

namespace {

constexpr int kPictureWidth = 960;
constexpr int kPictureHeight = 400;
// The visible image lies 9 pixels below the top of the panel.
constexpr int kImageTop = 9;
// Full plane: a 650-pixel window at the track bar's position.
constexpr int kFullWidth = 650;
constexpr int kFullLeft = 10;
// Half plane: the right half, 0 to 180 degrees.
constexpr int kHalfWidth = 480;
constexpr int kHalfLeft = 98;
constexpr int kHalfSource = 480;
// The edges of the expanded scale, -15 and 15 degrees.
constexpr int kExpandedLeft = 330;
constexpr int kExpandedRight = 630;
constexpr int kArrowY = 368;

int R(double Value) {
    return static_cast<int>(Round(Value));
}

void VerticalLine(TCanvas* Canvas, int X) {
    Canvas->MoveTo(X, 0);
    Canvas->LineTo(X, kPictureHeight);
}

void HorizontalLine(TCanvas* Canvas, int Y) {
    Canvas->MoveTo(0, Y);
    Canvas->LineTo(kPictureWidth, Y);
}

// An arrowhead drawn as a closed outline, its tip at (TipX, kArrowY) and its back corners 3 pixels
// above and below the axis, Back pixels from the tip; then its shaft from the tip to ShaftEnd.
void Arrow(TCanvas* Canvas, int TipX, int Back, int ShaftEnd) {
    Canvas->MoveTo(TipX, kArrowY);
    Canvas->LineTo(TipX + Back, kArrowY - 3);
    Canvas->LineTo(TipX + Back, kArrowY + 3);
    Canvas->LineTo(TipX, kArrowY);
    Canvas->LineTo(ShaftEnd, kArrowY);
}

} // namespace

int TGraphForm::ScreenX(double Angle) {
    const double a = LimitPlotValue(Angle);
    if (a <= -15) {
        return R(2 * a + 360);
    }
    if (a <= 15) {
        return R(10 * a + 150) + kExpandedLeft;
    }
    return R(2 * a - 30) + kExpandedRight;
}

int TGraphForm::ScreenY(double Level) {
    return R(-4 * LimitPlotValue(Level));
}

TCanvas* TGraphForm::ScreenCanvas() {
    if (Image2->Picture()->Graphic() == nullptr) {
        TBitmap blank;
        blank.SetSize(kPictureWidth, kPictureHeight);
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
    for (int x = 10; x <= kExpandedLeft; x += 10) {
        VerticalLine(canvas, x);
    }
    for (int x = kExpandedRight + 10; x <= kPictureWidth; x += 10) {
        VerticalLine(canvas, x);
    }
    for (int x = kExpandedLeft + 10; x <= kExpandedRight; x += 10) {
        VerticalLine(canvas, x);
    }
    for (int y = 8; y <= kPictureHeight; y += 8) {
        HorizontalLine(canvas, y);
    }

    // Frame and the edges of the expanded scale; from here on nothing is filled.
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, kPictureWidth, kPictureHeight);
    VerticalLine(canvas, kExpandedLeft);
    VerticalLine(canvas, kExpandedRight);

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
        for (const int x : {15, kExpandedLeft, kExpandedRight, 945}) {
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
        Arrow(canvas, kExpandedLeft, 10, 410);
        Arrow(canvas, kExpandedRight, -10, 550);
    } else {
        Arrow(canvas, 480, 10, 500);
        Arrow(canvas, kExpandedRight, -10, 610);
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
    const int width = fullPlane ? kFullWidth : kHalfWidth;
    const int source = fullPlane ? TrackBar1->value() : kHalfSource;
    TBitmap blank;
    blank.SetSize(width, kPictureHeight);
    Image1->Picture()->SetGraphic(&blank);
    Image1->setGeometry(fullPlane ? kFullLeft : kHalfLeft, kImageTop, width, kPictureHeight);
    TrackBar1->setVisible(fullPlane);
    Image1->Canvas()->CopyRect(Rect(0, 0, width, kPictureHeight), *ScreenCanvas(),
                               Rect(source, 0, source + width, kPictureHeight));
}

void TGraphForm::TrackBar1Change() {
    ShowGraphWindow();
}
