// The pages show a pattern's texts in their own characters, whether its file holds them in UTF-8
// or in Windows-1252: on the export picture of every page kind, and on a printed page read back
// from its PDF file.

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/printers/Printers.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/PageTarget.h"
#include "rpeviewer/PageText.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "tests/rpeviewer/PdfWords.h"
#include "tests/rpeviewer/PrintFixture.h"
#include "tests/support/EncodedText.h"

#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;

// The revision line of the record: "Rev. C – 20 °C".
QString RevCharacters() {
    // The expected revision is built from UTF-8 escapes, so it holds the en dash and degree sign
    // as characters whatever bytes a record stores them in; both page tests compare against it.
    return QString::fromUtf8("Rev. C \u2013 20 \u00b0C");
}

// Each test first calls Show to load a pattern in one encoding, then draws it on a picture or
// prints it through the graph window.
class PageCharactersTest : public PrintTest {
protected:
    // The jobs folder is created before the printer is pointed at it, so each print writes its PDF
    // there and JobFiles can be counted before and after.
    PageCharactersTest() {
        std::filesystem::create_directories(Dir.File("jobs"));
        Printer()->SetOutputFolder(Dir.File("jobs"));
    }

    // Shows a pattern whose record carries the revision and the description in the encoding;
    // a feed makes it a full-plane pattern.
    void Show(TTextEncoding Encoding, const std::string& Feed) {
        TIndexRecord rec = PageRecord("P.zpt", Feed);
        // Both description fields hold the same characters as bytes of the chosen encoding, so
        // each pass reads the same text from different bytes.
        rec.Descr1 = Encoded(RevCharacters(), Encoding);
        rec.Descr2 = Encoded(DescrCharacters(), Encoding);
        Load(rec, PatternText({{"H/H", Ramp(5)}, {"V/V", Ramp(5)}}));
    }
};

// Each page kind is drawn once per encoding onto its export picture with a recorder attached, and
// every expected string must turn up as one whole recorded text.
TEST_F(PageCharactersTest, EveryPageKindShowsTheRecordsTextsInTheirOwnCharacters) {
    struct {
        TPageKind Kind;
        const char* Feed;
        // The texts of the record the page shows.
        std::vector<QString> Shown;
    } const pages[] = {
        {TPageKind::FullGraph, "RIGHT", {DescrCharacters(), RevCharacters()}},
        {TPageKind::HalfGraph, "", {DescrCharacters(), RevCharacters()}},
        {TPageKind::Data, "", {"RPE     5123   " + RevCharacters()}},
    };
    for (const auto& page : pages) {
        for (const TTextEncoding encoding : TextEncodings) {
            // The trace names the encoding and the page kind's number, so a failure shows which
            // pass it came from.
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ", page kind " +
                         std::to_string(static_cast<int>(page.Kind)));
            // Show reloads the pattern on each pass, so the record carries the current encoding.
            Show(encoding, page.Feed);
            const TPageSize size = PageSize(page.Kind);
            TBitmap picture;
            picture.SetSize(size.PixelsX, size.PixelsY);
            TCanvasRecorder recorder;
            // The recorder is declared after the picture and is destroyed first, so it is detached
            // before its scope ends and the canvas keeps no pointer to it; false draws in black
            // and white.
            picture.Canvas()->SetRecorder(&recorder);
            TPageTarget::Picture(picture).Draw(page.Kind, Graph().Pattern(), false);
            picture.Canvas()->SetRecorder(nullptr);

            std::vector<QString> shown;
            for (const TCanvasRecord& text : recorder.Texts()) {
                // The Shown form, a QString, is what is compared with the expected characters.
                shown.push_back(text.Shown);
            }
            for (const QString& text : page.Shown) {
                // Contains needs an exact match of a whole text, so on the data page the RPE
                // number, its spacing and the revision must be drawn as a single text.
                EXPECT_THAT(shown, Contains(text));
            }
        }
    }
}

TEST_F(PageCharactersTest, APrintedPageReadsBackInTheTextsOwnCharacters) {
    struct {
        const char* Option;
        const char* Read;
    } const prints[] = {
        {"rbGraph", "Envelope \u00b1"
                    "180\u00b0 \u2013 measured at 20 \u00b0C"},
        {"rbData", "RPE 5123 Rev. C \u2013 20 \u00b0C"},
    };
    for (const auto& print : prints) {
        for (const TTextEncoding encoding : TextEncodings) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ", " + print.Option);
            // The "RIGHT" feed makes the pattern full-plane, so the graph option prints the
            // full-plane page.
            Show(encoding, "RIGHT");
            // The paper is reset to A4 on each pass, so an earlier pass cannot change the page
            // layout.
            Printer()->QtPrinter()->setPageSize(QPageSize(QPageSize::A4));
            // The modal form must be the print options form; the radio button chooses the page and
            // mrOk accepts it.
            Responder.OnModalForm = [&print](TForm& Form) {
                EXPECT_EQ(&Form, PrintOptionsForm);
                Form.FindControl<QRadioButton>(print.Option)->setChecked(true);
                return mrOk;
            };
            // The job count taken before printing lets the assert below prove that exactly one new
            // PDF was written; if none was, ASSERT ends the test before back() can read an older
            // file.
            const std::size_t jobs = Printer()->JobFiles().size();
            RunGuarded([this] { Graph().Print4Click(); });
            ASSERT_EQ(Printer()->JobFiles().size(), jobs + 1);

            std::string text;
            for (const TBox& word : PdfWords(Printer()->JobFiles().back())) {
                text += " " + word.What;
            }
            // The PDF words are joined by single spaces and the text is padded at the end, so the
            // expected text must start and end on word boundaries; the data line drawn as "RPE
            // 5123   " therefore reads back as "RPE 5123 Rev. C ...".
            EXPECT_NE((text + " ").find(std::string(" ") + print.Read + " "), std::string::npos)
                << text;
        }
    }
}

TEST(PageTextLines, AWordTooWideForItsLineBreaksBetweenCharactersOfEitherEncoding) {
    // Every byte of the Windows-1252 word lies where UTF-8 continues a character.
    const QString word = QString::fromUtf8("\u00b1\u00b0").repeated(12);
    // The small bitmap only provides a canvas whose fonts measure text.
    TBitmap bitmap;
    bitmap.SetSize(10, 10);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Font()->SetHeight(20);
    // The limit is the width of the first five of the word's 24 characters, so the whole word has
    // to break into several lines.
    const int width = canvas->TextWidth(Encoded(word.left(5), TTextEncoding::Utf8));
    std::vector<std::vector<QString>> shown;
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        const std::vector<std::string> lines = BreakLines(canvas, Encoded(word, encoding), width);
        EXPECT_GT(lines.size(), 1u);
        QString joined;
        shown.emplace_back();
        for (const std::string& line : lines) {
            EXPECT_LE(canvas->TextWidth(line), width) << line;
            // Each line is decoded back to characters; joining them must give the word again, so
            // no character is lost or split between lines.
            shown.back().push_back(ToScreenQString(line));
            joined += shown.back().back();
        }
        EXPECT_EQ(joined, word);
    }
    // Both passes must yield the same lines; the indexes take the first two entries of
    // TextEncodings in their order.
    EXPECT_EQ(shown[0], shown[1]) << "both encodings break alike";
}

} // namespace
