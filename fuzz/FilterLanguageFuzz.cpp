// The filter language. The input's first line is a filter, the rest a table file (its columns
// cut at "|" when its header holds one, else at ","). The table loads with the filter as the
// catalogue loads its tables, with and without FirstMatchOnly. Full evaluation of the filter on
// every data line, one by one, must keep exactly the records the table keeps: the search over
// lines that the table uses to pass over lines may pass over none the filter passes. A filter
// that fails must fail the load with the same message.

#include "fuzz/FuzzSupport.h"
#include "texttable/ModList.h"
#include "texttable/uExprFilter.h"
#include "texttable/uFilterDataSet.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

using namespace FuzzSupport;

namespace {

struct TOutcome {
    bool Failed = false;
    std::string Message;
    TRecords Records;
};

// What full evaluation keeps of the data lines of File (with FirstMatchOnly, the first line it
// keeps).
TOutcome Evaluate(const std::string& File, const std::string& Filter, const TModList& FieldNames,
                  char Delimiter, const std::vector<std::string_view>& Lines, bool FirstMatchOnly) {
    TOutcome outcome;
    std::vector<std::string_view> kept;
    try {
        TExprFilter filter(&FieldNames);
        filter.SetDelimiter(Delimiter);
        filter.SetSourceName(File);
        filter.SetFilterText(Filter);
        for (const std::string_view line : Lines) {
            if (filter.Evaluate(line)) {
                kept.push_back(line);
                if (FirstMatchOnly) {
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        outcome.Failed = true;
        outcome.Message = e.what();
        return outcome;
    }
    outcome.Records = RecordsOf(kept, Delimiter, FieldNames.Count());
    return outcome;
}

TOutcome Load(const std::string& File, const std::string& Filter, char Delimiter, bool Filtered,
              bool FirstMatchOnly) {
    TOutcome outcome;
    TFilterDataSet table(nullptr);
    table.SetFileName(File);
    table.SetDelimiter(Delimiter);
    table.SetFilter(Filter);
    table.SetFiltered(Filtered);
    table.SetFirstMatchOnly(FirstMatchOnly);
    try {
        table.Open();
        outcome.Records = WalkTable(table);
    } catch (const std::exception& e) {
        outcome.Failed = true;
        outcome.Message = e.what();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string input(reinterpret_cast<const char*>(Data), Size);
    const std::size_t end = input.find('\n');
    if (end == std::string::npos) {
        return 0;
    }
    const std::string filter = input.substr(0, end);
    const std::string_view text = std::string_view(input).substr(end + 1);
    const std::vector<std::string_view> lines = FileLines(text);
    if (lines.empty()) {
        return 0;
    }
    const char delimiter = lines[0].find('|') != std::string_view::npos ? '|' : ',';
    std::vector<std::string_view> dataLines;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (IsDataLine(lines[i])) {
            dataLines.push_back(lines[i]);
        }
    }
    TModList fieldNames(std::string(1, delimiter));
    fieldNames.Split(lines[0]);

    // A table whose fields cannot be made (a repeated or empty name) fails before any filter.
    const std::string file = WriteFile("table.dat", text);
    const TOutcome whole = Load(file, filter, delimiter, false, false);
    if (whole.Failed) {
        return 0;
    }
    Check(whole.Records == RecordsOf(dataLines, delimiter, fieldNames.Count()),
          "the unfiltered table does not hold its data lines");
    for (const bool firstMatchOnly : {false, true}) {
        const TOutcome loaded = Load(file, filter, delimiter, true, firstMatchOnly);
        const TOutcome evaluated =
            Evaluate(file, filter, fieldNames, delimiter, dataLines, firstMatchOnly);
        Check(loaded.Failed == evaluated.Failed && loaded.Message == evaluated.Message,
              "the table " + (loaded.Failed ? "failed with \"" + loaded.Message + "\"" : "loaded") +
                  ", full evaluation " +
                  (evaluated.Failed ? "failed with \"" + evaluated.Message + "\"" : "passed"));
        Check(loaded.Records == evaluated.Records,
              "the table kept " + std::to_string(loaded.Records.size()) +
                  " records, full evaluation " + std::to_string(evaluated.Records.size()));
    }
    return 0;
}
