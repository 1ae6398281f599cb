#include "rpeviewer/IndexRecord.h"

#include "platform/classes/Streams.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/SafeFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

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

THeaderLine HeaderLineParts(std::string_view Line) {
    const std::size_t comma = Line.find(',');
    std::string_view rest = Line;
    if (comma != std::string_view::npos) {
        rest.remove_prefix(comma + 1);
    }
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') {
        rest.remove_prefix(1);
    }
    while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= ' ') {
        rest.remove_suffix(1);
    }
    // The keyword ends one character before the comma, where the colon stands.
    return {Line.substr(0, comma != std::string_view::npos && comma >= 2 ? comma - 1 : 0), rest};
}

void SplitHeaderLine(std::string& Line, std::string& Value) {
    // In place: a header scan splits every line it reads.
    const THeaderLine parts = HeaderLineParts(Line);
    Value.assign(parts.Value);
    Line.resize(parts.Keyword.size());
}

namespace {

// Magnitude rounded half up to Decimals decimals, written with "." ("5.925"), when whole numbers
// give it exactly: Magnitude is a whole number M below 2^53 over 2^Shift, and M times 10^Decimals
// fits 64 bits for up to three decimals. The numbers of the index are all such; others take the
// decimal expansion below.
std::optional<std::string> RoundedByIntegers(double Magnitude, int Decimals) {
    if (Decimals > 3) {
        return std::nullopt;
    }
    int exponent = 0;
    const double fraction = std::frexp(Magnitude, &exponent);
    const int shift = 53 - exponent;
    if (shift < 1 || shift > 60) {
        return std::nullopt; // beyond 2^52, or smaller than the expansion below tells exactly
    }
    std::uint64_t scaled = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    for (int i = 0; i < Decimals; ++i) {
        scaled *= 10;
    }
    // Up when what the shift drops is half or more: its highest bit.
    const std::uint64_t rounded = (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
    std::string text = std::to_string(rounded);
    const auto decimals = static_cast<std::size_t>(Decimals);
    if (text.size() <= decimals) {
        text.insert(0, decimals + 1 - text.size(), '0');
    }
    if (decimals > 0) {
        text.insert(text.size() - decimals, 1, '.');
    }
    return text;
}

// The same from Magnitude's decimal expansion to 60 decimals, which is exact wherever the whole
// numbers above are (Shift decimals), so that the two agree.
std::string RoundedByDigits(double Magnitude, int Decimals) {
    // The largest double takes 309 digits before the point.
    char exact[400];
    const std::to_chars_result written =
        std::to_chars(exact, exact + sizeof exact, Magnitude, std::chars_format::fixed, 60);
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
    return text;
}

} // namespace

std::string IndexNumberText(double Value, int Decimals) {
    if (!std::isfinite(Value)) {
        return FloatToStrFixed(Value, Decimals);
    }
    Decimals = std::clamp(Decimals, 0, 18);
    const double magnitude = std::fabs(Value);
    std::optional<std::string> exact = RoundedByIntegers(magnitude, Decimals);
    std::string text = exact ? std::move(*exact) : RoundedByDigits(magnitude, Decimals);
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (Decimals > 0) {
        text[text.find('.')] = FormatSettings.DecimalSeparator;
    }
    return Value < 0 && !zero ? "-" + text : text;
}
