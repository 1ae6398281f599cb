#include "rpeviewer/ConverterRun.h"

#include "platform/shell/FileOps.h"
#include "platform/shell/Spawn.h"
#include "platform/sysutils/FileUtils.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often the viewer looks whether the converter has ended.
constexpr unsigned PollMs = 10;

// Collects the process once it has ended; false while it still runs.
bool Reaped(pid_t Pid, bool Block) {
    int status = 0;
    for (;;) {
        const pid_t got = waitpid(Pid, &status, Block ? 0 : WNOHANG);
        if (got == Pid) {
            return true;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // 0: still running; -1 (ECHILD): someone else collected it, so it has ended.
        return got < 0;
    }
}

} // namespace

TConverterResult RunConverter(const std::vector<std::string>& Argv, unsigned TimeoutMs) {
    if (Argv.empty() || !FileExists(Argv[0]) || access(Argv[0].c_str(), X_OK) != 0) {
        return TConverterResult::NotStarted;
    }
    int error = 0;
    // A session of its own, so that stopping it stops whatever it started too.
    const pid_t pid = SpawnProcess(Argv, "", true, error);
    if (pid < 0) {
        return TConverterResult::NotStarted;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (!Reaped(pid, false)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            Reaped(pid, true);
            return TConverterResult::TimedOut;
        }
        Sleep(PollMs);
    }
    return TConverterResult::Ended;
}
