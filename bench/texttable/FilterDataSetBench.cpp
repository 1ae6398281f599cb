// Opening a 100,000-line antenna table with no filter, with the three-term filter of a general
// query, and with FirstMatchOnly on a key near the end. Reports lines read per second and the
// peak memory of one open against the file's size.
//
//   texttable_bench --write-table=FILE [--lines=N]   writes the benchmark's table (N data lines,
//                                                    100,000 by default) to FILE and ends
//   VARNOK_BENCH_TABLE=FILE texttable_bench   reads FILE instead of writing a table of its own

#include "bench/texttable/MWAntsTable.h"
#include "texttable/uFilterDataSet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int DataLines = 100000;

// The table every benchmark reads, written once into a temporary folder unless given.
class TBenchTable {
public:
    TBenchTable() {
        const char* given = std::getenv("VARNOK_BENCH_TABLE");
        if (given != nullptr && *given != 0) {
            FFileName = given;
            return;
        }
        FFolder = std::filesystem::temp_directory_path() /
                  ("texttable-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(FFolder);
        FFileName = (FFolder / "MWAnts.dat").string();
        if (!WriteMWAntsTable(FFileName, DataLines)) {
            std::fprintf(stderr, "cannot write %s\n", FFileName.c_str());
            std::exit(1);
        }
    }
    ~TBenchTable() {
        if (!FFolder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(FFolder, ignored);
        }
    }
    const std::string& FileName() const { return FFileName; }
    double Lines() const {
        std::ifstream in(FFileName, std::ios::binary);
        double lines = 0;
        for (std::string line; std::getline(in, line);) {
            ++lines;
        }
        return lines;
    }
    double Bytes() const { return static_cast<double>(std::filesystem::file_size(FFileName)); }

private:
    std::filesystem::path FFolder;
    std::string FFileName;
};

const TBenchTable& Table() {
    static const TBenchTable table;
    return table;
}

// A value of /proc/self/status in kB.
long StatusKiB(const char* Key) {
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(Key) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + key.size());
        }
    }
    return -1;
}

// Peak resident memory that one open adds, in bytes: the high-water mark is reset first.
double PeakOfOneOpen(TFilterDataSet& DataSet) {
    malloc_trim(0);
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const long before = StatusKiB("VmRSS");
    DataSet.Open();
    const long peak = StatusKiB("VmHWM");
    DataSet.Close();
    return (peak - before) * 1024.0;
}

void Configure(TFilterDataSet& DataSet, const std::string& Filter, bool FirstMatchOnly) {
    DataSet.SetFileName(Table().FileName());
    DataSet.SetHasDisplayLabels(true);
    DataSet.SetIgnoreLine(1);
    DataSet.SetFiltered(!Filter.empty());
    DataSet.SetFilter(Filter);
    DataSet.SetFirstMatchOnly(FirstMatchOnly);
}

void RunOpen(benchmark::State& State, const std::string& Filter, bool FirstMatchOnly) {
    TFilterDataSet dataSet(nullptr);
    Configure(dataSet, Filter, FirstMatchOnly);
    const double peak = PeakOfOneOpen(dataSet);
    int records = 0;
    for (auto _ : State) {
        dataSet.Open();
        records = dataSet.RecordCount();
        dataSet.Close();
    }
    const double lines = Table().Lines();
    State.counters["lines_per_s"] =
        benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
    State.counters["records"] = records;
    State.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    State.counters["peak_per_file"] = peak / Table().Bytes();
    State.counters["file_MB"] = Table().Bytes() / (1024.0 * 1024.0);
}

void BM_OpenNoFilter(benchmark::State& State) {
    RunOpen(State, "", false);
}

void BM_OpenGeneralQuery(benchmark::State& State) {
    RunOpen(State, GeneralQueryFilter, false);
}

void BM_OpenFirstMatchNearTheEnd(benchmark::State& State) {
    RunOpen(State, "PartNum='" + BenchPartNumber(DataLines - 10) + "'", true);
}

} // namespace

BENCHMARK(BM_OpenNoFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGeneralQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFirstMatchNearTheEnd)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const std::string writeOption = "--write-table=";
    const std::string linesOption = "--lines=";
    std::string writeTo;
    int lines = DataLines;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(writeOption, 0) == 0) {
            writeTo = argument.substr(writeOption.size());
        } else if (argument.rfind(linesOption, 0) == 0) {
            lines = std::atoi(argument.c_str() + linesOption.size());
        }
    }
    if (!writeTo.empty()) {
        return WriteMWAntsTable(writeTo, lines) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Table();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
