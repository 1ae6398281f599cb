#include "rpeviewer/IndexRecord.h"

#include "platform/classes/Streams.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/SafeFile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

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
    // In place: a header scan splits every line it reads.
    const std::size_t comma = Line.find(',');
    std::string_view rest(Line);
    if (comma != std::string::npos) {
        rest.remove_prefix(comma + 1);
    }
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= ' ') {
        rest.remove_suffix(1);
    }
    Value.assign(rest);
    // The keyword ends one character before the comma, where the colon stands.
    Line.resize(comma != std::string::npos && comma >= 2 ? comma - 1 : 0);
}

std::string IndexNumberText(double Value, int Decimals) {
    if (!std::isfinite(Value)) {
        return FloatToStrFixed(Value, Decimals);
    }
    Decimals = std::clamp(Decimals, 0, 18);
    // Every double of the index's range is written exactly with this many decimals; the
    // largest double takes 309 digits before the point.
    char exact[400];
    const std::to_chars_result written =
        std::to_chars(exact, exact + sizeof exact, std::fabs(Value), std::chars_format::fixed, 60);
    std::string text(exact, written.ptr);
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
