#pragma once
// Starting a program and waiting for its end, without a time limit or with one.

#include <string>
#include <vector>

// How a program that was waited for came to its end.
enum class TProcessEnd {
    Ended,      // it ran to its end
    NotStarted, // no such program, not executable, no such folder, or the system refused to start
                // it
    TimedOut,   // still running when the time was up; it has been stopped
};

struct TProcessResult {
    TProcessEnd End = TProcessEnd::NotStarted;
    // For a program that ended: its exit code (0 to 255; a program ended by a signal gives 128 +
    // the signal's number), or -1 when its end was collected elsewhere. Else -1.
    int ExitCode = -1;
};

// Waiting without a time limit.
inline constexpr unsigned INFINITE = 0xFFFFFFFF;

// Starts Argv[0] (a path, or a bare name looked up in the current folder and then along PATH)
// with Argv[1..] as its arguments, in Folder ("" for the current folder), and waits at most
// TimeoutMs milliseconds for its end (INFINITE: as long as it runs). With a time limit the
// program runs in a session of its own, so that stopping it when the time is up stops whatever
// it started too. A shell recorder does not hear this start: the program always runs, since its
// callers go on to read what it made.
TProcessResult RunAndWaitFor(const std::vector<std::string>& Argv, const std::string& Folder,
                             unsigned TimeoutMs);

// Starts the program as RunAndWaitFor does and waits without a time limit for its end. Returns
// its exit code, or -1 when it cannot be started. A shell recorder hears the start instead of
// the program and reports its exit code.
int RunAndWait(const std::vector<std::string>& Argv, const std::string& Folder);

// RunAndWait(SplitCommandLine(CommandLine), Folder).
int RunAndWait(const std::string& CommandLine, const std::string& Folder);
