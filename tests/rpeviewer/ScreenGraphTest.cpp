// The screen graph: angles and levels on the 960 x 400 picture (the expanded scale, rounding
// halves to even), what a load draws there and in which pens, and the part of the picture the
// window shows for full-plane and half-plane patterns.

#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Picture.h"
#include "rpeviewer/PageStyle.h"
#include "tests/rpeviewer/GraphWindowFixture.h"

#include <QImage>
#include <QSlider>
#include <set>
#include <vector>

namespace {

TEST(ScreenMapping, SpreadsTheExpandedScaleAndRoundsHalvesToEven) {
    struct TCase {
        double Angle;
        int X;
    };
    for (const TCase c : {TCase{-180, 0}, TCase{-100, 160}, TCase{-15, 330}, TCase{-14.75, 332},
                          TCase{-14.25, 338}, TCase{0, 480}, TCase{15, 630}, TCase{15.25, 630},
                          TCase{15.75, 632}, TCase{180, 960}, TCase{-200, -40}}) {
        EXPECT_EQ(TGraphForm::ScreenX(c.Angle), c.X) << c.Angle << " degrees";
    }
    struct TLevelCase {
        double Level;
        int Y;
    };
    for (const TLevelCase c : {TLevelCase{0, 0}, TLevelCase{-0.125, 0}, TLevelCase{-0.375, 2},
                               TLevelCase{-50, 200}, TLevelCase{-100, 400}, TLevelCase{3, -12}}) {
        EXPECT_EQ(TGraphForm::ScreenY(c.Level), c.Y) << c.Level << " dB";
    }
    // Numbers far beyond the scales still land off the picture on their side.
    EXPECT_GT(TGraphForm::ScreenX(1e300), 960);
    EXPECT_LT(TGraphForm::ScreenX(-1e300), 0);
    EXPECT_GT(TGraphForm::ScreenY(-1e300), 400);
}

// The lines drawn, as from and to points.
std::vector<std::vector<TPoint>> Lines(const std::vector<TCanvasRecord>& Records) {
    std::vector<std::vector<TPoint>> lines;
    for (const TCanvasRecord& r : Records) {
        lines.push_back(r.Points);
    }
    return lines;
}

// The extent of a recorded text in the font it was drawn with.
TSize Extent(const TCanvasRecord& Text) {
    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    bitmap.Canvas()->Font()->Assign(Text.Font);
    return bitmap.Canvas()->TextExtent(Text.Text);
}

class ScreenGraph : public GraphWindowTest {
protected:
    void SetUp() override {
        MakeWindows();
        GraphForm->SetScreenRecorder(&Recorder);
    }
    void TearDown() override {
        GraphForm->SetScreenRecorder(nullptr);
        GraphWindowTest::TearDown();
    }

    // The lines drawn with the given pen colour and width.
    std::vector<TCanvasRecord> LinesOf(TColor Color, int Width) const {
        std::vector<TCanvasRecord> lines;
        for (const TCanvasRecord& r : Recorder.Of(TCanvasOp::Line)) {
            if (r.Pen.Color() == Color && r.Pen.Width() == Width) {
                lines.push_back(r);
            }
        }
        return lines;
    }

    // The pixels of the visible image and of the screen picture.
    static QImage Visible() { return GraphForm->Image1->Picture()->Graphic()->ToImage(); }
    static QImage Screen() { return GraphForm->Image2->Picture()->Graphic()->ToImage(); }

    TCanvasRecorder Recorder;
};

const std::string kCurves =
    PatternLines({"POLARI:,H/H", "NUPOIN:,7", "-180,0,", "-15,-10,", "-14.75,-0.125,",
                  "-14.25,-0.375,", "0,-50,", "15,-100,", "180,-20,", "POLARI:,V/V", "NUPOIN:,1",
                  "0,0,", "POLARI:,V/H", "NUPOIN:,3", "10,-5,", "-10,-5,", "20,-5,", "END:,"});

TEST_F(ScreenGraph, EachCutIsDrawnInItsColourInFileOrder) {
    LoadFile(kCurves);
    // Cut 0: black; cut 1 has a single point and cut 2 none, so neither draws a line; cut 3
    // zigzags in file order, in red.
    const std::vector<TCanvasRecord> black = LinesOf(clBlack, 2);
    ASSERT_EQ(black.size(), 8u + 6u); // the two arrows, then cut 0
    EXPECT_EQ(Lines({black.begin() + 8, black.end()}),
              (std::vector<std::vector<TPoint>>{{{0, 0}, {330, 40}},
                                                {{330, 40}, {332, 0}},
                                                {{332, 0}, {338, 2}},
                                                {{338, 2}, {480, 200}},
                                                {{480, 200}, {630, 400}},
                                                {{630, 400}, {960, 80}}}));
    EXPECT_TRUE(LinesOf(CutColors[1], 2).empty());
    EXPECT_TRUE(LinesOf(CutColors[2], 2).empty());
    EXPECT_EQ(Lines(LinesOf(RGB(191, 0, 0), 2)),
              (std::vector<std::vector<TPoint>>{{{580, 20}, {380, 20}}, {{380, 20}, {640, 20}}}));
}

TEST_F(ScreenGraph, DrawsGridFrameScalesAndMarkerForEachPlane) {
    struct TCase {
        const char* Feed;
        int MarkerCentre;
        std::vector<std::vector<TPoint>> Arrows;
    };
    const std::vector<TCase> cases = {
        {"RIGHT",
         480,
         {{{330, 368}, {340, 365}},
          {{340, 365}, {340, 371}},
          {{340, 371}, {330, 368}},
          {{330, 368}, {410, 368}},
          {{630, 368}, {620, 365}},
          {{620, 365}, {620, 371}},
          {{620, 371}, {630, 368}},
          {{630, 368}, {550, 368}}}},
        {"",
         560,
         {{{480, 368}, {490, 365}},
          {{490, 365}, {490, 371}},
          {{490, 371}, {480, 368}},
          {{480, 368}, {500, 368}},
          {{630, 368}, {620, 365}},
          {{620, 365}, {620, 371}},
          {{620, 371}, {630, 368}},
          {{630, 368}, {610, 368}}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(*c.Feed ? "full plane" : "half plane");
        Recorder.Clear();
        LoadFile(PatternLines({"POLARI:,H/H", "END:,"}), c.Feed);

        // Grid: every 5 degrees outside the expanded scale, every degree inside, every 2 dB.
        const std::vector<TCanvasRecord> grid = LinesOf(clBtnFace, 1);
        std::set<int> columns;
        std::set<int> rows;
        for (const TCanvasRecord& line : grid) {
            if (line.Points[0].X == line.Points[1].X) {
                EXPECT_EQ(line.Points[0].Y, 0);
                EXPECT_EQ(line.Points[1].Y, 400);
                columns.insert(line.Points[0].X);
            } else {
                EXPECT_EQ(line.Points[0].X, 0);
                EXPECT_EQ(line.Points[1].X, 960);
                rows.insert(line.Points[0].Y);
            }
        }
        EXPECT_EQ(grid.size(), 96u + 50u);
        EXPECT_EQ(columns.size(), 96u);
        EXPECT_EQ(*columns.begin(), 10);
        EXPECT_EQ(*columns.rbegin(), 960);
        EXPECT_TRUE(columns.contains(340) && columns.contains(630) && !columns.contains(335));
        EXPECT_EQ(rows.size(), 50u);
        EXPECT_EQ(*rows.begin(), 8);

        // Frame and the edges of the expanded scale, nothing filled.
        const std::vector<TCanvasRecord> frame = Recorder.Of(TCanvasOp::Rectangle);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].Rect, Rect(0, 0, 960, 400));
        EXPECT_EQ(frame[0].Brush.Style(), bsClear);
        EXPECT_EQ(Lines(LinesOf(clBlack, 1)), (std::vector<std::vector<TPoint>>{
                                                  {{330, 0}, {330, 400}}, {{630, 0}, {630, 400}}}));

        // Scale numbers centred on their points, without a background.
        std::vector<std::string> angles;
        int levels = 0;
        for (const TCanvasRecord& text : Recorder.Texts()) {
            if (text.Text == "Expanded Scale") {
                continue;
            }
            EXPECT_EQ(text.Font.Name(), "Arial");
            EXPECT_EQ(text.Font.Size(), 6);
            EXPECT_EQ(text.Brush.Style(), bsClear);
            const TSize size = Extent(text);
            const TPoint centre{text.Points[0].X + size.cx / 2, text.Points[0].Y + size.cy / 2};
            if (centre.Y == 385) {
                angles.push_back(text.Text);
                if (text.Text == "-5") {
                    EXPECT_EQ(centre.X, 430);
                }
            } else {
                ++levels;
                EXPECT_TRUE(std::set<int>({15, 330, 630, 945}).contains(centre.X)) << centre.X;
                EXPECT_EQ(text.Text, std::to_string(centre.Y / 4));
            }
        }
        EXPECT_EQ(angles,
                  (std::vector<std::string>{"-160", "-140", "-120", "-100", "-80", "-60", "-40",
                                            "-20",  "-10",  "-5",   "0",    "5",   "10",  "20",
                                            "40",   "60",   "80",   "100",  "120", "140", "160"}));
        EXPECT_EQ(levels, 36);

        // The expanded-scale marker over the visible part of the plane.
        const TCanvasRecord* marker = Recorder.FindText("Expanded Scale");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->Font.Size(), 8);
        EXPECT_EQ(marker->Points[0].X, c.MarkerCentre - Extent(*marker).cx / 2);
        EXPECT_EQ(marker->Points[0].Y, 360);
        EXPECT_EQ(Lines(LinesOf(clBlack, 2)), c.Arrows);
    }
}

TEST_F(ScreenGraph, TheTrackBarMovesAWindowOverAFullPlanePattern) {
    LoadFile(kCurves, "LEFT");
    EXPECT_EQ(GraphForm->TrackBar1->value(), 155);
    EXPECT_FALSE(GraphForm->TrackBar1->isHidden());
    EXPECT_EQ(GraphForm->Image1->geometry(), QRect(10, 9, 650, 400));
    for (const int position : {0, 155, 310}) {
        SCOPED_TRACE(position);
        GraphForm->TrackBar1->setValue(position);
        ASSERT_EQ(Visible().size(), QSize(650, 400));
        EXPECT_EQ(Visible(), Screen().copy(position, 0, 650, 400));
    }
    // The next pattern starts in the middle again.
    LoadFile(kCurves, "LEFT");
    EXPECT_EQ(GraphForm->TrackBar1->value(), 155);
    EXPECT_EQ(Visible(), Screen().copy(155, 0, 650, 400));
}

TEST_F(ScreenGraph, AHalfPlanePatternShowsTheRightHalfWithoutTheTrackBar) {
    LoadFile(kCurves, "RIGHT");
    LoadFile(kCurves, "");
    EXPECT_TRUE(GraphForm->TrackBar1->isHidden());
    EXPECT_EQ(GraphForm->Image1->geometry(), QRect(98, 9, 480, 400));
    ASSERT_EQ(Visible().size(), QSize(480, 400));
    EXPECT_EQ(Visible(), Screen().copy(480, 0, 480, 400));
    // Points at negative angles lie on the picture but out of sight: the red zigzag reaches x 380.
    bool red = false;
    for (int y = 17; y <= 23; ++y) {
        red = red || QColor(Screen().pixel(381, y)) == QColor(191, 0, 0);
    }
    EXPECT_TRUE(red);
}

TEST_F(ScreenGraph, AMissingFileDrawsTheEmptyGraphInThePreviousLayout) {
    LoadFile(kCurves, "");
    Recorder.Clear();
    Load(PatternRecord("NOFILE.zpt", "RIGHT"));
    EXPECT_EQ(LinesOf(clBlack, 2).size(), 8u); // the arrows, no curve
    EXPECT_EQ(Recorder.FindText("Expanded Scale")->Points[0].X,
              560 - Extent(*Recorder.FindText("Expanded Scale")).cx / 2);
    EXPECT_TRUE(GraphForm->TrackBar1->isHidden());
}

} // namespace
