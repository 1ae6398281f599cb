// The legend window: drawn at every activation from the graph window's pattern, in the narrow or
// wide layout of the feed orientation, with the record's lines, the feed picture and its texts,
// and the key of the four cuts with their labels.

#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/CodePage.h"
#include "rpeviewer/PageStyle.h"
#include "tests/rpeviewer/GraphWindowFixture.h"
#include "tests/support/EncodedText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

// One cut for each POLARI line; the legend key is expected to label them H/H, V/V KZB, H/V and
// V/V… rather V/H, and the "KZB" label is what leads the orientation test to expect the KZB
// pictures.
const std::string kPattern =
    PatternLines({"POLARI:,H/H", "NUPOIN:,1", "0,0,", "POLARI:,V/V", "POLARI:,V/V KZB",
                  "POLARI:,H/V", "POLARI:,V/H", "END:,"});

class LegendWindow : public GraphWindowTest {
protected:
    // The recorder captures every canvas call the legend makes, so the tests inspect drawing calls
    // instead of pixels.
    void SetUp() override {
        MakeWindows();
        Legend->SetRecorder(&Recorder);
    }
    void TearDown() override {
        // Detached before the base teardown so that the legend keeps no pointer to this fixture's
        // recorder once the fixture is gone.
        Legend->SetRecorder(nullptr);
        GraphWindowTest::TearDown();
    }

    // The texts drawn, with their top-left corners.
    std::vector<std::pair<std::string, TPoint>> Texts() const {
        std::vector<std::pair<std::string, TPoint>> texts;
        for (const TCanvasRecord& text : Recorder.Texts()) {
            // Points[0] of a text record is the top-left corner where the text was drawn.
            texts.emplace_back(text.Text, text.Points[0]);
        }
        return texts;
    }

    // Whether the legend's picture shows the bitmap resource in the rectangle.
    static bool ShowsPicture(const std::string& Name, const TRect& Where) {
        TBitmap picture;
        picture.LoadFromResourceName(Name);
        // Cuts the rectangle out of the legend's picture and compares it pixel for pixel with the
        // resource; both sides are converted to RGB32 first so a difference in pixel format alone
        // does not fail the check.
        const QImage shown = Legend->Image1->Picture()->Graphic()->ToImage().copy(
            Where.Left, Where.Top, Where.Width(), Where.Height());
        return shown.convertToFormat(QImage::Format_RGB32) ==
               picture.ToImage().convertToFormat(QImage::Format_RGB32);
    }

    TCanvasRecorder Recorder;
};

TEST_F(LegendWindow, IsDrawnFromTheCurrentPatternAtEveryActivation) {
    // The file is loaded with "RIGHT", but the record shown in the graph window says "LEFT", and
    // the headline follows the record being shown.
    LoadFile(kPattern, "RIGHT");
    Load(PatternRecord("P.zpt", "LEFT"), [&](TGraphForm& graph) {
        graph.Legend1Click();
        // Processing events lets the activation and drawing that Legend1Click starts actually take
        // place before the recorder is checked.
        QCoreApplication::processEvents();
        EXPECT_NE(Recorder.FindText("Red Left Feed Orientation"), nullptr);
    });
    // Back at the selection window the legend stays; coming back to it from another window
    // draws the same pattern.
    QWidget other;
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    // Another window takes the activation and the recorder is emptied, so anything found after
    // BringToFront must have been drawn by the new activation.
    Recorder.Clear();
    Legend->BringToFront();
    QCoreApplication::processEvents();
    EXPECT_NE(Recorder.FindText("Red Left Feed Orientation"), nullptr);
    EXPECT_NE(Recorder.FindText("Antenna Type Number:  QZT10-47"), nullptr);
    EXPECT_EQ(Legend->Memo1->toPlainText(), "10 ft single polarized antenna");

    // The Close button hides it, as Escape does.
    Legend->CancelBtn->click();
    EXPECT_FALSE(Legend->Visible());
}

TEST_F(LegendWindow, ShowsTheRecordAndTheKeyOfTheCuts) {
    LoadFile(kPattern, "");
    Legend->FormActivate();

    const std::vector<TCanvasRecord> pictures = Recorder.Of(TCanvasOp::Picture);
    // An empty feed orientation means a half-plane pattern, so the logo is the only picture drawn.
    ASSERT_EQ(pictures.size(), 1u); // the logo alone: a half-plane pattern has no feed picture
    EXPECT_EQ(pictures[0].Rect, Bounds(20, 10, 205, 62));
    EXPECT_TRUE(ShowsPicture("FLASH", Bounds(20, 10, 205, 62)));

    using TText = std::pair<std::string, TPoint>;
    // The record's lines are at x 20, stepping 20 down from y 90; the key labels are at x 160,
    // stepping 20 down from y 180.
    EXPECT_EQ(Texts(), (std::vector<TText>{{"Antenna Type Number:  QZT10-47", {20, 90}},
                                           {"RPE:  5123   Rev. A", {20, 110}},
                                           {"10 Foot Antenna   5.925-6.425 GHz", {20, 130}},
                                           {"Gain 43.2 dBi at 6.175 GHz", {20, 150}},
                                           {"H/H", {160, 180}},
                                           {"V/V KZB", {160, 200}},
                                           {"H/V", {160, 220}},
                                           {"V/H", {160, 240}}}));
    for (const TCanvasRecord& text : Recorder.Texts()) {
        EXPECT_EQ(text.Font.Name(), "Arial");
        EXPECT_EQ(text.Font.Size(), 8);
        EXPECT_TRUE(text.Font.Style().Empty());
        EXPECT_EQ(text.Brush.Style(), bsSolid); // on an opaque white background
        EXPECT_EQ(text.Brush.Color(), clWhite);
    }
    const std::vector<TCanvasRecord> key = Recorder.Of(TCanvasOp::Line);
    ASSERT_EQ(key.size(), 4u);
    for (int cut = 0; cut < CutCount; ++cut) {
        const TCanvasRecord& line = key[static_cast<std::size_t>(cut)];
        // Each key line runs from x 80 to 150 at 8 below its label's top: for cut 2 the label is
        // at y 220 and the line at y 228, drawn in that cut's colour with a 2-pixel pen.
        EXPECT_EQ(line.Points, (std::vector<TPoint>{{80, 188 + 20 * cut}, {150, 188 + 20 * cut}}));
        EXPECT_EQ(line.Pen.Color(), CutColors[static_cast<std::size_t>(cut)]);
        EXPECT_EQ(line.Pen.Width(), 2);
    }
    EXPECT_EQ(Legend->Memo1->toPlainText(), "10 ft single polarized antenna");
}

TEST_F(LegendWindow, TheFeedOrientationChoosesLayoutPictureAndTexts) {
    struct TCase {
        const char* Feed;
        std::string Pattern;
        int ClientWidth, PanelWidth, ButtonLeft;
        std::string Picture, Headline, Toward;
    };
    const std::string kzb = kPattern;
    const std::string plain = PatternLines({"POLARI:,V/V", "END:,"});
    // The narrow layout is 279 wide with a 249 panel and the wide layout is 532 with a 500 panel;
    // the picture is always 8 narrower than the panel, 241 or 492, and 272 high.
    const std::vector<TCase> cases = {
        {"", plain, 279, 249, 101, "", "", ""},
        {"RIGHT", plain, 532, 500, 231, "RIGHTFEED", "Red Right Feed Orientation",
         "toward the RIGHT as viewed from"},
        {"LEFT", plain, 532, 500, 231, "LEFTFEED", "Red Left Feed Orientation",
         "toward the LEFT as viewed from"},
        {"RIGHT", kzb, 532, 500, 231, "KZB-RIGHT", "Red Right Feed Orientation",
         "toward the RIGHT as viewed from"},
        {"LEFT", kzb, 532, 500, 231, "KZB-LEFT", "Red Left Feed Orientation",
         "toward the LEFT as viewed from"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Picture.empty() ? "half plane" : c.Picture);
        LoadFile(c.Pattern, c.Feed);
        Recorder.Clear();
        Legend->FormActivate();

        EXPECT_EQ(Legend->Dialog()->width(), c.ClientWidth);
        EXPECT_EQ(Legend->Panel1->width(), c.PanelWidth);
        EXPECT_EQ(Legend->Memo1->width(), c.PanelWidth);
        EXPECT_EQ(Legend->CancelBtn->x(), c.ButtonLeft);
        EXPECT_EQ(Legend->Image1->Picture()->Width(), c.PanelWidth - 8);
        EXPECT_EQ(Legend->Image1->Picture()->Height(), 272);

        const std::vector<TCanvasRecord> pictures = Recorder.Of(TCanvasOp::Picture);
        // Without an orientation there is no feed picture and none of the orientation texts.
        if (c.Picture.empty()) {
            EXPECT_EQ(pictures.size(), 1u);
            EXPECT_EQ(Recorder.FindText("Feed is installed as illustrated"), nullptr);
            continue;
        }
        ASSERT_EQ(pictures.size(), 2u);
        // The feed picture is the second picture, after the logo, and always sits in the same
        // rectangle on the right.
        EXPECT_EQ(pictures[1].Rect, Rect(260, 15, 450, 145));
        EXPECT_TRUE(ShowsPicture(c.Picture, Rect(260, 15, 450, 145)));
        const TCanvasRecord* headline = Recorder.FindText(c.Headline);
        ASSERT_NE(headline, nullptr);
        EXPECT_EQ(headline->Points[0], (TPoint{240, 175}));
        EXPECT_EQ(headline->Font.Size(), 10);
        EXPECT_TRUE(headline->Font.Style().Contains(fsBold));
        // The four explanation lines sit at x 250, 15 apart from y 195, in plain 8-point text
        // under the bold 10-point headline at y 175.
        for (const auto& [text, y] :
             std::vector<std::pair<std::string, int>>{{"Feed is installed as illustrated", 195},
                                                      {"with the RED indicator positioned", 210},
                                                      {c.Toward, 225},
                                                      {"the back of the antenna.", 240}}) {
            const TCanvasRecord* line = Recorder.FindText(text);
            ASSERT_NE(line, nullptr) << text;
            EXPECT_EQ(line->Points[0], (TPoint{250, y}));
            EXPECT_EQ(line->Font.Size(), 8);
            EXPECT_TRUE(line->Font.Style().Empty());
        }
        // The key's labels come last, over everything before them.
        const std::vector<TCanvasRecord> texts = Recorder.Texts();
        ASSERT_GE(texts.size(), 4u);
        for (int cut = 0; cut < CutCount; ++cut) {
            // The last four texts are the labels, at y 180, 200, 220 and 240.
            EXPECT_EQ(texts[texts.size() - 4 + static_cast<std::size_t>(cut)].Points[0],
                      (TPoint{160, 180 + 20 * cut}));
        }
    }
}

TEST_F(LegendWindow, ShowsTheFilesTextsInTheirOwnCharactersInEitherEncoding) {
    const QString descr1 = QString::fromUtf8("Rev. C \u2013 20 \u00b0C");
    const QString label = QString::fromUtf8("V/V \u00b1"
                                            "180\u00b0");
    // Each encoding writes the label and the descriptions in that encoding. Shown holds the
    // decoded text, so it must equal the original QString whichever encoding was used.
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        Data.Write("P.zpt", PatternLines({"POLARI:,H/H", "NUPOIN:,1", "0,0,", "POLARI:,V/V",
                                          "POLARI:," + Encoded(label, encoding), "END:,"}));
        TIndexRecord rec = PatternRecord("P.zpt", "");
        rec.Descr1 = Encoded(descr1, encoding);
        // Descr2 goes to the memo, not to the canvas, so it is checked through Memo1's text.
        rec.Descr2 = Encoded(DescrCharacters(), encoding);
        Load(rec);
        Recorder.Clear();
        Legend->FormActivate();

        std::vector<QString> shown;
        for (const TCanvasRecord& text : Recorder.Texts()) {
            shown.push_back(text.Shown);
        }
        EXPECT_THAT(shown, ::testing::Contains("RPE:  5123   " + descr1));
        EXPECT_THAT(shown, ::testing::Contains(label));
        EXPECT_EQ(Legend->Memo1->toPlainText(), DescrCharacters());
    }
}

TEST_F(LegendWindow, APatternWhoseFileFailedToOpenHasAKeyWithoutLabels) {
    LoadFile(kPattern, "LEFT");
    // NOFILE.zpt is never written, so this record's pattern file fails to open while the
    // orientation from the earlier load still applies.
    Load(PatternRecord("NOFILE.zpt", ""));
    Recorder.Clear();
    Legend->FormActivate();
    // The record's lines, the orientation still in force, and four key lines without text.
    EXPECT_NE(Recorder.FindText("Antenna Type Number:  QZT10-47"), nullptr);
    EXPECT_NE(Recorder.FindText("Red Left Feed Orientation"), nullptr);
    EXPECT_EQ(Recorder.Of(TCanvasOp::Line).size(), 4u);
    // The key draws its four lines but no labels, so the last text drawn is the final line of the
    // orientation texts.
    EXPECT_EQ(Recorder.Texts().back().Text, "the back of the antenna.");
}

} // namespace
