#include "rpeviewer/IndexRecord.h"

#include "platform/classes/Streams.h"
#include "platform/sysutils/StrUtils.h"

#include <cstring>

bool ReadIndexRecord(TStream& Stream, TIndexRecord& Rec) {
    char buffer[IndexRecordSize];
    int got = 0;
    while (got < IndexRecordSize) {
        const int read = Stream.Read(buffer + got, IndexRecordSize - got);
        if (read <= 0) {
            break;
        }
        got += read;
    }
    if (got < IndexRecordSize) {
        return false;
    }
    std::memcpy(static_cast<void*>(&Rec), buffer, IndexRecordSize);
    return true;
}

void WriteIndexRecord(TStream& Stream, const TIndexRecord& Rec) {
    Stream.WriteBuffer(&Rec, IndexRecordSize);
}

void SplitHeaderLine(std::string& Line, std::string& Value) {
    const std::size_t comma = Line.find(',');
    if (comma == std::string::npos) {
        Value = Trim(Line);
        Line.clear();
        return;
    }
    Value = Trim(Line.substr(comma + 1));
    // The keyword ends one character before the comma, where the colon stands.
    Line = comma >= 2 ? Line.substr(0, comma - 1) : std::string();
}
