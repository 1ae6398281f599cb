// The tower window: the dimensions and the drawing of the current antenna's tower record, how it
// closes, the drawing's file name taken as stored, a drawing that cannot be read, and the
// two-page report printed to PDF, also whole on the paper chosen in the print dialog.

#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uTower.h"
#include "components/KvLabel.h"
#include "components/uKvReporterImage.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBText.h"
#include "platform/forms/Image.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Picture.h"
#include "platform/printers/PrintDialogs.h"
#include "tests/catalogue/WindowsFixture.h"
#include "tests/components/PrintCapture.h"
#include "tests/support/EncodedText.h"

#include <QAction>
#include <QPushButton>
#include <cmath>

namespace catalogue_test {
namespace {

// Drawing() looks up the window's Image1 on each call, so it reflects the picture frmTower holds
// at that moment, including inside a modal handler.
class Tower : public TWindowsTest {
public:
    static TImage* Drawing() { return frmTower->FindControl<TImage>("Image1"); }
};

TEST_F(Tower, ShowsTheDimensionsAndTheDrawingOfTheCurrentAntenna) {
    GoToAntenna("QPL3-59");
    ASSERT_TRUE(frmAntCat->ViewTower()->isEnabled());
    bool shown = false;
    // OnModalForm runs while Execute holds the window open, so the checks see the window as filled
    // for QPL3-59 before the click on btnCancel ends it.
    Responder.OnModalForm = [&](TForm& Form) {
        shown = true;
        EXPECT_EQ(Form.Caption(), "Tower Interface");
        // The test table gives dimension i the letter 'A' + i - 1 as label and the number i as
        // value: i = 3 expects KvLabel3 'C' and DBEdit3 '3'.
        for (int i = 1; i <= 21; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(Form.FindControl<TKvLabel>("KvLabel" + n)->Caption(),
                      std::string(1, static_cast<char>('A' + i - 1)));
            EXPECT_EQ(Form.FindControl<TDBEdit>("DBEdit" + n)->Text(), n);
        }
        EXPECT_EQ(Form.FindControl<TDBText>("dbPartNumber")->Caption(), "QPL3-59");
        EXPECT_EQ(Drawing()->Picture()->Width(), 592);
        EXPECT_EQ(Drawing()->Picture()->Height(), 501);
        // Both the loaded picture and the image control itself measure 592 by 501, so the control
        // takes the drawing's size.
        EXPECT_EQ(Drawing()->size(), QSize(592, 501));
        Form.FindControl<QPushButton>("btnCancel")->click();
        return mrNone;
    };
    // Execute reports true here although the window was left through btnCancel.
    EXPECT_TRUE(frmTower->Execute());
    EXPECT_TRUE(shown);
}

TEST_F(Tower, TheBoxesShowTheCharactersOfTheirTable) {
    const QString dimension = QString::fromUtf8("37.5 (952) \u00b1"
                                                "0.5\u00b0");
    const std::string plain = "twr_pl_3.gif|1|";
    // Each encoding rewrites the value after twr_pl_3.gif, the first dimension of QPL3-59's
    // record, with the same non-ASCII text encoded that way; DBEdit1 must decode it back to the
    // same characters.
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        std::string table = SideTables().at("Tower.dat");
        table.replace(table.find(plain), plain.size(),
                      "twr_pl_3.gif|" + Encoded(dimension, encoding) + "|");
        SetSideTable("Tower.dat", table);
        // Stepping to another antenna and back makes QPL3-59's tower record be looked up again
        // from the table just written.
        GoToAntenna("QPL4-59");
        GoToAntenna("QPL3-59");
        QString shown;
        Responder.OnModalForm = [&](TForm& Form) {
            shown = Form.FindControl<TDBEdit>("DBEdit1")->text();
            return mrOk;
        };
        EXPECT_TRUE(frmTower->Execute());
        EXPECT_EQ(shown, dimension);
    }
}

TEST_F(Tower, ClosesWithOKFromCloseAndFileCloseOnly) {
    GoToAntenna("QPL3-59");
    // Triggering the Close1 action ends Execute with true; closing the form directly ends it with
    // false.
    Responder.OnModalForm = [](TForm& Form) {
        Form.FindControl<QAction>("Close1")->trigger();
        return mrNone;
    };
    EXPECT_TRUE(frmTower->Execute());
    Responder.OnModalForm = [](TForm& Form) {
        Form.Close();
        return mrNone;
    };
    EXPECT_FALSE(frmTower->Execute());
}

TEST_F(Tower, TheDrawingIsTheStoredFileNameBelowImages) {
    GoToAntenna("QFP6-107"); // twr_fp_6.gif is not installed
    TSize seen{-1, -1};
    Responder.OnModalForm = [&](TForm&) {
        seen = {Drawing()->Picture()->Width(), Drawing()->Picture()->Height()};
        return mrOk;
    };
    EXPECT_TRUE(frmTower->Execute());
    // QFP6-107's drawing file is absent, so the picture stays 0 by 0 while the name is still the
    // Images folder joined with the stored name.
    EXPECT_EQ(seen, (TSize{0, 0}));
    EXPECT_EQ(frmTower->DrawingFileName(), ProgramFolderOfTests() + "Images/twr_fp_6.gif");

    // No extension is added: "twr_pl_3" is not "twr_pl_3.gif".
    std::string table = SideTables()["Tower.dat"];
    table.replace(table.find("twr_pl_3.gif"), 12, "twr_pl_3");
    SetSideTable("Tower.dat", table.c_str());
    GoToAntenna("QPL3-59");
    // The responder set above is still in place and records the picture again: the name without
    // extension finds no file, so the picture is 0 by 0 again.
    EXPECT_TRUE(frmTower->Execute());
    EXPECT_EQ(seen, (TSize{0, 0}));
}

TEST_F(Tower, ADrawingThatCannotBeReadIsReportedAndTheWindowStaysShut) {
    WriteImageFile("twr_pl_3.gif", "not a picture");
    GoToAntenna("QPL3-59");
    Responder.OnModalForm = [](TForm&) {
        ADD_FAILURE() << "the window was shown";
        return mrOk;
    };
    // Going through the main window's action, one error box is logged and OnModalForm must never
    // run, so the window is never shown.
    frmAntCat->ViewTower()->trigger();
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_FALSE(frmTower->Visible());
}

TEST_F(Tower, PrintsTheDrawingAndTheDimensionsOnTwoPagesUnderTheHourglass) {
    GoToAntenna("QPL3-59");
    Responder.OnModalForm = [](TForm&) { return mrOk; };
    frmTower->Execute(); // loads the drawing
    TPrintCapture capture;
    TTestResponder dialog;
    TCursor cursorInDialog = crDefault;
    // A second responder answers the print dialog: the cursor it sees must be the hourglass, and
    // after printing the screen cursor must be back to default.
    dialog.OnPrintDialog = [&](TPrintDialog&) {
        cursorInDialog = Screen->Cursor();
        return true;
    };
    frmTower->FindControl<QPushButton>("btnPrint")->click();

    EXPECT_EQ(cursorInDialog, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(frmTower->KvReporterImage1->Title(), "Tower Interface - QPL3-59");
    ASSERT_EQ(Printer()->JobFiles().size(), 1u);
    EXPECT_EQ(TPrintCapture::PdfPages(Printer()->JobFiles()[0]), 2);
    const auto pages = capture.Pages();
    ASSERT_EQ(pages.size(), 2u);
    // The report's page is 850 units wide; Units maps device coordinates back to those units by
    // this scale.
    const double scale = Printer()->PageWidth() / 850.0;
    const auto units = [&](const TRect& r) {
        return Rect(Units(r.Left, scale), Units(r.Top, scale), Units(r.Right, scale),
                    Units(r.Bottom, scale));
    };
    for (const auto& page : pages) {
        TCanvasRecorder recorder;
        for (const auto& record : page) {
            recorder.Add(record);
        }
        EXPECT_NE(recorder.FindText("Tower Interface - QPL3-59"), nullptr);
    }
    std::vector<TRect> drawings;
    for (const TCanvasRecord& picture : OfKind(pages[0], TCanvasOp::Picture)) {
        if (picture.PictureSize == TSize{592, 501}) {
            drawings.push_back(units(picture.Rect));
        }
    }
    // The drawing keeps 592 units of width centred on 850 (129 + 592 + 129) and spans units 300 to
    // 800.
    EXPECT_EQ(drawings, std::vector<TRect>{Rect(129, 300, 721, 800)});

    // Page 2: the 21 dimensions, label and value per row, 14 units apart.
    std::vector<TCanvasRecord> rows;
    for (const TCanvasRecord& text : OfKind(pages[1], TCanvasOp::TextOut)) {
        // The band from 145 up to 1000 keeps only the dimension rows, dropping any text outside
        // it.
        if (Units(text.Points[0].Y, scale) >= 145 && Units(text.Points[0].Y, scale) < 1000) {
            rows.push_back(text);
        }
    }
    ASSERT_EQ(rows.size(), 42u);
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        const TCanvasRecord& label = rows[2 * i];
        const TCanvasRecord& value = rows[2 * i + 1];
        EXPECT_EQ(label.Text, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(value.Text, std::to_string(i + 1));
        EXPECT_EQ(label.Font.Style(), TFontStyles(fsBold));
        EXPECT_EQ(Units(label.Points[0].X, scale), 400);
        EXPECT_EQ(Units(value.Points[0].X, scale), 425);
        // Labels sit at 400 units and values at 425; row i starts at 145 + 14 i, so the last row,
        // i = 20, is at 425.
        EXPECT_EQ(Units(label.Points[0].Y, scale), 145 + 14 * i);
    }
}

TEST_F(Tower, PrintsTheReportWholeOnThePaperChosenInThePrintDialog) {
    // Paper in portrait holds the page's 1100 units at 850 across the width; landscape paper
    // holds them at a smaller scale, across its height.
    const TPaperChoice cases[] = {{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                                  {"A3", QPageSize::A3, QPageLayout::Portrait},
                                  {"Legal", QPageSize::Legal, QPageLayout::Portrait},
                                  {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
                                  {"A4 landscape", QPageSize::A4, QPageLayout::Landscape}};
    GoToAntenna("QPL3-59");
    Responder.OnModalForm = [](TForm&) { return mrOk; };
    frmTower->Execute(); // loads the drawing
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // PrintOnPaper is given the paper case, the page count 2 and the click on btnPrint, and
        // returns the captured pages.
        const auto pages =
            PrintOnPaper(c, 2, [] { frmTower->FindControl<QPushButton>("btnPrint")->click(); });

        const int w = Printer()->PageWidth();
        const int h = Printer()->PageHeight();
        const bool portrait = c.Orientation == QPageLayout::Portrait;
        // Portrait scales the 850-unit width to the paper's width; landscape scales the 1100-unit
        // height to the paper's height, leaving spare width that left splits evenly, so in
        // portrait left is 0.
        const double scale = portrait ? w / 850.0 : h / 1100.0;
        const double left = (w - 850 * scale) / 2;
        // In portrait the page is exactly as it always was.
        const double slack = portrait ? 0 : 1;
        ASSERT_EQ(pages.size(), 2u);
        for (const auto& page : pages) {
            EXPECT_EQ(OffThePage(page, w, h), "") << "beyond the " << w << " x " << h << " page";
            // The border (10, 60)-(840, 1090) in square units, centred across the page.
            const auto border = OfKind(page, TCanvasOp::Rectangle);
            ASSERT_EQ(border.size(), 1u);
            const TRect& r = border[0].Rect;
            // The left offset is fractional in landscape, so the edges may differ from the
            // expected rounded value by one device unit.
            EXPECT_NEAR(r.Left, left + std::nearbyint(10 * scale), slack);
            EXPECT_NEAR(r.Top, std::nearbyint(60 * scale), slack);
            EXPECT_NEAR(r.Right, left + std::nearbyint(840 * scale), slack);
            EXPECT_NEAR(r.Bottom, std::nearbyint(1090 * scale), slack);
            // The border's left and right margins differ by at most one device unit, so it is
            // centred across the paper.
            EXPECT_NEAR(r.Left, w - r.Right, 1);
        }
        std::vector<TRect> drawings;
        for (const TCanvasRecord& picture : OfKind(pages[0], TCanvasOp::Picture)) {
            if (picture.PictureSize == TSize{592, 501}) {
                drawings.push_back(picture.Rect);
            }
        }
        ASSERT_EQ(drawings.size(), 1u);
        // The drawing on page 1 is centred the same way and ends at 800 units down.
        EXPECT_NEAR(drawings[0].Left, w - drawings[0].Right, 1);
        EXPECT_NEAR(drawings[0].Bottom, std::nearbyint(800 * scale), slack);
    }
}

} // namespace
} // namespace catalogue_test
