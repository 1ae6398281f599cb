#include "rpeviewer/GraphPages.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/MakerDetails.h"
#include "rpeviewer/PageText.h"
#include "rpeviewer/PlotLimits.h"
#include "rpeviewer/PrntUtil.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* SPageFace = "Arial";

// The colours of the legend's keys.
constexpr TColor KeyBlue = RGB(0, 0, 255);
constexpr TColor KeyGreen = RGB(0, 128, 0);
constexpr TColor KeyRed = RGB(255, 0, 0);

// The frame pen, 6 device pixels whatever the pen width factor.
constexpr int FramePixels = 6;
// The scale numbers stand this far below the plot and beside it.
constexpr int ScaleGap = 5;
constexpr int LevelScaleGap = 15;
// The "Expanded Scale" caption and its arrows stand this far above the plot's bottom.
constexpr int ExpandedCaptionRise = 32;
// Two angle numbers under the plot keep at least this far apart.
constexpr int NumberGap = 3;
// Texts in the header's right box keep this far from its right edge.
constexpr int BoxMargin = 3;

// The description lies between the header frame and the plot, its first line centred on this y.
constexpr int DescrY = 142;

// Where a page's description goes and how large: centred on CentreX in lines no wider than Width,
// at the height Height, or smaller down to Floor when that keeps it on one line. Floor is also the
// smallest height the header's right box sets its texts at; on A4 or Letter paper it prints at
// about 6 1/2 points.
struct TDescrPlace {
    int CentreX;
    int Width;
    int Height;
    int Floor;
};
// Centred under the header frame (25 to 1075 and 25 to 575 across).
constexpr TDescrPlace FullDescr = {550, 1050, 10, 9};
constexpr TDescrPlace HalfDescr = {310, 530, 8, 7};

// The lines of a description and their font height.
struct TDescrLines {
    std::vector<std::string> Lines;
    int Height = 0;
    // How much further down the lines reach than one line does: the plot is moved down by it.
    int Drop() const { return Lines.size() > 1 ? static_cast<int>(Lines.size() - 1) * Height : 0; }
};

void SetPageFont(TCanvas* Canvas, int Height, TFontStyles Style = {}) {
    TFont* font = Canvas->Font();
    font->SetName(SPageFace);
    font->SetHeight(Height);
    font->SetStyle(Style);
    font->SetColor(clBlack);
}

void Line(TCanvas* Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X2, Y2);
}

void VerticalGridLine(TCanvas* Canvas, const TPlotFrame& Plot, int X) {
    Line(Canvas, X, Plot.Top, X, Plot.Bottom);
}

void HorizontalGridLine(TCanvas* Canvas, const TPlotFrame& Plot, int Y) {
    Line(Canvas, Plot.Left, Y, Plot.Right, Y);
}

// An arrow with its tip at (Tip, Y) whose head opens towards Back and whose shaft ends at End.
void Arrow(TCanvas* Canvas, int Tip, int Back, int End, int Y) {
    Canvas->MoveTo(Tip, Y);
    Canvas->LineTo(Back, Y - 3);
    Canvas->LineTo(Back, Y + 3);
    Canvas->LineTo(Tip, Y);
    Canvas->LineTo(End, Y);
}

// The plot's frame and the edges of the expanded section, with the frame pen; from here on
// nothing is filled.
void DrawPlotFrame(TCanvas* Canvas, const TPlotFrame& Plot, int FramePen, bool LeftEdge) {
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetWidth(FramePen);
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Rectangle(Plot.Left, Plot.Top, Plot.Right, Plot.Bottom);
    if (LeftEdge) {
        VerticalGridLine(Canvas, Plot, Plot.ExpandedLeft);
    }
    VerticalGridLine(Canvas, Plot, Plot.ExpandedRight);
}

// "Expanded Scale" centred over the expanded section, with an arrow from each of its edges
// towards the caption.
void DrawExpandedScale(TPrint& Print, const TPlotFrame& Plot, int Shaft) {
    TCanvas* canvas = Print.Canvas();
    const int y = Plot.Bottom - ExpandedCaptionRise;
    SetPageFont(canvas, 12);
    Print.TextOutAligned((Plot.ExpandedLeft + Plot.ExpandedRight) / 2, y, "Expanded Scale", 1, 1);
    Arrow(canvas, Plot.ExpandedLeft, Plot.ExpandedLeft + 10, Plot.ExpandedLeft + Shaft, y);
    Arrow(canvas, Plot.ExpandedRight, Plot.ExpandedRight - 10, Plot.ExpandedRight - Shaft, y);
}

// A plot frame moved down by Drop units.
TPlotFrame Lowered(const TPlotFrame& Plot, int Drop) {
    return {Plot.Left,          Plot.Top + Drop,   Plot.Right,
            Plot.Bottom + Drop, Plot.ExpandedLeft, Plot.ExpandedRight};
}

// The angle numbers under the plot, each given with its place across and centred under it in
// the canvas's font; two neighbours that would come closer than NumberGap move apart, each by
// half of what is missing.
void DrawAngleNumbers(TPrint& Print, const TPlotFrame& Plot,
                      const std::vector<std::pair<int, int>>& Numbers) {
    TCanvas* canvas = Print.Canvas();
    std::vector<std::string> texts;
    std::vector<int> lefts;
    std::vector<int> widths;
    for (const auto& [x, angle] : Numbers) {
        texts.push_back(IntToStr(angle));
        widths.push_back(canvas->TextWidth(texts.back()));
        lefts.push_back(x - widths.back() / 2);
    }
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const int missing = lefts[i - 1] + widths[i - 1] + NumberGap - lefts[i];
        if (missing > 0) {
            lefts[i - 1] -= missing / 2;
            lefts[i] += missing - missing / 2;
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Print.TextOutAligned(lefts[i], Plot.Bottom + ScaleGap, texts[i], 0, 0);
    }
}

// The description in one line at the place's height or smaller down to its floor, or else
// broken into lines at the place's height.
TDescrLines LayOutDescription(TCanvas* Canvas, const std::string& Text, const TDescrPlace& Place) {
    SetPageFont(Canvas, Place.Height);
    if (FitFontHeight(Canvas, Text, Place.Width, Place.Height, Place.Floor)) {
        return {{Text}, Canvas->Font()->Height()};
    }
    Canvas->Font()->SetHeight(Place.Height);
    return {BreakLines(Canvas, Text, Place.Width), Place.Height};
}

// Each line centred on the place, the first on y DescrY and each further one a line lower.
void DrawDescription(TPrint& Print, const TDescrLines& Descr, const TDescrPlace& Place) {
    SetPageFont(Print.Canvas(), Descr.Height);
    for (std::size_t i = 0; i < Descr.Lines.size(); ++i) {
        Print.TextOutAligned(Place.CentreX, DescrY + static_cast<int>(i) * Descr.Height,
                             Descr.Lines[i], 1, 1);
    }
}

std::string SizeLine(const TIndexRecord& Rec, const char* AfterGHz) {
    return Rec.Size.Str() + " Foot Antenna     " + Rec.FreqRange.Str() + " GHz" + AfterGHz +
           Rec.Polar.Str() + " Polarized";
}

std::string GainLine(const TIndexRecord& Rec) {
    return "Gain:  " + Rec.Gain.Str() + " dBi at " + Rec.MidFreq.Str() + " GHz";
}

// The two legend lines of both graph pages, at x 50 and y 76 and 88: coloured keys inside black
// text with the colour option, else a thick and a thin sample line before the text.
void DrawPageLegend(TPrint& Print, const TPageOptions& Options) {
    TCanvas* canvas = Print.Canvas();
    SetPageFont(canvas, 10);
    if (Options.Colour) {
        struct TPiece {
            const char* Text;
            TColor Color;
        };
        const TPiece lines[2][4] = {
            {{"Envelope for a Horizontally Polarized Antenna (HH, ", clBlack},
             {"HV", KeyBlue},
             {")", clBlack},
             {nullptr, clBlack}},
            {{"Envelope for a Vertically Polarized Antenna (", clBlack},
             {"VV, ", KeyGreen},
             {"VH", KeyRed},
             {")", clBlack}},
        };
        const int ys[2] = {76, 88};
        for (int line = 0; line < 2; ++line) {
            std::string before;
            for (const TPiece& piece : lines[line]) {
                if (piece.Text == nullptr) {
                    break;
                }
                canvas->Font()->SetColor(piece.Color);
                Print.TextOutAligned(50 + canvas->TextWidth(before), ys[line], piece.Text, 0, 0);
                before += piece.Text;
            }
        }
        canvas->Font()->SetColor(clBlack);
    } else {
        canvas->Pen()->SetColor(clBlack);
        SetPrintPen(Print, Options, 4);
        Line(canvas, 50, 80, 100, 80);
        Print.TextOutAligned(110, 76, "Envelope for a Horizontally Polarized Antenna (HH, HV)", 0,
                             0);
        SetPrintPen(Print, Options, 2);
        Line(canvas, 50, 92, 100, 92);
        Print.TextOutAligned(110, 88, "Envelope for a Vertically Polarized Antenna (VV, VH)", 0, 0);
    }
}

// The pen of a cut's curve: its colour at width 3, or black at its black-and-white width.
void SetCurvePen(const TPrint& Print, const TPageOptions& Options, int Cut) {
    if (Options.Colour) {
        SetCutColor(Print.Canvas(), Cut);
        SetPrintPen(Print, Options, 3);
    } else {
        SetMonoPen(Print, Options, Cut);
    }
}

} // namespace

int FullPlaneX(double Angle) {
    const double a = LimitPlotValue(Angle);
    if (a <= -15) {
        return PlotPixel(2 * a + 360) + FullPlot.Left;
    }
    if (a <= 15) {
        return PlotPixel(10 * a + 150) + FullPlot.ExpandedLeft;
    }
    return PlotPixel(2 * a - 30) + FullPlot.ExpandedRight;
}

int HalfPlaneX(double Angle) {
    const double a = LimitPlotValue(Angle);
    if (a <= 15) {
        return PlotPixel(10 * a) + HalfPlot.ExpandedLeft;
    }
    return PlotPixel(2 * a - 30) + HalfPlot.ExpandedRight;
}

int PlaneY(double Level) {
    static_assert(FullPlot.Top == HalfPlot.Top, "both plots put 0 dB on one line");
    return PlotPixel(-4 * LimitPlotValue(Level)) + FullPlot.Top;
}

void SetMonoPen(const TPrint& Print, const TPageOptions& Options, int Cut) {
    if (Cut == 0 || Cut == 2) {
        SetPrintPen(Print, Options, 4);
    } else if (Cut == 1 || Cut == 3) {
        SetPrintPen(Print, Options, 2);
    }
}

namespace {

// The cut's curve on the full-plane plot moved down by Drop units.
void DrawFullCurve(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options, int Cut,
                   int Drop) {
    if (Cut < 0 || Cut >= CutCount) {
        return;
    }
    TCanvas* canvas = Print.Canvas();
    SetCurvePen(Print, Options, Cut);
    bool first = true;
    for (const auto& point : Pattern.Cuts[static_cast<std::size_t>(Cut)]) {
        const int x = FullPlaneX(point->Angle);
        const int y = PlaneY(point->Level) + Drop;
        if (first) {
            canvas->MoveTo(x, y);
            first = false;
        } else {
            canvas->LineTo(x, y);
        }
    }
}

// The cut's curve on the half-plane plot moved down by Drop units.
void DrawHalfCurve(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options, int Cut,
                   int Drop) {
    if (Cut < 0 || Cut >= CutCount) {
        return;
    }
    TCanvas* canvas = Print.Canvas();
    SetCurvePen(Print, Options, Cut);
    // Points left of 0 degrees are not on this plot; every 0 starts a new line, so that a cut
    // listed twice from 0 does not draw back across the plot.
    bool first = true;
    for (const auto& point : Pattern.Cuts[static_cast<std::size_t>(Cut)]) {
        if (point->Angle < 0) {
            continue;
        }
        const int x = HalfPlaneX(point->Angle);
        const int y = PlaneY(point->Level) + Drop;
        if (first || point->Angle == 0) {
            canvas->MoveTo(x, y);
            first = false;
        } else {
            canvas->LineTo(x, y);
        }
    }
}

} // namespace

void PrintFullCurve(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options, int Cut) {
    DrawFullCurve(Print, Pattern, Options, Cut, 0);
}

void PrintHalfCurve(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options, int Cut) {
    DrawHalfCurve(Print, Pattern, Options, Cut, 0);
}

void PrintFullGraph(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options) {
    TCanvas* canvas = Print.Canvas();
    const TIndexRecord& rec = Pattern.IndexRec;
    const int framePen = Print.DeviceToLogicalX(FramePixels);
    const TFeedOrientation orientation = Pattern.FeedOrientation;
    const bool right = orientation == foRight || orientation == foKzbRight;
    const bool feed = orientation != foNone;
    // A description of more than one line moves the plot and all below it down.
    const TDescrLines descr = LayOutDescription(canvas, rec.Descr2.Str(), FullDescr);
    const int drop = descr.Drop();
    const TPlotFrame plot = Lowered(FullPlot, drop);

    // Header frame and the box at its right.
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(framePen);
    canvas->Rectangle(25, 10, 1075, 135);
    canvas->Rectangle(925, 20, 1060, 125);

    DrawPageLogo(Print, Options, 940, 23, 105, 33);
    if (feed) {
        TBitmap picture;
        picture.LoadFromResourceName(FeedPictureName(orientation));
        Print.DrawBitmap(canvas, 725, 15, 175, 105, picture);
    }

    // Header texts.
    SetPageFont(canvas, 14, fsBold);
    Print.TextOutAligned(550, plot.Bottom + 15, "Degrees", 1, 0);
    SetPageFont(canvas, 12, fsBold);
    Print.TextOutAligned(50, 20, "RADIATION PATTERN ENVELOPE", 0, 0);
    if (feed) {
        Print.TextOutAligned(
            440, 30, right ? "Red Right Feed Orientation" : "Red Left Feed Orientation", 0, 0);
        SetPageFont(canvas, 10);
        Print.TextOutAligned(440, 50, "Feed is installed as illustrated", 0, 0);
        Print.TextOutAligned(440, 65, "with the RED indicator positioned", 0, 0);
        Print.TextOutAligned(
            440, 80, right ? "toward the RIGHT as viewed from" : "toward the LEFT as viewed from",
            0, 0);
        Print.TextOutAligned(440, 95, "the back of the antenna.", 0, 0);
    }
    SetPageFont(canvas, 10);
    Print.TextOutAligned(50, 40, "Antenna Type Number:  " + rec.ModNum.Str(), 0, 0);
    Print.TextOutAligned(50, 52, SizeLine(rec, "   "), 0, 0);
    Print.TextOutAligned(50, 64, GainLine(rec), 0, 0);
    DrawDescription(Print, descr, FullDescr);
    DrawPageLegend(Print, Options);
    SetPageFont(canvas, 8);
    Print.TextOutAligned(50, 104, MakerDetails::BulletinLine, 0, 0);
    SetPageFont(canvas, 10);
    Print.TextOutAligned(50, 116, MakerDetails::MakerName, 0, 0);
    SetPageFont(canvas, 12);
    const int boxText = 1060 - BoxMargin - 935;
    TextOutFitted(Print, 935, 60, "RPE     " + rec.RpeNum.Str(), 0, 0, boxText, 12,
                  FullDescr.Floor);
    TextOutFitted(Print, 935, 75, rec.Descr1.Str(), 0, 0, boxText, 12, FullDescr.Floor);
    SetPageFont(canvas, 10);
    Print.TextOutAligned(992, 95, "Engineering Approved:", 1, 0);
    TextOutFitted(Print, 992, 110, rec.Date.Str(), 1, 0, boxText, 10, FullDescr.Floor);

    // Grid: every 5 degrees outside the expanded section, every degree inside it, every 2 dB;
    // the lines at every 20 degrees, every 5 degrees inside the section and every 10 dB wider.
    canvas->Pen()->SetColor(clGrayText);
    canvas->Pen()->SetStyle(psSolid);
    for (int angle = -175; angle <= -15; angle += 5) {
        SetPrintPen(Print, Options, angle % 20 == 0 ? 2 : 1);
        VerticalGridLine(canvas, plot, FullPlaneX(angle));
    }
    for (int angle = -14; angle <= 15; ++angle) {
        SetPrintPen(Print, Options, angle % 5 == 0 ? 2 : 1);
        VerticalGridLine(canvas, plot, FullPlaneX(angle));
    }
    for (int angle = 20; angle <= 180; angle += 5) {
        SetPrintPen(Print, Options, angle % 20 == 0 ? 2 : 1);
        VerticalGridLine(canvas, plot, FullPlaneX(angle));
    }
    for (int level = -2; level >= -100; level -= 2) {
        SetPrintPen(Print, Options, level % 10 == 0 ? 2 : 1);
        HorizontalGridLine(canvas, plot, PlaneY(level) + drop);
    }

    DrawPlotFrame(canvas, plot, framePen, true);

    // Scale numbers: angles under the plot, dB below the peak on both sides.
    SetPageFont(canvas, 10);
    std::vector<std::pair<int, int>> angles;
    for (int angle = -160; angle <= -20; angle += 20) {
        angles.emplace_back(FullPlaneX(angle), angle);
    }
    for (int angle = -10; angle <= 10; angle += 5) {
        angles.emplace_back(FullPlaneX(angle), angle);
    }
    for (int angle = 20; angle <= 160; angle += 20) {
        angles.emplace_back(FullPlaneX(angle), angle);
    }
    DrawAngleNumbers(Print, plot, angles);
    for (int level = 10; level <= 90; level += 10) {
        const int y = PlaneY(-level) + drop;
        Print.TextOutAligned(plot.Left - LevelScaleGap, y, IntToStr(level), 0, 1);
        Print.TextOutAligned(plot.Right + LevelScaleGap, y, IntToStr(level), 2, 1);
    }

    DrawExpandedScale(Print, plot, 80);

    SetPageFont(canvas, 12, fsBold);
    const int middle = (plot.Top + plot.Bottom) / 2;
    Print.TextOutVertical(35, middle, "dB Below Beam Peak", 0, 1);
    Print.TextOutVertical(1060, middle, "dB Below Beam Peak", 2, 1);

    for (int cut = 0; cut < CutCount; ++cut) {
        DrawFullCurve(Print, Pattern, Options, cut, drop);
    }
}

void PrintHalfGraph(TPrint& Print, const TPattern& Pattern, const TPageOptions& Options) {
    TCanvas* canvas = Print.Canvas();
    const TIndexRecord& rec = Pattern.IndexRec;
    const int framePen = Print.DeviceToLogicalY(FramePixels);
    // A description of more than one line moves the plot and all below it down.
    const TDescrLines descr = LayOutDescription(canvas, rec.Descr2.Str(), HalfDescr);
    const int drop = descr.Drop();
    const TPlotFrame plot = Lowered(HalfPlot, drop);

    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(framePen);
    canvas->Rectangle(25, 10, 575, 135);
    canvas->Rectangle(450, 20, 565, 125);

    DrawPageLogo(Print, Options, 460, 23, 75, 25);

    SetPageFont(canvas, 14, fsBold);
    Print.TextOutAligned(300, plot.Bottom + 15, "Degrees", 1, 0);
    SetPageFont(canvas, 12, fsBold);
    Print.TextOutAligned(50, 20, "RADIATION PATTERN ENVELOPE", 0, 0);
    SetPageFont(canvas, 10);
    Print.TextOutAligned(50, 40, "Antenna Type Number:  " + rec.ModNum.Str(), 0, 0);
    Print.TextOutAligned(50, 52, SizeLine(rec, "  "), 0, 0);
    Print.TextOutAligned(50, 64, GainLine(rec), 0, 0);
    DrawPageLegend(Print, Options);
    SetPageFont(canvas, 8);
    Print.TextOutAligned(50, 104, MakerDetails::BulletinLine, 0, 0);
    SetPageFont(canvas, 10);
    Print.TextOutAligned(50, 116, MakerDetails::MakerName, 0, 0);
    const int boxText = 565 - BoxMargin - 460;
    TextOutFitted(Print, 460, 60, "RPE     " + rec.RpeNum.Str(), 0, 0, boxText, 10,
                  HalfDescr.Floor);
    TextOutFitted(Print, 460, 75, rec.Descr1.Str(), 0, 0, boxText, 10, HalfDescr.Floor);
    SetPageFont(canvas, 8);
    Print.TextOutAligned(507, 95, "Engineering Approved:", 1, 0);
    TextOutFitted(Print, 507, 110, rec.Date.Str(), 1, 0, boxText, 8, HalfDescr.Floor);
    DrawDescription(Print, descr, HalfDescr);

    // Grid: every half degree up to 15 degrees, every 5 degrees beyond, every dB; the lines at
    // every 5 degrees inside the expanded section, every 20 degrees beyond and every 10 dB wider.
    canvas->Pen()->SetColor(clGrayText);
    canvas->Pen()->SetStyle(psSolid);
    for (int halves = 1; halves <= 30; ++halves) {
        SetPrintPen(Print, Options, halves % 10 == 0 ? 3 : 1);
        VerticalGridLine(canvas, plot, HalfPlaneX(halves / 2.0));
    }
    for (int angle = 20; angle <= 180; angle += 5) {
        SetPrintPen(Print, Options, angle % 20 == 0 ? 3 : 1);
        VerticalGridLine(canvas, plot, HalfPlaneX(angle));
    }
    for (int level = -1; level >= -100; --level) {
        SetPrintPen(Print, Options, level % 10 == 0 ? 3 : 1);
        HorizontalGridLine(canvas, plot, PlaneY(level) + drop);
    }

    DrawPlotFrame(canvas, plot, framePen, false);

    SetPageFont(canvas, 10);
    std::vector<std::pair<int, int>> angles;
    for (int angle = 0; angle <= 15; angle += 5) {
        angles.emplace_back(HalfPlaneX(angle), angle);
    }
    for (int angle = 20; angle <= 160; angle += 20) {
        angles.emplace_back(HalfPlaneX(angle), angle);
    }
    DrawAngleNumbers(Print, plot, angles);
    for (int level = 10; level <= 90; level += 10) {
        Print.TextOutAligned(plot.Left - LevelScaleGap, PlaneY(-level) + drop, IntToStr(level), 0,
                             1);
    }

    DrawExpandedScale(Print, plot, 25);

    SetPageFont(canvas, 12, fsBold);
    Print.TextOutVertical(45, (plot.Top + plot.Bottom) / 2, "dB Below Beam Peak", 2, 1);

    for (int cut = 0; cut < CutCount; ++cut) {
        DrawHalfCurve(Print, Pattern, Options, cut, drop);
    }
}
