// One cursor move of the antenna list with the lookups the main window runs for it: pricing,
// tower interface, wind loads and the pattern index. Measured on the sample installation (every
// antenna in turn) and on companion files of 100,000 lines whose matches lie near their end.
// The aim is under 2 ms a move on the sample and under 16 ms (a frame at 60 Hz) on the large
// files.
//
// The catalogue reads its side tables from Data/ below its program folder, so the benchmark
// writes that folder beside itself for each case and removes it afterwards; the shared tables
// and the registry file lie in a temporary folder of its own.

#include "catalogue/uDataMod.h"
#include "platform/forms/Application.h"
#include "platform/forms/Responder.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/uFilterDataSet.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLargeLines = 100000;
// The matching lines of the large files lie this far before their end.
constexpr int kMatchFromEnd = 10;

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

// A catalogue installation for one benchmark: the shared folder named by the registry and
// Data/ beside the benchmark, with the data module started on it.
class TInstallation {
public:
    TInstallation()
        : FShared(fs::temp_directory_path() / ("catalogue-bench-" + std::to_string(getpid())))
        , FSide(ProgramFolder() + "Data") {
        fs::remove_all(FSide);
        fs::create_directories(FShared);
        fs::create_directories(FSide);
        TRegistry registry;
        registry.OpenKey("\\Software\\Varnok\\Common Files", true);
        registry.WriteString("Path", FShared.string());
    }
    ~TInstallation() {
        FApplication.reset();
        std::error_code ignored;
        fs::remove_all(FShared, ignored);
        fs::remove_all(FSide, ignored);
    }
    fs::path Shared(const std::string& Name) const { return FShared / Name; }
    fs::path Side(const std::string& Name) const { return FSide / Name; }

    // Starts the data module and loads the whole antenna list; false when anything failed.
    bool Start() {
        FApplication = std::make_unique<TApplication>();
        FApplication->CreateForm(DataMod);
        if (DataMod == nullptr || FApplication->Terminated()) {
            return false;
        }
        DataMod->SetQueryType(qtAll);
        return DataMod->LoadAntennaList() && MessageLog().empty();
    }

private:
    fs::path FShared;
    fs::path FSide;
    std::unique_ptr<TApplication> FApplication;
};

// One move to the next antenna (from the last back to the first) and its lookups.
void MoveAndLookUp() {
    TDataSet* ants = DataMod->AntData;
    ants->Next();
    if (ants->Eof()) {
        ants->First();
    }
    benchmark::DoNotOptimize(DataMod->OpenPricing());
    benchmark::DoNotOptimize(DataMod->OpenTowerData());
    benchmark::DoNotOptimize(DataMod->OpenWindloadData());
    benchmark::DoNotOptimize(DataMod->OpenRPEIndex());
}

void BM_CursorMoveOnTheSample(benchmark::State& State) {
    TInstallation install;
    for (const char* table : {"MWAnts.dat", "M_LOM.dat"}) {
        fs::copy_file(SourcePath("sample/common/") + table, install.Shared(table));
    }
    for (const auto& entry : fs::directory_iterator(SourcePath("sample/pylora/Data"))) {
        fs::copy_file(entry.path(), install.Side(entry.path().filename().string()));
    }
    if (!install.Start()) {
        State.SkipWithError("the catalogue did not start on the sample");
        return;
    }
    for (auto _ : State) {
        MoveAndLookUp();
    }
    if (!MessageLog().empty()) {
        State.SkipWithError(MessageLog().front().Text.c_str());
    }
}

// Two antennas of type FP (whose wind loads take both tables) with every companion file of
// 100,000 lines and their lines near the end. Gives the companion files one move reads, in the
// order the lookups read them: pricing, tower, wind loads with and without radome, index.
std::vector<fs::path> WriteLargeFiles(const TInstallation& install) {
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
    for (int line = 0; line < kLargeLines; ++line) {
        const int match = line - (kLargeLines - kMatchFromEnd);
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
    return {install.Shared("M_LOM.dat"), install.Side("Tower.dat"), install.Side("Windload.dat"),
            install.Side("Windload.dat"), install.Side("FileIndx.txt")};
}

// How much one move reads, and at what rate it went, so that a result can be set against the
// machine's own speed of reading (BM_ReadingTheLargeFilesAlone).
void CountBytesRead(benchmark::State& State, const std::vector<fs::path>& Files) {
    double bytes = 0;
    for (const fs::path& file : Files) {
        bytes += static_cast<double>(fs::file_size(file));
    }
    State.counters["read_MB_per_move"] = bytes / (1024.0 * 1024.0);
    State.counters["read_MB_per_s"] = benchmark::Counter(
        bytes / (1024.0 * 1024.0), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_CursorMoveOnLargeFiles(benchmark::State& State) {
    TInstallation install;
    const std::vector<fs::path> files = WriteLargeFiles(install);
    if (!install.Start()) {
        State.SkipWithError("the catalogue did not start on the large files");
        return;
    }
    for (auto _ : State) {
        MoveAndLookUp();
        if (!DataMod->LOMData->Active() || DataMod->TowerData->IsEmpty() ||
            !DataMod->WindData_NoRadome->Active() || !DataMod->RPEData->Active()) {
            State.SkipWithError("a lookup missed its line");
            break;
        }
    }
    CountBytesRead(State, files);
}

// The floor under the lookups on the large files: reading the same files, whole, into memory
// and nothing else. The time of a move above this is the engine's own.
void BM_ReadingTheLargeFilesAlone(benchmark::State& State) {
    TInstallation install;
    const std::vector<fs::path> files = WriteLargeFiles(install);
    for (auto _ : State) {
        for (const fs::path& file : files) {
            const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (handle < 0 || fstat(handle, &info) != 0) {
                State.SkipWithError("cannot read a large file");
                return;
            }
            const size_t size = static_cast<size_t>(info.st_size);
            auto text = std::make_unique_for_overwrite<char[]>(size);
            size_t filled = 0;
            for (ssize_t got = 1; got > 0 && filled < size; filled += static_cast<size_t>(got)) {
                got = read(handle, text.get() + filled, size - filled);
                if (got < 0) {
                    got = 0;
                }
            }
            close(handle);
            benchmark::DoNotOptimize(text.get());
        }
    }
    CountBytesRead(State, files);
}

} // namespace

BENCHMARK(BM_CursorMoveOnTheSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorMoveOnLargeFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadingTheLargeFilesAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // A registry file of the benchmark's own and no display: nothing of the user's is touched.
    const fs::path registry =
        fs::temp_directory_path() / ("catalogue-bench-" + std::to_string(getpid()) + ".reg");
    setenv("VARNOK_REGISTRY", registry.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    // A box would wait for a person: answer it and let the log tell.
    TResponder answer;
    SetResponder(&answer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetResponder(nullptr);
    std::error_code ignored;
    fs::remove(registry, ignored);
    return 0;
}
