#include "rpeviewer/IndexRecord.h"

#include "platform/classes/Streams.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/StrUtils.h"

#include <cmath>
#include <cstdio>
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

void WriteIndexRecord(TSafeFileWriter& File, const TIndexRecord& Rec) {
    File.Write(reinterpret_cast<const char*>(&Rec), IndexRecordSize);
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

std::string IndexNumberText(double Value, int Decimals) {
    if (!std::isfinite(Value)) {
        return FloatToStrFixed(Value, Decimals);
    }
    Decimals = std::clamp(Decimals, 0, 18);
    // Every double is written exactly with this many decimals.
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.60f", std::fabs(Value));
    std::string text = exact;
    const std::size_t point = text.find('.');
    const bool up = text[point + static_cast<std::size_t>(Decimals) + 1] >= '5';
    text.erase(point + (Decimals > 0 ? static_cast<std::size_t>(Decimals) + 1 : 0));
    if (up) {
        std::size_t i = text.size();
        while (i > 0) {
            --i;
            if (text[i] == '.') {
                continue;
            }
            if (text[i] < '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) {
                text.insert(0, 1, '1');
            }
        }
    }
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (Decimals > 0) {
        text[text.find('.')] = FormatSettings.DecimalSeparator;
    }
    return Value < 0 && !zero ? "-" + text : text;
}
