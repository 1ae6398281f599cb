// The canvas: colours, the logical-to-device mapping, pens, shapes, rotated text, stretched and
// copied pictures, and the recording of calls.

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Frame3D.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/platform/graphics/Ink.h"
#include "tests/support/EncodedText.h"

#include <QGuiApplication>
#include <QPalette>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// A white bitmap of the given size.
std::unique_ptr<TBitmap> Page(int Width, int Height) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(Width, Height);
    return bitmap;
}

// Maps a logical page of W x H units onto the canvas's whole device of DevW x DevH pixels.
void MapPage(TCanvas* Canvas, int W, int H, int DevW, int DevH) {
    Canvas->SetMapMode(MM_ANISOTROPIC);
    Canvas->SetWindowExt(W, H);
    Canvas->SetViewportExt(DevW, DevH);
}

void FillPixel(TBitmap& Bitmap, int X, int Y, TColor Color) {
    Bitmap.Canvas()->Brush()->SetColor(Color);
    Bitmap.Canvas()->FillRect(Rect(X, Y, X + 1, Y + 1));
}

// Colours are packed with red in the low byte, green in the middle and blue in the high byte. So
// 0x80FFFF is blue 0x80 with green and red at 0xFF, which gives QColor(255, 255, 128), and RGB(0,
// 191, 0) sets only the middle byte, giving 0x00BF00.
TEST(Colors, AreWrittenBlueGreenRedWithRedInTheLowByte) {
    EXPECT_EQ(ToQColor(0x80FFFF), QColor(255, 255, 128));
    EXPECT_EQ(RGB(0, 191, 0), 0x00BF00);
    EXPECT_EQ(ToQColor(RGB(191, 0, 0)), QColor(191, 0, 0));
    EXPECT_EQ(FromQColor(QColor(0, 0, 191)), 0xBF0000);
}

// Only rgb() is compared, so alpha is ignored. The test expects a plain colour such as clRed to
// pass through ColorToRGB unchanged, while system colours follow whatever palette the running
// application reports.
TEST(Colors, SystemColorsTakeThePlatformsLook) {
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(ToQColor(clBtnFace).rgb(), palette.color(QPalette::Active, QPalette::Button).rgb());
    EXPECT_EQ(ToQColor(clBtnShadow).rgb(), palette.color(QPalette::Active, QPalette::Dark).rgb());
    EXPECT_EQ(ToQColor(clGrayText).rgb(), palette.color(QPalette::Disabled, QPalette::Text).rgb());
    EXPECT_EQ(ColorToRGB(clRed), clRed);
}

TEST(CanvasMapping, LogicalPageFillsTheWholeSurface) {
    auto page = Page(2200, 1700);
    TCanvas* canvas = page->Canvas();
    MapPage(canvas, 1100, 650, 2200, 1700);
    EXPECT_EQ(canvas->LPtoDP({0, 0}), (TPoint{0, 0}));
    EXPECT_EQ(canvas->LPtoDP({1100, 650}), (TPoint{2200, 1700}));
    EXPECT_EQ(canvas->LPtoDP({550, 325}), (TPoint{1100, 850}));
    EXPECT_EQ(canvas->DPtoLP({2200, 1700}), (TPoint{1100, 650}));

    // 105 x 33 units cover 210 x about 86 pixels.
    canvas->Pen()->SetWidth(0);
    canvas->Brush()->SetColor(clBlack);
    canvas->Rectangle(100, 100, 205, 133);
    // Traced: left 100 × 2 = 200 and width 105 × 2 = 210. The top 100 × 2.615 ≈ 261.5 becomes row
    // 262 and the bottom 133 × 2.615 ≈ 347.8 becomes row 347, giving 86 rows. The outline belongs
    // to the ink, so the bounds cover the whole shape.
    EXPECT_EQ(InkBounds(page->ToImage()), QRect(200, 262, 210, 86));
}

// With 2 pixels per unit, widths 1 and 3 double to 2 and 6 pixels, while width 0 stays one device
// pixel whatever the mapping.
TEST(CanvasMapping, PenWidthsAreLogicalAndWidthZeroIsTheThinnestLine) {
    struct TCase {
        int Width;
        int Pixels;
    };
    // Each case gets a fresh page, so no ink carries over from the previous width.
    for (const TCase c : {TCase{0, 1}, TCase{1, 2}, TCase{3, 6}}) {
        auto page = Page(200, 200);
        TCanvas* canvas = page->Canvas();
        MapPage(canvas, 100, 100, 200, 200);
        canvas->Pen()->SetWidth(c.Width);
        canvas->MoveTo(20, 50);
        canvas->LineTo(80, 50);
        // The line is horizontal, so the height of its ink is the pen thickness in pixels.
        EXPECT_EQ(InkBounds(page->ToImage()).height(), c.Pixels) << "pen width " << c.Width;
    }
}

TEST(CanvasMapping, TextIsMeasuredInLogicalUnitsButKeepsItsShape) {
    auto plain = Page(400, 100);
    plain->Canvas()->Font()->SetName("Arial");
    plain->Canvas()->Font()->SetHeight(40);
    plain->Canvas()->TextOut(0, 0, "Degrees");
    const QRect plainInk = InkBounds(plain->ToImage());
    // Measured with no mapping, so this width is in device pixels.
    const int plainWidth = plain->Canvas()->TextWidth("Degrees");

    // Twice as many pixels along x as along y: positions stretch, the letters do not.
    auto mapped = Page(400, 100);
    TCanvas* canvas = mapped->Canvas();
    // Window 200 x 100 on viewport 400 x 100 scales x by 2 and y by 1. A height of 40 units is
    // therefore 40 pixels, while the logical width is half the pixel width.
    MapPage(canvas, 200, 100, 400, 100);
    canvas->Font()->SetName("Arial");
    canvas->Font()->SetHeight(40);
    EXPECT_EQ(canvas->TextHeight("Degrees"), 40);
    EXPECT_NEAR(canvas->TextWidth("Degrees"), plainWidth / 2.0, 1);
    canvas->TextOut(0, 0, "Degrees");
    const QRect mappedInk = InkBounds(mapped->ToImage());
    // The ink must match the unmapped drawing, so the glyphs are not widened by the x scale.
    EXPECT_NEAR(mappedInk.width(), plainInk.width(), 1);
    EXPECT_NEAR(mappedInk.height(), plainInk.height(), 1);
}

// Rectangle(10, 10, 20, 15) inks columns 10 to 19 and rows 10 to 14, which is QRect(10, 10, 10,
// 5).
TEST(CanvasShapes, RectanglesAndLinesLeaveOutTheirLastPixels) {
    auto page = Page(50, 50);
    TCanvas* canvas = page->Canvas();
    canvas->Brush()->SetColor(clBlack);
    canvas->Rectangle(10, 10, 20, 15);
    EXPECT_EQ(InkBounds(page->ToImage()), QRect(10, 10, 10, 5));

    canvas->MoveTo(0, 30);
    canvas->LineTo(10, 30);
    // The area starts at row 25 so the rectangle above is not counted. The line from x 0 to 10
    // inks columns 0 to 9 only.
    EXPECT_EQ(InkBounds(page->ToImage(), QRect(0, 25, 50, 10)), QRect(0, 30, 10, 1));
    // The pen stays on the excluded end point, so a further LineTo continues with no gap and no
    // overlap.
    EXPECT_EQ(canvas->PenPos(), (TPoint{10, 30}));
}

TEST(CanvasShapes, TextOutPaintsTheBrushBehindTextUnlessTheBrushIsClear) {
    auto page = Page(200, 50);
    TCanvas* canvas = page->Canvas();
    canvas->Font()->SetHeight(20);
    canvas->Brush()->SetColor(clYellow);
    canvas->TextOut(10, 10, "Gain");
    // Pixel (10, 10) is the top-left corner of the text cell, which holds background, not glyph.
    // It comes out yellow because a solid brush fills the cell behind the letters.
    EXPECT_EQ(page->ToImage().pixel(10, 10) & 0xFFFFFF, 0xFFFF00u);
    // TextOut leaves the pen just past the text, advanced by its width.
    EXPECT_EQ(canvas->PenPos(), (TPoint{10 + canvas->TextWidth("Gain"), 10}));

    canvas->Brush()->SetStyle(bsClear);
    canvas->TextOut(100, 10, "Gain");
    // With bsClear the same corner of the cell stays white.
    EXPECT_EQ(page->ToImage().pixel(100, 10) & 0xFFFFFF, 0xFFFFFFu);
}

// Escapement 900 turns the text to read upwards and 2700 to read downwards, both about the given
// point. The ink is checked to lie in a 20-pixel band, one cell high, beside that point.
TEST(RotatedText, TurnsAboutTheTopLeftOfItsCell) {
    struct TCase {
        int Escapement;
        bool Upwards;
    };
    for (const TCase c : {TCase{900, true}, TCase{2700, false}}) {
        auto page = Page(300, 300);
        TCanvas* canvas = page->Canvas();
        canvas->Font()->SetName("Arial");
        canvas->Font()->SetHeight(20);
        const int width = canvas->TextWidth("Hello");
        canvas->TextOutRotated(100, 150, c.Escapement, "Hello");
        const QRect ink = InkBounds(page->ToImage());
        if (c.Upwards) {
            // Reads upwards from the point, the tops of the letters facing left.
            EXPECT_GE(ink.left(), 100);
            EXPECT_LE(ink.right(), 120);
            EXPECT_LE(ink.bottom(), 150);
            // One pixel of slack allows for rounding of the turned glyphs.
            EXPECT_GE(ink.top(), 150 - width - 1);
        } else {
            EXPECT_LE(ink.right(), 100);
            EXPECT_GE(ink.left(), 80);
            EXPECT_GE(ink.top(), 150);
            EXPECT_LE(ink.bottom(), 150 + width + 1);
        }
        // Along the rotated baseline the ink should nearly span the measured width, allowing 6
        // pixels for the letters' side bearings.
        EXPECT_GT(ink.height(), width - 6) << "escapement " << c.Escapement;
        // Drawing turned text must leave the font's height as it was.
        EXPECT_EQ(canvas->Font()->Height(), 20);
    }
}

TEST(RotatedText, TheFirstLetterStandsAtThePoint) {
    auto first = Page(100, 300);
    first->Canvas()->Font()->SetHeight(20);
    first->Canvas()->TextOutRotated(40, 250, 900, "H");
    auto word = Page(100, 300);
    word->Canvas()->Font()->SetHeight(20);
    word->Canvas()->TextOutRotated(40, 250, 900, "H............");
    // The ink's bottom is where the first letter starts. If the text turned about any point other
    // than its start, the longer string would move that letter and the bottoms would differ.
    EXPECT_EQ(InkBounds(first->ToImage()).bottom(), InkBounds(word->ToImage()).bottom());
}

// Each encoding's pictures and widths go into vectors indexed 0 and 1, so TextEncodings must hold
// at least two entries.
TEST(CanvasText, ShowsAFilesTextInItsOwnCharactersInEitherEncoding) {
    // Every way of drawing text, each on a picture of its own for each encoding: the pictures,
    // the widths and the recorded characters agree.
    struct TDraw {
        const char* Name;
        std::function<void(TCanvas*, const std::string&)> Draw;
    };
    const TDraw draws[] = {
        {"TextOut", [](TCanvas* C, const std::string& T) { C->TextOut(10, 10, T); }},
        {"DrawText",
         [](TCanvas* C, const std::string& T) {
             // The room is 190 pixels wide, so DT_WORDBREAK may wrap the characters onto several
             // lines inside it.
             TRect room = Rect(10, 10, 200, 390);
             C->DrawText(T, room, DT_WORDBREAK);
         }},
        {"TextOutRotated",
         [](TCanvas* C, const std::string& T) { C->TextOutRotated(20, 390, 900, T); }},
    };
    for (const TDraw& draw : draws) {
        std::vector<QImage> pictures;
        std::vector<int> widths;
        for (const TTextEncoding encoding : TextEncodings) {
            auto page = Page(400, 400);
            TCanvas* canvas = page->Canvas();
            canvas->Font()->SetName("Arial");
            canvas->Font()->SetHeight(20);
            // The recorder is attached before TextWidth. The test expects measuring not to count
            // as a text record, since exactly one record must follow a single draw.
            TCanvasRecorder recorder;
            canvas->SetRecorder(&recorder);
            // The same characters are encoded differently for each encoding, so the raw bytes
            // differ. Text must keep those bytes, while Shown must hold the decoded characters.
            const std::string bytes = Encoded(DescrCharacters(), encoding);
            widths.push_back(canvas->TextWidth(bytes));
            draw.Draw(canvas, bytes);
            const std::vector<TCanvasRecord> texts = recorder.Texts();
            // ASSERT ends the test here, because texts[0] would not exist if nothing was recorded.
            ASSERT_EQ(texts.size(), 1u) << draw.Name;
            EXPECT_EQ(texts[0].Text, bytes) << draw.Name;
            EXPECT_EQ(texts[0].Shown, DescrCharacters())
                << draw.Name << " in " << EncodingName(encoding) << ": " << texts[0];
            pictures.push_back(page->ToImage());
        }
        EXPECT_EQ(widths[0], widths[1]) << draw.Name;
        // Pictures compare pixel for pixel, so both encodings must lay out and render identically.
        EXPECT_TRUE(pictures[0] == pictures[1])
            << draw.Name << " draws the UTF-8 text unlike the Windows-1252 one";
    }
}

// Each of the four source pixels becomes a block 40 pixels wide and 10 high.
TEST(StretchDIBits, StretchesTheWholeBitmapIntoTheRectangleWithoutBlending) {
    TBitmap source;
    source.SetSize(2, 2);
    FillPixel(source, 0, 0, clRed);
    FillPixel(source, 1, 0, clLime);
    FillPixel(source, 0, 1, clBlue);
    FillPixel(source, 1, 1, clBlack);

    auto page = Page(100, 100);
    TCanvas* canvas = page->Canvas();
    MapPage(canvas, 50, 50, 100, 100);
    // 40 x 10 units of another aspect ratio: 80 x 20 pixels from (20, 40).
    canvas->StretchDIBits(10, 20, 40, 10, source);
    const QImage image = page->ToImage();
    EXPECT_EQ(InkBounds(image), QRect(20, 40, 80, 20));
    EXPECT_EQ(image.pixel(20, 40) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(99, 40) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(image.pixel(20, 59) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(99, 59) & 0xFFFFFF, 0x000000u);
    std::set<QRgb> colors;
    for (int y = 40; y < 60; ++y) {
        for (int x = 20; x < 100; ++x) {
            colors.insert(image.pixel(x, y));
        }
    }
    // Exactly four colours in the stretched area shows the seams between blocks were copied, not
    // blended.
    EXPECT_EQ(colors.size(), 4u);
}

TEST(StretchDIBits, ThinDarkLinesSurviveShrinking) {
    TBitmap logo;
    logo.SetSize(100, 100);
    logo.Canvas()->MoveTo(37, 0);
    logo.Canvas()->LineTo(37, 100);
    auto page = Page(20, 20);
    // With no mapping, 10 units are 10 pixels. Column 37 of 100 scales to 3.7 and lands in pixel
    // column 3. A one-pixel line covers only a tenth of its target column, yet it must still leave
    // ink there.
    page->Canvas()->StretchDIBits(0, 0, 10, 10, logo);
    EXPECT_EQ(InkBounds(page->ToImage()), QRect(3, 0, 1, 10));
}

TEST(StretchDIBits, AnEmptyBitmapIsAnError) {
    auto page = Page(20, 20);
    TBitmap empty;
    try {
        // A default TBitmap is empty, with no size set. Catching by type lets any other exception
        // escape and fail the test.
        page->Canvas()->StretchDIBits(0, 0, 10, 10, empty);
        FAIL() << "an empty bitmap was drawn";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Bitmap image is not valid");
    }
}

TEST(CopyRect, CopiesAWindowOfAnotherBitmapPixelForPixel) {
    auto picture = Page(960, 400);
    picture->Canvas()->Brush()->SetColor(clRed);
    picture->Canvas()->FillRect(Rect(500, 100, 510, 110));
    auto visible = Page(650, 400);
    // Both rectangles are 650 x 400, so nothing is scaled. The red square at x 500 in the source
    // shifts left by 155 to x 345.
    visible->Canvas()->CopyRect(Rect(0, 0, 650, 400), *picture->Canvas(), Rect(155, 0, 805, 400));
    EXPECT_EQ(InkBounds(visible->ToImage()), QRect(345, 100, 10, 10));
}

TEST(Frame3D, DrawsNestedLinesLightAboveAndLeftDarkBelowAndRight) {
    auto page = Page(12, 10);
    TRect rect = Rect(0, 0, 12, 10);
    // Width 3 on a 12 x 10 rectangle draws three nested one-pixel lines, each one pixel further
    // in.
    Frame3D(page->Canvas(), rect, clRed, clBlue, 3);
    const QImage image = page->ToImage();
    auto at = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    EXPECT_EQ(at(10, 0), 0xFF0000u);
    EXPECT_EQ(at(0, 8), 0xFF0000u);
    // The top-right and bottom-left corners take the dark colour, so the dark bottom and right
    // lines are drawn over the light ones.
    EXPECT_EQ(at(11, 0), 0x0000FFu);
    EXPECT_EQ(at(0, 9), 0x0000FFu);
    EXPECT_EQ(at(11, 9), 0x0000FFu);
    // At two pixels in, the innermost lines run along row and column 2 for the light side, and
    // column 9 and row 7 for the dark side.
    EXPECT_EQ(at(2, 2), 0xFF0000u) << "the innermost line, two pixels in";
    EXPECT_EQ(at(9, 7), 0x0000FFu);
    EXPECT_EQ(at(3, 3), 0xFFFFFFu);
    // Frame3D shrinks the rectangle it is given by the width on every side, leaving it ready for
    // the contents.
    EXPECT_EQ(rect, Rect(3, 3, 9, 7));

    auto none = Page(12, 10);
    TRect whole = Rect(0, 0, 12, 10);
    // A width of 0 draws nothing.
    Frame3D(none->Canvas(), whole, clRed, clBlue, 0);
    EXPECT_TRUE(InkBounds(none->ToImage()).isNull());
}

// The recorder logs every call in logical units, not in the 2 x 2.615 pixels the mapping makes.
TEST(CanvasRecorder, LogsEveryCallInLogicalUnitsWithItsFont) {
    auto page = Page(2200, 1700);
    TCanvas* canvas = page->Canvas();
    MapPage(canvas, 1100, 650, 2200, 1700);
    TCanvasRecorder recorder;
    canvas->SetRecorder(&recorder);

    canvas->Font()->SetName("Arial");
    canvas->Font()->SetHeight(12);
    canvas->Font()->SetStyle(fsBold);
    canvas->TextOut(50, 20, "RADIATION PATTERN ENVELOPE");
    canvas->MoveTo(70, 150);
    canvas->LineTo(1030, 150);
    canvas->Rectangle(25, 10, 1075, 135);
    TBitmap logo;
    logo.SetSize(1200, 400);
    canvas->StretchDIBits(940, 23, 105, 33, logo);

    const TCanvasRecord* title = recorder.FindText("RADIATION PATTERN ENVELOPE");
    ASSERT_NE(title, nullptr);
    // The text is logged at its logical point (50, 20), together with the font settings in force
    // at the call.
    EXPECT_EQ(title->Points, (std::vector<TPoint>{{50, 20}}));
    EXPECT_EQ(title->Font.Name(), "Arial");
    EXPECT_EQ(title->Font.Height(), 12);
    EXPECT_TRUE(title->Font.Style().Contains(fsBold));

    const auto lines = recorder.Of(TCanvasOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{70, 150}, {1030, 150}}));
    const auto rectangles = recorder.Of(TCanvasOp::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].Rect, Rect(25, 10, 1075, 135));
    const auto pictures = recorder.Of(TCanvasOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // StretchDIBits takes a left, top, width and height, while the record holds edges: 940 + 105 =
    // 1045 and 23 + 33 = 56.
    EXPECT_EQ(pictures[0].Rect, Rect(940, 23, 1045, 56));
    // The record keeps the source bitmap's own size, not the size it is drawn at.
    EXPECT_EQ(pictures[0].PictureSize, (TSize{1200, 400}));
}

} // namespace
