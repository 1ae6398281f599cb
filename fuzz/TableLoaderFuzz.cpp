// The table loader. The input is a table file, opened each way the catalogue opens its tables and
// walked from the first record to the last:
// - as the antenna list: "|", a label line, the line after it dropped, no filter;
// - as a side table ("|") and as the pattern index FileIndx.txt (","), no filter;
// - as a lookup narrows a table: the first line whose first column holds a given text, the text
//   taken from the file's last data line, so such a line exists.
// The records must be those the file rules give, and a lookup must find its line.

#include "catalogue/FilterText.h"
#include "fuzz/FuzzSupport.h"
#include "texttable/uFilterDataSet.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

using namespace FuzzSupport;

namespace {

struct TOpening {
    char Delimiter = '|';
    bool HasDisplayLabels = false;
    int IgnoreLine = 0;
    std::string Filter; // filtered, first match only, when not empty
};

// Opens the table as told; false when the open fails, which the catalogue reports.
bool Open(TFilterDataSet& Table, const std::string& File, const TOpening& Opening) {
    Table.SetFileName(File);
    Table.SetDelimiter(Opening.Delimiter);
    Table.SetHasDisplayLabels(Opening.HasDisplayLabels);
    Table.SetIgnoreLine(Opening.IgnoreLine);
    Table.SetFilter(Opening.Filter);
    Table.SetFiltered(!Opening.Filter.empty());
    Table.SetFirstMatchOnly(!Opening.Filter.empty());
    try {
        Table.Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The data lines after the header, the label line and the dropped line, as an opening sees them.
std::vector<std::string_view> DataLines(const std::vector<std::string_view>& Lines,
                                        const TOpening& Opening) {
    std::vector<std::string_view> data;
    const std::size_t first = Opening.HasDisplayLabels ? 2 : 1;
    for (std::size_t i = first; i < Lines.size(); ++i) {
        if (i - first + 1 != static_cast<std::size_t>(Opening.IgnoreLine) && IsDataLine(Lines[i])) {
            data.push_back(Lines[i]);
        }
    }
    return data;
}

// A field name the filter language reads as one: an identifier, and not the word Not.
bool IsFieldName(const std::string& Name) {
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (Name.empty() || !letter(Name[0])) {
        return false;
    }
    for (const char c : Name) {
        if (!letter(c) && !digit(c)) {
            return false;
        }
    }
    return Name.size() != 3 || (Name[0] | 0x20) != 'n' || (Name[1] | 0x20) != 'o' ||
           (Name[2] | 0x20) != 't';
}

// The raw text of a line's first column.
std::string_view FirstColumn(std::string_view Line, char Delimiter) {
    return Line.substr(0, Line.find(Delimiter));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const std::string file = WriteFile("table.dat", text);
    const std::vector<std::string_view> lines = FileLines(text);

    const TOpening openings[] = {{'|', true, 1, ""}, {'|', false, 0, ""}, {',', false, 0, ""}};
    for (const TOpening& opening : openings) {
        TFilterDataSet table(nullptr);
        if (!Open(table, file, opening)) {
            continue;
        }
        const TRecords records = WalkTable(table);
        Check(records ==
                  RecordsOf(DataLines(lines, opening), opening.Delimiter, table.FieldCount()),
              "the records are not the data lines of the file");
        Check(table.RecordCount() == static_cast<int>(records.size()),
              "the record count is not the number of records walked");
        table.Close();

        // A lookup as the catalogue makes one, on the table's first field.
        const std::vector<std::string_view> data = DataLines(lines, opening);
        const std::vector<std::string> names = Pieces(lines[0], opening.Delimiter);
        if (data.empty() || !IsFieldName(names[0])) {
            continue;
        }
        const std::string_view key = FirstColumn(data.back(), opening.Delimiter);
        TOpening lookup = opening;
        lookup.Filter = names[0] + " = " + QuotedStr(std::string(key));
        if (!Open(table, file, lookup)) {
            continue; // a filter too long to read
        }
        std::size_t found = 0;
        while (FirstColumn(data[found], opening.Delimiter) != key) {
            ++found;
        }
        Check(WalkTable(table) == RecordsOf({data[found]}, opening.Delimiter, table.FieldCount()),
              "the lookup did not find the first line that holds its text");
    }
    return 0;
}
