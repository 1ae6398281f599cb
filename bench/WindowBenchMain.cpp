#include "bench/WindowBenchMain.h"

#include "platform/forms/Responder.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int RunWindowBenchmarks(int argc, char** argv, const char* Name) {
    namespace fs = std::filesystem;
    // The registry file and what the store keeps beside it, in a folder of their own.
    const fs::path registry =
        fs::temp_directory_path() / (Name + ("-registry-" + std::to_string(getpid())));
    fs::create_directories(registry);
    setenv("VARNOK_REGISTRY", (registry / "registry.reg").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    // A box would wait for a person: answer it and let the log tell.
    TResponder answer;
    SetResponder(&answer);
    benchmark::Initialize(&argc, argv);
    int status = 1;
    if (!benchmark::ReportUnrecognizedArguments(argc, argv)) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        status = 0;
    }
    SetResponder(nullptr);
    std::error_code ignored;
    fs::remove_all(registry, ignored);
    return status;
}
