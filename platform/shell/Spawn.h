#pragma once
// Process start shared by ShellExecute and RunAndWait: an argument vector handed to posix_spawn.

#include <string>
#include <sys/types.h>
#include <vector>

// The file a program name stands for, as an absolute path: a name with a "/" taken from the
// current folder, a bare name from the current folder when a file of that name is there, else
// from PATH; "" when none is found.
std::string ResolveProgram(const std::string& Name);

// Starts the program with the caller's environment, in Folder ("" for the current one),
// optionally in a session of its own. Returns the process id, or -1 with Error set to the
// system's error number.
pid_t SpawnProcess(const std::vector<std::string>& Argv, const std::string& Folder, bool NewSession,
                   int& Error);
