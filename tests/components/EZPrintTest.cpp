// TEZPrint: rounding of logical units to device pixels, centred text, measured and drawn text in
// a rectangle, and bitmaps stretched into a rectangle, drawn on a bitmap's recorded canvas.

#include "components/EZPrint.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/GraphicsConsts.h"
#include "platform/sysutils/Exceptions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks that TEZPrint turns logical coordinates into device pixels by multiplying by its X and Y
// scale, rounding halves to the even neighbour and then adding an origin, and that each drawing
// call passes the result to the canvas it was given. The page canvas carries a recorder, so each
// drawing operation lands in FRecorder with its device points, rectangle, text and format. Tests
// compare those records, and read pixels only for the stretched bitmap. The font is fixed at
// height 20 so line heights and text widths match in each test.
class EZPrint : public ::testing::Test {
protected:
    void SetUp() override {
        FPage.SetSize(400, 400);
        FPage.Canvas()->SetRecorder(&FRecorder);
        // FPrint gets this canvas here because a new TEZPrint has none, and the recorder is
        // attached first so every call FPrint makes is captured.
        FPrint.SetCanvas(FPage.Canvas());
        FPage.Canvas()->Font()->SetName("Arial");
        FPage.Canvas()->Font()->SetHeight(20);
    }

    // The fixture leaves both scales at their starting value of 0 until a test calls this.
    void SetScale(double X, double Y) {
        FPrint.SetXScale(X);
        FPrint.SetYScale(Y);
    }

    TBitmap FPage;
    TCanvasRecorder FRecorder;
    TEZPrint FPrint;
};

TEST_F(EZPrint, StartsWithoutCanvasOrScale) {
    // A fresh object rather than the fixture's, since SetUp has already given FPrint a canvas.
    const TEZPrint print;
    EXPECT_EQ(print.Canvas(), nullptr);
    EXPECT_EQ(print.XScale(), 0);
    EXPECT_EQ(print.YScale(), 0);
}

TEST_F(EZPrint, RoundsHalvesToTheEvenNeighbour) {
    struct TCase {
        double Scale;
        int Value;
        int Scaled;
    };
    // Each case is scale, logical value, device value: 2.5 x 3 = 7.5 gives 8, -2.5 gives -2, 0.5 x
    // 7 = 3.5 gives 4 and 1.5 x 3 = 4.5 gives 4, so a tie goes to the even integer whether that is
    // up or down.
    const TCase cases[] = {
        {2.5, 1, 2}, {2.5, 3, 8}, {2.5, -1, -2}, {2.5, 0, 0}, {0.5, 5, 2}, {0.5, 7, 4}, {1.5, 3, 4},
    };
    for (const TCase& c : cases) {
        SetScale(c.Scale, c.Scale);
        EXPECT_EQ(FPrint.ScaleX(c.Value), c.Scaled) << c.Scale << " x " << c.Value;
        EXPECT_EQ(FPrint.ScaleY(c.Value), c.Scaled) << c.Scale << " x " << c.Value;
    }
    // Unscaling divides by the scale: 5 / 2.5 = 2 and 15 / 2.5 = 6; ScaleRect then scales Y only,
    // so top 1 becomes 2 and bottom 3 becomes 8 while X stays.
    SetScale(1, 2.5);
    EXPECT_EQ(FPrint.UnscaleY(5), 2);
    EXPECT_EQ(FPrint.UnscaleY(15), 6);
    TRect r = Rect(1, 1, 3, 3);
    FPrint.ScaleRect(r);
    EXPECT_EQ(r, Rect(1, 2, 3, 8));
}

TEST_F(EZPrint, CentresTextByTakingHalfItsWidthAwayBeforeRounding) {
    SetScale(1, 1);
    FPrint.TextOutCentered(100, 7, "Centred");
    // At scale 1 the x is simply 100 minus half the device width, with integer halving.
    const int w = FPage.Canvas()->TextWidth("Centred");
    ASSERT_EQ(FRecorder.Records().size(), 1u);
    EXPECT_EQ(FRecorder.Records()[0].Points[0], Point(100 - w / 2, 7));

    // At x 1 and scale 2.5 the device x is round(2.5 - w div 2): with w div 2 odd that differs
    // from round(2.5) - w div 2.
    SetScale(2.5, 2.5);
    std::string text;
    int half = 0;
    // Widths depend on the font, so the loop searches for a run of letters i under 40 long rather
    // than fixing a string; the assertion below stops the test if none gives an odd half.
    for (std::string candidate = "i"; candidate.size() < 40; candidate += "i") {
        half = FPage.Canvas()->TextWidth(candidate) / 2;
        if (half % 2 != 0) {
            text = candidate;
            break;
        }
    }
    ASSERT_FALSE(text.empty());
    FRecorder.Clear();
    FPrint.TextOutCentered(1, 2, text);
    // std::nearbyint rounds ties to even under the default rounding mode: with a half of 3, 2.5 -
    // 3 = -0.5 rounds to 0 while 2 - 3 = -1. The y is 2 x 2.5 = 5.
    const int expected = static_cast<int>(std::nearbyint(2.5 - half));
    EXPECT_EQ(FRecorder.Records()[0].Points[0], Point(expected, 5));
    EXPECT_NE(expected, 2 - half);
}

TEST_F(EZPrint, MeasuresWrappedTextWithoutDrawingOrChangingTheRectangle) {
    SetScale(2, 2);
    const int word = FPage.Canvas()->TextWidth("wwww");
    // After scaling by 2 the width is word + 3 or word + 4 device pixels, so one word fits per
    // line but two with a space do not, giving three lines.
    const TRect rect = Rect(10, 10, 10 + (word + 4) / 2, 20);
    TRect given = rect;
    // With DT_CALCRECT the call only measures: the caller's rectangle stays as given, no text is
    // drawn, and one record holds the scaled rectangle.
    const int height = FPrint.DrawText(given, "wwww wwww wwww", DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(given, rect);
    // The height comes back in device pixels, three lines of 20, and unscaling by 2 turns it into
    // 30 logical units.
    EXPECT_EQ(height, 3 * 20);
    EXPECT_EQ(FPrint.UnscaleY(height), 30);
    EXPECT_TRUE(FRecorder.Texts().empty());
    ASSERT_EQ(FRecorder.Records().size(), 1u);
    EXPECT_EQ(FRecorder.Records()[0].Rect, Rect(20, 20, 20 + 2 * ((word + 4) / 2), 40));

    FRecorder.Clear();
    // Drawing passes the format through unchanged and returns the height of two lines; empty text
    // returns 0.
    EXPECT_EQ(FPrint.DrawText(rect, "wwww wwww", DT_WORDBREAK), 2 * 20);
    ASSERT_EQ(FRecorder.Texts().size(), 1u);
    EXPECT_EQ(FRecorder.Texts()[0].Format, DT_WORDBREAK);
    EXPECT_EQ(FPrint.DrawText(rect, "", DT_WORDBREAK), 0);
}

TEST_F(EZPrint, StretchesABitmapToFillTheRectangleExactly) {
    TBitmap picture;
    picture.SetSize(4, 2);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(Rect(0, 0, 4, 2));
    SetScale(2, 2);
    // Logical 10,10 to 30,50 at scale 2 becomes device 20,20 to 60,100, and the 4 by 2 picture is
    // stretched over all of it.
    FPrint.StretchDrawBitmap(Rect(10, 10, 30, 50), picture);

    const auto pictures = FRecorder.Of(TCanvasOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Rect, Rect(20, 20, 60, 100));
    EXPECT_EQ(pictures[0].PictureSize, (TSize{4, 2}));
    const QImage pixels = FPage.ToImage();
    // Right and bottom edges are exclusive: 59,99 is the last red pixel, while x 60, y 100 and x
    // 19 each fall just outside.
    EXPECT_EQ(pixels.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(pixels.pixel(59, 99), qRgb(255, 0, 0));
    EXPECT_EQ(pixels.pixel(60, 60), qRgb(255, 255, 255));
    EXPECT_EQ(pixels.pixel(40, 100), qRgb(255, 255, 255));
    EXPECT_EQ(pixels.pixel(19, 40), qRgb(255, 255, 255));
}

TEST_F(EZPrint, AnEmptyBitmapFailsBeforeAnythingIsDrawn) {
    SetScale(1, 1);
    const TBitmap empty;
    EXPECT_THROW(FPrint.StretchDrawBitmap(Rect(0, 0, 10, 10), empty), EInvalidGraphic);
    // No record at all, so the size check comes before any canvas call.
    EXPECT_TRUE(FRecorder.Records().empty());
}

TEST_F(EZPrint, EveryCallUsesTheScaleItFinds) {
    SetScale(1, 1);
    FPrint.TextOut(10, 20, "a");
    FPrint.MoveTo(1, 2);
    FPrint.LineTo(3, 4);
    // The scale is read at each call, so after this change MoveTo(1,2) lands at 3,4, LineTo(3,4)
    // at 9,8 and the rectangle 1,1,5,5 at 3,2,15,10.
    SetScale(3, 2);
    FPrint.TextOut(10, 20, "a");
    FPrint.MoveTo(1, 2);
    FPrint.LineTo(3, 4);
    FPrint.Rectangle(Rect(1, 1, 5, 5));

    const auto texts = FRecorder.Of(TCanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Points[0], Point(10, 20));
    EXPECT_EQ(texts[1].Points[0], Point(30, 40));
    const auto lines = FRecorder.Of(TCanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{1, 2}, {3, 4}}));
    EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{3, 4}, {9, 8}}));
    EXPECT_EQ(FRecorder.Of(TCanvasOp::Rectangle)[0].Rect, Rect(3, 2, 15, 10));
}

TEST_F(EZPrint, AnOriginMovesEveryPositionButNoSize) {
    TBitmap picture;
    picture.SetSize(4, 2);
    SetScale(2.5, 2.5);
    FPrint.SetOrigin({100, 7});
    FPrint.TextOut(1, 3, "a");
    FPrint.TextOutCentered(1, 3, "a");
    FPrint.MoveTo(1, 3);
    FPrint.LineTo(3, 5);
    FPrint.Rectangle(Rect(1, 1, 3, 3));
    FPrint.DrawText(Rect(1, 1, 30, 30), "a", DT_WORDBREAK);
    FPrint.StretchDrawBitmap(Rect(1, 1, 3, 3), picture);

    // 1 -> 2 and 3 -> 8, halves to the even neighbour as without an origin, then moved.
    const auto texts = FRecorder.Of(TCanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Points[0], Point(102, 15));
    const int half = FPage.Canvas()->TextWidth("a") / 2;
    // Centred text subtracts the half width before rounding and adds the origin only afterwards.
    EXPECT_EQ(texts[1].Points[0], Point(100 + static_cast<int>(std::nearbyint(2.5 - half)), 15));
    EXPECT_EQ(FRecorder.Of(TCanvasOp::Line)[0].Points, (std::vector<TPoint>{{102, 15}, {108, 19}}));
    EXPECT_EQ(FRecorder.Of(TCanvasOp::Rectangle)[0].Rect, Rect(102, 9, 108, 15));
    // Sizes are scaled but not moved: 30 x 2.5 = 75, so right and bottom are 100 + 75 and 7 + 75.
    EXPECT_EQ(FRecorder.Of(TCanvasOp::DrawText)[0].Rect, Rect(102, 9, 175, 82));
    EXPECT_EQ(FRecorder.Of(TCanvasOp::Picture)[0].Rect, Rect(102, 9, 108, 15));
    // ScaleX, ScaleY and UnscaleY ignore the origin and convert lengths only.
    EXPECT_EQ(FPrint.ScaleX(3), 8);
    EXPECT_EQ(FPrint.ScaleY(3), 8);
    EXPECT_EQ(FPrint.UnscaleY(5), 2);
}

} // namespace
