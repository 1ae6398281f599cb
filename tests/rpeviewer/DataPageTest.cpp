// The data page on a recording picture: the page frame and letterhead band, the header box with
// the antenna's data, the explanation box, and the four tables of angles and levels.

#include "rpeviewer/DataPage.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/FormatSettings.h"
#include "rpeviewer/GraphUnit.h"
#include "tests/rpeviewer/PageBoxes.h"
#include "tests/rpeviewer/PrintFixture.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace {

class DataPageTest : public PrintTest {
protected:
    // Loads the cuts and draws the whole data page on a 1600 x 2000 picture.
    TRecordedPage& Draw(const std::vector<TCutPoints>& Cuts) {
        Load(PageRecord("P.zpt", "RIGHT"), PatternText(Cuts));
        FPage = std::make_unique<TRecordedPage>(800, 1050, 1600, 2000, 1);
        PrintLetterhead(FPage->Print);
        PrintDataHeader(FPage->Print, Graph().Pattern().IndexRec, FPage->Options);
        PrintDataTable(FPage->Print, Graph().Pattern());
        return *FPage;
    }

    // The texts drawn in the font style, in drawing order.
    std::vector<TCanvasRecord> TextsIn(TFontStyles Style) const {
        std::vector<TCanvasRecord> texts;
        for (const auto& text : FPage->Recorder.Texts()) {
            if (text.Font.Style() == Style) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    std::unique_ptr<TRecordedPage> FPage;
};

TEST_F(DataPageTest, LetterheadFrameAndBand) {
    TRecordedPage& page = Draw({});
    const TCanvasRecorder& rec = page.Recorder;
    const auto rects = rec.Of(TCanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].Rect, Rect(50, 50, 750, 1000));
    EXPECT_EQ(rects[0].Pen.Width(), 3); // 6 pixels at 2 to the unit
    EXPECT_EQ(rects[1].Rect, Rect(60, 60, 740, 110));
    EXPECT_EQ(rects[2].Rect, Rect(400, 825, 740, 940));
    const auto lines = rec.Of(TCanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{50, 950}, {750, 950}}));
    EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{400, 950}, {400, 1000}}));
    EXPECT_EQ(lines[1].Pen.Width(), 3);

    struct {
        std::string Text;
        TPoint Centre;
    } const band[] = {
        {"VARNOK CORPORATION", {225, 962}},
        {"4200 Example Parkway, Suite 100", {225, 975}},
        {"Anytown, ST 00000, USA", {225, 987}},
        {"Corporate Web Site:  www.varnok.example", {575, 966}},
        {"Customer Service Center: +1 (555) 010-0199", {575, 983}},
    };
    for (const auto& b : band) {
        const TCanvasRecord* found = rec.FindText(b.Text);
        ASSERT_NE(found, nullptr) << b.Text;
        EXPECT_EQ(found->Font.Name(), "TIMES NEW ROMAN");
        EXPECT_EQ(found->Font.Height(), 12);
        EXPECT_TRUE(found->Font.Style().Contains(fsBold));
        EXPECT_EQ(found->Font.Color(), clBlack);
        const TSize size = page.Extent(*found);
        EXPECT_EQ(found->Points[0], (TPoint{b.Centre.X - size.cx / 2, b.Centre.Y - size.cy / 2}))
            << b.Text;
    }
}

TEST_F(DataPageTest, HeaderBoxWithLogoDataAndExplanation) {
    TRecordedPage& page = Draw({});
    const TCanvasRecorder& rec = page.Recorder;
    const auto pictures = rec.Of(TCanvasOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].Rect, Bounds(349, 72, 100, 34));
    EXPECT_EQ(pictures[0].PictureSize, (TSize{1200, 400}));

    // Each text at its height where that fits its room (left of the logo, right of it, or inside
    // the explanation box, 3 units short of each), else smaller, as large as fits.
    struct {
        std::string Text;
        int X;
        int Y;
        int Height;
        bool Right;
        int Room;
    } const texts[] = {
        {"Antenna Type Number: QZT10-47", 70, 70, 13, false, 276},
        {"10 Foot Antenna      5.925-6.425 GHz   Single Polarized", 70, 84, 13, false, 276},
        {"Gain:  43.2 dBi at 6.175 GHz", 70, 98, 13, false, 276},
        {"RPE     5123   Rev. A", 730, 75, 15, true, 278},
        {"Engineering Approved:  05 March 1998", 730, 90, 13, true, 278},
        {"The RPE is defined by connecting these points with straight lines.", 435, 845, 12, false,
         302},
        {"PARALLEL POLARIZATION", 435, 860, 12, false, 302},
        {"HH - Horizontal port response to a horizontal signal", 450, 875, 12, false, 287},
        {"VV - Vertical port response to a vertical signal", 450, 885, 12, false, 287},
        {"CROSS POLARIZATION", 435, 900, 12, false, 302},
        {"HV - Horizontal port response to a vertical signal", 450, 915, 12, false, 287},
        {"VH - Vertical port response to a horizontal signal", 450, 925, 12, false, 287},
    };
    for (const auto& t : texts) {
        const TCanvasRecord* found = rec.FindText(t.Text);
        ASSERT_NE(found, nullptr) << t.Text;
        EXPECT_EQ(found->Font.Name(), "TIMES NEW ROMAN") << t.Text;
        EXPECT_TRUE(found->Font.Style().Contains(fsBold)) << t.Text;
        const TSize size = page.Extent(*found);
        TCanvasRecord larger = *found;
        larger.Font.SetHeight(found->Font.Height() + 1);
        if (found->Font.Height() < t.Height) {
            EXPECT_GT(page.Extent(larger).cx, t.Room) << t.Text;
        } else {
            EXPECT_EQ(found->Font.Height(), t.Height) << t.Text;
        }
        EXPECT_LE(size.cx, t.Room) << t.Text;
        EXPECT_EQ(t.Right ? page.RightEdge(*found) : found->Points[0].X, t.X) << t.Text;
        EXPECT_EQ(found->Points[0].Y, t.Y - size.cy / 2) << t.Text;
    }
}

TEST_F(DataPageTest, TablesTakeOneOrTwoColumnPairs) {
    TRecordedPage& page = Draw({{"H/H", Ramp(56)}, {"V/V", Ramp(55)}, {"H/V", Ramp(47)}});

    // Titles and headings: right edges and tops.
    struct {
        TFontStyles Style;
        std::vector<std::pair<std::string, TPoint>> Expected;
    } const headings[] = {
        {fsBold,
         {{"H/H   ", {93, 125}},
          {"V/V   ", {309, 125}},
          {"H/V   ", {443, 125}},
          {"V/H   ", {661, 125}}}},
        {fsBold | fsUnderline,
         {{"Angle", {93, 140}},
          {" dB  ", {132, 140}},
          {"Angle", {179, 140}},
          {" dB  ", {218, 140}},
          {"Angle", {309, 140}},
          {" dB  ", {364, 140}},
          {"Angle", {443, 140}},
          {" dB  ", {482, 140}},
          {"Angle", {529, 140}},
          {" dB  ", {568, 140}},
          {"Angle", {661, 140}},
          {" dB  ", {716, 140}}}},
    };
    for (const auto& h : headings) {
        std::vector<TCanvasRecord> texts;
        for (const auto& text : TextsIn(h.Style)) {
            if (text.Points[0].Y < 150 && text.Font.Height() == 14) {
                texts.push_back(text);
            }
        }
        ASSERT_EQ(texts.size(), h.Expected.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].Text, h.Expected[i].first) << i;
            EXPECT_EQ((TPoint{page.RightEdge(texts[i]), texts[i].Points[0].Y}),
                      h.Expected[i].second)
                << i;
            EXPECT_EQ(texts[i].Font.Height(), 14);
        }
    }

    // Rows: angle and level of each point, right-aligned, 14 units apart from y 160.
    const auto numbers = TextsIn({});
    ASSERT_EQ(numbers.size(), 2u * (56 + 55 + 47));
    struct {
        size_t Index; // of the angle text
        std::string Angle;
        std::string Level;
        int AngleRight;
        int LevelRight;
        int Y;
    } const rows[] = {
        {0, "0.00", "-0.50", 93, 132, 160},          // H/H, two pairs
        {2 * 54, "54.00", "-54.50", 93, 132, 916},   // its 55th row
        {2 * 55, "55.00", "-55.50", 179, 218, 160},  // the 56th point opens the second pair
        {2 * 56, "0.00", "-0.50", 309, 364, 160},    // V/V, one pair of 55
        {2 * 110, "54.00", "-54.50", 309, 364, 916}, // its last row
        {2 * 111 + 2 * 45, "45.00", "-45.50", 443, 482, 790},
        {2 * 111 + 2 * 46, "46.00", "-46.50", 529, 568, 160}, // the 47th point of H/V alone
    };
    for (const auto& r : rows) {
        const TCanvasRecord& angle = numbers[r.Index];
        const TCanvasRecord& level = numbers[r.Index + 1];
        EXPECT_EQ(angle.Text, r.Angle) << r.Index;
        EXPECT_EQ(level.Text, r.Level) << r.Index;
        EXPECT_EQ(page.RightEdge(angle), r.AngleRight) << r.Index;
        EXPECT_EQ(page.RightEdge(level), r.LevelRight) << r.Index;
        EXPECT_EQ(angle.Points[0].Y, r.Y) << r.Index;
        EXPECT_EQ(level.Points[0].Y, r.Y) << r.Index;
    }
}

TEST_F(DataPageTest, PointsBeyondTwoPairsRunOnDownTheSecond) {
    TRecordedPage& page = Draw({{"V/H", Ramp(93)}});
    const auto numbers = TextsIn({});
    ASSERT_EQ(numbers.size(), 2u * 93);
    const TCanvasRecord& last = numbers[2 * 92];
    EXPECT_EQ(last.Text, "92.00");
    EXPECT_EQ(page.RightEdge(last), 705);
    EXPECT_EQ(last.Points[0].Y, 160 + 14 * 46);
}

TEST_F(DataPageTest, NumbersHaveTwoDecimalsInTheUsersSeparator) {
    const std::vector<TCutPoints> cuts = {{"H/H", {{-180, -3.456}, {0, 2.5}, {12.5, -100}}}};
    {
        Draw(cuts);
        std::vector<std::string> texts;
        for (const auto& text : TextsIn({})) {
            texts.push_back(text.Text);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"-180.00", "-3.46", "0.00", "2.50", "12.50",
                                                   "-100.00"}));
    }
    TDecimalSeparatorScope comma(',');
    Draw(cuts);
    EXPECT_EQ(TextsIn({})[1].Text, "-3,46");
}

// A level or an angle of any size a pattern file holds (the reader takes any finite number)
// stays clear of the value on its left and of the frame, in both layouts of every group: set
// smaller into its room where it must, at its column's right edge, and at the table's height
// where it fits.
TEST_F(DataPageTest, EveryValueStaysClearOfItsNeighboursAtAnySize) {
    // The widest angles and levels a file has, beside the longest numbers it can hold.
    const std::vector<double> extremes = {-DBL_MAX, DBL_MAX, -1e300,    -1.5e15,          1e15,
                                          -1e-10,   0.004,   -99999.99, -12345678901234.5};
    std::vector<double> angles = {-180, 180, -179.5};
    std::vector<double> levels = {-100, -105.5, -123.45, -99.5, -1234.5};
    angles.insert(angles.end(), extremes.begin(), extremes.end());
    levels.insert(levels.end(), extremes.rbegin(), extremes.rend());
    // Cut by cut, two column pairs and one.
    const int counts[CutCount] = {60, 20, 50, 20};
    const char* const names[CutCount] = {"H/H", "V/V", "H/V", "V/H"};
    std::vector<TCutPoints> cuts;
    for (int k = 0; k < CutCount; ++k) {
        TCutPoints cut{names[k], {}};
        for (int i = 0; i < counts[k]; ++i) {
            cut.Points.emplace_back(angles[(i + k) % angles.size()],
                                    levels[(i + k) % levels.size()]);
        }
        cuts.push_back(cut);
    }
    TRecordedPage& page = Draw(cuts);

    const std::vector<std::string> faults =
        PageFaults(PageBoxes(page.Recorder, *page.Picture.Canvas()), 800, 1050, 3);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults[0];
    // Angles of a pattern file's range and levels down to -99.5 dB keep the table's height.
    std::set<std::string> shrunk;
    for (const TCanvasRecord& value : TextsIn({})) {
        if (value.Font.Height() < 14) {
            shrunk.insert(value.Text);
        }
    }
    for (const char* kept : {"-180.00", "180.00", "-179.50", "-99.50"}) {
        EXPECT_EQ(shrunk.count(kept), 0u) << kept;
    }
    EXPECT_EQ(shrunk.count("-1.79769313486232E308"), 1u) << ::testing::PrintToString(shrunk);
}

} // namespace
