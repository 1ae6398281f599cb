/*
 * Builds pattern file text from cut points, the index record the printed pages show, a page drawn
 * onto a recording picture, and the PrintTest fixture. The fixture's constructor makes the test's
 * folders, points the settings at them, and creates the selection window, the graph window and the
 * three option dialogs, publishing each through its global pointer. The destructor clears those
 * pointers before the forms are destroyed. Load writes a pattern into the data folder and shows it
 * through the graph window, stepping back to the selection window from inside the modal show.
 */
#include "tests/rpeviewer/PrintFixture.h"

#include "platform/forms/Form.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/PrntUtil.h"

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace {

// The number as a pattern file would hold it, every digit that makes it this number.
std::string Number(double Value) {
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // double, so -0.5 becomes "-0.5" and 1e300 becomes "1e+300"; 32 characters hold any double.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, Value).ptr;
    return std::string(text, end);
}

} // namespace

// For example, {"V/V", {{-15, -20}, {15, -20}}} adds the lines "POLARI:,V/V", "NUPOIN:,2",
// "-15,-20," and "15,-20,". A non-empty Label adds a second POLARI line right after the first.
std::string PatternText(const std::vector<TCutPoints>& Cuts) {
    std::string text = "REVNUM:,NSMA WG16.99.050\r\nMODNUM:,QZT10-47\r\n";
    for (const TCutPoints& cut : Cuts) {
        text += "POLARI:," + cut.Polari + "\r\n";
        if (!cut.Label.empty()) {
            text += "POLARI:," + cut.Label + "\r\n";
        }
        text += "NUPOIN:," + std::to_string(cut.Points.size()) + "\r\n";
        for (const auto& [angle, level] : cut.Points) {
            text += Number(angle) + "," + Number(level) + ",\r\n";
        }
    }
    return text + "ENDFIL:,\r\n";
}

std::vector<std::pair<double, double>> Ramp(int N) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < N; ++i) {
        // Ramp(3) gives (0, -0.5), (1, -1.5) and (2, -2.5).
        points.emplace_back(i, -(i + 0.5));
    }
    return points;
}

TIndexRecord PageRecord(const std::string& FileName, const std::string& Feed) {
    TIndexRecord rec;
    rec.FileName = FileName;
    rec.Feed = Feed;
    rec.ModNum = "QZT10-47";
    rec.Size = "10";
    rec.Polar = "Single";
    // RpeNum is the name the exports propose, as in 5123.pdf, 5123dat.pdf and 5123.jpg.
    rec.RpeNum = "5123";
    rec.Descr1 = "Rev. A";
    rec.Descr2 = "10 ft single polarized antenna";
    rec.Date = "05 March 1998";
    rec.FreqRange = " 5.925-6.425";
    rec.MidFreq = "6.175";
    rec.Gain = "43.2";
    return rec;
}

TRecordedPage::TRecordedPage(int LogW, int LogH, int DevW, int DevH, int PenFactor) {
    // The picture gets its size before the mapping, which is given the same device size and the
    // picture's canvas. The recorder is attached last, so only drawing done after construction is
    // recorded.
    Picture.SetSize(DevW, DevH);
    Options.PenWidth = PenFactor;
    Print.SetLogicalSize(LogW, LogH);
    Print.SetMapping(Picture.Canvas(), DevW, DevH);
    Print.SetCanvas(Picture.Canvas());
    Picture.Canvas()->SetRecorder(&Recorder);
}

TSize TRecordedPage::Extent(const TCanvasRecord& Text) {
    TCanvas* canvas = Picture.Canvas();
    // The canvas font is swapped for the recorded one only for the measure and then put back, so
    // later drawing and measures see the canvas as before.
    const TFont kept = *canvas->Font();
    *canvas->Font() = Text.Font;
    const TSize extent = canvas->TextExtent(Text.Text);
    *canvas->Font() = kept;
    return extent;
}

PrintTest::PrintTest() {
    // All four folders are made before the windows and settings refer to them.
    for (const std::string& folder : {ExeDir(), DataDir(), ToolsDir(), OutDir()}) {
        std::filesystem::create_directories(folder);
    }
    // Each form is held by its unique_ptr and also published through its global pointer, so code
    // that reaches the forms through those globals finds this test's instances.
    FSelect = std::make_unique<TSelect>(nullptr, Settings);
    Select = FSelect.get();
    Settings.ExeDir = ExeDir();
    Settings.CommonFilesPath = ToolsDir();
    Settings.SourceDir = DataDir();
    Settings.JPGfiles = Dir.File("JPG");
    Settings.GIFfiles = Dir.File("GIF");
    Settings.PDFfiles = Dir.File("PDF");
    FGraph = std::make_unique<TGraphForm>(nullptr, Settings);
    GraphForm = FGraph.get();
    FPrintOptions = std::make_unique<TPrintOptionsForm>(nullptr);
    PrintOptionsForm = FPrintOptions.get();
    FExportOptions = std::make_unique<TExportOptionsForm>(nullptr);
    ExportOptionsForm = FExportOptions.get();
    FExportData = std::make_unique<TExportDataForm>(nullptr);
    ExportDataForm = FExportData.get();
}

PrintTest::~PrintTest() {
    // The destructor body runs before the members are destroyed, so the globals are cleared while
    // the forms still exist and never point at a destroyed form.
    ExportDataForm = nullptr;
    ExportOptionsForm = nullptr;
    PrintOptionsForm = nullptr;
    GraphForm = nullptr;
    Select = nullptr;
}

void PrintTest::Load(const TIndexRecord& Rec, const std::string& Text) {
    // The file goes under data/, the folder that Settings.SourceDir names.
    Dir.Write("data/" + Rec.FileName.Str(), Text);
    // The test's own modal hook is saved and put back after the show, so a hook set before Load
    // still answers later dialogs.
    auto previous = Responder.OnModalForm;
    Responder.OnModalForm = [this](TForm& Form) {
        EXPECT_EQ(&Form, FGraph.get());
        // Runs inside the graph window's modal show. Select1Click leaves the window the way its
        // menu command does, so ShowPattern returns with the pattern loaded.
        FGraph->Select1Click();
        return mrNone;
    };
    FGraph->ShowPattern(Rec);
    Responder.OnModalForm = previous;
}

void PrintTest::LoadSample(const std::string& FileName, const std::string& Feed) {
    std::string text;
    // ASSERT_TRUE in a void function returns at once on a failed read, so no empty pattern is
    // loaded.
    ASSERT_TRUE(ReadFileBytes(
        std::string(VARNOK_SOURCE_DIR) + "/sample/qlxrpe/NSMAdata/" + FileName, text));
    TIndexRecord rec = PageRecord(FileName, Feed);
    Load(rec, text);
}

void PrintTest::InstallConverter(const std::string& Program) {
    // create_symlink fails when the name already exists, so any earlier link is removed first;
    // removing a name that is not there is no error.
    std::filesystem::remove(ToolsDir() + "htmldoc");
    if (!Program.empty()) {
        std::filesystem::create_symlink(Program, ToolsDir() + "htmldoc");
    }
}

std::vector<std::string> PrintTest::FolderNames(const std::string& Folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error_code overload, a missing folder gives an empty list instead of an exception.
    // The names are sorted so comparisons do not depend on directory order.
    for (const auto& entry : std::filesystem::directory_iterator(Folder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
