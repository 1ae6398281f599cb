#pragma once
// The record_args program (tests/support/RecordArgs.cpp): the stand-in for outside programs.
// It writes its working folder and its arguments, one per line, to the file named by
// VARNOK_RECORD_ARGS (appending; standard output when unset) and exits with the code in
// VARNOK_RECORD_EXIT (default 0).

#include <string>
#include <vector>

// The path of the built program.
inline const char* RecordArgsProgram() {
    return VARNOK_RECORD_ARGS_PROGRAM;
}

// The lines a record file holds: the working folder first, then the arguments.
inline std::vector<std::string> RecordedLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
