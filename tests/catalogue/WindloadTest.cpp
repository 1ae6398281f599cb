// The wind-load dialog and its page: the boxes of the open and closed wind-load tables, how the
// dialog closes, and the page printed to PDF with the letterhead on the 1000 grid, the diagram
// and the rows on the 850 grid: which rows print, where, how a wrapped value moves the rows
// after it, and the page whole on the paper chosen in the print dialog.

#include "catalogue/WindloadPrintout.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uWindload.h"
#include "components/EZPrint.h"
#include "components/SquareGrid.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBMemo.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/GIFImage.h"
#include "platform/printers/PrintDialogs.h"
#include "tests/catalogue/WindowsFixture.h"
#include "tests/components/KeyEvents.h"
#include "tests/components/PrintCapture.h"
#include "tests/support/EncodedText.h"
#include "tests/support/Responder.h"

#include <QAction>
#include <QPushButton>
#include <gmock/gmock.h>

namespace catalogue_test {
namespace {

using TTexts = std::vector<std::string>;

// Boxes holds the seven values the test table keeps for each group a part number has a row for, in
// the order of the dialog's Radome and NoRadome arrays. NoBoxes is what both arrays hold for a
// group whose description comes back empty.
const TTexts Boxes{"1", "2", "3", "4", "5", "6", "7"};
const TTexts NoBoxes(7, "");

// One printed row in units of the 850 grid.
struct TPrintedRow {
    std::string Label;
    std::string Value;
    // Both rectangles are already moved left by the grid's Left and converted with the one square
    // scale, so they compare directly with numbers on the 850 grid.
    TRect LabelRect;
    TRect ValueRect;
};

// Each test starts on the fully started catalogue of TWindowsTest, so frmAntCat and frmWindload
// exist and GoToAntenna moves the current antenna.
class Windload : public TWindowsTest {
public:
    // The square grid of the diagram and the values on the printer's page.
    static TSquareGrid Grid() {
        // The grid is recomputed from the printer's current page on every call. After
        // SetOrientation, Grid, Scale and OnGrid therefore follow the new page without being
        // reset.
        return FitSquareGrid(Printer()->PageWidth(), Printer()->PageHeight());
    }
    static double Scale() { return Grid().Scale; }
    // Each coordinate goes through Units with its own axis scale. The letterhead is checked with
    // separate x and y scales of the 1000 grid; the diagram and rows use the one square scale
    // twice.
    static TRect InUnits(const TRect& r, double XScale, double YScale) {
        return Rect(Units(r.Left, XScale), Units(r.Top, YScale), Units(r.Right, XScale),
                    Units(r.Bottom, YScale));
    }
    static TRect OnGrid(const TRect& r) {
        // Only x is shifted by the grid's Left before converting, so the 850 grid's y runs from
        // the page's top edge.
        const int left = Grid().Left;
        return InUnits(Rect(r.Left - left, r.Top, r.Right - left, r.Bottom), Scale(), Scale());
    }
    // The rows of the one page: each the label, the value measured, the value drawn.
    static std::vector<TPrintedRow> Rows(const std::vector<TCanvasRecord>& Page) {
        // Each row is exactly three DrawText calls: the bold label, a DT_CALCRECT call that
        // measures the value, then the value drawn. Any other DrawText on the page breaks the
        // count of three, which the modulo check reports.
        const auto texts = OfKind(Page, TCanvasOp::DrawText);
        EXPECT_EQ(texts.size() % 3, 0u);
        std::vector<TPrintedRow> rows;
        // The condition i + 2 < size stops at the last whole triple, so one or two leftover
        // records are dropped after the modulo check has already failed.
        for (size_t i = 0; i + 2 < texts.size(); i += 3) {
            EXPECT_EQ(texts[i].Format, DT_WORDBREAK);
            EXPECT_EQ(texts[i].Font.Style(), TFontStyles(fsBold));
            EXPECT_EQ(texts[i + 1].Format, DT_CALCRECT | DT_WORDBREAK);
            EXPECT_EQ(texts[i + 1].Text, texts[i + 2].Text); // measured as it is drawn
            EXPECT_EQ(texts[i + 2].Format, DT_WORDBREAK);
            EXPECT_EQ(texts[i + 2].Font.Style(), TFontStyles());
            // The value rectangle is taken from the drawing call, whose height the measurement
            // set. A wrapped value therefore shows its full height here.
            rows.push_back({texts[i].Text, texts[i + 2].Text, OnGrid(texts[i].Rect),
                            OnGrid(texts[i + 2].Rect)});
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

// Each group prints a heading row, whose value is the group's description, then its seven values
// under labels indented by two spaces. The seventh value is the angle.
const TTexts RadomeLabels{"With Radome", "  Fa (lb)",    "  Fa (N)",   "  Fs (lb)",
                          "  Fs (N)",    "  Mt (lb-ft)", "  Mt (N-M)", "  Angle"};
const TTexts NoRadomeLabels{"Without Radome", "  Fa (lb)",    "  Fa (N)",   "  Fs (lb)",
                            "  Fs (N)",       "  Mt (lb-ft)", "  Mt (N-M)", "  Angle"};

// Joins the label lists in the order given, so each case can spell out the page's whole label
// column.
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
    // The three part numbers cover both groups, only the with-radome group, and only the
    // without-radome group.
    const TCase cases[] = {
        {"QFP6-107", "6 ft FP with radome", Boxes, "6 ft FP without radome", Boxes},
        {"QHP6-107", "6 ft HP with radome", Boxes, "", NoBoxes},   // "H": with radome only
        {"KZB6-64", "", NoBoxes, "6 ft KG without radome", Boxes}, // "K": without radome only
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PartNumber);
        GoToAntenna(c.PartNumber);
        // A disabled QAction ignores trigger(), so without this check the responder would never
        // run and every expectation below would only compare empty texts.
        ASSERT_TRUE(frmAntCat->ViewWindload()->isEnabled());
        TWindloadTexts texts;
        // The dialog is modal, so its texts are read and Cancel clicked inside the responder.
        // Returning mrNone leaves the dialog's result to that click.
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
    // Switching antennas and opening the dialog three times must raise no message.
    EXPECT_TRUE(MessageLog().empty());
}

// Both Cancel and closing the window make Execute return false. No control gives an OK result.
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

// The print button is clicked on frmWindload without showing it. TPrintCapture answers the print
// dialog and accepts it unless SetAccept(false) is called, as in the cancelling test.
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
        // The job count is taken before the click because earlier cases have left their files.
        // Each print must add exactly one file.
        const size_t jobs = Printer()->JobFiles().size();
        frmWindload->FindControl<QPushButton>("btnPrint")->click();
        ASSERT_EQ(Printer()->JobFiles().size(), jobs + 1);
        EXPECT_EQ(TPrintCapture::PdfPages(Printer()->JobFiles().back()), 1);
        const auto pages = capture.Pages();
        ASSERT_EQ(pages.size(), 1u);
        // The labels must match in full, in order; a group with an empty description prints none
        // of its rows. The first row's value is the part number.
        const auto rows = Rows(pages[0]);
        EXPECT_EQ(Labels(rows), c.Labels);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].Value, c.PartNumber);
        // One-line values: rows 23 units apart from 450.
        for (size_t i = 0; i < rows.size(); ++i) {
            // For example, the fourth row (i = 3) has top 450 + 69 = 519. Its label spans 200 to
            // 340 and its value 350 to 800, each 18 high, which leaves 5 units before the next
            // row.
            const int top = 450 + 23 * static_cast<int>(i);
            EXPECT_EQ(rows[i].LabelRect, Rect(200, top, 340, top + 18)) << i;
            EXPECT_EQ(rows[i].ValueRect, Rect(350, top, 800, top + 18)) << i;
        }
        // The busy cursor shown while printing must be put back when the page is done.
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
}

TEST_F(Windload, ADescriptionPrintsInTheCharactersOfItsTable) {
    const QString description = QString::fromUtf8("3 ft PL \u2013 radome \u00d8 0.9 m");
    const std::string table = SideTables().at("Windload.dat");
    const std::string plain = "3 ft PL with radome";
    // The plain description must be in the table. Otherwise find returns npos and replace throws
    // std::out_of_range.
    ASSERT_NE(table.find(plain), std::string::npos);
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        std::string changed = table;
        // Only the description's bytes change, once for each encoding in TextEncodings. The page
        // must still show the same Unicode text each time.
        changed.replace(changed.find(plain), plain.size(), Encoded(description, encoding));
        SetSideTable("Windload.dat", changed);
        // Moving to another antenna first makes the move to QPL3-59 a change of the current
        // antenna after the table was written.
        GoToAntenna("QPL4-59");
        GoToAntenna("QPL3-59");
        TPrintCapture capture;
        frmWindload->FindControl<QPushButton>("btnPrint")->click();
        // The dialog's edit field gives the table's bytes back; the page shows their characters.
        EXPECT_EQ(frmWindload->PrintedTexts().RadomeDesc, Encoded(description, encoding));
        std::vector<QString> printed;
        // Shown is the text as characters, so the comparison is with the QString description and
        // not with its encoded bytes.
        for (const TCanvasRecord& text : capture.Recorder().Texts()) {
            printed.push_back(text.Shown);
        }
        EXPECT_THAT(printed, ::testing::Contains(description));
    }
}

TEST_F(Windload, TheBoxesShowTheCharactersOfTheirTableAndAnEditPrintsAsItShows) {
    const QString desc = QString::fromUtf8("parabolic \u2013 with radome, \u00b1"
                                           "45\u00b0");
    const QString force = QString::fromUtf8("226 \u00b1"
                                            "5");
    const QString angle = QString::fromUtf8("50\u00b0");
    const QString typed = QString::fromUtf8(" \u00b0");
    // This is the with-radome row of the 6 ft FP antenna in the test table. Its description, its
    // first value (Fa in lb) and its seventh value (the angle) are replaced by non-ASCII text.
    const std::string plain = "FP|6 (1.8)|Y|6 ft FP with radome|1|2|3|4|5|6|7";
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        std::string table = SideTables().at("Windload.dat");
        // The row becomes "FP|6 (1.8)|Y|" + desc + "|" + force + "|2|3|4|5|6|" + angle, each in
        // the loop's encoding. Boxes 2 to 6 keep their plain digits.
        table.replace(table.find(plain), plain.size(),
                      "FP|6 (1.8)|Y|" + Encoded(desc, encoding) + "|" + Encoded(force, encoding) +
                          "|2|3|4|5|6|" + Encoded(angle, encoding));
        SetSideTable("Windload.dat", table);
        GoToAntenna("QPL4-59");
        GoToAntenna("QFP6-107");
        ASSERT_TRUE(frmAntCat->ViewWindload()->isEnabled());
        TPrintCapture capture;
        TTestResponder person;
        // The print dialog is accepted, so the print clicked inside the modal form writes a page.
        person.OnPrintDialog = [](TPrintDialog&) { return true; };
        bool shown = false;
        person.OnModalForm = [&](TForm& Form) {
            shown = true;
            auto* faLb = Form.FindControl<TDBEdit>("DBEdit2");
            // The memo and the edits must show the decoded characters, not the raw bytes of the
            // table.
            EXPECT_EQ(Form.FindControl<TDBMemo>("DBMemo1")->toPlainText(), desc);
            EXPECT_EQ(faLb->text(), force);
            EXPECT_EQ(Form.FindControl<TDBEdit>("DBEdit8")->text(), angle);
            // " °" typed after the value, as a person would.
            faLb->setFocus();
            // End puts the caret after the value, so the typed text is appended to it: "226 ±5"
            // becomes "226 ±5 °".
            PressKey(faLb, Qt::Key_End);
            TypeText(faLb, typed);
            EXPECT_EQ(faLb->text(), force + typed);
            // Print is clicked while the typed text is still in the box and the dialog is still
            // open. Cancel then closes the dialog.
            Form.FindControl<QPushButton>("btnPrint")->click();
            Form.FindControl<QPushButton>("btnCancel")->click();
            return mrNone;
        };
        frmAntCat->ViewWindload()->trigger();
        ASSERT_TRUE(shown);
        std::vector<QString> printed;
        for (const TCanvasRecord& text : capture.Recorder().Texts()) {
            printed.push_back(text.Shown);
        }
        // The page must hold the description, the edited force and the angle as characters. A
        // supersets check allows the other rows.
        EXPECT_THAT(printed, ::testing::IsSupersetOf({desc, force + typed, angle}));
        // The changed value in the encoding of its table, the others as their table holds them.
        const TWindloadTexts texts = frmWindload->PrintedTexts();
        // After the dialog closes, the edited value comes back encoded like its table. An unedited
        // value comes back as the table's bytes.
        EXPECT_EQ(texts.Radome[0], Encoded(force + typed, encoding));
        EXPECT_EQ(texts.Radome[6], Encoded(angle, encoding));
        EXPECT_EQ(texts.RadomeDesc, Encoded(desc, encoding));
    }
}

TEST_F(Windload, DrawsTheLetterheadTitleAndDiagramOnTheirGrids) {
    // The print dialog's answer sets the orientation before accepting. The page size changes
    // between the passes, and both grids must follow it.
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
        // The letterhead uses 1000 units per page side on each axis, so x and y scales differ on a
        // non-square page.
        const double xs = Printer()->PageWidth() / 1000.0;
        const double ys = Printer()->PageHeight() / 1000.0;

        // The letterhead follows the chosen page on the 1000 x 1000 grid, without a title.
        const auto border = OfKind(page, TCanvasOp::Rectangle);
        ASSERT_EQ(border.size(), 1u);
        EXPECT_EQ(InUnits(border[0].Rect, xs, ys), Rect(29, 71, 963, 966));
        std::vector<TRect> logos;
        std::vector<TRect> diagrams;
        for (const TCanvasRecord& picture : OfKind(page, TCanvasOp::Picture)) {
            // The pictures are told apart by their source size only: 426 x 124 is checked on the
            // 1000 grid and 358 x 309 on the square grid.
            if (picture.PictureSize == TSize{426, 124}) {
                logos.push_back(InUnits(picture.Rect, xs, ys));
            } else if (picture.PictureSize == TSize{358, 309}) {
                diagrams.push_back(OnGrid(picture.Rect));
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
        // The font height is 24 units of the square grid, rounded to device units.
        EXPECT_EQ(title->Font.Height(), static_cast<int>(std::nearbyint(24 * Scale())));
        EXPECT_EQ(Units(title->Points[0].Y, Scale()), 100);
        // The title's width is measured on the printer's canvas in the title's own font. Its left
        // point plus half that width must land on x 425 of the 850 grid, within one device unit.
        TFont* font = Printer()->Canvas()->Font();
        font->Assign(title->Font);
        const int width = Printer()->Canvas()->TextWidth(title->Text);
        EXPECT_NEAR(title->Points[0].X + width / 2.0, Grid().Left + 425 * Scale(), 1.0);
        // Portrait is restored so that the next pass and later tests start from portrait.
        Printer()->SetOrientation(poPortrait);
    }
}

TEST_F(Windload, AWrappedValueMakesItsRowTallerAndMovesTheRowsAfterIt) {
    // NoRadomeDesc stays empty, so 11 rows print: Description, a spacer, the with-radome heading
    // and its seven values, and a spacer after the group.
    TWindloadTexts texts;
    texts.Description = "QFP6-107";
    texts.RadomeDesc = "A description long enough to need more than one line in the value "
                       "column of the page, which is four hundred and fifty units wide";
    texts.Radome = {"1", "2", "3", "4", "5", "6", "7"};
    // The printout is built straight from the texts with no owner, so the dialog plays no part.
    TWindloadPrintout printout(nullptr, texts);
    TPrintCapture capture;
    printout.PrintWindload();
    const auto pages = capture.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const auto rows = Rows(pages[0]);
    ASSERT_EQ(rows.size(), 11u);
    // The wrapped value is row 2, the with-radome heading, at 450 + 2 × 23 = 496. Its height must
    // be a whole number of 18-unit lines, at least two.
    const TRect& wrapped = rows[2].ValueRect;
    EXPECT_EQ(wrapped.Top, 496);
    EXPECT_GE(wrapped.Height(), 36);
    EXPECT_EQ(wrapped.Height() % 18, 0);
    // The next row starts 5 units below the wrapped bottom, the gap a 23-unit step leaves after an
    // 18-unit line. Row 10 is seven steps of 23 further on.
    EXPECT_EQ(rows[3].ValueRect.Top, wrapped.Bottom + 5);
    EXPECT_EQ(rows[10].ValueRect.Top, wrapped.Bottom + 5 + 7 * 23);
}

TEST_F(Windload, CancellingThePrintDialogPrintsNothing) {
    TPrintCapture capture;
    capture.SetAccept(false);
    frmWindload->PrintWindload();
    // The dialog is asked exactly once. On refusal no job file is made and nothing is drawn.
    EXPECT_EQ(capture.Dialogs(), 1);
    EXPECT_TRUE(Printer()->JobFiles().empty());
    EXPECT_TRUE(capture.Recorder().Records().empty());
}

TEST_F(Windload, PrintsThePageWholeOnThePaperChosenInThePrintDialog) {
    const TPaperChoice cases[] = {{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                                  {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
                                  {"A4 landscape", QPageSize::A4, QPageLayout::Landscape}};
    GoToAntenna("QFP6-107");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // PrintOnPaper chooses the paper in the dialog and checks the PDF's size and its single
        // page.
        const auto pages =
            PrintOnPaper(c, 1, [] { frmWindload->FindControl<QPushButton>("btnPrint")->click(); });

        const int w = Printer()->PageWidth();
        const int h = Printer()->PageHeight();
        ASSERT_EQ(pages.size(), 1u);
        const auto& page = pages[0];
        // OffThePage describes each record reaching beyond the w x h page and gives an empty
        // string when none does.
        EXPECT_EQ(OffThePage(page, w, h), "") << "beyond the " << w << " x " << h << " page";

        // All nineteen rows end above the letterhead's footer band, whose top line is the first
        // line drawn.
        const auto lines = OfKind(page, TCanvasOp::Line);
        ASSERT_FALSE(lines.empty());
        const int footerTop = lines[0].Points[0].Y;
        EXPECT_NEAR(footerTop, 923 * h / 1000.0, 1);
        const auto texts = OfKind(page, TCanvasOp::DrawText);
        // Nineteen rows are 1 description + 1 spacer + 8 with radome + 1 spacer + 8 without
        // radome. Each row takes three DrawText calls, and the last value drawn is the
        // without-radome angle "7".
        ASSERT_EQ(texts.size(), 19u * 3);
        EXPECT_EQ(texts.back().Text, "7");
        EXPECT_LT(texts.back().Rect.Bottom, footerTop);

        // The diagram, the title and the rows stand centred across the page.
        std::vector<TRect> diagrams;
        for (const TCanvasRecord& picture : OfKind(page, TCanvasOp::Picture)) {
            if (picture.PictureSize == TSize{358, 309}) {
                diagrams.push_back(picture.Rect);
            }
        }
        ASSERT_EQ(diagrams.size(), 1u);
        // The diagram counts as centred when its left margin equals its right margin within one
        // device unit.
        EXPECT_NEAR(diagrams[0].Left, w - diagrams[0].Right, 1);
        // Square units: the diagram keeps its shape.
        EXPECT_NEAR(diagrams[0].Width() * 309.0 / 358, diagrams[0].Height(), 2);
        // The rows span 200 to 800 of the 850 units, 75 right of the page's middle.
        const double scale = diagrams[0].Width() / 358.0;
        EXPECT_NEAR((texts[0].Rect.Left + texts[2].Rect.Right) / 2.0, w / 2.0 + 75 * scale, 2);
    }
}

// WindloadRows always yields the Description row and a spacer. Each group is added only when its
// description is non-empty: a heading carrying that description, then its seven values. Here
// NoRadome[6] lands at row 2 + 1 + 6 = 9.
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
