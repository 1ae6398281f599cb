// The antenna grid over a 100,000-record table, with the catalogue's 20 columns: opening the
// table under the grid against opening it alone, painting the grid, moving the cursor with the
// grid following, and jumping to the far end and back as Ctrl+End and Ctrl+Home do. Every move
// lets the grid repaint before the next one, as the event loop would; BM_PaintGrid is the
// repaint alone. The resident
// memory a grid adds to an open table is reported as grid_MB: the grid keeps no copy of the
// records, so it stays small beside the table's own.

#include "bench/texttable/MWAntsTable.h"
#include "platform/db/DataSource.h"
#include "platform/dbctrls/dxDBGrid.h"
#include "texttable/uFilterDataSet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The record count of the table file; the grid benchmarks also take their rows from it: DataLines
// - 1 is the last row and DataLines / 2 the middle.
constexpr int DataLines = 100000;
// One grid column per name, 20 in all, each made 100 wide by TGridSetup.
const char* const GridFields[] = {
    "Freq",  "PartNum", "Flange",     "Polarization", "Diameter_Ft_M", "RPE",        "FCC74",
    "FCC78", "FCC101",  "ETSI_CLASS", "ETSI_GAIN",    "Gain_Low",      "Gain_Med",   "Gain_High",
    "BW_H",  "BW_V",    "X_pol",      "F_B",          "VSWR",          "Return_Loss"};

// Writes a MWAnts table of DataLines records into a folder named after the process id and removes
// the folder on destruction; if the file cannot be written, the program exits with status 1.
class TBenchTable {
public:
    TBenchTable() {
        FFolder =
            std::filesystem::temp_directory_path() / ("dbctrls-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(FFolder);
        FFileName = (FFolder / "MWAnts.dat").string();
        if (!WriteMWAntsTable(FFileName, DataLines)) {
            std::fprintf(stderr, "cannot write %s\n", FFileName.c_str());
            std::exit(1);
        }
    }
    ~TBenchTable() {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }
    const std::string& FileName() const { return FFileName; }

private:
    std::filesystem::path FFolder;
    std::string FFileName;
};

// Built on first call and shared by every benchmark; main calls it before any run, so writing
// 100,000 records is never timed.
const TBenchTable& Table() {
    static const TBenchTable table;
    return table;
}

// Resident memory in KiB, from the VmRSS line of /proc/self/status: atol skips the spaces after
// the tag and stops at the unit. Gives -1 when no such line is found.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

// The catalogue's table, data source and grid, the grid shown at the main window's size.
struct TGridSetup {
    // The data set is left closed for each benchmark to open. With WithGrid, processEvents lets
    // the shown grid lay itself out before any timing starts.
    explicit TGridSetup(bool WithGrid) {
        DataSet.SetFileName(Table().FileName());
        DataSet.SetHasDisplayLabels(true);
        DataSet.SetIgnoreLine(1);
        Source.SetDataSet(&DataSet);
        if (WithGrid) {
            Grid = std::make_unique<TdxDBGrid>();
            for (const char* name : GridFields) {
                TdxDBGridColumn* column = Grid->CreateColumn();
                column->SetFieldName(name);
                column->SetWidth(100);
            }
            Grid->SetDataSource(&Source);
            Grid->resize(650, 300);
            Grid->show();
            QApplication::processEvents();
        }
    }

    // Members are destroyed in reverse order, so the grid goes first while its source and data set
    // still exist.
    TFilterDataSet DataSet{nullptr};
    TDataSource Source{nullptr};
    std::unique_ptr<TdxDBGrid> Grid;
};

// Times Open together with the events it causes, which include the grid's refresh when a grid is
// present. Close runs with timing paused, so every iteration opens a closed table.
void RunOpen(benchmark::State& State, bool WithGrid) {
    TGridSetup setup(WithGrid);
    for (auto _ : State) {
        setup.DataSet.Open();
        QApplication::processEvents();
        State.PauseTiming();
        setup.DataSet.Close();
        State.ResumeTiming();
    }
    State.counters["records"] = DataLines;
}

void BM_OpenTableAlone(benchmark::State& State) {
    RunOpen(State, false);
}

void BM_OpenTableUnderGrid(benchmark::State& State) {
    RunOpen(State, true);
}

// Opens the table twice: once bare and once under a grid. grid_MB is the second growth less the
// first; e.g. 42 MB with the grid against 40 MB bare gives 2. malloc_trim before each baseline
// hands free heap back, so earlier frees are not counted.
void BM_GridMemory(benchmark::State& State) {
    TGridSetup bare(false);
    malloc_trim(0);
    const long before = ResidentKiB();
    bare.DataSet.Open();
    const long table = ResidentKiB() - before;
    bare.DataSet.Close();
    TGridSetup setup(true);
    malloc_trim(0);
    const long beforeGrid = ResidentKiB();
    setup.DataSet.Open();
    QApplication::processEvents();
    const long withGrid = ResidentKiB() - beforeGrid;
    for (auto _ : State) {
        benchmark::DoNotOptimize(setup.Grid->model()->rowCount());
    }
    State.counters["table_MB"] = table / 1024.0;
    State.counters["grid_MB"] = (withGrid - table) / 1024.0;
}

void BM_PaintGrid(benchmark::State& State) {
    TGridSetup setup(true);
    setup.DataSet.Open();
    // The painted rows are those around the middle record.
    setup.DataSet.SetRecNo(DataLines / 2);
    QApplication::processEvents();
    for (auto _ : State) {
        setup.Grid->viewport()->update();
        QApplication::processEvents();
    }
}

void BM_NextWithGridFollowing(benchmark::State& State) {
    TGridSetup setup(true);
    setup.DataSet.Open();
    for (auto _ : State) {
        // Once Next has passed the last record, the cursor goes back to the first, so every
        // iteration moves.
        if (setup.DataSet.Eof()) {
            setup.DataSet.First();
        }
        setup.DataSet.Next();
        QApplication::processEvents();
    }
}

void BM_GridToLastAndFirst(benchmark::State& State) {
    TGridSetup setup(true);
    setup.DataSet.Open();
    QAbstractItemModel* model = setup.Grid->model();
    for (auto _ : State) {
        // processEvents after each jump lets the data set's cursor follow the grid and the grid
        // repaint.
        setup.Grid->setCurrentIndex(model->index(DataLines - 1, 0));
        QApplication::processEvents();
        setup.Grid->setCurrentIndex(model->index(0, 0));
        QApplication::processEvents();
    }
    // Each iteration ends on row 0, so the data set should stand at RecNo 1.
    if (setup.DataSet.RecNo() != 1) {
        State.SkipWithError("the cursor did not follow the grid");
    }
}

void BM_GridToTheMiddle(benchmark::State& State) {
    TGridSetup setup(true);
    setup.DataSet.Open();
    QAbstractItemModel* model = setup.Grid->model();
    for (auto _ : State) {
        setup.Grid->setCurrentIndex(model->index(DataLines / 2, 0));
        QApplication::processEvents();
        // Row 1, the second record, not the first.
        setup.Grid->setCurrentIndex(model->index(1, 0));
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_OpenTableAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTableUnderGrid)->Unit(benchmark::kMillisecond);
// The memory is measured once in setup, so further iterations would add nothing.
BENCHMARK(BM_GridMemory)->Iterations(1);
BENCHMARK(BM_PaintGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextWithGridFollowing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridToLastAndFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridToTheMiddle)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Offscreen only when no platform is named, so a display is not needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown options end the run with status 1 before the table is written.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Writes the table file before any benchmark runs.
    Table();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
