// One cursor move of the antenna list in the catalogue's real main window (offscreen), with
// everything a move does: the pricing, tower, wind-load and pattern index lookups, the picture,
// the status bar, and the data-bound controls (header, property list, grid) following the new
// antenna. Measured on the sample installation (every antenna in turn), there also with the
// window repainted before the next move, and on companion files of 100,000 and 1,000,000 lines
// whose matches lie near their end. The floor beside them is a bare window of the same size
// repainted once a move.
//
// The catalogue reads its side tables from Data/ and its pictures from Images/ below its program
// folder, so the benchmark writes those folders beside itself for each case and removes them
// afterwards; the shared tables and the registry file lie in a temporary folder of its own.
// The companion files are written before the timing and left to settle for a second, as an
// installation's files are: a file changed in the second it was read is read again at the next
// move (see TTableText::Settled). The first move, which reads them, is not timed.

#include "bench/WindowBenchMain.h"
#include "catalogue/PyloraMain.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "platform/forms/Application.h"
#include "platform/forms/Responder.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/uFilterDataSet.h"

#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The matching lines of the large files lie this far before their end.
constexpr int MatchFromEnd = 10;
constexpr int WindowWidth = 670;
constexpr int WindowHeight = 595;

std::string SourcePath(const std::string& Relative) {
    return std::string(VARNOK_SOURCE_DIR) + "/" + Relative;
}

void WriteText(const fs::path& File, const std::string& Text) {
    fs::create_directories(File.parent_path());
    std::ofstream out(File, std::ios::binary | std::ios::trunc);
    out << Text;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", File.c_str());
        std::exit(1);
    }
}

// Waits until the clock has moved on to a later second than the files' last change.
void LetTheFilesSettle() {
    const auto start = std::chrono::system_clock::now();
    const auto second = std::chrono::floor<std::chrono::seconds>(start);
    std::this_thread::sleep_until(second + std::chrono::milliseconds(1050));
}

// A catalogue installation for one benchmark: the shared folder named by the registry, Data/ and
// Images/ beside the benchmark, and the catalogue started on it with its main window shown.
class TInstallation {
public:
    TInstallation()
        : FShared(fs::temp_directory_path() / ("catalogue-bench-" + std::to_string(getpid())))
        , FSide(ProgramFolder() + "Data")
        , FImages(ProgramFolder() + "Images") {
        RemoveFolders();
        fs::create_directories(FShared);
        fs::create_directories(FSide);
        fs::copy(SourcePath("sample/pylora/Images"), FImages, fs::copy_options::recursive);
        TRegistry registry;
        registry.OpenKey("\\Software\\Varnok\\Common Files", true);
        registry.WriteString("Path", FShared.string());
    }
    ~TInstallation() {
        FApplication.reset();
        RemoveFolders();
    }
    fs::path Shared(const std::string& Name) const { return FShared / Name; }
    fs::path Side(const std::string& Name) const { return FSide / Name; }

    // Starts the catalogue as the program does and shows its main window; false when anything
    // failed.
    bool Start() {
        FApplication = std::make_unique<TApplication>();
        CreateCatalogue();
        if (frmAntCat == nullptr || Application->Terminated() || !MessageLog().empty()) {
            return false;
        }
        frmAntCat->Show();
        QApplication::processEvents();
        return DataMod->AntData->Active();
    }

private:
    void RemoveFolders() {
        std::error_code ignored;
        fs::remove_all(FShared, ignored);
        fs::remove_all(FSide, ignored);
        fs::remove_all(FImages, ignored);
    }

    fs::path FShared;
    fs::path FSide;
    fs::path FImages;
    std::unique_ptr<TApplication> FApplication;
};

// One move to the next antenna (from the last back to the first); with Repaint, the window
// repaints what the move changed.
void MoveToTheNextAntenna(bool Repaint) {
    TDataSet* ants = DataMod->AntData;
    ants->Next();
    if (ants->Eof()) {
        ants->First();
    }
    if (Repaint) {
        QApplication::processEvents();
    }
}

void BM_CursorMoveOnTheSample(benchmark::State& State) {
    TInstallation install;
    for (const char* table : {"MWAnts.dat", "M_LOM.dat"}) {
        fs::copy_file(SourcePath("sample/common/") + table, install.Shared(table));
    }
    for (const auto& entry : fs::directory_iterator(SourcePath("sample/pylora/Data"))) {
        fs::copy_file(entry.path(), install.Side(entry.path().filename().string()));
    }
    LetTheFilesSettle();
    if (!install.Start()) {
        State.SkipWithError("the catalogue did not start on the sample");
        return;
    }
    const bool repaint = State.range(0) != 0;
    for (auto _ : State) {
        MoveToTheNextAntenna(repaint);
    }
    State.counters["antennas"] = DataMod->AntData->RecordCount();
    if (!MessageLog().empty()) {
        State.SkipWithError(MessageLog().front().Text.c_str());
    }
}

// Two antennas of type FP (whose wind loads take both tables) with every companion file of
// Lines lines and their lines near the end.
void WriteLargeFiles(const TInstallation& install, int Lines) {
    std::string ants = "Freq|Flange|ID|PSI_MAX|Misc|Size_FT|BegFreq|CURRENT|OldPartNum|PartNum|"
                       "RPE|ETSI_GAIN|FCC74|FCC78|FCC101|ETSI_CLASS|Gain_Low|Gain_Med|Gain_High|"
                       "BW_H|BW_V|X_pol|F_B|VSWR|Return_Loss|Type|Group|Diameter_Ft_M|"
                       "Polarization\r\n";
    ants += std::string(28, '|') + "\r\n" + "units\r\n";
    const std::string partNumbers[] = {"QFP6-107", "QFP8-107"};
    const std::string sizes[] = {"6 (1.8)", "8 (2.4)"};
    for (int i = 0; i < 2; ++i) {
        ants += "10.700-11.700|CPR90G|" + std::to_string(i) + "|10|||10.7|Y||" + partNumbers[i] +
                "|6001|43.5|N/A|N/A|A|Class 3|43.0|43.5|44.0|1.1|1.1|30|65|1.15|23.1|FP|"
                "Focal plane|" +
                sizes[i] + "|Single\r\n";
    }
    WriteText(install.Shared("MWAnts.dat"), ants);

    std::string pricing = "PartNo|Desc|USPrice|Avail_Code|GraphicFile\r\n";
    std::string tower =
        "Antenna_Type|Size_ft_m|Graphic|A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U\r\n";
    std::string windload = "Antenna_Type|Size_ft_m|Radome|AntennaType_Desc|FaMax_lb|FaMax_N|"
                           "FsMax_lb|FsMax_N|MtMax_lb-ft|MtMax_m-m|MtMax_Angle\r\n";
    std::string index = "FileName,ModNum,Ser,Sz,Polar,Date,RPE#,LowFreq,HighFreq,FreqRange,MidF,"
                        "Gain,Feed,Rev.\r\n";
    const std::string dimensions = "|13.5 (343)|13.1 (332)|8.0 (203)|4.5 (114)|0.6 (15)|6.9 (174)"
                                   "|1.5 (38)|5.8 (148)|5.8 (148)|11.7 (297)|2.4 (61)|4.5 (114)"
                                   "|0.0 (0)|0.0 (0)|0.0 (0)|15.0 (381)|25.0 (635)|11.6 (295)"
                                   "|0.0 (0)|6.4 (162)|24.4 (620)\r\n";
    for (int line = 0; line < Lines; ++line) {
        const int match = line - (Lines - MatchFromEnd);
        const bool matches = match == 0 || match == 2;
        const std::string part =
            matches ? partNumbers[match / 2] : "QXX" + std::to_string(line) + "-107";
        const std::string type = matches ? "PL,FP" : "T" + std::to_string(line);
        const std::string size = matches ? sizes[match / 2] : "6 (1.8)";
        pricing +=
            part + "|6 ft (1.8 m) focal plane antenna, 10.7-11.7 GHz|2100.00|STOCK|ant_fp\r\n";
        tower += type + "|" + size + "|twr_fp_6.gif" + dimensions;
        for (const char* radome : {"Y", "N"}) {
            windload += type + "|" + size + "|" + radome +
                        "|6 ft (1.8 m) focal plane antenna|590|2625|290|1290|580|786|50\xb0\r\n";
        }
        index += part + ".zpt," + part +
                 ",QFP,6,Single,\"09 September 2013\",5679,10.700,"
                 "11.700,10.700-11.700,11.200,43.7,RIGHT,\"Rev. B\"\r\n";
    }
    WriteText(install.Shared("M_LOM.dat"), pricing);
    WriteText(install.Side("Tower.dat"), tower);
    WriteText(install.Side("Windload.dat"), windload);
    WriteText(install.Side("FileIndx.txt"), index);
    WriteText(install.Side("MWFreq.dat"), "Freq\r\n10.700-11.700\r\n");
    WriteText(install.Side("MWAntTypes.dat"), "Type\r\nFP\r\n");
    WriteText(install.Side("MWAntSizes.dat"), "Diameter_FT_M\r\n6 (1.8)\r\n8 (2.4)\r\n");
}

// Companion files of State.range(0) lines.
void BM_CursorMoveOnLargeFiles(benchmark::State& State) {
    TInstallation install;
    WriteLargeFiles(install, static_cast<int>(State.range(0)));
    LetTheFilesSettle();
    if (!install.Start()) {
        State.SkipWithError("the catalogue did not start on the large files");
        return;
    }
    // The first moves read the files and index them.
    MoveToTheNextAntenna(false);
    MoveToTheNextAntenna(false);
    for (auto _ : State) {
        MoveToTheNextAntenna(false);
        if (!DataMod->LOMData->Active() || DataMod->TowerData->IsEmpty() ||
            !DataMod->WindData_NoRadome->Active() || !DataMod->RPEData->Active()) {
            State.SkipWithError("a lookup missed its line");
            break;
        }
    }
    State.counters["lines"] = static_cast<double>(State.range(0));
}

// The floor: a bare window of the main window's size, repainted once a move.
void BM_BareWindowRepaint(benchmark::State& State) {
    QMainWindow window;
    window.resize(WindowWidth, WindowHeight);
    window.show();
    QApplication::processEvents();
    for (auto _ : State) {
        window.update();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_CursorMoveOnTheSample)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorMoveOnLargeFiles)
    ->ArgName("lines")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK(BM_BareWindowRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "catalogue-bench");
}
