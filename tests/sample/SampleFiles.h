#pragma once
// Reading the sample installation in tests: its folders, its files as bytes, its tables split
// by the catalogue's rules and its numbers read with ".".

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sample {

// A path below the tree's top folder.
std::string SourcePath(const std::string& relative);
// A path below sample/.
std::string SamplePath(const std::string& relative);

// The whole file; fails the test and gives "" when it cannot be read.
std::string ReadBytes(const std::string& path);
// The names of the files of a folder, sorted.
std::vector<std::string> FileNames(const std::string& folder);

// The lines of 8-bit text whose every line ends in CR LF; nullopt when a line does not.
std::optional<std::vector<std::string>> CrLfLines(const std::string& bytes);

// The pieces of a table line cut at every delimiter, each trimmed of characters 0 to 32.
std::vector<std::string> Pieces(const std::string& line, char delimiter);
std::string Trim(const std::string& text);

// A table as the catalogue reads it: the header's names, the label line when asked, the data
// lines (after the dropped line, when asked) split into pieces.
struct Table {
    std::vector<std::string> Names;
    std::vector<std::string> Labels;
    std::vector<std::vector<std::string>> Rows;
    // The column of a name, compared without regard to case; -1 when there is none.
    int Column(const std::string& name) const;
    // The field of a row by column name; "" when the row has no such piece.
    std::string Field(const std::vector<std::string>& row, const std::string& name) const;
};
Table ReadTable(const std::string& path, char delimiter, bool labels = false, int ignoreLine = 0);

// A decimal number written with "." (sign, digits, point, fraction, exponent, blanks around).
std::optional<double> Number(const std::string& text);

// True when one comma-separated item of list equals item exactly.
bool ListContains(const std::string& list, const std::string& item);

} // namespace sample
