#pragma once
// TLeftOutFiles: the pattern files that an index rebuild could not read and left out, with the
// reason for each. It keeps the first few names and the count of the rest, so that its size does
// not grow with the data folder, and words the one notice the rebuild shows at its end.

#include <string>
#include <utility>
#include <vector>

class TLeftOutFiles {
public:
    // The number of files the notice names; it counts the others.
    static constexpr int NamedFiles = 10;

    void Add(const std::string& FileName, const std::string& Reason);
    int Count() const { return FCount; }
    bool Empty() const { return FCount == 0; }
    // "2 pattern files could not be read and were left out of the index:" and one line for each
    // of the first files, "name: reason", then "... and N more." for the files not named; lines
    // are separated by CR LF.
    std::string Notice() const;

private:
    std::vector<std::pair<std::string, std::string>> FNamed;
    int FCount = 0;
};
