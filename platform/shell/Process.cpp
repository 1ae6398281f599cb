/*
 * Runs a program to its end. Startable checks the folder and resolves the program to an executable
 * file, SpawnProcess starts it, and Reaped collects its status, either blocking or by polling
 * every PollMs until a deadline. RunAndWait goes to the shell recorder when one is installed,
 * recording the resolved argument vector instead of starting anything.
 */
#include "platform/shell/Process.h"

#include "platform/shell/CommandLine.h"
#include "platform/shell/FileOps.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/shell/Spawn.h"
#include "platform/sysutils/FileUtils.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often a wait with a time limit looks whether the program has ended.
constexpr unsigned PollMs = 10;

// The argument vector with the program's file in place of its name; empty when it cannot start.
std::vector<std::string> Startable(const std::vector<std::string>& Argv,
                                   const std::string& Folder) {
    if (Argv.empty() || (!Folder.empty() && !DirectoryExists(Folder))) {
        return {};
    }
    std::vector<std::string> argv = Argv;
    argv[0] = ResolveProgram(argv[0]);
    // A name ResolveProgram cannot find comes back empty and fails FileExists, so the caller sees
    // NotStarted rather than a spawn error.
    if (!FileExists(argv[0]) || access(argv[0].c_str(), X_OK) != 0) {
        return {};
    }
    return argv;
}

int ExitCodeOf(int Status) {
    if (WIFEXITED(Status)) {
        return WEXITSTATUS(Status);
    }
    // For example, a program ended by SIGKILL, signal 9, gives 137.
    return WIFSIGNALED(Status) ? 128 + WTERMSIG(Status) : -1;
}

// Collects the process once it has ended and sets ExitCode; false while it still runs.
bool Reaped(pid_t Pid, bool Block, int& ExitCode) {
    int status = 0;
    for (;;) {
        const pid_t got = waitpid(Pid, &status, Block ? 0 : WNOHANG);
        if (got == Pid) {
            ExitCode = ExitCodeOf(status);
            return true;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // 0: still running; -1 (ECHILD): its end was collected elsewhere, so it has ended.
        ExitCode = -1;
        return got < 0;
    }
}

} // namespace

TProcessResult RunAndWaitFor(const std::vector<std::string>& Argv, const std::string& Folder,
                             unsigned TimeoutMs) {
    TProcessResult result;
    const std::vector<std::string> argv = Startable(Argv, Folder);
    if (argv.empty()) {
        return result;
    }
    const bool limited = TimeoutMs != INFINITE;
    int error = 0;
    // Only a time-limited run gets a session of its own, which makes its process group id equal to
    // pid for the kill below.
    const pid_t pid = SpawnProcess(argv, Folder, limited, error);
    if (pid < 0) {
        return result;
    }
    result.End = TProcessEnd::Ended;
    if (!limited) {
        Reaped(pid, true, result.ExitCode);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    // For example, TimeoutMs 25 looks about three times, 10 ms apart, before the deadline passes.
    while (!Reaped(pid, false, result.ExitCode)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // The negative pid sends SIGKILL to the whole process group. The blocking wait then
            // collects the child, so no zombie remains.
            kill(-pid, SIGKILL);
            Reaped(pid, true, result.ExitCode);
            result.End = TProcessEnd::TimedOut;
            result.ExitCode = -1;
            return result;
        }
        Sleep(PollMs);
    }
    return result;
}

int RunAndWait(const std::vector<std::string>& Argv, const std::string& Folder) {
    if (TShellRecorder* recorder = TShellRecorder::Current()) {
        TShellRequest request;
        request.Kind = TShellRequest::TKind::RunAndWait;
        request.Folder = Folder;
        request.Argv = Startable(Argv, Folder);
        recorder->Record(request);
        // With a recorder the start is only checked, not tried, so a spawn the system would refuse
        // still reports the recorder's exit code.
        return request.Argv.empty() ? -1 : recorder->ExitCode();
    }
    const TProcessResult result = RunAndWaitFor(Argv, Folder, INFINITE);
    return result.End == TProcessEnd::Ended ? result.ExitCode : -1;
}

int RunAndWait(const std::string& CommandLine, const std::string& Folder) {
    return RunAndWait(SplitCommandLine(CommandLine), Folder);
}
