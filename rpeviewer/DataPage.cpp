#include "rpeviewer/DataPage.h"

#include "platform/graphics/Canvas.h"
#include "platform/sysutils/Conversions.h"
#include "rpeviewer/MakerDetails.h"
#include "rpeviewer/PageText.h"
#include "rpeviewer/PrntUtil.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

constexpr const char* SDataFace = "TIMES NEW ROMAN";

// The four cut groups: title, left edge and the rows one column pair holds. H/H and V/V run down
// to the letterhead band, H/V and V/H stop above the explanation box.
constexpr std::array<const char*, CutCount> DataColumnTitles = {"H/H   ", "V/V   ", "H/V   ",
                                                                "V/H   "};
constexpr std::array<int, CutCount> DataColumnX = {50, 224, 400, 576};
constexpr std::array<int, CutCount> DataColumnRows = {55, 55, 46, 46};

// The logo in the middle of the header box.
constexpr int LogoLeft = 349;
constexpr int LogoTop = 72;
constexpr int LogoWidth = 100;
constexpr int LogoHeight = 34;

// Texts keep this far from the logo and from the lines of the boxes and band they stand in, and
// are set smaller, down to FloorHeight, where their height would take them closer. On A4 or
// Letter paper the floor prints at about 6 1/2 points.
constexpr int Margin = 3;
constexpr int FloorHeight = 9;
// The width of a text centred in one half of the letterhead band (50 to 400, 400 to 750).
constexpr int BandTextWidth = 350 - 2 * Margin;

constexpr int TitleY = 125;
constexpr int HeadingY = 140;
constexpr int FirstRowY = 160;
constexpr int RowHeight = 14;
constexpr int TableHeight = 14;

// A value of the tables keeps about a blank of the table's font from the column on its left, and
// clear of the page frame's line (at FrameLeft) by FrameGap, and is set smaller where it would
// come closer. A number as long as a pattern file can hold (fifteen digits and an exponent) takes
// a height as small as it needs, so that no value ever runs into its neighbour and reads as one
// word with it.
constexpr int ValueGap = 4;
constexpr int FrameLeft = 50;
constexpr int FrameGap = 1;
constexpr int ValueFloor = 1;

std::string DataNumber(double Value) {
    return FloatToStrF(Value, TFloatFormat::ffFixed, 15, 2);
}

void SetStyle(TCanvas* Canvas, TFontStyles Style) {
    Canvas->Font()->SetStyle(Style);
}

} // namespace

void PrintLetterhead(TPrint& Print) {
    TCanvas* canvas = Print.Canvas();
    canvas->Pen()->SetColor(clBlack);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(Print.DeviceToLogicalX(6));

    canvas->Rectangle(50, 50, 750, 1000);
    canvas->MoveTo(50, 950);
    canvas->LineTo(750, 950);
    canvas->MoveTo(400, 950);
    canvas->LineTo(400, 1000);

    TFont* font = canvas->Font();
    font->SetName(SDataFace);
    font->SetStyle(fsBold);
    font->SetHeight(12);
    font->SetColor(clBlack);
    const auto band = [&Print](int X, int Y, const std::string& Text) {
        TextOutFitted(Print, X, Y, Text, 1, 1, BandTextWidth, 12, FloorHeight);
    };
    band(225, 962, MakerDetails::MakerName);
    band(225, 975, MakerDetails::Street);
    band(225, 987, MakerDetails::CityLine);
    // append, not +: GCC 12 falsely reports -Warray-bounds on moving a joined string.
    band(575, 966, std::string("Corporate Web Site:  ").append(MakerDetails::WebAddress));
    band(575, 983,
         std::string("Customer Service Center: ").append(MakerDetails::CustomerServicePhone));
}

void PrintDataHeader(TPrint& Print, const TIndexRecord& Rec, const TPageOptions& Options) {
    TCanvas* canvas = Print.Canvas();
    TFont* font = canvas->Font();

    canvas->Rectangle(60, 60, 740, 110);
    DrawPageLogo(Print, Options, LogoLeft, LogoTop, LogoWidth, LogoHeight);

    // The antenna's data left of the logo, the RPE and the approval right of it.
    font->SetStyle(fsBold);
    const int leftWidth = LogoLeft - Margin - 70;
    const int rightWidth = 730 - (LogoLeft + LogoWidth + Margin);
    TextOutFitted(Print, 70, 70, "Antenna Type Number: " + Rec.ModNum.Str(), 0, 1, leftWidth, 13,
                  FloorHeight);
    TextOutFitted(Print, 70, 84,
                  Rec.Size.Str() + " Foot Antenna     " + Rec.FreqRange.Str() + " GHz   " +
                      Rec.Polar.Str() + " Polarized",
                  0, 1, leftWidth, 13, FloorHeight);
    TextOutFitted(Print, 70, 98,
                  "Gain:  " + Rec.Gain.Str() + " dBi at " + Rec.MidFreq.Str() + " GHz", 0, 1,
                  leftWidth, 13, FloorHeight);
    TextOutFitted(Print, 730, 75, "RPE     " + Rec.RpeNum.Str() + "   " + Rec.Descr1.Str(), 2, 1,
                  rightWidth, 15, FloorHeight);
    TextOutFitted(Print, 730, 90, "Engineering Approved:  " + Rec.Date.Str(), 2, 1, rightWidth, 13,
                  FloorHeight);

    // The explanation box; its lines end short of its right edge.
    canvas->Rectangle(400, 825, 740, 940);
    const auto explain = [&Print](int X, int Y, const char* Text) {
        TextOutFitted(Print, X, Y, Text, 0, 1, 740 - Margin - X, 12, FloorHeight);
    };
    explain(435, 845, "The RPE is defined by connecting these points with straight lines.");
    explain(435, 860, "PARALLEL POLARIZATION");
    explain(450, 875, "HH - Horizontal port response to a horizontal signal");
    explain(450, 885, "VV - Vertical port response to a vertical signal");
    explain(435, 900, "CROSS POLARIZATION");
    explain(450, 915, "HV - Horizontal port response to a vertical signal");
    explain(450, 925, "VH - Vertical port response to a horizontal signal");
}

void PrintDataTable(TPrint& Print, const TPattern& Pattern) {
    TCanvas* canvas = Print.Canvas();
    // Where the room of a group's first column begins: right of the frame's line, then right of
    // the group before.
    int roomLeft = FrameLeft + (canvas->Pen()->Width() + 1) / 2 + FrameGap;

    for (std::size_t k = 0; k < static_cast<std::size_t>(CutCount); ++k) {
        const int x = DataColumnX[k];
        const int rows = DataColumnRows[k];
        const TRList& cut = Pattern.Cuts[k];
        const int n = cut.Count();
        // One column pair, or two when the points do not fit in one; a cut with more than twice
        // the rows runs on down its second pair.
        const bool twoPairs = n > rows;
        const int angleX = twoPairs ? x + 43 : x + 85;
        const int levelX = twoPairs ? x + 82 : x + 140;

        canvas->Font()->SetHeight(TableHeight);
        SetStyle(canvas, fsBold);
        Print.TextOutAligned(angleX, TitleY, DataColumnTitles[k], 2, 0);
        SetStyle(canvas, fsBold | fsUnderline);
        Print.TextOutAligned(angleX, HeadingY, "Angle", 2, 0);
        Print.TextOutAligned(levelX, HeadingY, " dB  ", 2, 0);
        if (twoPairs) {
            Print.TextOutAligned(x + 129, HeadingY, "Angle", 2, 0);
            Print.TextOutAligned(x + 168, HeadingY, " dB  ", 2, 0);
        }

        // The right edges of the group's columns, and the room of each from the one on its left.
        const std::array<int, 4> edges = {angleX, levelX, x + 129, x + 168};
        const std::array<int, 4> rooms = {angleX - roomLeft, edges[1] - edges[0] - ValueGap,
                                          edges[2] - edges[1] - ValueGap,
                                          edges[3] - edges[2] - ValueGap};
        const auto value = [&](std::size_t Column, int Y, double Number) {
            TextOutFitted(Print, edges[Column], Y, DataNumber(Number), 2, 0, rooms[Column],
                          TableHeight, ValueFloor);
        };
        SetStyle(canvas, {});
        for (int i = 0; i < n; ++i) {
            const TDataType& point = *cut[i];
            const bool second = i >= rows;
            const int y = FirstRowY + RowHeight * (second ? i - rows : i);
            value(second ? 2 : 0, y, point.Angle);
            value(second ? 3 : 1, y, point.Level);
        }
        roomLeft = (twoPairs ? x + 168 : levelX) + ValueGap;
    }
}
