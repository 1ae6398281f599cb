// TKvReporterImage printed through the print dialog to PDF files, its drawing recorded on the
// printer's canvas: the picture page and the field page under the 850-unit letterhead, the
// picture's rectangle, the rows of the field page, and the pages without picture or data.

#include "components/uKvReporterImage.h"
#include "platform/classes/StringList.h"
#include "platform/db/Field.h"
#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/Picture.h"
#include "platform/printers/Printers.h"
#include "tests/components/PrintCapture.h"
#include "tests/components/TableFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// FCapture is declared before FImage, so the print dialog answer, the output folder and the canvas
// recorder are in place before any test body runs.
class KvReporterImage : public ::testing::Test {
protected:
    // Page units across the page: 850, square.
    static double Scale() { return Printer()->PageWidth() / 850.0; }
    // Each edge of a device rectangle is divided by the same scale, since the units are square.
    // For example, at a scale of 2 a device left edge of 258 becomes 129.
    static TRect InUnits(const TRect& r) {
        return Rect(Units(r.Left, Scale()), Units(r.Top, Scale()), Units(r.Right, Scale()),
                    Units(r.Bottom, Scale()));
    }

    // A blank bitmap of the given size is enough here, because the placement checks depend only on
    // the picture's pixel size.
    static void SetPicture(TImage& Image, int Width, int Height) {
        TBitmap bitmap;
        bitmap.SetSize(Width, Height);
        Image.Picture()->SetGraphic(&bitmap);
    }

    // The pictures of a page other than the logo, in page units.
    static std::vector<TRect> Pictures(const std::vector<TCanvasRecord>& Page) {
        std::vector<TRect> result;
        for (const TCanvasRecord& record : OfKind(Page, TCanvasOp::Picture)) {
            // The logo is recognised by its 426x124 pixel size, which the letterhead test checks,
            // so a page picture of exactly that size would be left out as well.
            if (record.PictureSize != TSize{426, 124}) {
                result.push_back(InUnits(record.Rect));
            }
        }
        return result;
    }

    TPrintCapture FCapture;
    TImage FImage;
};

// A report made with no owner starts with no title, no values, no picture and no data source, and
// with its name and value columns at 75 and 200.
TEST_F(KvReporterImage, StartsWithTheDescriptionsDefaults) {
    const TKvReporterImage report(nullptr);
    EXPECT_EQ(report.Title(), "");
    EXPECT_EQ(report.ReportValues()->Count(), 0);
    EXPECT_EQ(report.NameColumnLeft(), 75);
    EXPECT_EQ(report.ValueColumnLeft(), 200);
    EXPECT_EQ(report.Image(), nullptr);
    EXPECT_EQ(report.DataSource(), nullptr);
}

TEST_F(KvReporterImage, PrintsThePictureCentredOnPageOneAndTheVisibleFieldsOnPageTwo) {
    // The third argument is the row of display labels, which become the bold captions on the field
    // page. B is hidden so that it drops out of that page.
    TTableFixture table({"A", "B", "C"}, {{"12.5", "hidden", "7"}}, {"Dim A", "Dim B", "Dim C"});
    table.Table->Open();
    table.Table->FieldByName("B")->SetVisible(false);
    // The picture is centred on (425, 550): 425 - 592/2 = 129 and 425 + 296 = 721, and 501/2
    // rounds down to 250, giving 550 - 250 = 300 and 550 + 250 = 800.
    SetPicture(FImage, 592, 501);
    TKvReporterImage report(nullptr);
    report.SetImage(&FImage);
    report.SetDataSource(table.Source.get());
    report.SetNameColumnLeft(400);
    report.SetValueColumnLeft(425);
    report.SetTitle("Tower Interface - VHP2-060");
    report.Print();

    // One print job should produce a single two-page PDF file, and the capture should split the
    // recorded drawing into the same two pages.
    ASSERT_EQ(Printer()->JobFiles().size(), 1u);
    EXPECT_EQ(TPrintCapture::PdfPages(Printer()->JobFiles()[0]), 2);
    const auto pages = FCapture.Pages();
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) {
        // The first rectangle drawn on each page is the letterhead border, and the first text is
        // the title at 100 units down.
        const auto border = OfKind(page, TCanvasOp::Rectangle);
        EXPECT_EQ(InUnits(border[0].Rect), Rect(10, 60, 840, 1090));
        const auto texts = OfKind(page, TCanvasOp::TextOut);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].Text, "Tower Interface - VHP2-060");
        EXPECT_EQ(Units(texts[0].Points[0].Y, Scale()), 100);
    }
    EXPECT_EQ(Pictures(pages[0]), (std::vector<TRect>{Rect(129, 300, 721, 800)}));

    // Page 2: the title, the letterhead lines, then label and value of each visible field.
    const auto texts = OfKind(pages[1], TCanvasOp::TextOut);
    // The count is 1 title plus 5 letterhead lines plus a label and a value for each of the two
    // visible fields. Hidden field B adds nothing.
    ASSERT_EQ(texts.size(), 1u + 5u + 4u);
    // Labels are bold at the name column (400) and values are regular at the value column (425).
    // The rows start at 145 units and are 14 units apart.
    const struct {
        std::string Text;
        int X;
        int Y;
        bool Bold;
    } rows[] = {{"Dim A", 400, 145, true},
                {"12.5", 425, 145, false},
                {"Dim C", 400, 159, true},
                {"7", 425, 159, false}};
    for (size_t i = 0; i < 4; ++i) {
        // Index 6 skips the title and the five letterhead lines.
        const TCanvasRecord& text = texts[6 + i];
        EXPECT_EQ(text.Text, rows[i].Text);
        EXPECT_EQ(Point(Units(text.Points[0].X, Scale()), Units(text.Points[0].Y, Scale())),
                  Point(rows[i].X, rows[i].Y));
        EXPECT_EQ(text.Font.Style().Contains(fsBold), rows[i].Bold);
        EXPECT_EQ(text.Font.Name(), "TIMES NEW ROMAN");
        // The font height of 15 units is scaled into device pixels and rounded to the nearest
        // whole pixel.
        EXPECT_EQ(text.Font.Height(), static_cast<int>(std::nearbyint(15 * Scale())));
    }
}

// The 5x3 bitmap gives 425 - 2 = 423 to 427 across and 550 - 1 = 549 to 551 down. The
// 1000-pixel-wide bitmap spans 425 - 500 = -75 to 925 without being clamped. With report values
// the top is fixed at 130, so the bottom is 130 + 501 = 631.
TEST_F(KvReporterImage, PlacesPicturesOfEverySizeAndKindByTheirPixels) {
    TGIFImage diagram;
    diagram.LoadFromResourceName("WINDLOAD");
    struct TCase {
        std::string Name;
        std::function<void()> Set;
        bool WithValues;
        TRect Expected;
    };
    const TCase cases[] = {
        // Odd sizes lose a unit to the halving.
        {"odd bitmap", [&] { SetPicture(FImage, 5, 3); }, false, Rect(423, 549, 427, 551)},
        {"GIF", [&] { FImage.Picture()->SetGraphic(&diagram); }, false, Rect(246, 396, 604, 704)},
        // Wider than the border: not scaled down.
        {"wide", [&] { SetPicture(FImage, 1000, 100); }, false, Rect(-75, 500, 925, 600)},
        // Above report values the picture keeps its height from the top 130.
        {"with values", [&] { SetPicture(FImage, 592, 501); }, true, Rect(129, 130, 721, 631)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing between cases leaves Pages() with only this case's two pages.
        FCapture.Clear();
        c.Set();
        TKvReporterImage report(nullptr);
        report.SetImage(&FImage);
        if (c.WithValues) {
            TStringList values;
            values.Add("A=1");
            report.SetReportValues(values);
        }
        report.Print();
        const auto pages = FCapture.Pages();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(Pictures(pages[0]), (std::vector<TRect>{c.Expected}));
    }
}

// Three jobs of two pages each give six pages. Only the field pages of the first two jobs, pages 1
// and 3, have a data source. None of the reports has a title, so a page without fields shows only
// the five letterhead lines.
TEST_F(KvReporterImage, WithoutPictureOrDataThePagesKeepOnlyTheirFrames) {
    TTableFixture table({"A"}, {{"1"}});
    table.Table->Open();
    auto image = std::make_unique<TImage>();
    TKvReporterImage withoutPicture(nullptr);
    withoutPicture.SetImage(image.get());
    withoutPicture.SetDataSource(table.Source.get());
    withoutPicture.Print();
    // A control that goes is forgotten.
    SetPicture(*image, 10, 10);
    image.reset();
    EXPECT_EQ(withoutPicture.Image(), nullptr);
    withoutPicture.Print();
    TKvReporterImage withoutAnything(nullptr);
    withoutAnything.Print();

    ASSERT_EQ(Printer()->JobFiles().size(), 3u);
    const auto pages = FCapture.Pages();
    ASSERT_EQ(pages.size(), 6u);
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        EXPECT_TRUE(Pictures(pages[i]).empty());
        const bool fields = i == 1 || i == 3;
        // The 7 texts on a field page are the five letterhead lines plus the label and value of
        // field A.
        EXPECT_EQ(OfKind(pages[i], TCanvasOp::TextOut).size(), fields ? 7u : 5u);
    }
}

// When the dialog is declined, it is still counted once, but nothing is drawn on the canvas and no
// job file is written.
TEST_F(KvReporterImage, CancellingTheDialogPrintsNothing) {
    SetPicture(FImage, 10, 10);
    TKvReporterImage report(nullptr);
    report.SetImage(&FImage);
    FCapture.SetAccept(false);
    report.Print();
    EXPECT_EQ(FCapture.Dialogs(), 1);
    EXPECT_TRUE(FCapture.Recorder().Records().empty());
    EXPECT_TRUE(Printer()->JobFiles().empty());
}

} // namespace
