#pragma once
// The run of the HTML-to-PDF converter: the program starts from an argument vector (never a shell
// command line), without a window, and the viewer waits for its end, so that its inputs are
// removed and its output is taken only once it has finished; a converter that has not finished
// within the time allowed is stopped.

#include <string>
#include <vector>

enum class TConverterResult {
    Ended,      // the converter ran to its end (its exit code is not looked at)
    NotStarted, // no such program, not executable, or the system refused to start it
    TimedOut,   // still running when the time was up; it has been stopped
};

// Starts Argv[0] (a full path) with Argv[1..] as its arguments in the current folder and waits
// at most TimeoutMs milliseconds for its end.
TConverterResult RunConverter(const std::vector<std::string>& Argv, unsigned TimeoutMs);
