// The viewer's pattern index at scale, each measured in this one process against its floor, the
// two timed in turn, pair after pair, so that a change of the machine's speed hits both:
// - the rebuild of FileIndx.dat from 10,000 pattern files as the File menu's Refresh runs it,
//   with the index display shown (offscreen), painted and closed, which writes FileIndx.txt;
//   the floor is a bare scan of the same folder that opens each pattern file (in the open
//   folder) and reads its header lines up to NUPOIN through a page-sized buffer, the least a
//   scan can do;
// - the index of 40,000 files loaded into the real selection window (offscreen) and painted,
//   with the file names in the order of the model numbers and against it; the floor is reading
//   FileIndx.dat whole.
// Each benchmark reports the medians of both sides (work_ms, floor_ms) and the median of the
// ratios pair by pair (ratio); the rebuild also two parts of it, each timed alone: the index
// display (display_ms) and putting the new FileIndx.dat in place (index_write_ms), and the rest
// of it against the floor (ratio_without_parts).
//
// The pattern files are the sample installation's, copied under 10,000 names into a temporary
// folder; the viewer's program folder, current folder and registry file lie there too.

#include "bench/WindowBenchMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/SafeFile.h"
#include "rpeviewer/ChooseDlg.h"
#include "rpeviewer/DirectorySelect.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/RefreshForm.h"
#include "rpeviewer/ViewerSettings.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int PatternFiles = 10000;
constexpr int IndexRecords = 40000;

void WriteBytes(const fs::path& File, const std::string& Bytes) {
    std::ofstream out(File, std::ios::binary | std::ios::trunc);
    out << Bytes;
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", File.c_str());
        std::exit(1);
    }
}

std::string ReadBytes(const fs::path& File) {
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Closes the index display as a person who has seen it would; every other window is cancelled.
class TCloseTheDisplay : public TResponder {
public:
    TModalResult ModalForm(TForm& Form) override {
        if (&Form == IndexFileForm) {
            Form.Close();
            return mrNone;
        }
        return mrCancel;
    }
};

// The viewer's windows made as the program makes them, over a program folder, a data folder and
// a current folder in a temporary folder of the benchmark's own.
class TViewer {
public:
    TViewer()
        : FTop(fs::temp_directory_path() / ("viewer-bench-" + std::to_string(getpid()))) {
        fs::remove_all(FTop);
        fs::create_directories(FTop / "exe");
        fs::create_directories(FTop / "data");
        fs::create_directories(FTop / "work");
        FSavedDir = GetCurrentDir();
        SetCurrentDir((FTop / "work").string());
        ClearMessageLog();
        FApplication = std::make_unique<TApplication>();
        FApplication->CreateForm(Select, FSettings);
        FApplication->CreateForm(RefreshForm, FSettings);
        FApplication->CreateForm(IndexFileForm, FSettings);
        FApplication->CreateForm(GraphForm, FSettings);
        FApplication->CreateForm(Legend, GraphForm->Pattern());
        FApplication->CreateForm(ChooseDlg);
        FApplication->CreateForm(DirectorySelect);
        FApplication->CreateForm(PrintOptionsForm);
        FApplication->CreateForm(ExportOptionsForm);
        FApplication->CreateForm(ExportDataForm);
        FSettings.ExeDir = (FTop / "exe").string() + "/";
        FSettings.SourceDir = DataDir();
    }
    ~TViewer() {
        FApplication.reset();
        SetCurrentDir(FSavedDir);
        std::error_code ignored;
        fs::remove_all(FTop, ignored);
    }
    TViewer(const TViewer&) = delete;
    TViewer& operator=(const TViewer&) = delete;

    std::string DataDir() const { return (FTop / "data").string(); }
    std::string IndexFile() const { return FSettings.IndexFileName(); }

private:
    fs::path FTop;
    std::string FSavedDir;
    TViewerSettings FSettings;
    std::unique_ptr<TApplication> FApplication;
};

// Fills the data folder with PatternFiles pattern files: the sample's, in turn, each under a
// name of its own.
void WritePatternFiles(const std::string& Folder) {
    std::vector<std::pair<std::string, std::string>> sample;
    for (const auto& entry :
         fs::directory_iterator(std::string(VARNOK_SOURCE_DIR) + "/sample/qlxrpe/NSMAdata")) {
        sample.emplace_back(entry.path().stem().string(), ReadBytes(entry.path()));
    }
    std::sort(sample.begin(), sample.end());
    for (int i = 0; i < PatternFiles; ++i) {
        const auto& [stem, bytes] = sample[static_cast<size_t>(i) % sample.size()];
        WriteBytes(fs::path(Folder) / (stem + "-" + std::to_string(i) + ".zpt"), bytes);
    }
}

// The floor of the rebuild: every .zpt file of the folder opened and its lines read up to the
// NUPOIN line, through a page-sized buffer; returns the header lines read.
long ScanHeaders(const std::string& Folder) {
    long lines = 0;
    DIR* dir = opendir(Folder.c_str());
    if (dir == nullptr) {
        return 0;
    }
    char buffer[4096];
    while (const dirent* entry = readdir(dir)) {
        const size_t length = std::strlen(entry->d_name);
        if (entry->d_name[0] == '.' || length < 4 ||
            std::strcmp(entry->d_name + length - 4, ".zpt") != 0) {
            continue;
        }
        const int file = openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            continue;
        }
        bool done = false;
        size_t kept = 0;
        while (!done) {
            const ssize_t got = read(file, buffer + kept, sizeof buffer - kept);
            if (got <= 0) {
                break;
            }
            const char* line = buffer;
            const char* end = buffer + kept + got;
            while (const char* stop = static_cast<const char*>(
                       std::memchr(line, '\n', static_cast<size_t>(end - line)))) {
                ++lines;
                if (std::strncmp(line, "NUPOIN", 6) == 0) {
                    done = true;
                    break;
                }
                line = stop + 1;
            }
            kept = static_cast<size_t>(end - line);
            std::memmove(buffer, line, kept);
            if (kept == sizeof buffer) {
                kept = 0; // a line longer than the buffer: count it by its pieces
            }
        }
        close(file);
    }
    closedir(dir);
    return lines;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

template <class TWork>
double SecondsOf(const TWork& Work) {
    const auto start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A part of a benchmark's work, timed alone after each pair: its median is reported as
// <Name>_ms.
struct TPart {
    const char* Name;
    std::function<void()> Run;
};

// Times Work and Floor in turn, once per iteration, after one run of each; the iteration's time
// is Work's. Parts, when given, are parts of Work that do not overlap, each timed alone after
// each pair, and Work less all of them is set against the floor too (ratio_without_parts).
template <class TWork, class TFloor>
void Paired(benchmark::State& State, const TWork& Work, const TFloor& Floor,
            const std::vector<TPart>& Parts = {}) {
    Floor();
    Work();
    std::vector<double> work;
    std::vector<double> floor;
    std::vector<double> ratios;
    std::vector<std::vector<double>> parts(Parts.size());
    std::vector<double> ratiosWithoutParts;
    for (auto _ : State) {
        floor.push_back(SecondsOf(Floor));
        work.push_back(SecondsOf(Work));
        ratios.push_back(work.back() / floor.back());
        State.SetIterationTime(work.back());
        double rest = work.back();
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            parts[i].push_back(SecondsOf(Parts[i].Run));
            rest -= parts[i].back();
        }
        ratiosWithoutParts.push_back(rest / floor.back());
    }
    State.counters["work_ms"] = Median(work) * 1000;
    State.counters["floor_ms"] = Median(floor) * 1000;
    State.counters["ratio"] = Median(ratios);
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        State.counters[std::string(Parts[i].Name) + "_ms"] = Median(parts[i]) * 1000;
    }
    if (!Parts.empty()) {
        State.counters["ratio_without_parts"] = Median(ratiosWithoutParts);
    }
    if (!MessageLog().empty()) {
        State.SkipWithError(MessageLog().front().Text.c_str());
    }
}

void BM_RebuildAgainstHeaderScan(benchmark::State& State) {
    TViewer viewer;
    WritePatternFiles(viewer.DataDir());
    TCloseTheDisplay closeTheDisplay;
    const TResponderScope answer(&closeTheDisplay);
    std::string index;
    // Two parts of the rebuild: the index display (the index just written loaded into it, shown,
    // painted and closed, which writes FileIndx.txt), and the new FileIndx.dat put in place as
    // every file that replaces another is (written beside, flushed to the disk, renamed over).
    Paired(
        State, [] { RefreshForm->RebuildIndex(); },
        [&] { benchmark::DoNotOptimize(ScanHeaders(viewer.DataDir())); },
        {{"display", [] { IndexFileForm->ShowIndex(); }},
         {"index_write", [&] {
              if (index.empty()) {
                  index = ReadBytes(viewer.IndexFile());
              }
              SafeWriteFile(viewer.IndexFile(), index);
          }}});
    State.counters["items"] = static_cast<double>(fs::file_size(viewer.IndexFile()) / 380);
}

// An index of IndexRecords records whose file names ascend; with Against, their model numbers
// descend, else they ascend with the names.
void WriteLargeIndex(const std::string& FileName, bool Against) {
    static constexpr std::array<const char*, 6> SeriesNames = {"KZB", "QBN", "QFX",
                                                               "QPL", "QZT", "UHX"};
    static constexpr std::array<const char*, 8> Ranges = {
        " 5.925-6.425",  " 6.425-7.125",  " 7.125-7.750",  " 7.725-8.500",
        "10.700-11.700", "12.700-13.250", "14.400-15.350", "17.700-19.700"};
    std::string bytes;
    bytes.reserve(static_cast<size_t>(IndexRecords) * IndexRecordSize);
    for (int i = 0; i < IndexRecords; ++i) {
        const int model = Against ? IndexRecords - 1 - i : i;
        char number[16];
        std::snprintf(number, sizeof number, "%05d", model);
        char name[16];
        std::snprintf(name, sizeof name, "P%05d.zpt", i);
        const std::string series = SeriesNames[static_cast<size_t>(model) * SeriesNames.size() /
                                               static_cast<size_t>(IndexRecords)];
        TIndexRecord rec;
        rec.FileName = name;
        rec.ModNum = series + "10-" + number;
        rec.Series = series;
        rec.Size = "10";
        rec.Polar = "Single";
        rec.Date = "09 September 2013";
        rec.RpeNum = "5679";
        rec.FreqRange = Ranges[static_cast<size_t>(model) % Ranges.size()];
        rec.LowFreq = 6.425;
        rec.HighFreq = 7.125;
        rec.MidFreq = "6.775";
        rec.Gain = "43.7";
        rec.Feed = "RIGHT";
        rec.Descr1 = "Rev. B";
        rec.Descr2 = "10 ft (3.0 m) ultra high performance antenna";
        bytes.append(reinterpret_cast<const char*>(&rec), IndexRecordSize);
    }
    WriteBytes(FileName, bytes);
}

void BM_LoadIndexAgainstReadingIt(benchmark::State& State) {
    TViewer viewer;
    WriteLargeIndex(viewer.IndexFile(), State.range(0) != 0);
    // Showing the window loads the index the first time, as at start-up.
    Select->Show();
    QApplication::processEvents();
    std::string bytes;
    Paired(
        State,
        [] {
            Select->LoadIndex();
            QApplication::processEvents();
        },
        [&] {
            ReadFileBytes(viewer.IndexFile(), bytes);
            benchmark::DoNotOptimize(bytes.data());
        });
    State.counters["items"] = Select->ModelList->Count();
    Select->Hide();
}

} // namespace

BENCHMARK(BM_RebuildAgainstHeaderScan)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadIndexAgainstReadingIt)
    ->ArgName("against")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "viewer-bench");
}
