// Reading a registry store of 5,000 and 20,000 keys (three values each): the first read, which
// parses the file; a read of the file unchanged, as every registry call of a program makes one;
// a value read as the viewer reads its settings; and beside them the floor, reading the file's
// bytes. The time of a parse should grow in proportion to the keys, and an unchanged read stay
// near the floor.

#include "platform/registry/RegIniFile.h"
#include "platform/registry/RegistryData.h"
#include "platform/registry/RegistryStore.h"
#include "platform/sysutils/FileUtils.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

// A store file of Keys keys below Software\Varnok\Bench, in a temporary folder of its own.
class TBenchStore {
public:
    explicit TBenchStore(int Keys) {
        FFolder = std::filesystem::temp_directory_path() /
                  ("registry-bench-" + std::to_string(getpid()) + "-" + std::to_string(Keys));
        std::filesystem::create_directories(FFolder);
        FFileName = (FFolder / "registry.reg").string();
        std::ofstream out(FFileName, std::ios::binary);
        out << "REGEDIT4\n";
        for (int i = 0; i < Keys; ++i) {
            out << "\n[HKEY_CURRENT_USER\\Software\\Varnok\\Bench\\Key" << i << "]\n"
                << "\"Path\"=\"/opt/varnok/" << i << "/\"\n"
                << "\"Count\"=dword:" << std::hex << i << std::dec << "\n"
                << "\"Flag\"=\"1\"\n";
        }
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", FFileName.c_str());
            std::exit(1);
        }
        setenv("VARNOK_REGISTRY", FFileName.c_str(), 1);
    }
    ~TBenchStore() {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }
    TBenchStore(const TBenchStore&) = delete;
    TBenchStore& operator=(const TBenchStore&) = delete;

    const std::string& FileName() const { return FFileName; }

private:
    std::filesystem::path FFolder;
    std::string FFileName;
};

void BM_ReadFileBytes(benchmark::State& State) {
    const TBenchStore store(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        std::string bytes;
        ReadFileBytes(store.FileName(), bytes);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ParseStore(benchmark::State& State) {
    const TBenchStore store(static_cast<int>(State.range(0)));
    std::string text;
    ReadFileBytes(store.FileName(), text);
    for (auto _ : State) {
        benchmark::DoNotOptimize(TRegistryData::Parse(text, store.FileName()));
    }
}

void BM_ReadUnchangedStore(benchmark::State& State) {
    const TBenchStore store(static_cast<int>(State.range(0)));
    RegistryStore::Current();
    for (auto _ : State) {
        benchmark::DoNotOptimize(RegistryStore::Current());
    }
}

void BM_ReadSetting(benchmark::State& State) {
    const TBenchStore store(static_cast<int>(State.range(0)));
    TRegIniFile ini("Software\\Varnok\\Bench");
    for (auto _ : State) {
        benchmark::DoNotOptimize(ini.ReadString("Key42", "Path", ""));
    }
}

} // namespace

BENCHMARK(BM_ReadFileBytes)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStore)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUnchangedStore)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSetting)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The same allocator behaviour for every benchmark: the file's text is read into a fresh
    // block each time, and otherwise whether glibc hands that block back to the system at once
    // depends on what else happens to lie above it on the heap.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
