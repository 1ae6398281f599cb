// TPrint: the logical page mapped onto a surface, pixel counts as logical lengths, aligned and
// vertical text, and bitmaps stretched into logical rectangles.

#include "rpeviewer/PrntUtil.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/sysutils/Exceptions.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Where a picture has been drawn on: the bounding box of the pixels that are not white.
QRect InkBounds(const QImage& Image) {
    // Both corners start past the far side (left and top at the image size, right and bottom at
    // -1), so the first pixel with ink sets all four. The 0xFFFFFF mask drops the alpha byte, so
    // only the colour decides whether a pixel is white.
    int left = Image.width(), top = Image.height(), right = -1, bottom = -1;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if ((Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // If right is still -1, no pixel had ink and a null QRect is returned, which the tests check
    // with isNull(). QRect(QPoint, QPoint) includes both corners, so the width is right - left +
    // 1.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A white surface of DevW x DevH pixels with TPrint's logical page W x H mapped onto it.
struct TMappedPage {
    // The logical size is set before SetMapping, which is the same order the later-page step in
    // LogicalPageFillsTheWholeSurface uses. The clear brush makes text draw without a filled
    // background, so InkBounds sees only the letters. The recorder is attached last, so none of
    // these setup calls appear in it.
    TMappedPage(int W, int H, int DevW, int DevH) {
        Surface.SetSize(DevW, DevH);
        Print.SetLogicalSize(W, H);
        Print.SetMapping(Surface.Canvas(), DevW, DevH);
        Print.SetCanvas(Surface.Canvas());
        Surface.Canvas()->Font()->SetName("Arial");
        Surface.Canvas()->Font()->SetHeight(20);
        Surface.Canvas()->Brush()->SetStyle(bsClear);
        Surface.Canvas()->SetRecorder(&Recorder);
    }
    // The bitmap owns the canvas that Print maps and draws on; Recorder logs each canvas call for
    // the tests to read back.
    TBitmap Surface;
    TPrint Print;
    TCanvasRecorder Recorder;
};

// A default TPrint has no canvas and zero sizes. Mapping a page stores the logical and device
// sizes exactly as given and leaves the origin at 0, 0.
TEST(TPrintMapping, StartsEmptyAndKeepsTheSizesItIsGiven) {
    TPrint print;
    EXPECT_EQ(print.Canvas(), nullptr);
    EXPECT_EQ(print.LogWidth(), 0);
    EXPECT_EQ(print.DevHeight(), 0);

    TMappedPage page(1100, 650, 2200, 1700);
    EXPECT_EQ(page.Print.LogWidth(), 1100);
    EXPECT_EQ(page.Print.LogHeight(), 650);
    EXPECT_EQ(page.Print.DevWidth(), 2200);
    EXPECT_EQ(page.Print.DevHeight(), 1700);
    EXPECT_EQ(page.Print.OriginX(), 0);
    EXPECT_EQ(page.Print.OriginY(), 0);
}

// Without kept proportions the mapping is anisotropic. The x scale is 2200 / 1100 = 2 and the y
// scale is 1700 / 650, about 2.615, so the page's centre 550, 325 lands on 1100, 850.
TEST(TPrintMapping, LogicalPageFillsTheWholeSurface) {
    TMappedPage page(1100, 650, 2200, 1700);
    TCanvas* canvas = page.Surface.Canvas();
    EXPECT_EQ(canvas->MapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(canvas->LPtoDP({0, 0}), (TPoint{0, 0}));
    EXPECT_EQ(canvas->LPtoDP({1100, 650}), (TPoint{2200, 1700}));
    EXPECT_EQ(canvas->LPtoDP({550, 325}), (TPoint{1100, 850}));

    // A later page on the same surface takes the new mapping.
    page.Print.SetLogicalSize(800, 1050);
    page.Print.SetMapping(canvas, 1600, 2000);
    EXPECT_EQ(canvas->LPtoDP({800, 1050}), (TPoint{1600, 2000}));
}

TEST(TPrintMapping, PaperKeepsThePageProportionsCentred) {
    // A4 at 600 dots to the inch, less the printer's margins, in portrait and landscape.
    struct {
        int W, H, DevW, DevH;
        TPoint TopLeft, BottomRight;
    } const cases[] = {
        // 800 x 1050 units on 4760 x 6814 dots: 5.95 dots to the unit, centred down the page.
        {800, 1050, 4760, 6814, {0, 283}, {4760, 6531}},
        // 1100 x 650 units on 6814 x 4760: 6.84 dots to the unit (the page's height), centred
        // across.
        {1100, 650, 6814, 4760, {-79, 0}, {6893, 4760}},
        // 1100 x 650 units on 2200 x 1700 pixels: 2 to the unit, the page filling the width.
        {1100, 650, 2200, 1700, {0, 200}, {2200, 1500}},
    };
    // Each case checks four things: the page lies inside the device area, its margins match on
    // both sides to within a pixel, it has one scale on both axes, and equal pixel counts give
    // equal lengths across and down. In the last case the scales are 2 across and 2.615 down. The
    // smaller, 2, is taken, so 650 units need 1300 pixels and the spare 400 go 200 above and 200
    // below.
    for (const auto& c : cases) {
        TBitmap surface;
        // The bitmap is only 1 x 1; the checks compare against the DevW and DevH given to
        // SetMapping, not against the bitmap's size.
        surface.SetSize(1, 1);
        TPrint print;
        print.SetLogicalSize(c.W, c.H);
        print.SetKeepProportions(true);
        print.SetMapping(surface.Canvas(), c.DevW, c.DevH);
        TCanvas* canvas = surface.Canvas();
        const TPoint topLeft = canvas->LPtoDP({0, 0});
        const TPoint bottomRight = canvas->LPtoDP({c.W, c.H});
        EXPECT_GE(topLeft.X, 0) << c.W << " x " << c.H << " on " << c.DevW << " x " << c.DevH;
        EXPECT_GE(topLeft.Y, 0) << c.W << " x " << c.H << " on " << c.DevW << " x " << c.DevH;
        EXPECT_LE(bottomRight.X, c.DevW) << c.DevW;
        EXPECT_LE(bottomRight.Y, c.DevH) << c.DevH;
        EXPECT_NEAR(topLeft.X, c.DevW - bottomRight.X, 1) << c.DevW;
        EXPECT_NEAR(topLeft.Y, c.DevH - bottomRight.Y, 1) << c.DevH;
        EXPECT_NEAR(double(bottomRight.X - topLeft.X) / c.W,
                    double(bottomRight.Y - topLeft.Y) / c.H, 0.01)
            << c.W << " x " << c.H << " on " << c.DevW << " x " << c.DevH;
        // With a single scale, 60 device pixels must convert to the same logical length on either
        // axis.
        EXPECT_EQ(print.DeviceToLogicalX(60), print.DeviceToLogicalY(60)) << c.DevW;
    }
}

// DeviceToLogicalX divides by 2200 / 1100 = 2 and DeviceToLogicalY divides by about 2.615. Exact
// halves go to the even neighbour: 1 pixel gives 0.5, which becomes 0, and 5 pixels give 2.5,
// which becomes 2.
TEST(TPrintMapping, DevicePixelsBecomeLogicalLengthsRoundedHalvesToEven) {
    TMappedPage full(1100, 650, 2200, 1700);
    struct {
        int Pixels;
        int X;
        int Y;
    } const cases[] = {
        {6, 3, 2},  // 6 / 2 = 3; 6 / 2.615 = 2.29
        {3, 2, 1},  // 1.5 rounds to 2
        {1, 0, 0},  // 0.5 rounds to 0
        {5, 2, 2},  // 2.5 rounds to 2
        {18, 9, 7}, // 18 / 2.615 = 6.88
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(full.Print.DeviceToLogicalX(c.Pixels), c.X) << c.Pixels;
        EXPECT_EQ(full.Print.DeviceToLogicalY(c.Pixels), c.Y) << c.Pixels;
    }
    // The printer: a surface smaller than the page makes lengths longer.
    TMappedPage small(800, 1050, 400, 525);
    EXPECT_EQ(small.Print.DeviceToLogicalX(3), 6);
    EXPECT_EQ(small.Print.DeviceToLogicalY(3), 6);
}

// A default TPrint has zero sizes, so converting a length throws EInvalidOp. Setting only the
// logical size still leaves the device size at zero, and the y conversion throws too.
TEST(TPrintMapping, LengthsNeedNonZeroSizes) {
    TPrint print;
    EXPECT_THROW(print.DeviceToLogicalX(6), EInvalidOp);
    print.SetLogicalSize(1100, 650);
    EXPECT_THROW(print.DeviceToLogicalY(6), EInvalidOp);
}

// w and h are measured on the mapped canvas, in the same units as the recorded point. H code 0
// keeps x, 1 takes off w / 2 and 2 takes off w. V codes do the same with h on y. Any other code
// acts as 0 on its own axis only, so 255 with 2 keeps x at 500 and gives y 300 - h.
TEST(TPrintText, AlignmentCodesPlaceTheTextCell) {
    TMappedPage page(1100, 650, 2200, 1700);
    TCanvas* canvas = page.Surface.Canvas();
    const std::string text = "Expanded Scale";
    const int w = canvas->TextWidth(text);
    const int h = canvas->TextHeight(text);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    struct {
        TAlignCode H;
        TAlignCode V;
        int X;
        int Y;
    } const cases[] = {
        {0, 0, 500, 300},         {1, 0, 500 - w / 2, 300}, {2, 0, 500 - w, 300},
        {0, 1, 500, 300 - h / 2}, {0, 2, 500, 300 - h},     {1, 1, 500 - w / 2, 300 - h / 2},
        {3, 7, 500, 300}, // unknown codes act as 0
        {255, 2, 500, 300 - h},
    };
    for (const auto& c : cases) {
        // Clearing before each call makes texts[0] this case's text.
        page.Recorder.Clear();
        page.Print.TextOutAligned(500, 300, text, c.H, c.V);
        const auto texts = page.Recorder.Of(TCanvasOp::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Points[0], (TPoint{c.X, c.Y})) << int(c.H) << "/" << int(c.V);
        EXPECT_EQ(texts[0].Text, text);
    }
}

// With a 1:1 mapping the width is in pixels. Adding letters until the width is odd makes the
// rounding show: for w = 13 the start is 200 - 6 = 194.
TEST(TPrintText, CentringHalvesTheWidthTowardZero) {
    TMappedPage page(1100, 650, 1100, 650);
    TCanvas* canvas = page.Surface.Canvas();
    // Find a text of odd width: its start lies half a unit left of the exact centre.
    std::string text = "W";
    while (canvas->TextWidth(text) % 2 == 0) {
        text += "i";
    }
    const int w = canvas->TextWidth(text);
    page.Print.TextOutAligned(200, 100, text, 1, 0);
    EXPECT_EQ(page.Recorder.Of(TCanvasOp::TextOut)[0].Points[0].X, 200 - (w - 1) / 2);
}

// With V code 2 the ink ends above the point. The check allows at most half the font height below
// it: 40 units × 1700 / 650 gives 104 pixels, and half of that is 52. With H code 0 no ink starts
// left of the point.
TEST(TPrintText, BottomAlignedTextEndsOnThePoint) {
    TMappedPage page(1100, 650, 2200, 1700);
    page.Surface.Canvas()->Font()->SetHeight(40);
    page.Print.TextOutAligned(500, 300, "Degrees", 0, 2);
    const QRect ink = InkBounds(page.Surface.ToImage());
    ASSERT_FALSE(ink.isNull());
    const TPoint point = page.Surface.Canvas()->LPtoDP({500, 300});
    EXPECT_LT(ink.bottom(), point.Y);
    EXPECT_GT(ink.bottom(), point.Y - 40 * 1700 / 650 / 2);
    EXPECT_GE(ink.left(), point.X);
}

// Empty text with centring codes, upright or vertical, leaves the surface all white, so InkBounds
// is null.
TEST(TPrintText, EmptyTextDrawsNothingVisible) {
    TMappedPage page(1100, 650, 2200, 1700);
    page.Print.TextOutAligned(500, 300, "", 1, 1);
    page.Print.TextOutVertical(35, 350, "", 0, 1);
    EXPECT_TRUE(InkBounds(page.Surface.ToImage()).isNull());
}

// An escapement of 900 is 90 degrees in tenths, so the text reads upwards from its start point. V
// code 1 moves that start w / 2 down from 350, which centres the text on y 350; H code 0 keeps x
// at 35.
TEST(TPrintText, VerticalTextReadsUpwardsCentredOnItsPoint) {
    TMappedPage page(1100, 650, 1100, 650);
    TCanvas* canvas = page.Surface.Canvas();
    canvas->Font()->SetStyle(fsBold);
    canvas->Font()->SetHeight(12);
    const std::string text = "dB Below Beam Peak";
    const int w = canvas->TextWidth(text);
    const int h = canvas->TextHeight(text);

    page.Print.TextOutVertical(35, 350, text, 0, 1);
    const auto rotated = page.Recorder.Of(TCanvasOp::TextOutRotated);
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_EQ(rotated[0].Escapement, 900);
    EXPECT_EQ(rotated[0].Points[0], (TPoint{35, 350 + w / 2}));

    // The letters lie between x 35 and 35 plus the cell height, centred on y 350.
    const QRect ink = InkBounds(page.Surface.ToImage());
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 35);
    EXPECT_LE(ink.right(), 35 + h);
    EXPECT_GT(ink.height(), ink.width() * 4);
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 350, 3);
}

// For vertical text the H code moves the start left by h (code 2) or h / 2 (code 1). The V code
// moves it down by w / 2 or w. Codes 9 and 9 act as 0 and 0.
TEST(TPrintText, VerticalAlignmentCodesShiftAlongTheText) {
    TMappedPage page(1100, 650, 1100, 650);
    TCanvas* canvas = page.Surface.Canvas();
    const std::string text = "dB Below Beam Peak";
    const int w = canvas->TextWidth(text);
    const int h = canvas->TextHeight(text);
    struct {
        TAlignCode H;
        TAlignCode V;
        int X;
        int Y;
    } const cases[] = {
        {0, 0, 1060, 350},
        {2, 1, 1060 - h, 350 + w / 2},
        {1, 2, 1060 - h / 2, 350 + w},
        {9, 9, 1060, 350},
    };
    for (const auto& c : cases) {
        page.Recorder.Clear();
        page.Print.TextOutVertical(1060, 350, text, c.H, c.V);
        EXPECT_EQ(page.Recorder.Of(TCanvasOp::TextOutRotated)[0].Points[0], (TPoint{c.X, c.Y}))
            << int(c.H) << "/" << int(c.V);
    }
}

// TextOutAngle records an escapement of 450 (45 degrees) and leaves the canvas font equal to what
// it was before. The next upright text is therefore a plain TextOut, and Texts() lists both kinds
// in call order.
TEST(TPrintText, AngledTextLeavesTheCanvasFontAsItWas) {
    TMappedPage page(1100, 650, 1100, 650);
    TCanvas* canvas = page.Surface.Canvas();
    canvas->Font()->SetStyle(fsBold);
    const TFont before = *canvas->Font();
    page.Print.TextOutAngle(100, 300, 45, "Angled");
    EXPECT_EQ(*canvas->Font(), before);
    page.Print.TextOutAligned(100, 100, "Upright", 0, 0);
    const auto records = page.Recorder.Texts();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Escapement, 450);
    EXPECT_EQ(records[1].Op, TCanvasOp::TextOut);
}

// The 1200 x 400 bitmap is drawn into a logical rectangle 105 wide and 33 high at 940, 23. On the
// device that becomes x 940 × 2 = 1880, width 105 × 2 = 210, top 23 × 2.615 ≈ 60 and height 33 ×
// 2.615 ≈ 86. The picture goes from 3:1 to about 2.44:1.
TEST(TPrintBitmap, StretchesTheWholeBitmapIntoTheLogicalRectangle) {
    TMappedPage page(1100, 650, 2200, 1700);
    TBitmap logo;
    logo.SetSize(1200, 400);
    logo.Canvas()->Brush()->SetColor(clBlack);
    logo.Canvas()->FillRect(Rect(0, 0, 1200, 400));

    page.Print.DrawBitmap(page.Surface.Canvas(), 940, 23, 105, 33, logo);

    const auto pictures = page.Recorder.Of(TCanvasOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Rect, Bounds(940, 23, 105, 33));
    EXPECT_EQ(pictures[0].PictureSize, (TSize{1200, 400}));
    // 105 x 33 units are 210 x about 86 pixels: the picture is stretched unevenly.
    const QRect ink = InkBounds(page.Surface.ToImage());
    EXPECT_EQ(ink.left(), 1880);
    EXPECT_EQ(ink.width(), 210);
    EXPECT_NEAR(ink.top(), 60, 1);
    EXPECT_NEAR(ink.height(), 86, 1);
}

} // namespace
