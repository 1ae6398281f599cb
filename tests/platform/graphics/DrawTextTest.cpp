// DrawText: breaking lines between words, measuring without drawing, clipping and alignment.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/platform/graphics/Ink.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh 400 x 300 page with 20-pixel Arial, so every wrapped line adds 20 to the
// height DrawText returns.
class DrawText : public ::testing::Test {
protected:
    void SetUp() override {
        FPage.SetSize(400, 300);
        Canvas()->Font()->SetName("Arial");
        Canvas()->Font()->SetHeight(20);
    }
    TCanvas* Canvas() { return FPage.Canvas(); }
    QImage Pixels() { return FPage.ToImage(); }

    TBitmap FPage;
};

TEST_F(DrawText, MeasuringGivesTheHeightOfAllWrappedLinesAndDrawsNothing) {
    const int twoWords = Canvas()->TextWidth("aaaa bbbb");
    // Two words plus 2 pixels of slack fit on a line. Five words therefore break into three lines:
    // 3 × 20 = 60.
    TRect rect = Rect(10, 10, 10 + twoWords + 2, 30);
    const int height =
        Canvas()->DrawText("aaaa bbbb cccc dddd eeee", rect, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(height, 60);
    // DT_CALCRECT shrinks the right edge to the widest line and moves the bottom to 10 + 60 = 70.
    EXPECT_EQ(rect, Rect(10, 10, 10 + twoWords, 70));
    // Measuring leaves the page white.
    EXPECT_TRUE(InkBounds(Pixels()).isNull());
}

TEST_F(DrawText, CountsLinesAsWordsAndLineBreaksMakeThem) {
    struct TCase {
        const char* Text;
        int Lines;
    };
    const int width = Canvas()->TextWidth("aaaa bbbb") + 2;
    // "\r\n" counts as one break, while a lone "\r" or "\n" each breaks a line. An empty line
    // between breaks still counts, and an empty string has no lines. A run of spaces still allows
    // the break before "cccc".
    for (const TCase c :
         {TCase{"aaaa", 1}, TCase{"aaaa bbbb", 1}, TCase{"aaaa bbbb cccc", 2},
          TCase{"one\r\ntwo", 2}, TCase{"one\rtwo\nthree", 3}, TCase{"one\r\n\r\nthree", 3},
          TCase{"", 0}, TCase{"aaaa     bbbb cccc", 2}}) {
        TRect rect = Rect(0, 0, width, 20);
        EXPECT_EQ(Canvas()->DrawText(c.Text, rect, DT_CALCRECT | DT_WORDBREAK), 20 * c.Lines)
            << c.Text;
    }
}

TEST_F(DrawText, AWordWiderThanTheRectangleKeepsItsLine) {
    const std::string word = "Polarization";
    TRect rect = Rect(0, 0, 20, 20);
    // The word is never split, and DT_CALCRECT widens the rectangle to the word's full width.
    EXPECT_EQ(Canvas()->DrawText(word, rect, DT_CALCRECT | DT_WORDBREAK), 20);
    EXPECT_EQ(rect.Right, Canvas()->TextWidth(word));
}

TEST_F(DrawText, AmpersandsUnderlineUnlessTurnedOff) {
    TRect one = Rect(0, 0, 300, 20);
    // "&&" prints a single ampersand and "&" alone is a prefix that takes no width. DT_NOPREFIX
    // keeps the ampersand as text.
    Canvas()->DrawText("R&&D", one, DT_CALCRECT);
    EXPECT_EQ(one.Width(), Canvas()->TextWidth("R&D"));
    TRect two = Rect(0, 0, 300, 20);
    Canvas()->DrawText("R&D", two, DT_CALCRECT);
    EXPECT_EQ(two.Width(), Canvas()->TextWidth("RD"));
    TRect three = Rect(0, 0, 300, 20);
    Canvas()->DrawText("R&D", three, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(three.Width(), Canvas()->TextWidth("R&D"));
}

TEST_F(DrawText, ClipsToTheRectangleUnlessToldNotTo) {
    const std::string text = "aaaa bbbb cccc dddd";
    const int width = Canvas()->TextWidth("aaaa bbbb") + 2;
    TRect clipped = Rect(10, 10, 10 + width, 30);
    // Two lines are reported (2 × 20 = 40), but the ink stays inside the 20-pixel rectangle.
    EXPECT_EQ(Canvas()->DrawText(text, clipped, DT_WORDBREAK), 40);
    const QRect ink = InkBounds(Pixels());
    EXPECT_GE(ink.top(), 10);
    EXPECT_LT(ink.bottom(), 30);

    TRect open = Rect(200, 10, 200 + width, 30);
    Canvas()->DrawText(text, open, DT_WORDBREAK | DT_NOCLIP);
    // Only the right half is searched, so the clipped drawing on the left is ignored. With
    // DT_NOCLIP the second line reaches below row 30.
    EXPECT_GT(InkBounds(Pixels(), QRect(200, 0, 200, 300)).bottom(), 30);
}

TEST_F(DrawText, AlignsEachLineInTheRectangle) {
    TRect rect = Rect(100, 10, 300, 30);
    Canvas()->DrawText("Gain", rect, DT_RIGHT);
    const QRect right = InkBounds(Pixels());
    // The right edge of the ink may stop up to 4 pixels short of column 299, allowing for the last
    // letter's side bearing.
    EXPECT_LE(right.right(), 299);
    EXPECT_GE(right.right(), 295);

    // A separate bitmap keeps the right-aligned ink from mixing into the centred measurement.
    TBitmap centred;
    centred.SetSize(400, 300);
    centred.Canvas()->Font()->SetHeight(20);
    TRect middle = Rect(100, 10, 300, 30);
    centred.Canvas()->DrawText("Gain", middle, DT_CENTER);
    const QRect ink = InkBounds(centred.ToImage());
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 200, 3);
}

TEST_F(DrawText, MeasuresInLogicalUnitsUnderAMapping) {
    TBitmap page;
    page.SetSize(2000, 2000);
    TCanvas* canvas = page.Canvas();
    canvas->SetMapMode(MM_ANISOTROPIC);
    canvas->SetWindowExt(1000, 1000);
    canvas->SetViewportExt(2000, 2000);
    canvas->Font()->SetHeight(16);
    const int width = canvas->TextWidth("aaaa bbbb") + 1;
    TRect rect = Rect(460, 145, 460 + width, 161);
    // One unit of slack fits two words per line. The three words need two lines of 16 units,
    // giving 32: the result is logical, not the 64 device pixels.
    EXPECT_EQ(canvas->DrawText("aaaa bbbb cccc", rect, DT_CALCRECT | DT_WORDBREAK), 32);
}

} // namespace
