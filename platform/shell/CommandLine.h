#pragma once
// Splitting a command line or a parameter text into separate arguments the way the original
// platform does, so that what the programs pass as one text reaches the started program as the
// same arguments: blanks and tabs separate arguments; double quotes group, "" inside quotes
// stands for one quote; 2n backslashes before a quote give n backslashes (the quote groups),
// 2n + 1 give n backslashes and a literal quote; other backslashes stand as they are.

#include <string>
#include <vector>

// A whole command line: its first item is the program, taken up to the next blank or, when it
// starts with a double quote, up to the next double quote (no backslash rules apply to it).
std::vector<std::string> SplitCommandLine(const std::string& CommandLine);

// A parameter text: every item is an argument.
std::vector<std::string> SplitParameters(const std::string& Parameters);
