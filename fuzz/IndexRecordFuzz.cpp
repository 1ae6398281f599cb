// FileIndx.dat. The input is an index file's bytes, read record by record as the viewer reads
// it. Each record is turned into the cells the index display shows, and written again: the 380
// bytes written must be those read, and must read back the same. A part of a record left at the
// end counts as the end.

#include "fuzz/FuzzSupport.h"
#include "platform/sysutils/Conversions.h"
#include "rpeviewer/IndexRecord.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace FuzzSupport;

namespace {

// A number of the index as text: Decimals decimals, and within half a unit of the last decimal
// of the number (or as near as a double of that size comes).
void CheckNumberText(double Value, int Decimals) {
    const std::string text = IndexNumberText(Value, Decimals);
    Check(!text.empty(), "a number of the index gave no text");
    if (!std::isfinite(Value)) {
        return;
    }
    const std::size_t point = text.find('.');
    Check(point != std::string::npos &&
              text.size() - point - 1 == static_cast<std::size_t>(Decimals),
          "the text " + text + " has not " + std::to_string(Decimals) + " decimals");
    double back = 0;
    Check(TryStrToFloat(text, back), "the text " + text + " is no number");
    const double unit = std::pow(10.0, -Decimals);
    Check(std::fabs(back - Value) <= unit / 2 + std::fabs(Value) * 1e-15,
          "the text " + text + " is not the number rounded");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string bytes(reinterpret_cast<const char*>(Data), Size);
    TBytesStream index(bytes);
    TIndexRecord rec;
    std::size_t count = 0;
    while (ReadIndexRecord(index, rec)) {
        const std::string read = bytes.substr(count * IndexRecordSize, IndexRecordSize);
        ++count;
        // The cells of the index display.
        std::size_t length = 0;
        for (const std::string& cell :
             {rec.FileName.Str(), rec.ModNum.Str(), rec.Series.Str(), rec.Size.Str(),
              rec.Polar.Str(), rec.Date.Str(), rec.RpeNum.Str(), rec.FreqRange.Str(),
              rec.MidFreq.Str(), rec.Gain.Str(), rec.Feed.Str(), rec.Descr1.Str(),
              rec.Descr2.Str()}) {
            length += cell.size();
        }
        Check(length <= IndexRecordSize, "the strings of a record are longer than the record");
        CheckNumberText(rec.LowFreq, 3);
        CheckNumberText(rec.HighFreq, 3);

        TBytesStream written;
        WriteIndexRecord(written, rec);
        Check(written.Bytes() == read, "a record written is not the record read");
        written.SetPosition(0);
        TIndexRecord back;
        Check(ReadIndexRecord(written, back), "a record written cannot be read back");
        Check(std::memcmp(&back, &rec, IndexRecordSize) == 0, "a record reads back changed");
    }
    Check(count == Size / IndexRecordSize, "not every whole record was read");
    return 0;
}
