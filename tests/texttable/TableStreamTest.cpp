// A filtered table reads its file through a buffer a window of whole lines at a time: lines that
// cross the buffer's end, a CR LF cut by it, lines longer than the buffer and a NUL far into the
// file give the records a whole read gives.

#include "texttable/TableStream.h"

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t Chunk = TTableStream::ChunkSize;

// Data lines "n|pad" of Length characters each (the break not counted), numbered from 1.
std::string Lines(int Count, size_t Length, const char* Break) {
    std::string text;
    for (int n = 1; n <= Count; ++n) {
        std::string line = std::to_string(n) + "|";
        line += std::string(Length - line.size(), 'x');
        text += line + Break;
    }
    return text;
}

TTexts Open(const std::string& Content, const std::string& Filter, bool Filtered) {
    TTableFixture f(Content);
    f.Table->SetFiltered(Filtered);
    f.Table->SetFilter(Filter);
    f.Table->Open();
    return AllRecords(*f.Table);
}

} // namespace

TEST(TableStream, FilteredLoadsAcrossTheBufferKeepWhatAWholeReadKeeps) {
    struct TCase {
        const char* What;
        std::string Content;
    };
    const std::string head = "N|Pad\r\n";
    // The break after the header and 99 lines of 100 characters puts a CR LF across the end of
    // the buffer when the lines before it fill it up to one character short.
    const size_t toCr = Chunk - head.size() - 1;
    const std::string filler = "k|" + std::string(toCr - 2, 'k');
    const TCase cases[] = {
        {"CR LF cut by the buffer's end", head + filler + "\r\n" + Lines(3, 40, "\r\n")},
        {"lone CR at the buffer's end", head + filler + "\r" + Lines(3, 40, "\r")},
        {"lines across several buffers", head + Lines(60000, 99, "\n")},
        {"a line longer than the buffer", head + Lines(2, 30, "\n") + "7|" +
                                              std::string(Chunk * 3 / 2, 'y') + "\n" +
                                              Lines(3, 30, "\n")},
        {"a NUL in a later buffer",
         head + Lines(30000, 99, "\n") + std::string(1, '\0') + Lines(3, 20, "\n")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TTexts whole = Open(c.Content, "", false);
        for (const char* filter : {"N='2'", "Pad Like 'x*'", "N > 0"}) {
            SCOPED_TRACE(filter);
            TTexts expected;
            for (const std::string& record : whole) {
                const std::string n = record.substr(0, record.find('|'));
                const std::string pad = record.substr(record.find('|') + 1);
                const bool isNumber = !n.empty() && n.find_first_not_of("0123456789") == n.npos;
                if ((std::string(filter) == "N='2'" && n == "2") ||
                    (std::string(filter) == "Pad Like 'x*'" && pad.rfind("x", 0) == 0) ||
                    (std::string(filter) == "N > 0" && isNumber)) {
                    expected.push_back(record);
                }
            }
            EXPECT_EQ(Open(c.Content, filter, true), expected);
        }
    }
}
