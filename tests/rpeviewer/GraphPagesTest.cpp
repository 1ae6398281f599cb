// The graph pages on a recording picture: the angle and level mapping, frames, pictures, header
// texts, legend, grid, scales and curves of the full-plane and the half-plane page.

#include "rpeviewer/GraphPages.h"
#include "platform/graphics/Canvas.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/PrntUtil.h"
#include "tests/rpeviewer/CurveLines.h"
#include "tests/rpeviewer/PrintFixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

std::vector<TCanvasRecord> LinesIn(const TCanvasRecorder& Recorder, TColor Color) {
    std::vector<TCanvasRecord> lines;
    for (const TCanvasRecord& line : Recorder.Of(TCanvasOp::Line)) {
        if (line.Pen.Color() == Color) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Where the logo of the full-plane page lies on a picture of 2200 x 1700 pixels, which the page
// fills: 2 pixels to the unit across, about 2.6 down.
const QRect LogoArea(1880, 46, 210, 86);

bool IsLine(const TCanvasRecord& Line, TPoint From, TPoint To) {
    return Line.Points.size() == 2 && Line.Points[0] == From && Line.Points[1] == To;
}

// Does the picture hold a pixel that is neither white nor grey in the rectangle?
bool HasColour(const QImage& Image, const QRect& Area) {
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            const QRgb p = Image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) {
                return true;
            }
        }
    }
    return false;
}

TEST(GraphPageMapping, AnglesAndLevelsLandWhereThePlotPutsThem) {
    struct {
        double Angle;
        int Full;
        int Half;
    } const angles[] = {
        {-180, 70, 0},
        {-15, 400, 0},
        {-14.75, 402, 0},
        {0, 550, 70},
        {0.25, 552, 72},
        {5, 600, 120},
        {15, 700, 220},
        {20, 710, 230},
        {180, 1030, 550},
        {190, 1050, 570},
        // Values the reader accepts far beyond any plot are limited as on the screen graph.
        {1073741800.0, 200670, 200190},
        {-1073741800.0, -199570, 0},
    };
    for (const auto& a : angles) {
        EXPECT_EQ(FullPlaneX(a.Angle), a.Full) << a.Angle;
        if (a.Angle >= 0) {
            EXPECT_EQ(HalfPlaneX(a.Angle), a.Half) << a.Angle;
        }
    }
    struct {
        double Level;
        int Y;
    } const levels[] = {{0, 150}, {-100, 550}, {-0.125, 150},          {-0.375, 152},
                        {5, 130}, {-110, 590}, {-536870900.0, 400150}, {536870900.0, -399850}};
    for (const auto& l : levels) {
        EXPECT_EQ(PlaneY(l.Level), l.Y) << l.Level;
    }
}

class GraphPageTest : public PrintTest {
protected:
    void LoadCuts(const std::string& Feed, const std::string& VVLabel = "") {
        Load(PageRecord("P.zpt", Feed), PatternText({{"H/H", {{-180, -60}, {0, 0}, {180, -70}}},
                                                     {"V/V", {{-15, -20}, {15, -20}}, VVLabel},
                                                     {"H/V", {{-10, -30}, {10, -30}}},
                                                     {"V/H", {{-5, -40}, {5, -40}}}}));
    }
};

TEST_F(GraphPageTest, FullPlanePageInBlackAndWhite) {
    LoadCuts("RIGHT");
    TRecordedPage page(1100, 650, 2200, 1700, 1);
    PrintFullGraph(page.Print, Graph().Pattern(), page.Options);
    const TCanvasRecorder& rec = page.Recorder;

    // Header frame and right box with the frame pen: 6 pixels are 3 units.
    const auto rects = rec.Of(TCanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].Rect, Rect(25, 10, 1075, 135));
    EXPECT_EQ(rects[1].Rect, Rect(925, 20, 1060, 125));
    EXPECT_EQ(rects[2].Rect, Rect(70, 150, 1030, 550));
    for (const auto& r : rects) {
        EXPECT_EQ(r.Pen.Width(), 3);
        EXPECT_EQ(r.Pen.Color(), clBlack);
    }
    EXPECT_EQ(rects[2].Brush.Style(), bsClear);

    // Logo and feed picture, stretched into their rectangles.
    const auto pictures = rec.Of(TCanvasOp::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].Rect, Bounds(940, 23, 105, 33));
    EXPECT_EQ(pictures[0].PictureSize, (TSize{1200, 400}));
    EXPECT_EQ(pictures[1].Rect, Bounds(725, 15, 175, 105));
    EXPECT_EQ(pictures[1].PictureSize, (TSize{190, 130}));
    // Without the colour option the logo is the grey one.
    EXPECT_FALSE(HasColour(page.Picture.ToImage(), LogoArea));

    // Header texts: place, height and style.
    struct {
        const char* Text;
        TPoint At;
        int Height;
        bool Bold;
    } const texts[] = {
        {"RADIATION PATTERN ENVELOPE", {50, 20}, 12, true},
        {"Red Right Feed Orientation", {440, 30}, 12, true},
        {"Feed is installed as illustrated", {440, 50}, 10, false},
        {"with the RED indicator positioned", {440, 65}, 10, false},
        {"toward the RIGHT as viewed from", {440, 80}, 10, false},
        {"the back of the antenna.", {440, 95}, 10, false},
        {"Antenna Type Number:  QZT10-47", {50, 40}, 10, false},
        {"10 Foot Antenna      5.925-6.425 GHz   Single Polarized", {50, 52}, 10, false},
        {"Gain:  43.2 dBi at 6.175 GHz", {50, 64}, 10, false},
        {"Envelope for a Horizontally Polarized Antenna (HH, HV)", {110, 76}, 10, false},
        {"Envelope for a Vertically Polarized Antenna (VV, VH)", {110, 88}, 10, false},
        {"VARNOK CORPORATION", {50, 116}, 10, false},
        {"RPE     5123", {935, 60}, 12, false},
        {"Rev. A", {935, 75}, 12, false},
    };
    for (const auto& t : texts) {
        const TCanvasRecord* found = rec.FindText(t.Text);
        ASSERT_NE(found, nullptr) << t.Text;
        EXPECT_EQ(found->Points[0], t.At) << t.Text;
        EXPECT_EQ(found->Font.Name(), "Arial") << t.Text;
        EXPECT_EQ(found->Font.Height(), t.Height) << t.Text;
        EXPECT_EQ(found->Font.Style().Contains(fsBold), t.Bold) << t.Text;
    }
    const TCanvasRecord* degrees = rec.FindText("Degrees");
    ASSERT_NE(degrees, nullptr);
    EXPECT_NEAR(page.CentreX(*degrees), 550, 1);
    EXPECT_EQ(degrees->Points[0].Y, 565);
    EXPECT_EQ(degrees->Font.Height(), 14);
    const TCanvasRecord* approved = rec.FindText("Engineering Approved:");
    ASSERT_NE(approved, nullptr);
    EXPECT_NEAR(page.CentreX(*approved), 992, 1);
    EXPECT_EQ(approved->Points[0].Y, 95);
    const TCanvasRecord* date = rec.FindText("05 March 1998");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Points[0].Y, 110);
    const TCanvasRecord* descr2 = rec.FindText("10 ft single polarized antenna");
    ASSERT_NE(descr2, nullptr);
    EXPECT_NEAR(page.CentreX(*descr2), 550, 1);
    EXPECT_EQ(descr2->Points[0].Y, 142 - page.Extent(*descr2).cy / 2);

    // The legend's sample lines: 4 pixels are 2 units, 2 pixels 1.
    const auto black = LinesIn(rec, clBlack);
    ASSERT_GE(black.size(), 2u);
    EXPECT_TRUE(IsLine(black[0], {50, 80}, {100, 80}));
    EXPECT_EQ(black[0].Pen.Width(), 2);
    EXPECT_TRUE(IsLine(black[1], {50, 92}, {100, 92}));
    EXPECT_EQ(black[1].Pen.Width(), 1);

    // Grid: 33 + 30 + 33 vertical and 50 horizontal grey lines; width 1 becomes the device's
    // thinnest line, width 2 one unit.
    const auto grid = LinesIn(rec, clGrayText);
    ASSERT_EQ(grid.size(), 146u);
    int thick = 0;
    for (const auto& line : grid) {
        EXPECT_TRUE(line.Pen.Width() == 0 || line.Pen.Width() == 1);
        thick += line.Pen.Width();
    }
    EXPECT_EQ(thick, 8 + 6 + 9 + 10);
    EXPECT_TRUE(IsLine(grid[3], {110, 150}, {110, 550}));
    EXPECT_EQ(grid[3].Pen.Width(), 1); // -160 degrees
    EXPECT_TRUE(IsLine(grid[63], {710, 150}, {710, 550}));
    EXPECT_EQ(grid[63].Pen.Width(), 1); // 20 degrees
    EXPECT_EQ(grid[64].Pen.Width(), 0);
    EXPECT_TRUE(IsLine(grid[145], {70, 550}, {1030, 550}));

    // Curves in black, H/H and H/V 2 units wide, V/V and V/H 1.
    const auto curves = CurveLines(rec);
    ASSERT_EQ(curves.size(), 5u);
    EXPECT_TRUE(IsLine(curves[0], {70, 390}, {550, 150}));
    EXPECT_TRUE(IsLine(curves[1], {550, 150}, {1030, 430}));
    EXPECT_TRUE(IsLine(curves[2], {400, 230}, {700, 230}));
    EXPECT_TRUE(IsLine(curves[3], {450, 270}, {650, 270}));
    EXPECT_TRUE(IsLine(curves[4], {500, 310}, {600, 310}));
    const int widths[] = {2, 2, 1, 2, 1};
    for (size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(curves[i].Pen.Width(), widths[i]) << i;
        EXPECT_EQ(curves[i].Pen.Color(), clBlack) << i;
    }
}

TEST_F(GraphPageTest, FullPlaneScalesArrowsAndVerticalTitles) {
    LoadCuts("LEFT");
    TRecordedPage page(1100, 650, 2200, 1700, 1);
    PrintFullGraph(page.Print, Graph().Pattern(), page.Options);
    const TCanvasRecorder& rec = page.Recorder;

    struct {
        const char* Text;
        int X;
    } const angles[] = {{"-160", 110}, {"-20", 390}, {"-10", 450}, {"0", 550},
                        {"10", 650},   {"20", 710},  {"160", 990}};
    for (const auto& a : angles) {
        const TCanvasRecord* found = rec.FindText(a.Text);
        ASSERT_NE(found, nullptr) << a.Text;
        EXPECT_NEAR(page.CentreX(*found), a.X, 1) << a.Text;
        EXPECT_EQ(found->Points[0].Y, 555) << a.Text;
        EXPECT_EQ(found->Font.Height(), 10);
    }
    // Levels 10 to 90 dB on both sides: left from x 55, right ending at x 1045.
    std::vector<TCanvasRecord> levels;
    for (const auto& text : rec.Texts()) {
        if (text.Text == "50") {
            levels.push_back(text);
        }
    }
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Points[0].X, 55);
    EXPECT_EQ(page.RightEdge(levels[1]), 1045);
    EXPECT_EQ(levels[0].Points[0].Y, 350 - page.Extent(levels[0]).cy / 2);

    // The expanded section's edges and its two arrows, with the frame pen.
    const auto black = LinesIn(rec, clBlack);
    auto hasLine = [&](TPoint From, TPoint To) {
        for (const auto& line : black) {
            if (IsLine(line, From, To) && line.Pen.Width() == 3) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasLine({400, 150}, {400, 550}));
    EXPECT_TRUE(hasLine({700, 150}, {700, 550}));
    EXPECT_TRUE(hasLine({400, 518}, {410, 515}));
    EXPECT_TRUE(hasLine({400, 518}, {480, 518}));
    EXPECT_TRUE(hasLine({690, 521}, {700, 518}));
    EXPECT_TRUE(hasLine({700, 518}, {620, 518}));
    const TCanvasRecord* expanded = rec.FindText("Expanded Scale");
    ASSERT_NE(expanded, nullptr);
    EXPECT_NEAR(page.CentreX(*expanded), 550, 1);

    // "dB Below Beam Peak" reads upwards on both sides, centred on y 350.
    const auto vertical = rec.Of(TCanvasOp::TextOutRotated);
    ASSERT_EQ(vertical.size(), 2u);
    TCanvas* canvas = page.Picture.Canvas();
    *canvas->Font() = vertical[0].Font;
    const int w = canvas->TextWidth("dB Below Beam Peak");
    const int h = canvas->TextHeight("dB Below Beam Peak");
    EXPECT_TRUE(vertical[0].Font.Style().Contains(fsBold));
    EXPECT_EQ(vertical[0].Escapement, 900);
    EXPECT_EQ(vertical[0].Points[0], (TPoint{35, 350 + w / 2}));
    EXPECT_EQ(vertical[1].Points[0], (TPoint{1060 - h, 350 + w / 2}));

    // A left feed.
    EXPECT_NE(rec.FindText("Red Left Feed Orientation"), nullptr);
    EXPECT_NE(rec.FindText("toward the LEFT as viewed from"), nullptr);
}

TEST_F(GraphPageTest, ColourPageOfAKzbLeftFeed) {
    LoadCuts("LEFT", "V/V KZB");
    ASSERT_EQ(Graph().Pattern().FeedOrientation, foKzbLeft);
    TRecordedPage page(1100, 650, 2200, 1700, 1);
    page.Options.Colour = true;
    PrintFullGraph(page.Print, Graph().Pattern(), page.Options);
    const TCanvasRecorder& rec = page.Recorder;
    const QImage image = page.Picture.ToImage();

    EXPECT_NE(rec.FindText("Red Left Feed Orientation"), nullptr);
    EXPECT_NE(rec.FindText("toward the LEFT as viewed from"), nullptr);
    EXPECT_EQ(rec.FindText("Envelope for a Horizontally Polarized Antenna (HH, HV)"), nullptr);
    EXPECT_TRUE(HasColour(image, LogoArea));

    // The feed picture is KZB-LEFT's.
    TBitmap feed;
    feed.LoadFromResourceName("KZB-LEFT");
    TBitmap expected;
    expected.SetSize(2200, 1700);
    TPrint print;
    print.SetLogicalSize(1100, 650);
    print.SetMapping(expected.Canvas(), 2200, 1700);
    print.DrawBitmap(expected.Canvas(), 725, 15, 175, 105, feed);
    const QRect feedArea(1450, 40, 350, 270);
    EXPECT_EQ(image.copy(feedArea), expected.ToImage().copy(feedArea));

    // The keys in their colours, each right after the text before it on its line.
    TCanvas* canvas = page.Picture.Canvas();
    struct {
        const char* Text;
        const char* Before;
        int Y;
        TColor Color;
    } const keys[] = {
        {"Envelope for a Horizontally Polarized Antenna (HH, ", "", 76, clBlack},
        {"HV", "Envelope for a Horizontally Polarized Antenna (HH, ", 76, RGB(0, 0, 255)},
        {"VV, ", "Envelope for a Vertically Polarized Antenna (", 88, RGB(0, 128, 0)},
        {"VH", "Envelope for a Vertically Polarized Antenna (VV, ", 88, RGB(255, 0, 0)},
    };
    for (const auto& k : keys) {
        const TCanvasRecord* found = rec.FindText(k.Text);
        ASSERT_NE(found, nullptr) << k.Text;
        *canvas->Font() = found->Font;
        EXPECT_EQ(found->Points[0], (TPoint{50 + canvas->TextWidth(k.Before), k.Y})) << k.Text;
        EXPECT_EQ(found->Font.Color(), k.Color) << k.Text;
    }
    std::vector<TCanvasRecord> closing;
    for (const auto& text : rec.Texts()) {
        if (text.Text == ")") {
            closing.push_back(text);
        }
    }
    ASSERT_EQ(closing.size(), 2u);
    EXPECT_EQ(closing[1].Font.Color(), clBlack);
    EXPECT_EQ(rec.FindText("VARNOK CORPORATION")->Font.Color(), clBlack);

    // Curves in the cut colours, all 3 pixels: 1.5 units round to 2.
    const auto curves = CurveLines(rec);
    ASSERT_EQ(curves.size(), 5u);
    const TColor colours[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 191, 0), RGB(0, 0, 191),
                              RGB(191, 0, 0)};
    for (size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(curves[i].Pen.Color(), colours[i]) << i;
        EXPECT_EQ(curves[i].Pen.Width(), 2) << i;
    }
}

TEST_F(GraphPageTest, PaperPensAreThreeTimesWider) {
    LoadCuts("RIGHT");
    // A printer page of 3300 pixels across for 1100 units: 3 pixels to the unit.
    TRecordedPage page(1100, 650, 3300, 1950, 3);
    PrintFullGraph(page.Print, Graph().Pattern(), page.Options);
    const auto grid = LinesIn(page.Recorder, clGrayText);
    ASSERT_FALSE(grid.empty());
    EXPECT_EQ(grid[0].Pen.Width(), 1);                                   // 3 pixels
    EXPECT_EQ(grid[3].Pen.Width(), 2);                                   // 6 pixels
    EXPECT_EQ(CurveLines(page.Recorder)[0].Pen.Width(), 4);              // 12 pixels
    EXPECT_EQ(page.Recorder.Of(TCanvasOp::Rectangle)[0].Pen.Width(), 2); // the frame: 6 pixels
}

TEST_F(GraphPageTest, HalfPlanePage) {
    LoadCuts("");
    ASSERT_EQ(Graph().Pattern().FeedOrientation, foNone);
    TRecordedPage page(600, 600, 1200, 1500, 1);
    PrintHalfGraph(page.Print, Graph().Pattern(), page.Options);
    const TCanvasRecorder& rec = page.Recorder;

    // The frame pen is measured along y: 6 pixels at 2.5 to the unit are 2 units.
    const auto rects = rec.Of(TCanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].Rect, Rect(25, 10, 575, 135));
    EXPECT_EQ(rects[1].Rect, Rect(450, 20, 565, 125));
    EXPECT_EQ(rects[2].Rect, Rect(70, 150, 550, 550));
    EXPECT_EQ(rects[0].Pen.Width(), 2);

    const auto pictures = rec.Of(TCanvasOp::Picture);
    ASSERT_EQ(pictures.size(), 1u); // the logo, no feed picture
    EXPECT_EQ(pictures[0].Rect, Bounds(460, 23, 75, 25));

    EXPECT_EQ(rec.FindText("Red Right Feed Orientation"), nullptr);
    EXPECT_EQ(rec.FindText("Feed is installed as illustrated"), nullptr);
    struct {
        const char* Text;
        TPoint At;
        int Height;
    } const texts[] = {
        {"RADIATION PATTERN ENVELOPE", {50, 20}, 12},
        {"10 Foot Antenna      5.925-6.425 GHz  Single Polarized", {50, 52}, 10},
        {"RPE     5123", {460, 60}, 10},
        {"Rev. A", {460, 75}, 10},
        {"VARNOK CORPORATION", {50, 116}, 10},
    };
    for (const auto& t : texts) {
        const TCanvasRecord* found = rec.FindText(t.Text);
        ASSERT_NE(found, nullptr) << t.Text;
        EXPECT_EQ(found->Points[0], t.At) << t.Text;
        EXPECT_EQ(found->Font.Height(), t.Height) << t.Text;
    }
    EXPECT_NEAR(page.CentreX(*rec.FindText("Degrees")), 300, 1);
    EXPECT_NEAR(page.CentreX(*rec.FindText("Engineering Approved:")), 507, 1);
    EXPECT_EQ(rec.FindText("Engineering Approved:")->Font.Height(), 8);
    EXPECT_NEAR(page.CentreX(*rec.FindText("10 ft single polarized antenna")), 310, 1);
    // "15" and "20" at the section's edge stand apart, each near its place.
    const TCanvasRecord* fifteen = rec.FindText("15");
    const TCanvasRecord* twenty = rec.FindText("20");
    EXPECT_GE(twenty->Points[0].X - page.RightEdge(*fifteen), 3);
    EXPECT_NEAR(page.CentreX(*fifteen), 220, 3);
    EXPECT_NEAR(page.CentreX(*twenty), 230, 3);
    EXPECT_NEAR(page.CentreX(*rec.FindText("160")), 510, 1);
    EXPECT_NEAR(page.CentreX(*rec.FindText("Expanded Scale")), 145, 1);

    int fifties = 0;
    for (const auto& text : rec.Texts()) {
        fifties += text.Text == "50" ? 1 : 0;
    }
    EXPECT_EQ(fifties, 1); // no level scale on the right

    // Grid: 30 + 33 vertical, 100 horizontal lines; width 3 at every 5 degrees, 20 degrees and
    // 10 dB (3 pixels at 2 to the unit: 1.5 rounds to 2).
    const auto grid = LinesIn(rec, clGrayText);
    ASSERT_EQ(grid.size(), 163u);
    EXPECT_TRUE(IsLine(grid[9], {120, 150}, {120, 550}));
    EXPECT_EQ(grid[9].Pen.Width(), 2);
    EXPECT_EQ(grid[8].Pen.Width(), 0);
    EXPECT_TRUE(IsLine(grid[30], {230, 150}, {230, 550}));
    EXPECT_EQ(grid[30].Pen.Width(), 2);
    EXPECT_TRUE(IsLine(grid[162], {70, 550}, {550, 550}));

    const auto vertical = rec.Of(TCanvasOp::TextOutRotated);
    ASSERT_EQ(vertical.size(), 1u);
    TCanvas* canvas = page.Picture.Canvas();
    *canvas->Font() = vertical[0].Font;
    EXPECT_EQ(vertical[0].Points[0], (TPoint{45 - canvas->TextHeight("dB Below Beam Peak"),
                                             350 + canvas->TextWidth("dB Below Beam Peak") / 2}));
}

TEST_F(GraphPageTest, ADescriptionTooWideIsSetSmallerOrBrokenIntoLinesAndMovesThePlotDown) {
    // The 580 characters of the fixture as far as the index keeps them.
    TIndexRecord kept;
    const std::string fixture =
        TempDir::Read(std::string(VARNOK_SOURCE_DIR) + "/tests/fixtures/LongDescr.zpt");
    const size_t from = fixture.find("DESCR2:,") + 8;
    kept.Descr2 = fixture.substr(from, fixture.find('\r', from) - from);
    ASSERT_EQ(kept.Descr2.Length(), 215u);

    // A text a little too wide for 8 units on the half-plane page's 530, which fits at 7.
    TRecordedPage probe(600, 600, 1200, 1500, 1);
    TCanvas* canvas = probe.Picture.Canvas();
    canvas->Font()->SetName("Arial");
    canvas->Font()->SetHeight(8);
    std::string slightly = "10 ft antenna";
    while (canvas->TextWidth(slightly) <= 530) {
        slightly += " antenna";
    }
    canvas->Font()->SetHeight(7);
    ASSERT_LE(canvas->TextWidth(slightly), 530);
    // One word wider than a line, of two-byte characters.
    std::string word;
    while (word.size() < 213) {
        word += "\xCE\xA9x";
    }
    // Capitals too wide for the full-plane page's 1050 even at 9 units.
    std::string capitals = "WWWWWWWWWW";
    for (int i = 1; i < 19; ++i) {
        capitals += " WWWWWWWWWW";
    }

    struct {
        const char* Feed; // "" the half-plane page, "RIGHT" the full-plane page
        std::string Text;
        int Lines;  // 0: more than one
        int Height; // of every line
    } const cases[] = {
        {"", "10 ft single polarized antenna", 1, 8},
        {"", slightly, 1, 7},
        {"", kept.Descr2.Str(), 0, 8},
        {"", word, 0, 8},
        // On the full-plane picture letters are wider for their height (the page is stretched
        // more down than across): one step smaller keeps it on one line.
        {"RIGHT", kept.Descr2.Str(), 1, 9},
        {"RIGHT", capitals, 0, 10},
    };
    for (const auto& c : cases) {
        TIndexRecord rec = PageRecord("P.zpt", c.Feed);
        rec.Descr2 = c.Text;
        Load(rec, PatternText({{"H/H", {{0, 0}, {180, -70}}}}));
        const bool half = *c.Feed == '\0';
        const int centre = half ? 310 : 550;
        const int width = half ? 530 : 1050;
        TRecordedPage page(half ? 600 : 1100, half ? 600 : 650, half ? 1200 : 2200,
                           half ? 1500 : 1700, 1);
        if (half) {
            PrintHalfGraph(page.Print, Graph().Pattern(), page.Options);
        } else {
            PrintFullGraph(page.Print, Graph().Pattern(), page.Options);
        }
        const std::string what = std::string(half ? "half: " : "full: ") + c.Text;

        // The lines: between the header frame and the plot, each a line lower than the one
        // before, centred and within the width; together the whole text.
        std::vector<TCanvasRecord> lines;
        for (const auto& text : page.Recorder.Of(TCanvasOp::TextOut)) {
            if (text.Points[0].Y > 130 && text.Points[0].Y < 180) {
                lines.push_back(text);
            }
        }
        ASSERT_FALSE(lines.empty()) << what;
        if (c.Lines == 0) {
            EXPECT_GT(lines.size(), 1u) << what;
        } else {
            EXPECT_EQ(lines.size(), static_cast<size_t>(c.Lines)) << what;
        }
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            const TCanvasRecord& line = lines[i];
            EXPECT_EQ(line.Font.Height(), c.Height) << what;
            EXPECT_LE(page.Extent(line).cx, width) << what;
            EXPECT_NEAR(page.CentreX(line), centre, 1) << what;
            EXPECT_EQ(line.Points[0].Y,
                      142 + c.Height * static_cast<int>(i) - page.Extent(line).cy / 2)
                << what;
            EXPECT_NE(static_cast<unsigned char>(line.Text[0]) & 0xC0, 0x80) << what;
            joined += (i == 0 || c.Text == word ? "" : " ") + line.Text;
        }
        EXPECT_EQ(joined, c.Text);

        // The plot, its scale and its curves lie lower by the lines beyond the first.
        const int drop = c.Height * static_cast<int>(lines.size() - 1);
        const auto rects = page.Recorder.Of(TCanvasOp::Rectangle);
        ASSERT_EQ(rects.size(), 3u);
        EXPECT_EQ(rects[2].Rect, Rect(70, 150 + drop, half ? 550 : 1030, 550 + drop)) << what;
        EXPECT_EQ(page.Recorder.FindText("Degrees")->Points[0].Y, 565 + drop) << what;
        const auto curves = CurveLines(page.Recorder);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_EQ(curves[0].Points[0], (TPoint{half ? 70 : 550, 150 + drop})) << what;
    }
}

TEST_F(GraphPageTest, HalfPlaneCurvesSkipNegativeAnglesAndRestartAtZero) {
    Load(PageRecord("P.zpt", ""),
         PatternText(
             {{"H/H", {{-10, -20}, {0, 0}, {0.25, -1}, {15, -10}, {180, -50}, {0, -3}, {5, -5}}},
              {"V/V", {{-5, -1}, {1, -2}, {2, -3}}},
              {"H/V", {}},
              {"V/H", {{-1, -1}}}}));
    TRecordedPage page(600, 600, 1200, 1500, 1);
    PrintHalfGraph(page.Print, Graph().Pattern(), page.Options);
    const auto curves = CurveLines(page.Recorder);
    ASSERT_EQ(curves.size(), 5u);
    EXPECT_TRUE(IsLine(curves[0], {70, 150}, {72, 154}));
    EXPECT_TRUE(IsLine(curves[1], {72, 154}, {220, 190}));
    EXPECT_TRUE(IsLine(curves[2], {220, 190}, {550, 350}));
    EXPECT_TRUE(IsLine(curves[3], {70, 162}, {120, 170})); // a new line from the second 0
    EXPECT_TRUE(IsLine(curves[4], {80, 158}, {90, 162}));  // V/V starts at 1 degree
}

TEST_F(GraphPageTest, CutNumbersOutsideTheFourDrawNothing) {
    LoadCuts("RIGHT");
    TRecordedPage page(1100, 650, 2200, 1700, 1);
    TCanvas* canvas = page.Picture.Canvas();
    canvas->Pen()->SetWidth(7);
    canvas->Pen()->SetColor(clLime);
    PrintFullCurve(page.Print, Graph().Pattern(), page.Options, 4);
    PrintHalfCurve(page.Print, Graph().Pattern(), page.Options, -1);
    SetMonoPen(page.Print, page.Options, 5);
    SetCutColor(canvas, 4);
    EXPECT_TRUE(page.Recorder.Records().empty());
    EXPECT_EQ(canvas->Pen()->Width(), 7);
    EXPECT_EQ(canvas->Pen()->Color(), clLime);
}

} // namespace
