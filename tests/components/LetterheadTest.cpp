// The letterhead frame on both page grids: border, footer band, the five letterhead lines, the
// logo and the title, at their page units, drawn on a bitmap's recorded canvas with different
// scales along x and y.

#include "components/Letterhead.h"
#include "components/EZPrint.h"
#include "components/MakerDetails.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Resources.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// X and Y get different scales, so a coordinate scaled along the wrong axis comes out wrong.
constexpr double XScale = 0.5;
constexpr double YScale = 0.25;

// std::nearbyint rounds halves to even in the default rounding mode. So X(29) = 14.5 gives 14,
// X(963) = 481.5 gives 482, and Y(71) = 17.75 gives 18.
int X(int Units) {
    return static_cast<int>(std::nearbyint(Units * XScale));
}
int Y(int Units) {
    return static_cast<int>(std::nearbyint(Units * YScale));
}

class Letterhead : public ::testing::Test {
protected:
    // The letterhead is drawn through FPrint onto the bitmap's canvas. The recorder on that canvas
    // is what the tests inspect.
    void SetUp() override {
        FPage.SetSize(500, 300);
        FPage.Canvas()->SetRecorder(&FRecorder);
        FPrint.SetCanvas(FPage.Canvas());
        FPrint.SetXScale(XScale);
        FPrint.SetYScale(YScale);
        // What earlier drawing left on the canvas.
        FPage.Canvas()->Font()->SetName("Arial");
        FPage.Canvas()->Font()->SetStyle(fsItalic);
    }

    TBitmap FPage;
    TCanvasRecorder FRecorder;
    TEZPrint FPrint;
};

// Each letterhead line is given as its text and its position in page units, before scaling.
struct TLineCase {
    std::string Text;
    int X;
    int Y;
};

// Each layout must draw one border rectangle, with its pen width scaled along x (3 units gives 2
// and 2 units gives 1), a footer line across the border, and a divider down the middle of the
// footer band. It must also draw five bold lines of text and one logo. An empty title adds no
// text, so the recorded texts match the five lines exactly.
TEST_F(Letterhead, DrawsBorderFooterLinesAndLogoAtTheirUnitsOnBothGrids) {
    struct TCase {
        const TLetterheadLayout* Layout;
        TRect Border;
        std::vector<TPoint> FooterLine;
        std::vector<TPoint> Divider;
        int PenWidth;
        int LineHeight;
        std::vector<TLineCase> Lines;
        TRect Logo;
    };
    const TCase cases[] = {
        {&LetterheadPage1000,
         Rect(29, 71, 963, 966),
         {{29, 923}, {963, 923}},
         {{496, 923}, {496, 966}},
         3,
         10,
         {{MakerDetails::MakerName, 167, 926},
          {MakerDetails::Street, 167, 939},
          {MakerDetails::CityLine, 167, 951},
          {"Corporate Web Site:  www.varnok.example", 585, 930},
          {std::string("Customer Service Center: ") + MakerDetails::CustomerServicePhone, 585,
           945}},
         Rect(407, 21, 565, 60)},
        {&LetterheadPage850,
         Rect(10, 60, 840, 1090),
         {{10, 1040}, {840, 1040}},
         {{425, 1040}, {425, 1090}},
         2,
         12,
         {{MakerDetails::MakerName, 100, 1045},
          {MakerDetails::Street, 100, 1057},
          {MakerDetails::CityLine, 100, 1069},
          {"Corporate Web Site:  www.varnok.example", 500, 1050},
          {std::string("Customer Service Center: ") + MakerDetails::CustomerServicePhone, 500,
           1062}},
         Rect(350, 10, 500, 55)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Layout == &LetterheadPage1000 ? "1000 grid" : "850 grid");
        // Clearing the recorder keeps the records of the first layout out of the second layout's
        // checks.
        FRecorder.Clear();
        DrawLetterhead(FPrint, *c.Layout, "");

        const auto rectangles = FRecorder.Of(TCanvasOp::Rectangle);
        ASSERT_EQ(rectangles.size(), 1u);
        EXPECT_EQ(rectangles[0].Rect,
                  Rect(X(c.Border.Left), Y(c.Border.Top), X(c.Border.Right), Y(c.Border.Bottom)));
        EXPECT_EQ(rectangles[0].Pen.Width(), X(c.PenWidth));
        EXPECT_EQ(rectangles[0].Pen.Color(), clBlack);
        EXPECT_EQ(rectangles[0].Brush.Style(), bsClear);

        const auto lines = FRecorder.Of(TCanvasOp::Line);
        ASSERT_EQ(lines.size(), 2u);
        // The footer line is recorded before the divider.
        for (int i = 0; i < 2; ++i) {
            const auto& expected = i == 0 ? c.FooterLine : c.Divider;
            EXPECT_EQ(lines[i].Points, (std::vector<TPoint>{{X(expected[0].X), Y(expected[0].Y)},
                                                            {X(expected[1].X), Y(expected[1].Y)}}));
        }

        const auto texts = FRecorder.Texts();
        ASSERT_EQ(texts.size(), c.Lines.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].Text, c.Lines[i].Text);
            EXPECT_EQ(texts[i].Points[0], Point(X(c.Lines[i].X), Y(c.Lines[i].Y)));
            EXPECT_EQ(texts[i].Font.Name(), "TIMES NEW ROMAN");
            EXPECT_TRUE(texts[i].Font.Style().Contains(fsBold));
            // The line height is a vertical measure, so it scales along y.
            EXPECT_EQ(texts[i].Font.Height(), Y(c.LineHeight));
        }

        const auto pictures = FRecorder.Of(TCanvasOp::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].Rect,
                  Rect(X(c.Logo.Left), Y(c.Logo.Top), X(c.Logo.Right), Y(c.Logo.Bottom)));
        EXPECT_EQ(pictures[0].PictureSize, (TSize{426, 124}));
    }
}

// The title is drawn in the canvas font as it was at the call: Arial italic from SetUp, at height
// Y(22) = 5.5, which rounds to 6. Its x is the 500-unit centre on the x grid (250 pixels) minus
// half its width measured in that font. Afterwards the canvas is left in the bold face the lines
// use.
TEST_F(Letterhead, TheFieldReportsTitleTakesTheCanvasFontAndLeavesTheLinesBold) {
    FPage.Canvas()->Font()->SetHeight(Y(22));
    // The width is measured before drawing, while the canvas still holds the title's font.
    const int w = FPage.Canvas()->TextWidth("Antenna Data");
    DrawLetterhead(FPrint, LetterheadPage1000, "Antenna Data");
    const auto texts = FRecorder.Texts();
    ASSERT_EQ(texts.size(), 6u);
    const TCanvasRecord& title = texts[0];
    EXPECT_EQ(title.Text, "Antenna Data");
    EXPECT_EQ(title.Font.Name(), "Arial");
    EXPECT_EQ(title.Font.Style(), TFontStyles(fsItalic));
    EXPECT_EQ(title.Font.Height(), Y(22));
    EXPECT_EQ(title.Points[0],
              Point(static_cast<int>(std::nearbyint(500 * XScale - w / 2)), Y(100)));
    // The wind-load printout writes its title in what the frame leaves.
    EXPECT_EQ(FPage.Canvas()->Font()->Name(), "TIMES NEW ROMAN");
    EXPECT_EQ(FPage.Canvas()->Font()->Style(), TFontStyles(fsBold));
}

// On the 850 grid the title is bold in the frame's face at Y(22), whatever height the canvas held
// before. The canvas style is left regular afterwards.
TEST_F(Letterhead, ThePictureReportsTitleIsBoldInTheFramesFaceAndTheStyleEndsRegular) {
    FPage.Canvas()->Font()->SetHeight(7);
    DrawLetterhead(FPrint, LetterheadPage850, "Tower Interface - VHP2-060");
    const auto texts = FRecorder.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].Font.Name(), "TIMES NEW ROMAN");
    EXPECT_EQ(texts[0].Font.Style(), TFontStyles(fsBold));
    EXPECT_EQ(texts[0].Font.Height(), Y(22));
    EXPECT_EQ(texts[0].Points[0].Y, Y(100));
    EXPECT_EQ(FPage.Canvas()->Font()->Style(), TFontStyles());
}

// A named logo resource is drawn in place of the default one. A missing resource throws
// EResNotFound, with no picture recorded but the five lines already drawn, so the lines come
// before the logo lookup.
TEST_F(Letterhead, TakesTheLogoResourceItIsGivenAndFailsWithoutOne) {
    DrawLetterhead(FPrint, LetterheadPage1000, "", "varnok2");
    EXPECT_EQ(FRecorder.Of(TCanvasOp::Picture).size(), 1u);
    FRecorder.Clear();
    EXPECT_THROW(DrawLetterhead(FPrint, LetterheadPage1000, "", "NOLOGO"), EResNotFound);
    EXPECT_TRUE(FRecorder.Of(TCanvasOp::Picture).empty());
    EXPECT_EQ(FRecorder.Texts().size(), 5u);
}

} // namespace
