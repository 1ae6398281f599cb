// The wind-load dialog and its page: the boxes of the open and closed wind-load tables, how the
// dialog closes, and the page printed to PDF with the letterhead on the 1000 grid, the diagram
// and the rows on the 850 grid: which rows print, where, and how a wrapped value moves the rows
// after it.

#include "catalogue/WindloadPrintout.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uWindload.h"
#include "components/EZPrint.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBMemo.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/GIFImage.h"
#include "tests/catalogue/WindowsFixture.h"
#include "tests/components/PrintCapture.h"
#include "tests/support/EncodedText.h"

#include <QAction>
#include <QPushButton>
#include <gmock/gmock.h>

namespace catalogue_test {
namespace {

using TTexts = std::vector<std::string>;

const TTexts Boxes{"1", "2", "3", "4", "5", "6", "7"};
const TTexts NoBoxes(7, "");

// One printed row in units of the 850 grid.
struct TPrintedRow {
    std::string Label;
    std::string Value;
    TRect LabelRect;
    TRect ValueRect;
};

class Windload : public TWindowsTest {
public:
    static double Scale() { return Printer()->PageWidth() / 850.0; }
    static TRect InUnits(const TRect& r, double XScale, double YScale) {
        return Rect(Units(r.Left, XScale), Units(r.Top, YScale), Units(r.Right, XScale),
                    Units(r.Bottom, YScale));
    }
    // The rows of the one page: each the label, the value measured, the value drawn.
    static std::vector<TPrintedRow> Rows(const std::vector<TCanvasRecord>& Page) {
        const auto texts = OfKind(Page, TCanvasOp::DrawText);
        EXPECT_EQ(texts.size() % 3, 0u);
        std::vector<TPrintedRow> rows;
        for (size_t i = 0; i + 2 < texts.size(); i += 3) {
            EXPECT_EQ(texts[i].Format, DT_WORDBREAK);
            EXPECT_EQ(texts[i].Font.Style(), TFontStyles(fsBold));
            EXPECT_EQ(texts[i + 1].Format, DT_CALCRECT | DT_WORDBREAK);
            EXPECT_EQ(texts[i + 1].Text, texts[i + 2].Text); // measured as it is drawn
            EXPECT_EQ(texts[i + 2].Format, DT_WORDBREAK);
            EXPECT_EQ(texts[i + 2].Font.Style(), TFontStyles());
            rows.push_back({texts[i].Text, texts[i + 2].Text,
                            InUnits(texts[i].Rect, Scale(), Scale()),
                            InUnits(texts[i + 2].Rect, Scale(), Scale())});
        }
        return rows;
    }
    static TTexts Labels(const std::vector<TPrintedRow>& Rows) {
        TTexts labels;
        for (const TPrintedRow& row : Rows) {
            labels.push_back(row.Label);
        }
        return labels;
    }
};

const TTexts RadomeLabels{"With Radome", "  Fa (lb)",    "  Fa (N)",   "  Fs (lb)",
                          "  Fs (N)",    "  Mt (lb-ft)", "  Mt (N-M)", "  Angle"};
const TTexts NoRadomeLabels{"Without Radome", "  Fa (lb)",    "  Fa (N)",   "  Fs (lb)",
                            "  Fs (N)",       "  Mt (lb-ft)", "  Mt (N-M)", "  Angle"};

TTexts Join(std::initializer_list<TTexts> Parts) {
    TTexts all;
    for (const TTexts& part : Parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(Windload, TheBoxesShowTheOpenTablesAndEmptyOnesForAClosedTable) {
    struct TCase {
        const char* PartNumber;
        const char* RadomeDesc;
        TTexts Radome;
        const char* NoRadomeDesc;
        TTexts NoRadome;
    };
    const TCase cases[] = {
        {"QFP6-107", "6 ft FP with radome", Boxes, "6 ft FP without radome", Boxes},
        {"QHP6-107", "6 ft HP with radome", Boxes, "", NoBoxes},   // "H": with radome only
        {"KZB6-64", "", NoBoxes, "6 ft KG without radome", Boxes}, // "K": without radome only
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PartNumber);
        GoToAntenna(c.PartNumber);
        ASSERT_TRUE(frmAntCat->ViewWindload()->isEnabled());
        TWindloadTexts texts;
        Responder.OnModalForm = [&](TForm& Form) {
            EXPECT_EQ(Form.Caption(), "Windload");
            texts = frmWindload->PrintedTexts();
            Form.FindControl<QPushButton>("btnCancel")->click();
            return mrNone;
        };
        frmAntCat->ViewWindload()->trigger();
        EXPECT_EQ(texts.Description, c.PartNumber);
        EXPECT_EQ(texts.RadomeDesc, c.RadomeDesc);
        EXPECT_EQ(TTexts(texts.Radome.begin(), texts.Radome.end()), c.Radome);
        EXPECT_EQ(texts.NoRadomeDesc, c.NoRadomeDesc);
        EXPECT_EQ(TTexts(texts.NoRadome.begin(), texts.NoRadome.end()), c.NoRadome);
    }
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(Windload, NoControlClosesTheDialogWithOK) {
    Responder.OnModalForm = [](TForm& Form) {
        Form.FindControl<QPushButton>("btnCancel")->click();
        return mrNone;
    };
    EXPECT_FALSE(frmWindload->Execute());
    Responder.OnModalForm = [](TForm& Form) {
        Form.Close();
        return mrNone;
    };
    EXPECT_FALSE(frmWindload->Execute());
}

TEST_F(Windload, PrintsTheRowsOfTheGroupsWhoseDescriptionIsShown) {
    struct TCase {
        const char* PartNumber;
        TTexts Labels;
    };
    const TCase cases[] = {
        {"QFP6-107", Join({{"Description", " "}, RadomeLabels, {" "}, NoRadomeLabels})},
        {"QHP6-107", Join({{"Description", " "}, RadomeLabels, {" "}})},
        {"KZB6-64", Join({{"Description", " "}, NoRadomeLabels})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PartNumber);
        GoToAntenna(c.PartNumber);
        TPrintCapture capture;
        const size_t jobs = Printer()->JobFiles().size();
        frmWindload->FindControl<QPushButton>("btnPrint")->click();
        ASSERT_EQ(Printer()->JobFiles().size(), jobs + 1);
        EXPECT_EQ(TPrintCapture::PdfPages(Printer()->JobFiles().back()), 1);
        const auto pages = capture.Pages();
        ASSERT_EQ(pages.size(), 1u);
        const auto rows = Rows(pages[0]);
        EXPECT_EQ(Labels(rows), c.Labels);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].Value, c.PartNumber);
        // One-line values: rows 23 units apart from 450.
        for (size_t i = 0; i < rows.size(); ++i) {
            const int top = 450 + 23 * static_cast<int>(i);
            EXPECT_EQ(rows[i].LabelRect, Rect(200, top, 340, top + 18)) << i;
            EXPECT_EQ(rows[i].ValueRect, Rect(350, top, 800, top + 18)) << i;
        }
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
}

TEST_F(Windload, ADescriptionPrintsInTheCharactersOfItsTable) {
    const QString description = QString::fromUtf8("3 ft PL \u2013 radome \u00d8 0.9 m");
    const std::string table = SideTables().at("Windload.dat");
    const std::string plain = "3 ft PL with radome";
    ASSERT_NE(table.find(plain), std::string::npos);
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        std::string changed = table;
        changed.replace(changed.find(plain), plain.size(), Encoded(description, encoding));
        SetSideTable("Windload.dat", changed);
        GoToAntenna("QPL4-59");
        GoToAntenna("QPL3-59");
        TPrintCapture capture;
        frmWindload->FindControl<QPushButton>("btnPrint")->click();
        // The dialog's edit field gives the table's bytes back; the page shows their characters.
        EXPECT_EQ(frmWindload->PrintedTexts().RadomeDesc, Encoded(description, encoding));
        std::vector<QString> printed;
        for (const TCanvasRecord& text : capture.Recorder().Texts()) {
            printed.push_back(text.Shown);
        }
        EXPECT_THAT(printed, ::testing::Contains(description));
    }
}

TEST_F(Windload, DrawsTheLetterheadTitleAndDiagramOnTheirGrids) {
    for (const TPrinterOrientation orientation : {poPortrait, poLandscape}) {
        SCOPED_TRACE(orientation == poPortrait ? "portrait" : "landscape");
        GoToAntenna("QFP6-107");
        TPrintCapture capture;
        TTestResponder dialog;
        dialog.OnPrintDialog = [&](TPrintDialog&) {
            Printer()->SetOrientation(orientation);
            return true;
        };
        frmWindload->PrintWindload();
        const auto pages = capture.Pages();
        ASSERT_EQ(pages.size(), 1u);
        const auto& page = pages[0];
        const double xs = Printer()->PageWidth() / 1000.0;
        const double ys = Printer()->PageHeight() / 1000.0;

        // The letterhead follows the chosen page on the 1000 x 1000 grid, without a title.
        const auto border = OfKind(page, TCanvasOp::Rectangle);
        ASSERT_EQ(border.size(), 1u);
        EXPECT_EQ(InUnits(border[0].Rect, xs, ys), Rect(29, 71, 963, 966));
        std::vector<TRect> logos;
        std::vector<TRect> diagrams;
        for (const TCanvasRecord& picture : OfKind(page, TCanvasOp::Picture)) {
            if (picture.PictureSize == TSize{426, 124}) {
                logos.push_back(InUnits(picture.Rect, xs, ys));
            } else if (picture.PictureSize == TSize{358, 309}) {
                diagrams.push_back(InUnits(picture.Rect, Scale(), Scale()));
            }
        }
        EXPECT_EQ(logos, std::vector<TRect>{Rect(407, 21, 565, 60)});
        EXPECT_EQ(diagrams, std::vector<TRect>{Rect(246, 125, 604, 434)});

        // The title, centred on x 425 of the 850 grid, in the letterhead's face and style.
        TCanvasRecorder texts;
        for (const TCanvasRecord& record : page) {
            texts.Add(record);
        }
        const TCanvasRecord* title =
            texts.FindText("Wind Loading - Wind Forces at 125 mph (200 km/h)");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Font.Name(), "TIMES NEW ROMAN");
        EXPECT_EQ(title->Font.Style(), TFontStyles(fsBold));
        EXPECT_EQ(title->Font.Height(), static_cast<int>(std::nearbyint(24 * Scale())));
        EXPECT_EQ(Units(title->Points[0].Y, Scale()), 100);
        TFont* font = Printer()->Canvas()->Font();
        font->Assign(title->Font);
        const int width = Printer()->Canvas()->TextWidth(title->Text);
        EXPECT_NEAR(title->Points[0].X + width / 2.0, 425 * Scale(), 1.0);
        Printer()->SetOrientation(poPortrait);
    }
}

TEST_F(Windload, AWrappedValueMakesItsRowTallerAndMovesTheRowsAfterIt) {
    TWindloadTexts texts;
    texts.Description = "QFP6-107";
    texts.RadomeDesc = "A description long enough to need more than one line in the value "
                       "column of the page, which is four hundred and fifty units wide";
    texts.Radome = {"1", "2", "3", "4", "5", "6", "7"};
    TWindloadPrintout printout(nullptr, texts);
    TPrintCapture capture;
    printout.PrintWindload();
    const auto pages = capture.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto rows = Rows(pages[0]);
    ASSERT_EQ(rows.size(), 11u);
    const TRect& wrapped = rows[2].ValueRect;
    EXPECT_EQ(wrapped.Top, 496);
    EXPECT_GE(wrapped.Height(), 36);
    EXPECT_EQ(wrapped.Height() % 18, 0);
    EXPECT_EQ(rows[3].ValueRect.Top, wrapped.Bottom + 5);
    EXPECT_EQ(rows[10].ValueRect.Top, wrapped.Bottom + 5 + 7 * 23);
}

TEST_F(Windload, CancellingThePrintDialogPrintsNothing) {
    TPrintCapture capture;
    capture.SetAccept(false);
    frmWindload->PrintWindload();
    EXPECT_EQ(capture.Dialogs(), 1);
    EXPECT_TRUE(Printer()->JobFiles().empty());
    EXPECT_TRUE(capture.Recorder().Records().empty());
}

TEST(WindloadRows, HoldTheDescriptionAndEachGroupWithADescription) {
    TWindloadTexts texts;
    texts.Description = "P";
    EXPECT_EQ(WindloadRows(texts), (std::vector<TWindloadRow>{{"Description", "P"}, {" ", " "}}));
    texts.NoRadomeDesc = "without";
    texts.NoRadome[6] = "45";
    const auto rows = WindloadRows(texts);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[2], (TWindloadRow{"Without Radome", "without"}));
    EXPECT_EQ(rows[9], (TWindloadRow{"  Angle", "45"}));
}

} // namespace
} // namespace catalogue_test
