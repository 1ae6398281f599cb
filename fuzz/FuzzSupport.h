#pragma once
// What the fuzz targets share: a folder of the process's own for the files they hand to readers,
// a stream over bytes in memory, the file rules of the text tables to check a table against, and
// the check that stops a run when an invariant fails (libFuzzer then keeps the input).

#include "platform/classes/Streams.h"
#include "texttable/TextScan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TFilterDataSet;

namespace FuzzSupport {

// Stops the run with Message when Condition is false.
void Check(bool Condition, const std::string& Message);

// Writes Bytes as the whole file Name in the process's own temporary folder (made at the first
// call in $TMPDIR, else /dev/shm or /tmp; removed when the process ends) and returns its path.
std::string WriteFile(const std::string& Name, std::string_view Bytes);

// The lines of a table file: a line ends at CR LF, a lone CR or a lone LF; a break at the very end
// adds no empty line; a NUL ends the text.
std::vector<std::string_view> FileLines(std::string_view Text);
// The field texts of a line: cut at every delimiter, each trimmed of characters 0 to 32.
std::vector<std::string> Pieces(std::string_view Line, char Delimiter);

// Every field of every record of an open table, walked from the first record to the last; a
// field that cannot be read (its record has too few pieces) is empty.
using TRecords = std::vector<std::vector<std::optional<std::string>>>;
TRecords WalkTable(TFilterDataSet& Table);
// The records the data lines give by the file rules, for a table of FieldCount fields.
TRecords RecordsOf(const std::vector<std::string_view>& Lines, char Delimiter, int FieldCount);

// A stream over bytes in memory, for the readers that take a stream.
class TBytesStream : public TStream {
public:
    explicit TBytesStream(std::string Bytes = std::string())
        : FBytes(std::move(Bytes)) {}

    int Read(void* Buffer, int Count) override;
    int Write(const void* Buffer, int Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;

    const std::string& Bytes() const { return FBytes; }

private:
    std::string FBytes;
    std::size_t FPosition = 0;
};

} // namespace FuzzSupport
