#pragma once
// TIndexRecord: one indexed NSMA pattern file. It is the element of the index file FileIndx.dat,
// a packed record of 380 bytes (fixed-width short strings and two little-endian doubles, no
// padding), and the value the viewer's windows pass to each other. SplitHeaderLine splits one
// header line of a pattern file into its keyword and its value.

#include "platform/sysutils/Characters.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

class TSafeFileWriter;
class TStream;

#pragma pack(push, 1)

// A short string of at most N characters as the index file holds it: one length byte, then N
// character bytes of which the first Len count. A longer text assigned keeps its first N
// characters: the whole characters of its own encoding within its first N bytes, so that it
// still reads as it did. The bytes behind the text are written as zeros and ignored when read.
template <std::size_t N>
struct TShortString {
    static_assert(N >= 1 && N <= 255);

    unsigned char Len = 0;
    char Chars[N] = {};

    std::string Str() const { return std::string(Chars, std::min<std::size_t>(Len, N)); }
    operator std::string() const { return Str(); }
    std::size_t Length() const { return std::min<std::size_t>(Len, N); }
    bool Empty() const { return Len == 0; }

    TShortString& operator=(std::string_view Value) {
        const std::size_t length = WholeCharactersWithin(Value, N).size();
        Len = static_cast<unsigned char>(length);
        std::fill(std::begin(Chars), std::end(Chars), '\0');
        std::copy_n(Value.data(), length, Chars);
        return *this;
    }
    TShortString& operator=(const std::string& Value) { return *this = std::string_view(Value); }
    TShortString& operator=(const char* Value) { return *this = std::string_view(Value); }

    friend bool operator==(const TShortString& A, std::string_view B) {
        return std::string_view(A.Chars, A.Length()) == B;
    }
};

// A double kept as its 8 bytes, so that it may lie at any offset of the packed record; it reads
// and writes as a double.
struct TPackedDouble {
    unsigned char Bytes[8] = {};

    operator double() const {
        double value = 0;
        std::memcpy(&value, Bytes, sizeof value);
        return value;
    }
    TPackedDouble& operator=(double Value) {
        std::memcpy(Bytes, &Value, sizeof Value);
        return *this;
    }
};

// One pattern file of the data folder.
struct TIndexRecord {
    TShortString<15> FileName;  // the data file's name, first 15 characters
    TShortString<16> ModNum;    // model number, upper case
    TShortString<6> Series;     // antenna type: the model number before its first hyphen or digit
    TShortString<4> Size;       // antenna size in feet
    TShortString<7> Polar;      // "Dual" or "Single"
    TShortString<21> Date;      // "05 March 1998", or as stored when it holds "null"
    TShortString<5> RpeNum;     // RPE number
    TPackedDouble LowFreq;      // lowest frequency, GHz
    TPackedDouble HighFreq;     // highest frequency, GHz
    TShortString<18> FreqRange; // " 5.925-6.425": three decimals, decimal points lined up
    TShortString<9> MidFreq;    // mid frequency, three decimals
    TShortString<9> Gain;       // midband gain, one decimal
    TShortString<6> Feed;       // feed orientation: "RIGHT", "LEFT" or empty
    TShortString<20> Descr1;    // first description line (the revision)
    TShortString<215> Descr2;   // second description line

    // Every string empty, both frequencies zero.
    void Clear() { *this = TIndexRecord(); }
};

#pragma pack(pop)

inline constexpr int IndexRecordSize = 380;
static_assert(sizeof(TIndexRecord) == IndexRecordSize, "FileIndx.dat holds 380-byte records");
static_assert(std::endian::native == std::endian::little,
              "FileIndx.dat stores its doubles little-endian, as this machine does");

// Reads the next record of an index stream; false at its end. A part of a record left at the end
// (a file cut short) counts as the end.
bool ReadIndexRecord(TStream& Stream, TIndexRecord& Rec);
// Appends all 380 bytes of the record; fails with EWriteError "Stream write error".
void WriteIndexRecord(TStream& Stream, const TIndexRecord& Rec);
void WriteIndexRecord(TSafeFileWriter& File, const TIndexRecord& Rec);

// A number of the index as text: Decimals decimals after the user's decimal separator, the exact
// value rounded half away from zero at the last decimal, at least one digit before the separator,
// no thousands separators (5.925 with three decimals is "5.925", 38.25 with one is "38.3").
std::string IndexNumberText(double Value, int Decimals);

// On entry Line holds one line of a pattern file's header ("MODNUM:,QZT10-47"); on return Line
// holds its keyword (the text before the first comma less its last character, normally the
// colon; not trimmed) and Value the text after that comma trimmed of characters 0 to 32 at both
// ends. A line without a comma gives an empty keyword and the whole trimmed line as value.
void SplitHeaderLine(std::string& Line, std::string& Value);
// The same parts as views into Line, for a scan that looks at most lines' keywords alone.
struct THeaderLine {
    std::string_view Keyword;
    std::string_view Value;
};
THeaderLine HeaderLineParts(std::string_view Line);
