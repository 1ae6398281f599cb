// The printer: jobs written to PDF files and read back with pdfinfo and pdftoppm, orientation,
// the errors of a job, and the dialogs through the responder.

#include "platform/forms/FileDialogs.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/PrintDialogChoices.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QImage>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// What the command writes on its standard output.
std::string Output(const std::string& Command) {
    // An empty string comes back both when popen fails and when the command prints nothing; the
    // exit status from pclose is not looked at.
    std::string result;
    FILE* pipe = popen(Command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    size_t n = 0;
    // Reads up to 4096 bytes at a time until fread returns 0, appending exactly n bytes each time.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.append(buffer, n);
    }
    pclose(pipe);
    return result;
}

// One page of the PDF file as pixels, at the given resolution.
QImage RenderPage(const std::string& File, int Page, int Dpi, const std::string& Prefix) {
    // Page is given as both first and last page, so only that page is rendered. -singlefile makes
    // pdftoppm write Prefix.png without a page-number suffix, and that is the name read back
    // below. File and Prefix are wrapped in single quotes for the shell.
    Output("pdftoppm -png -singlefile -r " + std::to_string(Dpi) + " -f " + std::to_string(Page) +
           " -l " + std::to_string(Page) + " '" + File + "' '" + Prefix + "'");
    // When rendering fails there is no file, and the QImage is null, which callers check.
    return QImage(QString::fromStdString(Prefix + ".png"));
}

// The bounding box of the dark pixels.
QRect DarkBounds(const QImage& Image) {
    // Starts as a null rectangle. Uniting a null rectangle with another yields the other, so the
    // first dark pixel becomes the box. An image with no dark pixel gives a null QRect.
    QRect box;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            // Dark means a gray value below 128 on the 0 to 255 scale, so edge pixels count only
            // when darker than middle gray.
            if (qGray(Image.pixel(x, y)) < 128) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

// Each test gets a temporary folder of its own, and SetUp points the printer's output there, so
// each test's PDF files land apart.
class PrinterJobs : public ::testing::Test {
protected:
    void SetUp() override { Printer()->SetOutputFolder(FDir.Path()); }

    // Fills a black rectangle given in device pixels.
    static void Block(const TRect& Rect) {
        // Brush and pen are both black so that the fill and its outline are dark. The rectangle is
        // in device pixels because each job starts with the plain mapping.
        TCanvas* canvas = Printer()->Canvas();
        canvas->Brush()->SetColor(clBlack);
        canvas->Pen()->SetColor(clBlack);
        canvas->Rectangle(Rect);
    }

    TempDir FDir;
};

TEST_F(PrinterJobs, ATwoPageJobIsOnePdfFileOfTwoPages) {
    TPrinter* printer = Printer();
    // Page size in device pixels, read before the job so that the blocks can cover opposite
    // quarters.
    const int w = printer->PageWidth();
    const int h = printer->PageHeight();
    printer->BeginDoc();
    // Top-left quarter on page 1 and bottom-right quarter on page 2; only page 2 is rendered and
    // measured below.
    Block(Rect(0, 0, w / 2, h / 2));
    EXPECT_EQ(printer->PageNumber(), 1);
    printer->NewPage();
    Block(Rect(w / 2, h / 2, w, h));
    EXPECT_EQ(printer->PageNumber(), 2);
    printer->EndDoc();

    // One BeginDoc and EndDoc pair makes one file, whatever its page count.
    ASSERT_EQ(printer->JobFiles().size(), 1u);
    const std::string file = printer->JobFiles()[0];
    const TPdfInfo info = PdfInfo(file);
    EXPECT_EQ(info.Pages, 2);
    // fullRectPoints is the whole paper in points, the unit pdfinfo reports, so a tolerance of 1
    // absorbs rounding.
    const QRectF paper = printer->QtPrinter()->pageLayout().fullRectPoints();
    EXPECT_NEAR(info.Width, paper.width(), 1);
    EXPECT_NEAR(info.Height, paper.height(), 1);

    // The printable area starts a quarter inch in: at 50 pixels per inch, 12.5 pixels.
    const QImage second = RenderPage(file, 2, 50, FDir.File("page2"));
    ASSERT_FALSE(second.isNull());
    // Converts device pixels to rendered pixels. For example, at a resolution of 600 the scale is
    // 1/12, so a page width of 4800 puts the block's left edge at 12.5 + 2400/12 = 212.5.
    const double scale = 50.0 / printer->Resolution();
    const QRect dark = DarkBounds(second);
    // w / 2 is integer division before scaling. The tolerance of 2 covers that, the renderer's
    // edge rounding, and QRect::right() being the last dark column.
    EXPECT_NEAR(dark.left(), 12.5 + w / 2 * scale, 2);
    EXPECT_NEAR(dark.top(), 12.5 + h / 2 * scale, 2);
    EXPECT_NEAR(dark.right(), 12.5 + w * scale, 2);
    EXPECT_NEAR(dark.bottom(), 12.5 + h * scale, 2);
}

TEST_F(PrinterJobs, PicturesArePrintedWithoutLoss) {
    TPrinter* printer = Printer();
    TBitmap logo;
    // A 2 by 1 bitmap whose left pixel is red, stretched below to 1200 by 300 device pixels.
    logo.SetSize(2, 1);
    logo.Canvas()->Brush()->SetColor(clRed);
    logo.Canvas()->FillRect(Rect(0, 0, 1, 1));
    printer->BeginDoc();
    printer->Canvas()->StretchDIBits(600, 600, 1200, 300, logo);
    printer->EndDoc();
    // Stored compressed without loss, never as JPEG.
    const std::string images = Output("pdfimages -list '" + printer->JobFiles()[0] + "'");
    EXPECT_NE(images.find(" image "), std::string::npos) << images;
    EXPECT_EQ(images.find("jpeg"), std::string::npos) << images;
}

TEST_F(PrinterJobs, EachJobIsAFileOfItsOwnInItsOrientation) {
    TPrinter* printer = Printer();
    printer->SetOrientation(poLandscape);
    // Landscape swaps the page dimensions at once, before any job begins.
    EXPECT_GT(printer->PageWidth(), printer->PageHeight());
    printer->BeginDoc();
    Block(Rect(0, 0, 100, 100));
    printer->EndDoc();
    printer->SetOrientation(poPortrait);
    EXPECT_LT(printer->PageWidth(), printer->PageHeight());
    printer->BeginDoc();
    Block(Rect(0, 0, 100, 100));
    printer->EndDoc();

    // Files are listed in job order, so index 0 is the landscape job.
    ASSERT_EQ(printer->JobFiles().size(), 2u);
    const TPdfInfo landscape = PdfInfo(printer->JobFiles()[0]);
    const TPdfInfo portrait = PdfInfo(printer->JobFiles()[1]);
    EXPECT_EQ(landscape.Pages, 1);
    EXPECT_GT(landscape.Width, landscape.Height);
    EXPECT_LT(portrait.Width, portrait.Height);
}

TEST_F(PrinterJobs, DrawingOutsideAJobAndASecondBeginAreErrors) {
    TPrinter* printer = Printer();
    TCanvas* canvas = printer->Canvas();
    EXPECT_GT(canvas->TextWidth("VARNOK CORPORATION"), 0) << "measuring works without a job";
    // Requires the action to throw EPrinter with exactly this message. Returning normally records
    // a failure, and any other exception type escapes and fails the test.
    const auto expectMessage = [](const auto& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "no error: " << message;
        } catch (const EPrinter& e) {
            EXPECT_EQ(e.Message(), message);
        }
    };
    expectMessage([&] { canvas->TextOut(0, 0, "x"); }, "Printer is not currently printing");
    expectMessage([&] { printer->NewPage(); }, "Printer is not currently printing");
    printer->BeginDoc();
    // The refused second BeginDoc leaves the first job open, so EndDoc still closes it.
    expectMessage([&] { printer->BeginDoc(); }, "Printing in progress");
    printer->EndDoc();
    EXPECT_FALSE(printer->Printing());
}

TEST_F(PrinterJobs, AbortLeavesNoFile) {
    TPrinter* printer = Printer();
    printer->BeginDoc();
    Block(Rect(0, 0, 100, 100));
    // Abort ends the job: Aborted is set, Printing is cleared and no file is recorded.
    printer->Abort();
    EXPECT_TRUE(printer->Aborted());
    EXPECT_FALSE(printer->Printing());
    EXPECT_TRUE(printer->JobFiles().empty());
    // ls -A also lists hidden entries, so empty output means the folder holds no file of any kind.
    EXPECT_EQ(Output("ls -A '" + FDir.Path() + "'"), "");
}

TEST_F(PrinterJobs, EachJobStartsWithThePlainMappingAndKeepsTheFont) {
    TPrinter* printer = Printer();
    TCanvas* canvas = printer->Canvas();
    // The canvas font is scaled for the printer's resolution, and 8 is its starting size.
    EXPECT_EQ(canvas->Font()->PixelsPerInch(), printer->Resolution());
    EXPECT_EQ(canvas->Font()->Size(), 8);
    printer->BeginDoc();
    // Under this mapping, 1100 by 650 logical units span the page, so a point at 100,100 would not
    // map to itself.
    canvas->SetMapMode(MM_ANISOTROPIC);
    canvas->SetWindowExt(1100, 650);
    canvas->SetViewportExt(printer->PageWidth(), printer->PageHeight());
    canvas->Font()->SetName("TIMES NEW ROMAN");
    printer->EndDoc();
    printer->BeginDoc();
    // A new job brings back MM_TEXT, where logical and device coordinates are equal, while the
    // font name set in the previous job stays.
    EXPECT_EQ(canvas->MapMode(), MM_TEXT);
    EXPECT_EQ(canvas->LPtoDP({100, 100}), (TPoint{100, 100}));
    EXPECT_EQ(canvas->Font()->Name(), "TIMES NEW ROMAN");
    printer->EndDoc();
}

TEST_F(PrinterJobs, AFolderThatTakesNoFileStopsTheJobBeforeItStarts) {
    TPrinter* printer = Printer();
    // A folder inside the temporary folder that is never made, so no job file can be created in
    // it.
    const std::string folder = FDir.File("missing");
    printer->SetOutputFolder(folder);
    try {
        printer->BeginDoc();
        FAIL() << "the job started";
    } catch (const EPrinter& e) {
        // The file would have been job-1.pdf in that folder, and the message ends with the
        // system's error text.
        EXPECT_EQ(e.Message(),
                  "Cannot create file " + folder + "/job-1.pdf: No such file or directory");
    }
    // The job never counts as started.
    EXPECT_FALSE(printer->Printing());
}

TEST(Printer, WithoutAPrinterEachJobAsksForItsPdfFile) {
    // The file dialog is expected only when no printer is installed, so the test is skipped
    // otherwise.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed on this machine";
    }
    TempDir dir;
    TTestResponder responder;
    // One answer per dialog, used front first: a name without an extension, an empty name that
    // cancels, and a name with an extension.
    std::vector<std::string> answers = {dir.File("first"), "", dir.File("second.pdf")};
    std::vector<std::string> proposed;
    responder.OnFileDialog = [&](TFileDialog& Dialog) {
        EXPECT_TRUE(Dialog.IsSaveDialog());
        EXPECT_EQ(Dialog.Title(), "Print to File");
        proposed.push_back(Dialog.FileName());
        // The used answer is removed. Returning false for an empty answer makes the dialog count
        // as cancelled.
        const std::string answer = answers.front();
        answers.erase(answers.begin());
        Dialog.SetFileName(answer);
        return !answer.empty();
    };
    TPrinter* printer = Printer();
    const auto job = [&] {
        printer->BeginDoc();
        printer->Canvas()->Rectangle(Rect(0, 0, 100, 100));
        printer->EndDoc();
    };
    job();
    // The name given without an extension gets .pdf added.
    EXPECT_EQ(PdfInfo(dir.File("first.pdf")).Pages, 1);
    // Cancelling the file stops the job before it starts.
    EXPECT_THROW(printer->BeginDoc(), EPrintCancelled);
    EXPECT_FALSE(printer->Printing());
    job();
    EXPECT_EQ(PdfInfo(dir.File("second.pdf")).Pages, 1);
    // The first dialog proposes nothing, and later ones propose the last file written. The
    // cancelled dialog left that proposal unchanged.
    EXPECT_EQ(proposed,
              (std::vector<std::string>{"", dir.File("first.pdf"), dir.File("first.pdf")}));
    // A job with a title proposes a file of its own beside the last one.
    printer->SetTitle("5123/dat");
    answers = {dir.File("third.pdf")};
    job();
    EXPECT_EQ(proposed.back(), dir.File("5123_dat.pdf"));
    EXPECT_EQ(PdfInfo(dir.File("second.pdf")).Pages, 1) << "the file before stays";
}

TEST(Printer, APdfFileNamedInADialogTakesTheNextJobOnly) {
    TempDir dir;
    TTestResponder responder;
    // The setup dialog's answer sets the Qt printer's output file directly.
    responder.OnPrinterSetupDialog = [&](TPrinterSetupDialog&) {
        Printer()->QtPrinter()->setOutputFileName(QString::fromStdString(dir.File("setup.pdf")));
        return true;
    };
    int asked = 0;
    responder.OnFileDialog = [&](TFileDialog& Dialog) {
        ++asked;
        Dialog.SetFileName(dir.File("asked.pdf"));
        return true;
    };
    TPrinterSetupDialog setup(nullptr);
    ASSERT_TRUE(setup.Execute());
    // The first job writes to the file set through the setup dialog without asking, and the second
    // asks through the file dialog.
    for (const char* file : {"setup.pdf", "asked.pdf"}) {
        Printer()->BeginDoc();
        Printer()->EndDoc();
        EXPECT_EQ(PdfInfo(dir.File(file)).Pages, 1) << file;
    }
    EXPECT_EQ(asked, 1);
}

TEST(PrintDialogs, BothListTheInstalledPrintersAndThePdfFilePrinter) {
    std::vector<std::vector<std::string>> lists;
    for (const bool setup : {false, true}) {
        // setup picks the printer setup dialog or the print dialog; each is shown while its list
        // is read and hidden afterwards.
        const std::unique_ptr<QPrintDialog> dialog = NewQtPrintDialog(setup);
        dialog->show();
        // The printer list is the combo box named printers; if it is missing, ASSERT ends the
        // test.
        const auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        std::vector<std::string> names;
        for (int i = 0; i < printers->count(); ++i) {
            names.push_back(printers->itemText(i).toStdString());
        }
        dialog->hide();
        lists.push_back(names);
    }
    // Both dialogs list the same names in the same order, including the PDF file entry.
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_NE(std::find(lists[1].begin(), lists[1].end(), "Print to File (PDF)"), lists[1].end());
}

TEST(PrintDialogs, BothOfferThePaperAndOrientationThatTheNextJobPrintsOn) {
    struct TCase {
        const char* Name;
        QPageSize::PageSizeId Paper;
        QPageLayout::Orientation Orientation;
    };
    const TCase cases[] = {{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                           {"A3", QPageSize::A3, QPageLayout::Portrait},
                           {"Legal", QPageSize::Legal, QPageLayout::Portrait},
                           {"A4 landscape", QPageSize::A4, QPageLayout::Landscape}};
    for (const bool setup : {false, true}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(setup ? "printer set-up dialog, " : "print dialog, ") +
                         c.Name);
            // Releases the shared printer so that each case starts from a fresh one, unaffected by
            // the paper of an earlier case.
            FreePrinter();
            TempDir dir;
            const std::string file = dir.File("chosen.pdf");
            TTestResponder responder;
            // Serves whichever dialog runs: it picks the PDF file and the case's paper and
            // orientation in the Qt dialog, then accepts.
            const auto choose = [&](TCommonPrintDialog& Dialog) {
                ChoosePdfFile(Dialog.QtDialog(), file);
                ChoosePaper(Dialog.QtDialog(), c.Paper, c.Orientation);
                return true;
            };
            responder.OnPrintDialog = choose;
            responder.OnPrinterSetupDialog = choose;
            if (setup) {
                ASSERT_TRUE(TPrinterSetupDialog(nullptr).Execute());
            } else {
                ASSERT_TRUE(TPrintDialog(nullptr).Execute());
            }
            TPrinter* printer = Printer();
            // The orientation chosen in the dialog shows on the printer before any job.
            EXPECT_EQ(printer->Orientation(),
                      c.Orientation == QPageLayout::Landscape ? poLandscape : poPortrait);
            printer->BeginDoc();
            // The file's page size is then compared with the paper's size in points for that
            // orientation.
            printer->Canvas()->Rectangle(Rect(0, 0, printer->PageWidth(), printer->PageHeight()));
            printer->EndDoc();
            const TPdfInfo info = PdfInfo(file);
            const QSizeF paper = PaperPoints(c.Paper, c.Orientation);
            EXPECT_EQ(info.Pages, 1);
            EXPECT_NEAR(info.Width, paper.width(), 1);
            EXPECT_NEAR(info.Height, paper.height(), 1);
        }
    }
}

TEST(PrintDialogs, ACancelledDialogLeavesThePaperAsItWas) {
    TTestResponder responder;
    responder.OnPrinterSetupDialog = [](TPrinterSetupDialog& Dialog) {
        // The paper is changed in the dialog but the dialog is cancelled, so the layout must stay
        // equivalent to the one saved before.
        ChoosePaper(Dialog.QtDialog(), QPageSize::A3, QPageLayout::Landscape);
        return false;
    };
    const QPageLayout before = Printer()->QtPrinter()->pageLayout();
    EXPECT_FALSE(TPrinterSetupDialog(nullptr).Execute());
    EXPECT_TRUE(Printer()->QtPrinter()->pageLayout().isEquivalentTo(before));
}

TEST(PrintDialogs, TheResponderChoosesAsAPersonWould) {
    TTestResponder responder;
    // The callback's return value becomes the result of Execute, and what the callback changes on
    // the printer stays afterwards.
    responder.OnPrintDialog = [](TPrintDialog&) {
        Printer()->SetOrientation(poLandscape);
        return true;
    };
    responder.OnPrinterSetupDialog = [](TPrinterSetupDialog&) { return false; };
    TPrintDialog print(nullptr);
    EXPECT_TRUE(print.Execute());
    EXPECT_EQ(Printer()->Orientation(), poLandscape);
    TPrinterSetupDialog setup(nullptr);
    EXPECT_FALSE(setup.Execute());
}

} // namespace
