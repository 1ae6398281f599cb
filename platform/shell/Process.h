#pragma once
// Starting a program and waiting for its end.

#include <string>
#include <vector>

// Starts Argv[0] (a path, or a bare name looked up in the current folder and then along PATH)
// with Argv[1..] as its arguments, in Folder ("" for the current folder), and waits without a
// time limit for its end. Returns its exit code (0 to 255; a program ended by a signal gives
// 128 + the signal's number), or -1 when it cannot be started (no such program, not executable,
// no such folder).
int RunAndWait(const std::vector<std::string>& Argv, const std::string& Folder);

// RunAndWait(SplitCommandLine(CommandLine), Folder).
int RunAndWait(const std::string& CommandLine, const std::string& Folder);
