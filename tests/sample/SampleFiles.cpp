/*
 * Tests use these helpers to read the sample tree: paths under the compiled-in source folder,
 * whole files as bytes, strict CR LF line splitting, trimmed delimiter-cut pieces, and decimal
 * numbers. ReadTable chains ReadBytes, CrLfLines and Pieces into a Table of names, optional labels
 * and rows, whose columns are then looked up by name without regard to case. Unreadable or non-CR
 * LF files mark the running test failed and return empty results rather than throwing, so callers
 * carry on.
 */
#include "tests/sample/SampleFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <strings.h>

namespace sample {

std::string SourcePath(const std::string& relative) {
    return std::string(VARNOK_SOURCE_DIR) + "/" + relative;
}

std::string SamplePath(const std::string& relative) {
    return SourcePath("sample/" + relative);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // ADD_FAILURE is nonfatal: the test continues with an empty string.
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return "";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    // The error_code overload makes a missing folder give an empty list instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Sorting makes two listings comparable regardless of directory order.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::string>> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        // A final line without CR LF rejects the whole text: "a\r\nb" gives nullopt, while ""
        // gives an empty list.
        if (end == std::string::npos) {
            return std::nullopt;
        }
        std::string line = bytes.substr(start, end - start);
        // A lone CR or LF inside a line also rejects the text, e.g. "a\nb\r\n".
        if (line.find_first_of("\r\n") != std::string::npos) {
            return std::nullopt;
        }
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // Every byte from 0 to 32 counts as blank, tabs and control characters included; the unsigned
    // cast keeps bytes above 127 from being trimmed.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string> Pieces(const std::string& line, char delimiter) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(delimiter, start);
        // With end at npos, end - start is huge and substr takes the rest; "a| b|" cut at '|'
        // gives "a", "b" and "", and "" gives one empty piece.
        pieces.push_back(Trim(line.substr(start, end - start)));
        if (end == std::string::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

int Table::Column(const std::string& name) const {
    for (size_t i = 0; i < Names.size(); ++i) {
        // Comparison is ASCII case-insensitive and the first matching name wins when names repeat.
        if (strcasecmp(Names[i].c_str(), name.c_str()) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string Table::Field(const std::vector<std::string>& row, const std::string& name) const {
    const int column = Column(name);
    // A row shorter than the header gives "" for the missing column instead of throwing.
    return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : std::string();
}

Table ReadTable(const std::string& path, char delimiter, bool labels, int ignoreLine) {
    Table table;
    const auto lines = CrLfLines(ReadBytes(path));
    if (!lines || lines->empty()) {
        ADD_FAILURE() << path << " is not CR LF text with a header";
        return table;
    }
    size_t next = 0;
    table.Names = Pieces((*lines)[next++], delimiter);
    // The labels line is taken only when a line follows the names line.
    if (labels && next < lines->size()) {
        table.Labels = Pieces((*lines)[next++], delimiter);
    }
    // Skipped lines follow the labels line; skipping past the end leaves no rows.
    next += ignoreLine;
    for (; next < lines->size(); ++next) {
        table.Rows.push_back(Pieces((*lines)[next], delimiter));
    }
    return table;
}

std::optional<double> Number(const std::string& text) {
    std::string t = Trim(text);
    // One leading '+' is removed because from_chars rejects it: "+5" becomes "5", while "+-5"
    // keeps its '+' and fails below.
    if (!t.empty() && t[0] == '+' && t.size() > 1 && t[1] != '-') {
        t.erase(0, 1);
    }
    // The character filter rejects text from_chars would otherwise accept, such as "inf", "nan" or
    // a comma decimal like "1,5".
    if (t.empty() || t.find_first_not_of("+-.0123456789eE") != std::string::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used: "1.5.2" stops after "1.5" and gives nullopt.
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) {
        return std::nullopt;
    }
    return value;
}

bool ListContains(const std::string& list, const std::string& item) {
    // Items are compared untrimmed, so "a, b" does not contain "b"; an empty list contains only
    // "".
    size_t start = 0;
    while (true) {
        const size_t end = list.find(',', start);
        if (list.substr(start, end - start) == item) {
            return true;
        }
        if (end == std::string::npos) {
            return false;
        }
        start = end + 1;
    }
}

} // namespace sample
