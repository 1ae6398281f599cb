// The print and export run: print jobs through the printer's PDF seam, JPEG and GIF exports read
// back, PDF exports through the real converter and a stand-in, the save dialogs and their
// proposed names through the responder, the text export, and the failure boxes.

#include "platform/forms/Application.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Screen.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/ExportTempFolder.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PdfExport.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "tests/rpeviewer/PrintFixture.h"
#include "tests/support/EnvironmentScope.h"
#include "tests/support/PrintDialogChoices.h"
#include "tests/support/RecordArgs.h"
#include "tests/support/WithoutRootAccess.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A pattern of four short cuts.
std::string FourCuts() {
    // H/H reaches 0 dB at 0 degrees, the point the GIF test looks for; the other three cuts hold
    // two points each.
    return PatternText({{"H/H", {{-180, -60}, {0, 0}, {180, -70}}},
                        {"V/V", {{-15, -20}, {15, -20}}},
                        {"H/V", {{-10, -30}, {10, -30}}},
                        {"V/H", {{-5, -40}, {5, -40}}}});
}

// The texts of the message boxes shown so far.
std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const TMessageRecord& message : MessageLog()) {
        texts.push_back(message.Text);
    }
    return texts;
}

// The documents the shell was asked to open.
std::vector<std::string> Opened(const TShellRecorder& Shell) {
    // Checks that each shell request is a plain "open" of a file with no parameters or folder, and
    // returns the files in request order.
    std::vector<std::string> files;
    for (const TShellRequest& request : Shell.Requests()) {
        EXPECT_EQ(request.Kind, TShellRequest::TKind::Open);
        EXPECT_EQ(request.Verb, "open");
        EXPECT_EQ(request.Parameters, "");
        EXPECT_EQ(request.Folder, "");
        EXPECT_EQ(request.ShowCmd, SW_SHOWNORMAL);
        files.push_back(request.FileName);
    }
    return files;
}

// The start-of-frame marker of a JPEG file: baseline (SOF0) and its component count.
struct TJpegFrame {
    bool Baseline = false;
    bool Progressive = false;
    int Components = 0;
};

// Walks the segments from offset 2, past the start-of-image marker. Each segment is 0xFF, a marker
// byte and a big-endian length that counts its own two bytes, so the next segment starts at i + 2
// + length; an APP0 of length 16 at i = 2 puts the next at 20. The component count sits 9 bytes
// into a start-of-frame segment (marker 2, length 2, precision 1, height 2, width 2), and the loop
// bound keeps that byte inside the data. A byte other than 0xFF ends the walk, leaving all fields
// false or zero.
TJpegFrame JpegFrame(const std::string& Bytes) {
    TJpegFrame frame;
    for (size_t i = 2; i + 9 < Bytes.size();) {
        if (static_cast<unsigned char>(Bytes[i]) != 0xFF) {
            break;
        }
        const unsigned char marker = static_cast<unsigned char>(Bytes[i + 1]);
        const size_t length = (static_cast<unsigned char>(Bytes[i + 2]) << 8) |
                              static_cast<unsigned char>(Bytes[i + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            frame.Baseline = marker == 0xC0;
            frame.Progressive = marker == 0xC2;
            frame.Components = static_cast<unsigned char>(Bytes[i + 9]);
            break;
        }
        i += 2 + length;
    }
    return frame;
}

// Base of the run tests. Every modal form goes to AnswerOptions, save dialogs follow AnswerSaves,
// the shell's open requests land in Shell, and TMPDIR points at the test's tmp folder for the
// fixture's life.
class PrintRunTest : public PrintTest {
protected:
    PrintRunTest() {
        // Makes the JPG, GIF and PDF folders the settings name, plus tmp for the user's temporary
        // folder.
        for (const char* folder : {"JPG", "GIF", "PDF", "tmp"}) {
            std::filesystem::create_directories(Dir.File(folder));
        }
        Responder.OnModalForm = [this](TForm& Form) { return AnswerOptions(Form); };
    }

    // The user's temporary folder during the test, a folder of the test's own.
    std::string TmpDir() const { return Dir.File("tmp"); }

    // The option dialogs answer with the radio button of OptionName and OK, unless Cancel.
    TModalResult AnswerOptions(TForm& Form) {
        // The caption is recorded before the cancel check, so a cancelled run still shows which
        // dialogs appeared.
        ModalCaptions.push_back(Form.Caption());
        if (CancelOptions) {
            return mrCancel;
        }
        // The radio button named OptionName picks the choice. Any other form fails the test and is
        // cancelled.
        if (&Form == PrintOptionsForm) {
            Form.FindControl<QRadioButton>(OptionName)->setChecked(true);
        } else if (&Form == ExportOptionsForm || &Form == ExportDataForm) {
            Form.FindControl<QRadioButton>(OptionName)->setChecked(true);
        } else {
            ADD_FAILURE() << "unexpected window " << Form.Caption();
            return mrCancel;
        }
        return mrOk;
    }

    // Save dialogs: each records what was proposed and answers with the next name ("" cancels).
    void AnswerSaves(std::vector<std::string> Names) {
        // Each dialog records its proposed name, filter index and title, then takes the front
        // name. An empty name cancels, and a dialog beyond the list fails the test and is
        // cancelled too.
        FNames = std::move(Names);
        Responder.OnFileDialog = [this](TFileDialog& Dialog) {
            Proposed.push_back(Dialog.FileName());
            Filters.push_back(Dialog.FilterIndex());
            Titles.push_back(Dialog.Title());
            if (FNames.empty()) {
                ADD_FAILURE() << "unexpected save dialog for " << Dialog.FileName();
                return false;
            }
            const std::string name = FNames.front();
            FNames.erase(FNames.begin());
            if (name.empty()) {
                return false;
            }
            Dialog.SetFileName(name);
            return true;
        };
    }

    // Runs a command as its menu item does: a failure goes to the application's error box.
    void Run(void (TGraphForm::*Command)()) {
        // The member-function pointer lets one helper run any menu command, as in
        // Run(&TGraphForm::Print4Click).
        RunGuarded([&] { (Graph().*Command)(); });
    }

    std::string OptionName;
    bool CancelOptions = false;
    std::vector<std::string> ModalCaptions;
    std::vector<std::string> Proposed;
    std::vector<int> Filters;
    std::vector<std::string> Titles;
    TShellRecorder Shell;

private:
    std::vector<std::string> FNames;
    // Dir lives in the base class and is built first, so TmpDir() can be called here; the folder
    // itself is made in the constructor body.
    TEnvironmentScope FTemporary{"TMPDIR", TmpDir()};
};

// --- Printing ---

class PrintJobsTest : public PrintRunTest {
protected:
    PrintJobsTest() {
        // Print jobs are written as files into the jobs folder, and JobFiles lists them in order.
        std::filesystem::create_directories(Dir.File("jobs"));
        Printer()->SetOutputFolder(Dir.File("jobs"));
    }
};

TEST_F(PrintJobsTest, PrintBothMakesTwoJobsWithAPauseBetween) {
    // With Pause1 checked and rbBoth, the landscape graph job comes first, then one pause message,
    // then the portrait data job.
    LoadSample("KZB10-64.zpt", "RIGHT");
    Graph().Pause1->setChecked(true);
    OptionName = "rbBoth";
    Run(&TGraphForm::Print4Click);

    EXPECT_EQ(ModalCaptions, (std::vector<std::string>{"Print Options"}));
    const auto& jobs = Printer()->JobFiles();
    ASSERT_EQ(jobs.size(), 2u);
    const TPdfInfo graph = PdfInfo(jobs[0]);
    const TPdfInfo data = PdfInfo(jobs[1]);
    EXPECT_EQ(graph.Pages, 1);
    EXPECT_GT(graph.Width, graph.Height); // landscape
    EXPECT_EQ(data.Pages, 1);
    EXPECT_LT(data.Width, data.Height); // portrait
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Press Ok when ready to print second side"}));
    // After both pages are printed, CheckBox1 and CheckBox2 are checked, as are the Graph1 and
    // Data1 items.
    EXPECT_TRUE(Graph().CheckBox1->isChecked());
    EXPECT_TRUE(Graph().CheckBox2->isChecked());
    EXPECT_TRUE(Graph().Graph1->isChecked());
    EXPECT_TRUE(Graph().Data1->isChecked());
    EXPECT_TRUE(Shell.Requests().empty());
    // The busy cursor is gone afterwards.
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PrintJobsTest, OnePageIsOneJobWithoutAPause) {
    struct {
        const char* Option;
        const char* Feed;
        bool Landscape;
    } const cases[] = {
        {"rbGraph", "LEFT", true},
        {"rbGraph", "", false}, // a half-plane graph prints in portrait
        {"rbData", "RIGHT", false},
    };
    Graph().Pause1->setChecked(true);
    size_t jobs = 0;
    // JobFiles keeps growing across cases, so after case n it holds n jobs. A single page never
    // shows the pause message, even with Pause1 checked.
    for (const auto& c : cases) {
        Load(PageRecord("P.zpt", c.Feed), FourCuts());
        OptionName = c.Option;
        Run(&TGraphForm::Print4Click);
        ASSERT_EQ(Printer()->JobFiles().size(), ++jobs) << c.Option << c.Feed;
        const TPdfInfo info = PdfInfo(Printer()->JobFiles().back());
        EXPECT_EQ(info.Pages, 1);
        EXPECT_EQ(info.Width > info.Height, c.Landscape) << c.Option << c.Feed;
    }
    EXPECT_TRUE(Messages().empty());
    // After the last case, rbData, CheckBox1 is off and CheckBox2 is on.
    EXPECT_FALSE(Graph().CheckBox1->isChecked());
    EXPECT_TRUE(Graph().CheckBox2->isChecked());
}

TEST_F(PrintJobsTest, PrintAfterAnExportPrintsOnPaper) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    OptionName = "rbGIF";
    // A cancelled GIF export comes first. The shell log is then cleared, so only requests made by
    // the print would remain.
    AnswerSaves({""});
    Run(&TGraphForm::ExportGraphClick);
    Shell.Clear();
    OptionName = "rbGraph";
    Run(&TGraphForm::Print4Click);
    EXPECT_EQ(Printer()->JobFiles().size(), 1u);
    // Proposed holds only the GIF export's proposal, so the print opened no save dialog.
    EXPECT_EQ(Proposed.size(), 1u); // no save dialog for the print
    EXPECT_TRUE(Shell.Requests().empty());
}

TEST_F(PrintJobsTest, CancelledOptionsChangeNothing) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    CancelOptions = true;
    Run(&TGraphForm::Print4Click);
    Run(&TGraphForm::ExportGraphClick);
    Run(&TGraphForm::ExportDataClick);
    EXPECT_EQ(ModalCaptions, (std::vector<std::string>{"Print Options", "Export Graph Options",
                                                       "Export Data Options"}));
    EXPECT_TRUE(Printer()->JobFiles().empty());
    // Cancelling leaves the check boxes as the window set them at creation: CheckBox1 on and
    // CheckBox2 off.
    EXPECT_TRUE(Graph().CheckBox1->isChecked()); // as read at creation
    EXPECT_FALSE(Graph().CheckBox2->isChecked());
    EXPECT_TRUE(Shell.Requests().empty());
}

TEST_F(PrintJobsTest, WithoutAPrinterEachJobAsksForItsPdfFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        GTEST_SKIP() << "a printer is installed on this machine";
    }
    // An empty output folder ends printing into the jobs folder, so each job asks for its file.
    Printer()->SetOutputFolder("");
    LoadSample("KZB10-64.zpt", "RIGHT");
    OptionName = "rbBoth";
    AnswerSaves({OutDir() + "/graph.pdf", OutDir() + "/data.pdf"});
    Run(&TGraphForm::Print4Click);
    EXPECT_EQ(Titles, (std::vector<std::string>{"Print to File", "Print to File"}));
    // Each page is proposed under the name its export takes, the data page beside the graph.
    EXPECT_EQ(Proposed, (std::vector<std::string>{"5123.pdf", OutDir() + "/5123dat.pdf"}));
    // The graph page goes to the first name in landscape, and the data page to the second.
    const TPdfInfo graph = PdfInfo(OutDir() + "/graph.pdf");
    EXPECT_EQ(graph.Pages, 1);
    EXPECT_GT(graph.Width, graph.Height);
    EXPECT_EQ(PdfInfo(OutDir() + "/data.pdf").Pages, 1);
    EXPECT_TRUE(Messages().empty());

    // Cancelling the file ends the run without a word.
    AnswerSaves({""});
    // One cancelled dialog stops the whole run: AnswerSaves holds only one name, yet no second
    // dialog fails the test, no message appears, and no job is left printing.
    Run(&TGraphForm::Print4Click);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Printer()->Printing());
    // Only the two files from the first run are in the folder.
    EXPECT_EQ(FolderNames(OutDir()), (std::vector<std::string>{"data.pdf", "graph.pdf"}));
    EXPECT_TRUE(Shell.Requests().empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PrintJobsTest, PrintBothToAFileChosenInThePrinterSetUpKeepsBothPages) {
    Printer()->SetOutputFolder("");
    LoadSample("KZB10-64.zpt", "RIGHT");
    const std::string graph = OutDir() + "/graph.pdf";
    // This hook replaces AnswerOptions. It picks rbBoth and clicks Button3, which is expected to
    // lead to the printer set-up dialog, where the set-up hook picks graph.pdf as the graph job's
    // file.
    Responder.OnModalForm = [](TForm& Form) {
        Form.FindControl<QRadioButton>("rbBoth")->setChecked(true);
        Form.FindControl<QPushButton>("Button3")->click();
        return mrOk;
    };
    Responder.OnPrinterSetupDialog = [&](TPrinterSetupDialog& Dialog) {
        ChoosePdfFile(Dialog.QtDialog(), graph);
        return true;
    };
    // The data page's job asks for its file; the person takes what is proposed.
    Responder.OnFileDialog = [this](TFileDialog& Dialog) {
        Proposed.push_back(Dialog.FileName());
        return true;
    };
    Run(&TGraphForm::Print4Click);

    EXPECT_EQ(Proposed, std::vector<std::string>{OutDir() + "/5123dat.pdf"});
    // Each page keeps its own file, so no message about replacing one appears.
    EXPECT_TRUE(Messages().empty()) << "no file is replaced";
    EXPECT_EQ(FolderNames(OutDir()), (std::vector<std::string>{"5123dat.pdf", "graph.pdf"}));
    const TPdfInfo graphPage = PdfInfo(graph);
    EXPECT_EQ(graphPage.Pages, 1);
    EXPECT_GT(graphPage.Width, graphPage.Height);
    const TPdfInfo dataPage = PdfInfo(OutDir() + "/5123dat.pdf");
    EXPECT_EQ(dataPage.Pages, 1);
    EXPECT_LT(dataPage.Width, dataPage.Height);
}

// --- Pictures ---

TEST_F(PrintRunTest, GraphAsJpegIsBaselineColourAtThePagesPixelSize) {
    struct {
        const char* Feed;
        int Width;
        int Height;
    } const cases[] = {{"RIGHT", 2200, 1700}, {"", 1200, 1500}};
    for (const auto& c : cases) {
        Load(PageRecord("P.zpt", c.Feed), FourCuts());
        Proposed.clear();
        Shell.Clear();
        OptionName = "rbJPG";
        // The feed is part of the target, so each case writes its own file.
        const std::string target = OutDir() + "/graph" + c.Feed + ".jpg";
        AnswerSaves({target});
        Run(&TGraphForm::ExportGraphClick);

        EXPECT_EQ(Proposed, (std::vector<std::string>{Dir.File("JPG") + "/5123.jpg"}));
        // Filter index 1 goes with JPEG, as 2 goes with GIF and 3 with PDF in the other tests.
        EXPECT_EQ(Filters.back(), 1);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(target, bytes)) << c.Feed;
        // Checks the encoding as well as the size: a baseline frame with three components.
        const TJpegFrame frame = JpegFrame(bytes);
        EXPECT_TRUE(frame.Baseline);
        EXPECT_FALSE(frame.Progressive);
        EXPECT_EQ(frame.Components, 3);
        const QImage image(QString::fromStdString(target));
        EXPECT_EQ(image.size(), QSize(c.Width, c.Height)) << c.Feed;
        EXPECT_EQ(Opened(Shell), (std::vector<std::string>{target}));
    }
    EXPECT_TRUE(Messages().empty());
    // No file stays behind in the program folder.
    EXPECT_TRUE(FolderNames(ExeDir()).empty());
}

TEST_F(PrintRunTest, GraphAsGifKeepsThePagesColoursExactly) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    Graph().Color1->setChecked(true);
    OptionName = "rbGIF";
    const std::string target = OutDir() + "/graph.gif";
    AnswerSaves({target});
    Run(&TGraphForm::ExportGraphClick);

    EXPECT_EQ(Proposed, (std::vector<std::string>{Dir.File("GIF") + "/5123.gif"}));
    EXPECT_EQ(Filters, (std::vector<int>{2}));
    const QImage image(QString::fromStdString(target));
    ASSERT_EQ(image.size(), QSize(2200, 1700));
    // Collects every pixel's colour without its alpha byte, then requires each listed value to
    // occur, so a GIF that changed the page's colours would miss some.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    for (QRgb wanted :
         {0xFFFFFFu, 0x000000u, 0x00BF00u, 0x0000BFu, 0xBF0000u, 0x0000FFu, 0x008000u, 0xFF0000u}) {
        EXPECT_TRUE(colours.count(wanted)) << std::hex << wanted;
    }
    // The middle of the H/H curve, 0 dB at 0 degrees: a black pixel where the page puts it.
    EXPECT_EQ(image.pixel(1100, 392) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(Opened(Shell), (std::vector<std::string>{target}));
}

TEST_F(PrintRunTest, NamesAreWrittenAsTypedAndTheLastFileIsOpened) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    OptionName = "rbJPG";
    // A name typed without an extension is written and opened exactly as typed, whereas the PDF
    // export adds ".pdf".
    AnswerSaves({OutDir() + "/noext"});
    Run(&TGraphForm::ExportGraphClick);
    EXPECT_TRUE(FileExists(OutDir() + "/noext"));
    EXPECT_EQ(Opened(Shell), (std::vector<std::string>{OutDir() + "/noext"}));
}

TEST_F(PrintRunTest, CancelledSaveWritesAndOpensNothing) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // The data page after a JPEG export: only its PDF, with one dialog.
    for (const char* option : {"rbPDF", "rbGIF", "rbJPG"}) {
        OptionName = option;
        AnswerSaves({""});
        Run(&TGraphForm::ExportGraphClick);
    }
    OptionName = "rbPDF";
    AnswerSaves({""});
    Run(&TGraphForm::ExportDataClick);
    // There is one dialog per cancelled export, each proposing its own folder and name, with
    // filter indexes 3, 2, 1 and 3.
    EXPECT_EQ(Proposed, (std::vector<std::string>{
                            Dir.File("PDF") + "/5123.pdf", Dir.File("GIF") + "/5123.gif",
                            Dir.File("JPG") + "/5123.jpg", Dir.File("PDF") + "/5123dat.pdf"}));
    EXPECT_EQ(Filters, (std::vector<int>{3, 2, 1, 3}));
    EXPECT_TRUE(FolderNames(OutDir()).empty());
    EXPECT_TRUE(FolderNames(ExeDir()).empty()); // no GIF or HTML page left behind
    EXPECT_TRUE(Shell.Requests().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintRunTest, FoldersStoredRelativeAreProposedInTheProgramFolder) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // Relative export folders are resolved against the program folder, not the current one; the
    // assertion below makes sure the two differ, so the test can tell them apart.
    Settings.JPGfiles = "JPG";
    Settings.GIFfiles = "exports/GIF";
    Settings.PDFfiles = "PDF";
    ASSERT_NE(GetCurrentDir() + "/", ExeDir());
    for (const char* option : {"rbJPG", "rbGIF", "rbPDF"}) {
        OptionName = option;
        AnswerSaves({""});
        Run(&TGraphForm::ExportGraphClick);
    }
    EXPECT_EQ(Proposed, (std::vector<std::string>{ExeDir() + "JPG/5123.jpg",
                                                  ExeDir() + "exports/GIF/5123.gif",
                                                  ExeDir() + "PDF/5123.pdf"}));
}

TEST_F(PrintRunTest, AFileThatCannotBeWrittenStopsTheRun) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    OptionName = "rbJPG";
    // The folder "missing" does not exist, so creating the file fails.
    const std::string target = Dir.File("missing/graph.jpg");
    AnswerSaves({target});
    Run(&TGraphForm::ExportGraphClick);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    // The error box carries the file name and the system's reason.
    EXPECT_EQ(MessageLog()[0].Text,
              "Cannot create file " + target + ": No such file or directory.");
    EXPECT_TRUE(Shell.Requests().empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// --- PDF ---

class PdfExportTest : public PrintRunTest {
protected:
    // Each PDF test starts with the converter linked to /usr/bin/htmldoc, so these tests need that
    // program installed.
    PdfExportTest() { InstallConverter("/usr/bin/htmldoc"); }

    // Is the path Name in a private folder of the export, right in the program folder?
    bool IsConverterOutput(const std::string& Path, const std::string& Name) const {
        // True when Path is ExeDir + ".QLX_RPE-" + six unchecked characters + "/" + Name, with
        // nothing after. For example, ExeDir "/t/prog dir/" gives a 21-character prefix with the
        // slash at index 27, and Name "5123.pdf" gives a path of 36 characters. With Name "" it
        // matches the private folder's own path with its closing slash.
        const std::string folder = ExeDir() + ".QLX_RPE-";
        const size_t slash = folder.size() + 6;
        return Path.size() == slash + 1 + Name.size() &&
               Path.compare(0, folder.size(), folder) == 0 && Path[slash] == '/' &&
               Path.compare(slash + 1, Name.size(), Name) == 0;
    }
};

TEST_F(PdfExportTest, GraphAndDataPagesBecomePdfFiles) {
    // A sample pattern with feed RIGHT should give one landscape page, a success box of kind
    // mtCustom, the file opened, and nothing left in the program folder.
    LoadSample("QZT10-47A.zpt", "RIGHT");
    OptionName = "rbPDF";
    const std::string graph = OutDir() + "/Graph Export.pdf";
    AnswerSaves({graph});
    Run(&TGraphForm::ExportGraphClick);

    EXPECT_EQ(Proposed, (std::vector<std::string>{Dir.File("PDF") + "/5123.pdf"}));
    EXPECT_EQ(Filters, (std::vector<int>{3}));
    const TPdfInfo info = PdfInfo(graph);
    EXPECT_EQ(info.Pages, 1);
    EXPECT_GT(info.Width, info.Height); // landscape
    EXPECT_EQ(Messages(), (std::vector<std::string>{graph + " successfully created."}));
    EXPECT_EQ(MessageLog()[0].Kind, mtCustom);
    EXPECT_EQ(Opened(Shell), (std::vector<std::string>{graph}));
    EXPECT_TRUE(FolderNames(ExeDir()).empty());

    // The data page: one dialog, proposed with "dat", always portrait.
    ClearMessageLog();
    Shell.Clear();
    const std::string data = OutDir() + "/data.pdf";
    AnswerSaves({data});
    // The data export proposes 5123dat.pdf in the PDF folder and gives a portrait page.
    Run(&TGraphForm::ExportDataClick);
    EXPECT_EQ(Proposed.back(), Dir.File("PDF") + "/5123dat.pdf");
    EXPECT_EQ(Proposed.size(), 2u);
    const TPdfInfo dataInfo = PdfInfo(data);
    EXPECT_EQ(dataInfo.Pages, 1);
    EXPECT_LT(dataInfo.Width, dataInfo.Height);
    EXPECT_EQ(Messages(), (std::vector<std::string>{data + " successfully created."}));
    EXPECT_EQ(Opened(Shell), (std::vector<std::string>{data}));
    EXPECT_TRUE(FolderNames(ExeDir()).empty());
    // After the data export, CheckBox1 is off and CheckBox2 is on.
    EXPECT_FALSE(Graph().CheckBox1->isChecked());
    EXPECT_TRUE(Graph().CheckBox2->isChecked());
}

TEST_F(PdfExportTest, OnlyTheFinalExtensionIsReplaced) {
    Load(PageRecord("P.zpt", ""), FourCuts());
    OptionName = "rbPDF";
    // The folder name holds a dot, so only the last dot of the file name may count as its
    // extension: graph.gif becomes graph.pdf, plain becomes plain.pdf, and two.dots.pdf stays as
    // it is.
    std::filesystem::create_directories(Dir.File("v1.2"));
    struct {
        std::string Chosen;
        std::string Written;
    } const cases[] = {
        {Dir.File("v1.2/graph.gif"), Dir.File("v1.2/graph.pdf")},
        {Dir.File("v1.2/plain"), Dir.File("v1.2/plain.pdf")},
        {Dir.File("v1.2/two.dots.pdf"), Dir.File("v1.2/two.dots.pdf")},
    };
    for (const auto& c : cases) {
        Shell.Clear();
        AnswerSaves({c.Chosen});
        Run(&TGraphForm::ExportGraphClick);
        const TPdfInfo info = PdfInfo(c.Written);
        EXPECT_EQ(info.Pages, 1) << c.Chosen;
        EXPECT_LT(info.Width, info.Height) << c.Chosen; // a half-plane graph: portrait
        EXPECT_EQ(Opened(Shell), (std::vector<std::string>{c.Written}));
    }
    EXPECT_EQ(FolderNames(Dir.File("v1.2")),
              (std::vector<std::string>{"graph.pdf", "plain.pdf", "two.dots.pdf"}));
}

TEST_F(PdfExportTest, APdfSavedUnderAnyNameSurvivesTheNextExport) {
    // The names the converter's files once had in the program folder: a PDF saved there, and
    // links planted at the temporary names, are never written through, moved or removed.
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // Dir.Write returns the full path of the file it wrote.
    const std::string victim = Dir.Write("victim.txt", "keep me");
    for (const char* name : {"5123.gif", "5123.html", "5123dat.gif", "5123dat.html"}) {
        std::filesystem::create_symlink(victim, ExeDir() + name);
    }
    OptionName = "rbPDF";
    // The first PDF is saved into the program folder itself, as 5123.pdf.
    const std::string first = ExeDir() + "5123.pdf";
    AnswerSaves({first});
    Run(&TGraphForm::ExportGraphClick);
    ASSERT_EQ(PdfInfo(first).Pages, 1);
    const std::string saved = TempDir::Read(first);

    const std::string second = OutDir() + "/second.pdf";
    AnswerSaves({second, OutDir() + "/data.pdf"});
    Run(&TGraphForm::ExportGraphClick);
    Run(&TGraphForm::ExportDataClick);
    EXPECT_EQ(PdfInfo(second).Pages, 1);
    EXPECT_EQ(PdfInfo(OutDir() + "/data.pdf").Pages, 1);
    // The second graph export and the data export leave the first PDF's bytes and the link target
    // unchanged.
    EXPECT_EQ(TempDir::Read(first), saved);
    EXPECT_EQ(TempDir::Read(victim), "keep me");
    EXPECT_EQ(FolderNames(ExeDir()), (std::vector<std::string>{"5123.gif", "5123.html", "5123.pdf",
                                                               "5123dat.gif", "5123dat.html"}));
    // The links are still links afterwards, not replaced files.
    EXPECT_TRUE(std::filesystem::is_symlink(ExeDir() + "5123.html"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{first + " successfully created.",
                                                    second + " successfully created.",
                                                    OutDir() + "/data.pdf successfully created."}));
}

TEST_F(PdfExportTest, APdfThatCannotBeCopiedStaysWhereTheMessageSaysItIs) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // A folder named dirx.pdf, so choosing "dirx" lands on a folder once ".pdf" is added.
    std::filesystem::create_directories(OutDir() + "/dirx.pdf");
    // A folder the user may not write in: the copy into it fails.
    const std::string locked = OutDir() + "/locked";
    std::filesystem::create_directories(locked);
    // The locked folder binds only a user without root's access, so the test is skipped when that
    // cannot be had.
    TWithoutRootAccess withoutRoot;
    if (!withoutRoot.Active()) {
        GTEST_SKIP() << "root's access to every folder cannot be given up here";
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    OptionName = "rbPDF";
    AnswerSaves({OutDir() + "/dirx", locked + "/dirx"});
    Run(&TGraphForm::ExportGraphClick);

    // A folder stands at the first name: the person is told so and chooses again; then the copy
    // fails.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0],
              OutDir() + "/dirx.pdf is a folder.\r\nChoose a file name and try again.");
    const std::string message = Messages()[1];
    const std::string prefix = "Renaming " + ExeDir() + ".QLX_RPE-";
    const std::string suffix = " to " + locked + "/dirx.pdf Failed: Permission denied";
    ASSERT_EQ(message.substr(0, prefix.size()), prefix) << message;
    ASSERT_GT(message.size(), prefix.size() + suffix.size());
    EXPECT_EQ(message.substr(message.size() - suffix.size()), suffix);
    // 9 is the length of "Renaming ", so kept is the full path of the PDF left in the private
    // folder.
    const std::string kept = message.substr(9, message.size() - 9 - suffix.size());
    EXPECT_EQ(kept.substr(kept.rfind('/')), "/5123.pdf");
    EXPECT_EQ(PdfInfo(kept).Pages, 1);
    // Only the output stays: its folder holds nothing else, and nothing else is left behind.
    const std::string folder = kept.substr(0, kept.rfind('/'));
    // Nothing but the PDF stays in that folder, and the program folder holds only the private
    // folder.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"5123.pdf"});
    EXPECT_EQ(FolderNames(ExeDir()),
              std::vector<std::string>{folder.substr(folder.rfind('/') + 1)});
    EXPECT_TRUE(Shell.Requests().empty());
}

TEST_F(PdfExportTest, AProgramFolderTheUserCannotWriteLeavesThePrivateFoldersToTheTemporaryOne) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // A system-wide installation: the program folder is another's.
    ASSERT_EQ(chmod(ExeDir().c_str(), 0555), 0);
    // Declared before user, it is destroyed after user. On every exit from the test, skips and
    // failed assertions included, it sets the program folder back to 0755, so the folder's entries
    // can be removed again.
    struct TWritableAgain {
        std::string Folder;
        ~TWritableAgain() { chmod(Folder.c_str(), 0755); }
    } writable{ExeDir()};
    const TWithoutRootAccess user;
    if (!user.Active()) {
        GTEST_SKIP() << "file modes cannot bind this test";
    }

    // Made where the user can write, open to the user alone, under a fresh name.
    {
        // Built and destroyed in this block. The folder lies in TMPDIR, named "/.QLX_RPE-" (10
        // characters) plus a fresh part, with mode 0700, and differs from a folder made in the
        // program folder. After the block, the temporary folder is empty again.
        TPdfExport pdf(Settings, "5123");
        const std::string folder = pdf.PdfFolder().Path();
        EXPECT_EQ(folder.substr(0, TmpDir().size() + 10), TmpDir() + "/.QLX_RPE-") << folder;
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_NE(TExportTempFolder(ExeDir()).Path(), folder);
    }
    EXPECT_TRUE(FolderNames(TmpDir()).empty());

    OptionName = "rbPDF";
    const std::string target = OutDir() + "/graph.pdf";
    AnswerSaves({target});
    Run(&TGraphForm::ExportGraphClick);
    EXPECT_EQ(Messages(), (std::vector<std::string>{target + " successfully created."}));
    EXPECT_EQ(PdfInfo(target).Pages, 1);
    EXPECT_EQ(Opened(Shell), (std::vector<std::string>{target}));
    EXPECT_TRUE(FolderNames(TmpDir()).empty());
    EXPECT_TRUE(FolderNames(ExeDir()).empty());

    // A PDF that cannot be copied stays in the temporary folder, where the message says it is.
    ClearMessageLog();
    // The folder "missing" does not exist, so copying the data PDF fails. The PDF stays in its
    // private folder under TMPDIR, which then holds that one folder.
    const std::string missing = Dir.File("missing/data.pdf");
    AnswerSaves({missing});
    Run(&TGraphForm::ExportDataClick);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string message = Messages()[0];
    const std::string prefix = "Renaming " + TmpDir() + "/.QLX_RPE-";
    const std::string suffix = " to " + missing + " Failed: No such file or directory";
    ASSERT_EQ(message.substr(0, prefix.size()), prefix) << message;
    ASSERT_GT(message.size(), prefix.size() + suffix.size()) << message;
    EXPECT_EQ(message.substr(message.size() - suffix.size()), suffix);
    const std::string kept = message.substr(9, message.size() - 9 - suffix.size());
    EXPECT_EQ(kept.substr(kept.rfind('/')), "/5123dat.pdf");
    EXPECT_EQ(PdfInfo(kept).Pages, 1) << kept;
    EXPECT_EQ(FolderNames(TmpDir()).size(), 1u);
    EXPECT_TRUE(FolderNames(ExeDir()).empty());
}

TEST_F(PdfExportTest, AnExportRemovesTheFoldersThatKilledViewersLeftBehind) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    const std::string tmp = TmpDir() + "/";
    // Left by kills: the pages of a PDF whose save dialog was open, and an emptied folder, in
    // both places the folders are made.
    for (const std::string& parent : {ExeDir(), tmp}) {
        // Dir.Write takes a path relative to Dir, so the parent's leading Dir path and slash are
        // cut off.
        Dir.Write(parent.substr(Dir.Path().size() + 1) + ".QLX_RPE-a1B2c3/5123.gif", "GIF89a");
        Dir.Write(parent.substr(Dir.Path().size() + 1) + ".QLX_RPE-a1B2c3/5123.html", "<html>");
        // The two folders with six-character tails that hold only pages or nothing are expected to
        // be gone after the export.
        std::filesystem::create_directory(parent + ".QLX_RPE-Zz9Yy8");
    }
    // Stay: the folder of an export still running, a PDF whose copy failed, a folder holding a
    // folder, a link, names of another making, and (run as root) another user's folder.
    TExportTempFolder running(ExeDir());
    Dir.Write(running.File("5123.gif").substr(Dir.Path().size() + 1), "GIF89a");
    Dir.Write("tmp/.QLX_RPE-kept01/5123.pdf", "%PDF");
    std::filesystem::create_directories(ExeDir() + ".QLX_RPE-sub001/inner");
    std::filesystem::create_directory_symlink(tmp + ".QLX_RPE-kept01",
                                              ExeDir() + ".QLX_RPE-link01");
    // Names that differ from the prefix-plus-six form: five characters, seven characters, and no
    // leading dot.
    for (const char* other : {".QLX_RPE-short", ".QLX_RPE-abcdefg", "QLX_RPE-abcdef"}) {
        std::filesystem::create_directory(ExeDir() + other);
    }
    std::vector<std::string> staying = {running.Path().substr(ExeDir().size()),
                                        ".QLX_RPE-abcdefg",
                                        ".QLX_RPE-link01",
                                        ".QLX_RPE-short",
                                        ".QLX_RPE-sub001",
                                        "QLX_RPE-abcdef"};
    // running.Path() ends in a slash; dropping it gives the name FolderNames lists.
    staying.front().pop_back();
    std::sort(staying.begin(), staying.end());
    std::vector<std::string> stayingTmp = {".QLX_RPE-kept01"};
    // Only root can hand a folder to another user, and such a folder then stays.
    if (geteuid() == 0) {
        std::filesystem::create_directory(tmp + ".QLX_RPE-other1");
        ASSERT_EQ(chown((tmp + ".QLX_RPE-other1").c_str(), 65534, 65534), 0);
        stayingTmp.push_back(".QLX_RPE-other1");
    }

    OptionName = "rbPDF";
    const std::string target = OutDir() + "/graph.pdf";
    AnswerSaves({target});
    Run(&TGraphForm::ExportGraphClick);

    EXPECT_EQ(Messages(), (std::vector<std::string>{target + " successfully created."}));
    // The killed viewers' folders are gone from both places, and everything in the staying lists
    // remains.
    EXPECT_EQ(FolderNames(ExeDir()), staying);
    EXPECT_EQ(FolderNames(tmp), stayingTmp);
    EXPECT_EQ(FolderNames(running.Path()), std::vector<std::string>{"5123.gif"});
    EXPECT_EQ(FolderNames(tmp + ".QLX_RPE-kept01"), std::vector<std::string>{"5123.pdf"});
}

TEST_F(PdfExportTest, MissingConverterIsReportedAndLeavesNothingBehind) {
    // With no converter link, making the PDF fails.
    InstallConverter("");
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    OptionName = "rbPDF";
    const std::string target = OutDir() + "/graph.pdf";
    AnswerSaves({target});
    Run(&TGraphForm::ExportGraphClick);

    // Two boxes appear: the converter error, then the failed copy from the private folder, which
    // IsConverterOutput matches after "Renaming ".
    ASSERT_EQ(MessageLog().size(), 2u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, "Unable to create PDF file.");
    EXPECT_EQ(MessageLog()[1].Kind, mtCustom);
    EXPECT_TRUE(IsConverterOutput(MessageLog()[1].Text.substr(9),
                                  "5123.pdf to " + target + " Failed: No such file or directory"))
        << MessageLog()[1].Text;
    EXPECT_FALSE(FileExists(target));
    // The private folder is removed even when the export fails.
    EXPECT_TRUE(FolderNames(ExeDir()).empty());
    EXPECT_TRUE(Shell.Requests().empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PdfExportTest, ConverterGetsItsArgumentsAndAMissingOutputIsReported) {
    // The linked program records its arguments into the file that VARNOK_RECORD_ARGS names and
    // makes no PDF, so both copies fail.
    InstallConverter(RecordArgsProgram());
    const std::string recorded = Dir.File("args.txt");
    const TEnvironmentScope recording("VARNOK_RECORD_ARGS", recorded);
    Load(PageRecord("P.zpt", "LEFT"), FourCuts());
    OptionName = "rbPDF";
    const std::string target = OutDir() + "/graph.pdf";
    AnswerSaves({target, OutDir() + "/data.pdf"});
    Run(&TGraphForm::ExportGraphClick);
    Run(&TGraphForm::ExportDataClick);

    // The output and the HTML page lie in private folders of their own in the program folder.
    std::vector<std::string> lines = RecordedLines(TempDir::Read(recorded));
    // Two runs of 12 entries each: the current folder, then the arguments. Entries 10, 11, 22 and
    // 23 are private paths, checked and then replaced by their bare names.
    ASSERT_EQ(lines.size(), 24u);
    const struct {
        size_t Line;
        const char* Name;
    } paths[] = {{10, "5123.pdf"}, {11, "5123.html"}, {22, "5123dat.pdf"}, {23, "5123dat.html"}};
    for (const auto& p : paths) {
        EXPECT_TRUE(IsConverterOutput(lines[p.Line], p.Name)) << lines[p.Line];
        lines[p.Line] = p.Name;
    }
    // The PDF and the HTML page of one run lie in different private folders.
    EXPECT_NE(lines[10].substr(0, lines[10].rfind('/')), lines[11].substr(0, lines[11].rfind('/')));
    // Feed LEFT makes the graph run landscape, the data run is portrait, and all margins are
    // 0.00in.
    const std::vector<std::string> expected = {
        GetCurrentDir(), "--webpage", "--landscape", "--right", "0.00in",      "--top",
        "0.00in",        "--bottom",  "0.00in",      "-f",      "5123.pdf",    "5123.html",
        GetCurrentDir(), "--webpage", "--portrait",  "--right", "0.00in",      "--top",
        "0.00in",        "--bottom",  "0.00in",      "-f",      "5123dat.pdf", "5123dat.html",
    };
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(IsConverterOutput(Messages()[0].substr(9),
                                  "5123.pdf to " + target + " Failed: No such file or directory"));
    EXPECT_TRUE(IsConverterOutput(Messages()[1].substr(9),
                                  "5123dat.pdf to " + OutDir() +
                                      "/data.pdf Failed: No such file or directory"));
    EXPECT_TRUE(FolderNames(ExeDir()).empty());
    EXPECT_TRUE(Shell.Requests().empty());
}

TEST_F(PdfExportTest, HtmlPageNamesThePagesPicture) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    TPdfExport pdf(Settings, "5123");
    // false writes the graph's page, 5123.html, naming 5123.gif; true writes the data's page,
    // 5123dat.html, naming 5123dat.gif. Width and height go into the img tag.
    pdf.WriteHtmlPage(680, 520, false);
    pdf.WriteHtmlPage(700, 800, true);
    const std::string exe = pdf.PdfFolder().Path();
    // With Name "" this checks the private folder's own path, ending in a slash, inside the
    // program folder.
    EXPECT_TRUE(IsConverterOutput(exe, "")) << exe;
    auto page = [](const std::string& Image, const char* Size) {
        return std::string("<html>\r\n<head>\r\n  <title>Untitled</title>\r\n</head>\r\n\r\n\r\n"
                           "<body bgcolor=\"white\">\r\n<center>\r\n<img src=\"") +
               Image + "\" " + Size +
               " border=0 alt=\"image\">\r\n</center>\r\n</body>\r\n</html>\r\n";
    };
    EXPECT_EQ(TempDir::Read(exe + "5123.html"), page(exe + "5123.gif", "width=680 height=520"));
    EXPECT_EQ(TempDir::Read(exe + "5123dat.html"),
              page(exe + "5123dat.gif", "width=700 height=800"));
}

TEST_F(PdfExportTest, HtmlPageThatCannotBeCreatedIsReported) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // Neither the program folder nor TMPDIR exists, so no private folder can be made and the page
    // cannot be written.
    Settings.ExeDir = Dir.File("no such folder/");
    const TEnvironmentScope noTemporary("TMPDIR", Dir.File("no temporary folder"));
    TPdfExport(Settings, "5123").WriteHtmlPage(680, 520, false);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, "Unable to create HTML file for PDF");
}

// --- Text ---

TEST_F(PrintRunTest, TextExportCopiesThePatternFileLineForLine) {
    const std::string text = FourCuts();
    Load(PageRecord("P.zpt", "RIGHT"), text);
    OptionName = "rbTXT";
    const std::string target = OutDir() + "/copy";
    AnswerSaves({target});
    Run(&TGraphForm::ExportDataClick);

    // The name is proposed in the program folder itself, not in an export folder, and ".txt" is
    // added to the chosen "copy".
    EXPECT_EQ(Proposed, (std::vector<std::string>{ExeDir() + "5123.txt"}));
    EXPECT_EQ(Titles, (std::vector<std::string>{"Export Data"}));
    EXPECT_EQ(TempDir::Read(target + ".txt"), text);
    EXPECT_EQ(Messages(), (std::vector<std::string>{target + ".txt successfully created."}));
    EXPECT_EQ(Opened(Shell), (std::vector<std::string>{target + ".txt"}));
    EXPECT_EQ(Screen->Cursor(), crDefault);

    // Lines that end otherwise are written with CR LF.
    Dir.Write("data/P.zpt", "POLARI:,H/H\nNUPOIN:,0\rlast");
    AnswerSaves({target + ".txt"});
    Run(&TGraphForm::ExportDataClick);
    EXPECT_EQ(TempDir::Read(target + ".txt"), "POLARI:,H/H\r\nNUPOIN:,0\r\nlast\r\n");
}

TEST_F(PrintRunTest, TextExportToAFullDiskNamesTheFile) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    OptionName = "rbTXT";
    const std::string target = OutDir() + "/copy.txt";
    AnswerSaves({target});
    {
        // The disk takes a few bytes only: past the file size limit a write fails as on a full
        // disk.
        struct TFullDisk {
            // The file size limit is cut to 16 bytes and SIGXFSZ is ignored, so a write past the
            // limit returns an error instead of ending the process. The destructor restores both
            // at the end of the block, before the checks.
            rlimit Saved{};
            void (*SavedSignal)(int) = nullptr;
            TFullDisk() {
                getrlimit(RLIMIT_FSIZE, &Saved);
                SavedSignal = signal(SIGXFSZ, SIG_IGN);
                rlimit small = Saved;
                small.rlim_cur = 16;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            ~TFullDisk() {
                setrlimit(RLIMIT_FSIZE, &Saved);
                signal(SIGXFSZ, SavedSignal);
            }
        } full;
        Run(&TGraphForm::ExportDataClick);
    }
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, "Cannot write file " + target + ": the disk may be full.");
    // The partly written file is removed.
    EXPECT_FALSE(FileExists(target));
    EXPECT_EQ(FolderNames(OutDir()), std::vector<std::string>{}) << "no half file is left";
    EXPECT_TRUE(Shell.Requests().empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PrintRunTest, TextExportOfAMissingFileReportsTheFailureOnly) {
    Load(PageRecord("P.zpt", "RIGHT"), FourCuts());
    // The pattern file is removed after loading, so the export fails when it opens the file: one
    // error box, no output and no shell request.
    std::filesystem::remove(DataDir() + "/P.zpt");
    OptionName = "rbTXT";
    AnswerSaves({OutDir() + "/copy.txt"});
    Run(&TGraphForm::ExportDataClick);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text,
              "Cannot open file " + DataDir() + "/P.zpt: No such file or directory.");
    EXPECT_FALSE(FileExists(OutDir() + "/copy.txt"));
    EXPECT_TRUE(Shell.Requests().empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);

    // A cancelled dialog does nothing at all.
    ClearMessageLog();
    // A cancelled dialog shows no box at all.
    AnswerSaves({""});
    Run(&TGraphForm::ExportDataClick);
    EXPECT_TRUE(MessageLog().empty());
}

} // namespace
