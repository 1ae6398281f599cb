// The graph pages: the printed or exported picture of one radiation pattern envelope, a header
// with the antenna's data, the legend and the maker's name over a plot of the four cuts with an
// expanded angle scale around 0 degrees. The full-plane page shows -180 to 180 degrees with the
// feed picture, the half-plane page 0 to 180 degrees. Everything is drawn in logical units on
// FPrint's mapped canvas.

#include "components/MakerDetails.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/sysutils/Rounding.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/PlotLimits.h"
#include "rpeviewer/PrntUtil.h"

#include <QAction>
#include <cstddef>

namespace {

// The line under the maker's name that sends the reader to the bulletin on envelopes.
constexpr const char* SBulletinLine =
    "Refer to the Varnok technical bulletin on Radiation Pattern Envelopes.";

constexpr const char* SPageFace = "Arial";

// The colours of the legend's keys.
constexpr TColor KeyBlue = RGB(0, 0, 255);
constexpr TColor KeyGreen = RGB(0, 128, 0);
constexpr TColor KeyRed = RGB(255, 0, 0);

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

// An arrow with its tip at (Tip, Y) whose head opens towards Back and whose shaft ends at End.
void Arrow(TCanvas* Canvas, int Tip, int Back, int End, int Y) {
    Canvas->MoveTo(Tip, Y);
    Canvas->LineTo(Back, Y - 3);
    Canvas->LineTo(Back, Y + 3);
    Canvas->LineTo(Tip, Y);
    Canvas->LineTo(End, Y);
}

std::string SizeLine(const TIndexRecord& Rec, const char* AfterGHz) {
    return Rec.Size.Str() + " Foot Antenna     " + Rec.FreqRange.Str() + " GHz" + AfterGHz +
           Rec.Polar.Str() + " Polarized";
}

std::string GainLine(const TIndexRecord& Rec) {
    return "Gain:  " + Rec.Gain.Str() + " dBi at " + Rec.MidFreq.Str() + " GHz";
}

} // namespace

int TGraphForm::FullPlaneX(double Angle) {
    const double a = LimitPlotValue(Angle);
    if (a <= -15) {
        return static_cast<int>(Round(2 * a + 360)) + 70;
    }
    if (a <= 15) {
        return static_cast<int>(Round(10 * a + 150)) + 400;
    }
    return static_cast<int>(Round(2 * a - 30)) + 700;
}

int TGraphForm::HalfPlaneX(double Angle) {
    const double a = LimitPlotValue(Angle);
    if (a <= 15) {
        return static_cast<int>(Round(10 * a)) + 70;
    }
    return static_cast<int>(Round(2 * a - 30)) + 220;
}

int TGraphForm::PlaneY(double Level) {
    return static_cast<int>(Round(-4 * LimitPlotValue(Level))) + 150;
}

void TGraphForm::SetPrintPen(TCanvas* Canvas, int N) {
    Canvas->Pen()->SetWidth(FPrint->DeviceToLogicalX(N * FPenWidth));
}

void TGraphForm::SetMonoPen(int Cut) {
    if (Cut == 0 || Cut == 2) {
        SetPrintPen(FPrint->Canvas(), 4);
    } else if (Cut == 1 || Cut == 3) {
        SetPrintPen(FPrint->Canvas(), 2);
    }
}

void TGraphForm::PrintFullCurve(int Cut) {
    if (Cut < 0 || Cut >= CutCount) {
        return;
    }
    TCanvas* canvas = FPrint->Canvas();
    if (Color1->isChecked()) {
        SetCutColor(canvas, Cut);
        SetPrintPen(canvas, 3);
    } else {
        SetMonoPen(Cut);
    }
    bool first = true;
    for (const auto& point : FCuts[static_cast<std::size_t>(Cut)]) {
        const int x = FullPlaneX(point->Angle);
        const int y = PlaneY(point->Level);
        if (first) {
            canvas->MoveTo(x, y);
            first = false;
        } else {
            canvas->LineTo(x, y);
        }
    }
}

void TGraphForm::PrintHalfCurve(int Cut) {
    if (Cut < 0 || Cut >= CutCount) {
        return;
    }
    TCanvas* canvas = FPrint->Canvas();
    if (Color1->isChecked()) {
        SetCutColor(canvas, Cut);
        SetPrintPen(canvas, 3);
    } else {
        SetMonoPen(Cut);
    }
    // Points left of 0 degrees are not on this plot; every 0 starts a new line, so that a cut
    // listed twice from 0 does not draw back across the plot.
    bool first = true;
    for (const auto& point : FCuts[static_cast<std::size_t>(Cut)]) {
        if (point->Angle < 0) {
            continue;
        }
        const int x = HalfPlaneX(point->Angle);
        const int y = PlaneY(point->Level);
        if (first || point->Angle == 0) {
            canvas->MoveTo(x, y);
            first = false;
        } else {
            canvas->LineTo(x, y);
        }
    }
}

void TGraphForm::DrawPageLogo(int X, int Y, int W, int H) {
    TGIFImage gif;
    gif.LoadFromResourceName(Color1->isChecked() ? "GIFCOLORFlASH" : "GIFFlASH");
    TBitmap logo;
    logo.Assign(gif);
    FPrint->DrawBitmap(FPrint->Canvas(), X, Y, W, H, logo);
}

// The two legend lines of both graph pages, at x 50 and y 76 and 88: coloured keys inside black
// text with the colour option, else a thick and a thin sample line before the text.
static void DrawPageLegend(TGraphForm& Form, TCanvas* Canvas, bool Colour) {
    SetPageFont(Canvas, 10);
    if (Colour) {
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
                Canvas->Font()->SetColor(piece.Color);
                Form.PagePrint()->TextOutAligned(50 + Canvas->TextWidth(before), ys[line],
                                                 piece.Text, 0, 0);
                before += piece.Text;
            }
        }
        Canvas->Font()->SetColor(clBlack);
    } else {
        Canvas->Pen()->SetColor(clBlack);
        Form.SetPrintPen(Canvas, 4);
        Line(Canvas, 50, 80, 100, 80);
        Form.PagePrint()->TextOutAligned(
            110, 76, "Envelope for a Horizontally Polarized Antenna (HH, HV)", 0, 0);
        Form.SetPrintPen(Canvas, 2);
        Line(Canvas, 50, 92, 100, 92);
        Form.PagePrint()->TextOutAligned(
            110, 88, "Envelope for a Vertically Polarized Antenna (VV, VH)", 0, 0);
    }
}

void TGraphForm::PrintFullGraph() {
    TCanvas* canvas = FPrint->Canvas();
    TPrint& print = *FPrint;
    const int framePen = print.DeviceToLogicalX(6);
    const TFeedOrientation orientation = FFeedOrientation;
    const bool right = orientation == foRight || orientation == foKzbRight;
    const bool feed = orientation != foNone;

    // Header frame and the box at its right.
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(framePen);
    canvas->Rectangle(25, 10, 1075, 135);
    canvas->Rectangle(925, 20, 1060, 125);

    DrawPageLogo(940, 23, 105, 33);
    if (feed) {
        TBitmap picture;
        picture.LoadFromResourceName(FeedPictureName(orientation));
        print.DrawBitmap(canvas, 725, 15, 175, 105, picture);
    }

    // Header texts.
    SetPageFont(canvas, 14, fsBold);
    print.TextOutAligned(550, 565, "Degrees", 1, 0);
    SetPageFont(canvas, 12, fsBold);
    print.TextOutAligned(50, 20, "RADIATION PATTERN ENVELOPE", 0, 0);
    if (feed) {
        print.TextOutAligned(
            440, 30, right ? "Red Right Feed Orientation" : "Red Left Feed Orientation", 0, 0);
        SetPageFont(canvas, 10);
        print.TextOutAligned(440, 50, "Feed is installed as illustrated", 0, 0);
        print.TextOutAligned(440, 65, "with the RED indicator positioned", 0, 0);
        print.TextOutAligned(
            440, 80, right ? "toward the RIGHT as viewed from" : "toward the LEFT as viewed from",
            0, 0);
        print.TextOutAligned(440, 95, "the back of the antenna.", 0, 0);
    }
    SetPageFont(canvas, 10);
    print.TextOutAligned(50, 40, "Antenna Type Number:  " + FIndexRec.ModNum.Str(), 0, 0);
    print.TextOutAligned(50, 52, SizeLine(FIndexRec, "   "), 0, 0);
    print.TextOutAligned(50, 64, GainLine(FIndexRec), 0, 0);
    print.TextOutAligned(550, 142, FIndexRec.Descr2.Str(), 1, 1);
    DrawPageLegend(*this, canvas, Color1->isChecked());
    SetPageFont(canvas, 8);
    print.TextOutAligned(50, 104, SBulletinLine, 0, 0);
    SetPageFont(canvas, 10);
    print.TextOutAligned(50, 116, MakerDetails::MakerName, 0, 0);
    SetPageFont(canvas, 12);
    print.TextOutAligned(935, 60, "RPE     " + FIndexRec.RpeNum.Str(), 0, 0);
    print.TextOutAligned(935, 75, FIndexRec.Descr1.Str(), 0, 0);
    SetPageFont(canvas, 10);
    print.TextOutAligned(992, 95, "Engineering Approved:", 1, 0);
    print.TextOutAligned(992, 110, FIndexRec.Date.Str(), 1, 0);

    // Grid: every 5 degrees outside the expanded section, every degree inside it, every 2 dB.
    canvas->Pen()->SetColor(clGrayText);
    canvas->Pen()->SetStyle(psSolid);
    for (int i = 1; i <= 33; ++i) {
        SetPrintPen(canvas, i % 4 == 0 ? 2 : 1);
        Line(canvas, 70 + 10 * i, 150, 70 + 10 * i, 550);
    }
    for (int i = 1; i <= 30; ++i) {
        SetPrintPen(canvas, i % 5 == 0 ? 2 : 1);
        Line(canvas, 400 + 10 * i, 150, 400 + 10 * i, 550);
    }
    for (int i = 1; i <= 33; ++i) {
        SetPrintPen(canvas, i % 4 == 1 ? 2 : 1);
        Line(canvas, 700 + 10 * i, 150, 700 + 10 * i, 550);
    }
    for (int i = 1; i <= 50; ++i) {
        SetPrintPen(canvas, i % 5 == 0 ? 2 : 1);
        Line(canvas, 70, 150 + 8 * i, 1030, 150 + 8 * i);
    }

    // Plot frame and the edges of the expanded section.
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetWidth(framePen);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(70, 150, 1030, 550);
    Line(canvas, 400, 150, 400, 550);
    Line(canvas, 700, 150, 700, 550);

    // Scale numbers.
    SetPageFont(canvas, 10);
    for (int i = 1; i <= 8; ++i) {
        print.TextOutAligned(70 + 40 * i, 555, IntToStr(-180 + 20 * i), 1, 0);
    }
    for (int i = 1; i <= 5; ++i) {
        print.TextOutAligned(400 + 50 * i, 555, IntToStr(-15 + 5 * i), 1, 0);
    }
    for (int i = 0; i <= 7; ++i) {
        print.TextOutAligned(710 + 40 * i, 555, IntToStr(20 + 20 * i), 1, 0);
    }
    for (int i = 1; i <= 9; ++i) {
        print.TextOutAligned(55, 150 + 40 * i, IntToStr(10 * i), 0, 1);
        print.TextOutAligned(1045, 150 + 40 * i, IntToStr(10 * i), 2, 1);
    }

    SetPageFont(canvas, 12);
    print.TextOutAligned(550, 518, "Expanded Scale", 1, 1);
    Arrow(canvas, 400, 410, 480, 518);
    Arrow(canvas, 700, 690, 620, 518);

    SetPageFont(canvas, 12, fsBold);
    print.TextOutVertical(35, 350, "dB Below Beam Peak", 0, 1);
    print.TextOutVertical(1060, 350, "dB Below Beam Peak", 2, 1);

    for (int cut = 0; cut < CutCount; ++cut) {
        PrintFullCurve(cut);
    }
}

void TGraphForm::PrintHalfGraph() {
    TCanvas* canvas = FPrint->Canvas();
    TPrint& print = *FPrint;
    const int framePen = print.DeviceToLogicalY(6);

    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(framePen);
    canvas->Rectangle(25, 10, 575, 135);
    canvas->Rectangle(450, 20, 565, 125);

    DrawPageLogo(460, 23, 75, 25);

    SetPageFont(canvas, 14, fsBold);
    print.TextOutAligned(300, 565, "Degrees", 1, 0);
    SetPageFont(canvas, 12, fsBold);
    print.TextOutAligned(50, 20, "RADIATION PATTERN ENVELOPE", 0, 0);
    SetPageFont(canvas, 10);
    print.TextOutAligned(50, 40, "Antenna Type Number:  " + FIndexRec.ModNum.Str(), 0, 0);
    print.TextOutAligned(50, 52, SizeLine(FIndexRec, "  "), 0, 0);
    print.TextOutAligned(50, 64, GainLine(FIndexRec), 0, 0);
    DrawPageLegend(*this, canvas, Color1->isChecked());
    SetPageFont(canvas, 8);
    print.TextOutAligned(50, 104, SBulletinLine, 0, 0);
    SetPageFont(canvas, 10);
    print.TextOutAligned(50, 116, MakerDetails::MakerName, 0, 0);
    print.TextOutAligned(460, 60, "RPE     " + FIndexRec.RpeNum.Str(), 0, 0);
    print.TextOutAligned(460, 75, FIndexRec.Descr1.Str(), 0, 0);
    SetPageFont(canvas, 8);
    print.TextOutAligned(507, 95, "Engineering Approved:", 1, 0);
    print.TextOutAligned(507, 110, FIndexRec.Date.Str(), 1, 0);
    print.TextOutAligned(310, 142, FIndexRec.Descr2.Str(), 1, 1);

    // Grid: every half degree up to 15 degrees, every 5 degrees beyond, every dB.
    canvas->Pen()->SetColor(clGrayText);
    canvas->Pen()->SetStyle(psSolid);
    for (int i = 1; i <= 30; ++i) {
        SetPrintPen(canvas, i % 10 == 0 ? 3 : 1);
        Line(canvas, 70 + 5 * i, 150, 70 + 5 * i, 550);
    }
    for (int i = 1; i <= 33; ++i) {
        SetPrintPen(canvas, i % 4 == 1 ? 3 : 1);
        Line(canvas, 220 + 10 * i, 150, 220 + 10 * i, 550);
    }
    for (int i = 1; i <= 100; ++i) {
        SetPrintPen(canvas, i % 10 == 0 ? 3 : 1);
        Line(canvas, 70, 150 + 4 * i, 550, 150 + 4 * i);
    }

    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(framePen);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(70, 150, 550, 550);
    Line(canvas, 220, 150, 220, 550);

    SetPageFont(canvas, 10);
    for (int i = 0; i <= 3; ++i) {
        print.TextOutAligned(70 + 50 * i, 555, IntToStr(5 * i), 1, 0);
    }
    for (int i = 0; i <= 7; ++i) {
        print.TextOutAligned(230 + 40 * i, 555, IntToStr(20 + 20 * i), 1, 0);
    }
    for (int i = 1; i <= 9; ++i) {
        print.TextOutAligned(55, 150 + 40 * i, IntToStr(10 * i), 0, 1);
    }

    SetPageFont(canvas, 12);
    print.TextOutAligned(145, 518, "Expanded Scale", 1, 1);
    Arrow(canvas, 70, 80, 95, 518);
    Arrow(canvas, 220, 210, 195, 518);

    SetPageFont(canvas, 12, fsBold);
    print.TextOutVertical(45, 350, "dB Below Beam Peak", 2, 1);

    for (int cut = 0; cut < CutCount; ++cut) {
        PrintHalfCurve(cut);
    }
}
