#pragma once
// The graph window ready to print and export: settings with folders of the test's own (a program
// folder with a blank in its name, a data folder, a shared tools folder and the three export
// folders), the selection window with a registry file of its own, the graph window and the three
// option dialogs as the run's instances, and a pattern loaded as the selection window loads it.
// Pages can be drawn on a recording picture; PDF files are read back with pdfinfo.

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/PageStyle.h"
#include "rpeviewer/PrntUtil.h"
#include "rpeviewer/ViewerSettings.h"
#include "tests/rpeviewer/OwnRegistry.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TExportDataForm;
class TExportOptionsForm;
class TGraphForm;
class TPrintOptionsForm;
class TSelect;

// The points of one cut: its POLARI value and its (angle, level) pairs.
struct TCutPoints {
    std::string Polari;
    std::vector<std::pair<double, double>> Points;
    // A second POLARI line that relabels the cut chosen by the first, when not empty.
    std::string Label = {};
};

// A pattern file of the cuts, lines ended with CR LF.
std::string PatternText(const std::vector<TCutPoints>& Cuts);
// N points from 0 degrees on, one degree apart, at -(i + 0.5) dB.
std::vector<std::pair<double, double>> Ramp(int N);

// The record of a pattern file, with the fields the pages print; Feed "RIGHT", "LEFT" or "".
TIndexRecord PageRecord(const std::string& FileName, const std::string& Feed);

// A picture of the given pixels with a page helper mapped onto it for a logical page, the options
// of a black-and-white page with the pen width factor, and a recorder listening to its canvas.
struct TRecordedPage {
    TRecordedPage(int LogW, int LogH, int DevW, int DevH, int PenFactor);
    // The extent of a recorded text in its own font, and its right edge.
    TSize Extent(const TCanvasRecord& Text);
    int RightEdge(const TCanvasRecord& Text) { return Text.Points[0].X + Extent(Text).cx; }
    int CentreX(const TCanvasRecord& Text) { return (Text.Points[0].X + RightEdge(Text)) / 2; }
    TBitmap Picture;
    TCanvasRecorder Recorder;
    TPrint Print;
    TPageOptions Options;
};

class PrintTest : public ::testing::Test {
protected:
    PrintTest();
    ~PrintTest() override;

    // Shows the pattern file Text under the record's file name and goes back to the selection
    // window, as the person would; the graph window keeps the pattern.
    void Load(const TIndexRecord& Rec, const std::string& Text);
    // The same with a pattern file of the sample installation.
    void LoadSample(const std::string& FileName, const std::string& Feed);

    // Puts the converter in the shared tools folder: a link to the program, or nothing.
    void InstallConverter(const std::string& Program);
    // The names in a folder, sorted.
    static std::vector<std::string> FolderNames(const std::string& Folder);

    TGraphForm& Graph() { return *FGraph; }
    std::string ExeDir() const { return Dir.File("prog dir/"); }
    std::string DataDir() const { return Dir.File("data"); }
    std::string ToolsDir() const { return Dir.File("common/"); }
    std::string OutDir() const { return Dir.File("out"); }

    TempDir Dir;
    TTestResponder Responder;
    // The folders and the registry key the windows work with.
    TViewerSettings Settings;

private:
    TOwnRegistry FRegistry{Dir};
    std::unique_ptr<TSelect> FSelect;
    std::unique_ptr<TGraphForm> FGraph;
    std::unique_ptr<TPrintOptionsForm> FPrintOptions;
    std::unique_ptr<TExportOptionsForm> FExportOptions;
    std::unique_ptr<TExportDataForm> FExportData;
};
