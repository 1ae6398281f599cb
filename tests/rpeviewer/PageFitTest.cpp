// Pages that fit the paper: every page kind drawn on each paper the printer offers and on its
// export picture, its texts checked against each other, the logo, the frames and the page; each
// page printed on the paper chosen in Printer Setup; and a printed page read back from its PDF
// file word by word.

#include "platform/classes/Streams.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Canvas.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/IndexFile.h"
#include "rpeviewer/PageTarget.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "tests/rpeviewer/PageBoxes.h"
#include "tests/rpeviewer/PdfWords.h"
#include "tests/rpeviewer/PrintFixture.h"
#include "tests/support/PrintDialogChoices.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The pattern files the pages are drawn from: a full-plane pattern with a feed, a half-plane
// one, one whose description is 580 characters long, and one whose levels of -100 dB and below
// stand beside the widest angles in two column pairs on the data page.
const std::string FullPlaneFile = "KZB10-64.zpt";
const std::string HalfPlaneFile = "QFP10-59.zpt";
const std::string LongDescrFile = "LongDescr.zpt";
const std::string LowLevelsFile = "LowLevels.zpt";

struct TPaper {
    const char* Name;
    QPageSize::PageSizeId Id;
};
const TPaper Papers[] = {{"A4", QPageSize::A4},
                         {"Letter", QPageSize::Letter},
                         {"A3", QPageSize::A3},
                         {"Legal", QPageSize::Legal}};

// Texts on one line must keep at least this many logical units apart.
constexpr double TextGap = 1;

const char* KindName(TPageKind Kind) {
    switch (Kind) {
    case TPageKind::FullGraph:
        return "full-plane graph";
    case TPageKind::HalfGraph:
        return "half-plane graph";
    case TPageKind::Data:
        break;
    }
    return "data page";
}

std::string Joined(const std::vector<std::string>& Lines) {
    std::string text;
    for (const std::string& line : Lines) {
        text += "\n  " + line;
    }
    return text;
}

class PageFitTest : public PrintTest {
protected:
    PageFitTest() {
        const std::string source = VARNOK_SOURCE_DIR;
        for (const auto& [from, name] :
             {std::pair{source + "/sample/qlxrpe/NSMAdata/", FullPlaneFile},
              std::pair{source + "/sample/qlxrpe/NSMAdata/", HalfPlaneFile},
              std::pair{source + "/tests/fixtures/", LongDescrFile},
              std::pair{source + "/tests/fixtures/", LowLevelsFile}}) {
            std::filesystem::copy_file(from + name, DataDir() + "/" + name);
        }
        TIndexRebuild rebuild(Settings);
        rebuild.Run();
        TFileStream index(Settings.IndexFileName(), fmOpenRead);
        ForEachIndexRecord(index, [this](const TIndexRecord& Rec) { FRecords.push_back(Rec); });
        std::filesystem::create_directories(Dir.File("jobs"));
        Printer()->SetOutputFolder(Dir.File("jobs"));
    }

    // Shows a pattern file of the data folder with the record the index holds for it, changed
    // by Change.
    void Show(const std::string& FileName, void (*Change)(TIndexRecord&)) {
        for (TIndexRecord rec : FRecords) {
            if (rec.FileName == FileName) {
                if (Change != nullptr) {
                    Change(rec);
                }
                Load(rec, TempDir::Read(DataDir() + "/" + FileName));
                return;
            }
        }
        FAIL() << FileName << " is not in the index";
    }

    static void SetPaper(const TPaper& Paper, TPageKind Kind) {
        Printer()->QtPrinter()->setPageSize(QPageSize(Paper.Id));
        Printer()->SetOrientation(Kind == TPageKind::FullGraph ? poLandscape : poPortrait);
    }

    // The faults of the page drawn on a canvas that the recorder listened to, and of the
    // page's place on the surface of DevW x DevH pixels: on paper one scale for both directions,
    // the page inside the surface and centred on it; on a picture the whole surface.
    static std::vector<std::string> Faults(TPageKind Kind, bool Paper, TCanvas& Canvas,
                                           const TCanvasRecorder& Recorder, int DevW, int DevH) {
        const TPageSize size = PageSize(Kind);
        const int logH = Paper ? size.PaperHeight : size.PictureHeight;
        std::vector<std::string> faults =
            PageFaults(PageBoxes(Recorder, Canvas), size.LogWidth, logH, TextGap);
        const TPoint topLeft = Canvas.LPtoDP({0, 0});
        const TPoint bottomRight = Canvas.LPtoDP({size.LogWidth, logH});
        const double scaleX = double(bottomRight.X - topLeft.X) / size.LogWidth;
        const double scaleY = double(bottomRight.Y - topLeft.Y) / logH;
        std::ostringstream where;
        where << "the page lies at (" << topLeft.X << "," << topLeft.Y << ")-(" << bottomRight.X
              << "," << bottomRight.Y << ") of " << DevW << " x " << DevH << " pixels";
        if (!Paper) {
            if (topLeft != TPoint{0, 0} || bottomRight != TPoint{DevW, DevH}) {
                faults.push_back(where.str() + ": not filling the picture");
            }
            return faults;
        }
        if (std::fabs(scaleX - scaleY) > 0.002 * scaleX) {
            faults.push_back(where.str() + ": across and down at different scales");
        }
        if (topLeft.X < 0 || topLeft.Y < 0 || bottomRight.X > DevW || bottomRight.Y > DevH) {
            faults.push_back(where.str() + ": beyond the surface");
        }
        if (std::abs(topLeft.X - (DevW - bottomRight.X)) > 1 ||
            std::abs(topLeft.Y - (DevH - bottomRight.Y)) > 1) {
            faults.push_back(where.str() + ": not centred");
        }
        return faults;
    }

    // Prints the page of the pattern shown on the paper, recording what is drawn.
    std::vector<std::string> PaperFaults(TPageKind Kind, const TPaper& Paper, bool Colour) {
        SetPaper(Paper, Kind);
        TCanvasRecorder recorder;
        TPrinter* printer = Printer();
        printer->BeginDoc();
        printer->Canvas()->SetRecorder(&recorder);
        TPageTarget::Paper(printer->Canvas(), printer->PageWidth(), printer->PageHeight())
            .Draw(Kind, Graph().Pattern(), Colour);
        printer->Canvas()->SetRecorder(nullptr);
        printer->Abort();
        return Faults(Kind, true, *printer->Canvas(), recorder, printer->PageWidth(),
                      printer->PageHeight());
    }

    // Draws the page of the pattern shown on its export picture, recording what is drawn.
    std::vector<std::string> PictureFaults(TPageKind Kind, bool Colour) {
        const TPageSize size = PageSize(Kind);
        TBitmap picture;
        picture.SetSize(size.PixelsX, size.PixelsY);
        TCanvasRecorder recorder;
        picture.Canvas()->SetRecorder(&recorder);
        TPageTarget::Picture(picture).Draw(Kind, Graph().Pattern(), Colour);
        picture.Canvas()->SetRecorder(nullptr);
        return Faults(Kind, false, *picture.Canvas(), recorder, size.PixelsX, size.PixelsY);
    }

private:
    std::vector<TIndexRecord> FRecords;
};

// The long description on a page with a feed: a full-plane page.
void RightFeed(TIndexRecord& Rec) {
    Rec.Feed = "RIGHT";
}

// Record fields as long as the index keeps them and a maker writes them.
void LongFields(TIndexRecord& Rec) {
    Rec.ModNum = "QFPX12-107A-DUAL";
    Rec.Size = "12.5";
    Rec.FreqRange = "10.700-11.700";
    Rec.MidFreq = "11.200";
    Rec.Gain = "52.3";
    Rec.Descr1 = "Rev. C, 09 Sept 2013";
    Rec.Date = "30 September 2013";
}

TEST_F(PageFitTest, EveryPageKindFitsEveryPaperAndItsExportPicture) {
    struct {
        std::string File;
        TPageKind Kind;
        void (*Change)(TIndexRecord&);
        const char* Changed;
    } const pages[] = {
        {FullPlaneFile, TPageKind::FullGraph, nullptr, ""},
        {FullPlaneFile, TPageKind::Data, nullptr, ""},
        {HalfPlaneFile, TPageKind::HalfGraph, nullptr, ""},
        {LongDescrFile, TPageKind::HalfGraph, nullptr, ""},
        {LongDescrFile, TPageKind::FullGraph, RightFeed, " with a feed"},
        {FullPlaneFile, TPageKind::FullGraph, LongFields, " with long fields"},
        {FullPlaneFile, TPageKind::Data, LongFields, " with long fields"},
        {LowLevelsFile, TPageKind::Data, nullptr, ""},
        {HalfPlaneFile, TPageKind::HalfGraph, LongFields, " with long fields"},
    };
    for (const auto& page : pages) {
        Show(page.File, page.Change);
        if (page.Kind != TPageKind::Data) {
            ASSERT_EQ(GraphPageKind(Graph().Pattern()), page.Kind) << page.File << page.Changed;
        }
        for (const bool colour : {false, true}) {
            const std::string what = page.File + page.Changed + ", " + KindName(page.Kind) +
                                     (colour ? ", colour" : ", black and white");
            for (const TPaper& paper : Papers) {
                const auto faults = PaperFaults(page.Kind, paper, colour);
                EXPECT_TRUE(faults.empty()) << what << " on " << paper.Name << Joined(faults);
            }
            const auto faults = PictureFaults(page.Kind, colour);
            EXPECT_TRUE(faults.empty()) << what << " exported" << Joined(faults);
        }
    }
}

TEST_F(PageFitTest, EachPagePrintsOnThePaperChosenInPrinterSetupAndFitsIt) {
    // The graph page keeps the orientation of its kind and the data page is portrait, whatever
    // orientation was chosen; the paper is the one chosen.
    struct {
        QPageSize::PageSizeId Paper;
        QPageLayout::Orientation Chosen;
        std::string File;
    } const cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, HalfPlaneFile},
        {QPageSize::A3, QPageLayout::Portrait, FullPlaneFile},
        {QPageSize::Legal, QPageLayout::Portrait, HalfPlaneFile},
        {QPageSize::Letter, QPageLayout::Landscape, HalfPlaneFile},
        {QPageSize::A3, QPageLayout::Landscape, FullPlaneFile},
    };
    for (const auto& c : cases) {
        Show(c.File, nullptr);
        Responder.OnPrinterSetupDialog = [&c](TPrinterSetupDialog& Dialog) {
            ChoosePaper(Dialog.QtDialog(), c.Paper, c.Chosen);
            return true;
        };
        for (const char* option : {"rbGraph", "rbData"}) {
            const TPageKind kind = std::string(option) == "rbData"
                                       ? TPageKind::Data
                                       : GraphPageKind(Graph().Pattern());
            const QPageLayout::Orientation printed =
                kind == TPageKind::FullGraph ? QPageLayout::Landscape : QPageLayout::Portrait;
            const std::string what =
                c.File + ", " + KindName(kind) + ", " + QPageSize(c.Paper).name().toStdString() +
                (c.Chosen == QPageLayout::Landscape ? " landscape" : " portrait") + " chosen";
            Printer()->QtPrinter()->setPageSize(QPageSize(QPageSize::A4));
            Printer()->SetOrientation(poPortrait);
            Responder.OnModalForm = [option](TForm& Form) {
                Form.FindControl<QRadioButton>(option)->setChecked(true);
                Form.FindControl<QPushButton>("Button3")->click();
                return mrOk;
            };
            const size_t jobs = Printer()->JobFiles().size();
            TCanvasRecorder recorder;
            Printer()->Canvas()->SetRecorder(&recorder);
            RunGuarded([this] { Graph().Print4Click(); });
            Printer()->Canvas()->SetRecorder(nullptr);
            ASSERT_EQ(Printer()->JobFiles().size(), jobs + 1) << what;

            const TPdfInfo info = PdfInfo(Printer()->JobFiles().back());
            const QSizeF paper = PaperPoints(c.Paper, printed);
            EXPECT_NEAR(info.Width, paper.width(), 1) << what;
            EXPECT_NEAR(info.Height, paper.height(), 1) << what;
            const auto faults = Faults(kind, true, *Printer()->Canvas(), recorder,
                                       Printer()->PageWidth(), Printer()->PageHeight());
            EXPECT_TRUE(faults.empty()) << what << Joined(faults);
        }
    }
}

// A logical box of the page last drawn on the canvas, in points on the paper of the printer.
TBox OnPaper(const TBox& Box, TCanvas& Canvas) {
    const TPoint origin = Canvas.LPtoDP({0, 0});
    const TPoint far = Canvas.LPtoDP({1000, 1000});
    const QRectF printable = Printer()->QtPrinter()->pageLayout().paintRect(QPageLayout::Point);
    const double points = 72.0 / Printer()->Resolution();
    const auto x = [&](double X) {
        return printable.left() + (origin.X + X * (far.X - origin.X) / 1000.0) * points;
    };
    const auto y = [&](double Y) {
        return printable.top() + (origin.Y + Y * (far.Y - origin.Y) / 1000.0) * points;
    };
    return {x(Box.Left), y(Box.Top), x(Box.Right), y(Box.Bottom), Box.What};
}

bool Overlap(const TBox& A, const TBox& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

TEST_F(PageFitTest, PrintedPagesReadBackWithTheirWordsClearOfLogoAndFrames) {
    struct {
        std::string File;
        const char* Option;
        // Texts the page's words must read, each as words of its own.
        std::vector<std::string> Read;
    } const prints[] = {
        {FullPlaneFile, "rbData", {"10 Foot Antenna 6.425-7.125 GHz Single Polarized"}},
        // Levels of -100 dB and below read apart from the angles beside them.
        {LowLevelsFile,
         "rbData",
         {"-180.00 -100.00 -152.50 -105.50", "-179.50 -105.50 -152.00 -123.45",
          "-179.00 -123.45 -151.50 -100.00"}},
        // The description as far as the index keeps it, and the numbers at the scale's break.
        {LongDescrFile,
         "rbGraph",
         {"12 ft (3.7 m) focal plane antenna, single polarized, 5925-6425 MHz, CPR137G interface, "
          "with a solid radome and a shroud lined with absorber. Envelope to ETSI EN 302 217-4 "
          "Class 3 and FCC Part 101 Category A, measure",
          "10 15 20 40"}},
    };
    for (const auto& print : prints) {
        Show(print.File, nullptr);
        Printer()->QtPrinter()->setPageSize(QPageSize(QPageSize::A4));
        Responder.OnModalForm = [&print](TForm& Form) {
            EXPECT_EQ(&Form, PrintOptionsForm);
            Form.FindControl<QRadioButton>(print.Option)->setChecked(true);
            return mrOk;
        };
        TCanvasRecorder recorder;
        Printer()->Canvas()->SetRecorder(&recorder);
        RunGuarded([this] { Graph().Print4Click(); });
        Printer()->Canvas()->SetRecorder(nullptr);
        ASSERT_FALSE(Printer()->JobFiles().empty()) << print.File;

        const std::vector<TBox> words = PdfWords(Printer()->JobFiles().back());
        ASSERT_GT(words.size(), 20u) << print.File;
        const QRectF paper = Printer()->QtPrinter()->pageLayout().fullRect(QPageLayout::Point);
        const TPageBoxes page = PageBoxes(recorder, *Printer()->Canvas());
        std::vector<TBox> clear;
        for (const auto* list : {&page.Pictures, &page.Lines}) {
            for (const TBox& box : *list) {
                clear.push_back(OnPaper(box, *Printer()->Canvas()));
            }
        }
        ASSERT_FALSE(clear.empty());
        std::string text;
        for (const TBox& word : words) {
            text += " " + word.What;
        }
        for (const std::string& read : print.Read) {
            EXPECT_NE(text.find(" " + read + " "), std::string::npos)
                << print.File << " does not read \"" << read << "\" in:\n"
                << text;
        }
        for (const TBox& word : words) {
            EXPECT_TRUE(word.Left >= 0 && word.Top >= 0 && word.Right <= paper.width() &&
                        word.Bottom <= paper.height())
                << print.File << ": " << word << " lies beyond the paper";
            for (const TBox& box : clear) {
                EXPECT_FALSE(Overlap(word, box))
                    << print.File << ": " << word << " lies on " << box;
            }
        }
    }
}

} // namespace
