// The index record as a file format, and the header line rule.

#include "rpeviewer/IndexRecord.h"
#include "platform/classes/Streams.h"
#include "platform/sysutils/FormatSettings.h"
#include "tests/support/EncodedText.h"
#include "tests/support/TempDir.h"

#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Copies the record's in-memory bytes, all sizeof(TIndexRecord) of them, so the tests can check
// the file layout byte by byte.
std::string Bytes(const TIndexRecord& Rec) {
    return std::string(reinterpret_cast<const char*>(&Rec), sizeof Rec);
}

} // namespace

// The gaps between offsets give the widths: ModNum at 16 and Series at 33 leave 17 bytes, one
// length byte and 16 characters, and Series at 33 and Size at 40 leave 7.
TEST(IndexRecord, FieldsLieAtTheirOffsetsInA380ByteRecord) {
    struct TField {
        std::size_t Offset;
        std::size_t Expected;
        const char* Name;
    };
    const TField fields[] = {
        {offsetof(TIndexRecord, FileName), 0, "FileName"},
        {offsetof(TIndexRecord, ModNum), 16, "ModNum"},
        {offsetof(TIndexRecord, Series), 33, "Series"},
        {offsetof(TIndexRecord, Size), 40, "Size"},
        {offsetof(TIndexRecord, Polar), 45, "Polar"},
        {offsetof(TIndexRecord, Date), 53, "Date"},
        {offsetof(TIndexRecord, RpeNum), 75, "RpeNum"},
        {offsetof(TIndexRecord, LowFreq), 81, "LowFreq"},
        {offsetof(TIndexRecord, HighFreq), 89, "HighFreq"},
        {offsetof(TIndexRecord, FreqRange), 97, "FreqRange"},
        {offsetof(TIndexRecord, MidFreq), 116, "MidFreq"},
        {offsetof(TIndexRecord, Gain), 126, "Gain"},
        {offsetof(TIndexRecord, Feed), 136, "Feed"},
        {offsetof(TIndexRecord, Descr1), 143, "Descr1"},
        {offsetof(TIndexRecord, Descr2), 164, "Descr2"},
    };
    for (const TField& field : fields) {
        EXPECT_EQ(field.Offset, field.Expected) << field.Name;
    }
    // Descr2 starts at 164, so the 380-byte total leaves it the last 216 bytes.
    EXPECT_EQ(sizeof(TIndexRecord), 380u);
}

TEST(IndexRecord, StringsAreALengthByteAndZeroFilledCharactersCutToTheirWidth) {
    TIndexRecord rec;
    rec.ModNum = "QZT10-47-LONG-MODEL-NUMBER";
    rec.Series = "Q";
    rec.LowFreq = 5.925;
    const std::string bytes = Bytes(rec);

    // The 26-character model number is cut to ModNum's 16-character width, so the length byte
    // reads 16 and Str() gives back only the first 16 characters.
    EXPECT_EQ(bytes[16], 16) << "the length byte";
    EXPECT_EQ(bytes.substr(17, 16), "QZT10-47-LONG-MO");
    EXPECT_EQ(rec.ModNum.Str(), "QZT10-47-LONG-MO");
    // Series fills bytes 33 to 39: the length 1, the 'Q', then five zero bytes.
    EXPECT_EQ(bytes.substr(33, 7), std::string("\x01Q\0\0\0\0\0", 7));
    double low = 0;
    // Offset 81 is not a multiple of 8, so the double is copied out with memcpy instead of being
    // read through a cast pointer.
    std::memcpy(&low, bytes.data() + 81, 8);
    EXPECT_EQ(low, 5.925);

    // A 4-character text followed by a 1-character one shows that assignment zero-fills the whole
    // width, so no "ZTX" is left behind the new length.
    rec.Series = "QZTX";
    rec.Series = "Q";
    EXPECT_EQ(Bytes(rec).substr(33, 7), std::string("\x01Q\0\0\0\0\0", 7))
        << "a shorter text leaves no trace of the longer one";
    rec.Clear();
    // Clear zeros every byte, not just the length bytes.
    EXPECT_EQ(Bytes(rec), std::string(380, '\0'));
}

TEST(IndexRecord, AUtf8TextCutToItsWidthKeepsWholeCharacters) {
    // Revisions of 20 characters and more in the 20 bytes of Descr1.
    struct TCase {
        QString Text;
        TTextEncoding Encoding;
        // The number of leading bytes of the encoded text that Descr1 keeps.
        std::size_t Kept;
    };
    const TCase cases[] = {
        // The cut falls inside "±" (2 bytes) or "–" (3 bytes): the character goes whole.
        {QString::fromUtf8("Rev. C \u2013 21.5 \u00b0C\u00b1"
                           "1"),
         TTextEncoding::Utf8, 19},
        {QString::fromUtf8("Rev. C 12345678901\u2013"), TTextEncoding::Utf8, 18},
        // One byte is one character.
        {QString::fromUtf8("Rev. C \u2013 21.5 \u00b0C \u00b1"
                           "0.5 K"),
         TTextEncoding::Windows1252, 20},
        {"Rev. C, 17 March 2020", TTextEncoding::Utf8, 20},
    };
    // Worked cut for the first case: "Rev. C " is 7 bytes, "–" brings it to 10, " 21.5 " to 16,
    // "°" to 18 and "C" to 19. "±" would need bytes 20 and 21, so it is dropped whole and 19 bytes
    // stay; in Windows-1252 every character is one byte, so the cut lands exactly at 20.
    for (const TCase& c : cases) {
        const std::string bytes = Encoded(c.Text, c.Encoding);
        TIndexRecord rec;
        rec.Descr1 = bytes;
        EXPECT_EQ(rec.Descr1.Str(), bytes.substr(0, c.Kept)) << c.Text.toStdString();
    }
}

TEST(IndexRecord, ReadsBackWhatWasWrittenIgnoringBytesBehindTheLengthAndAShortTail) {
    TempDir dir;
    TIndexRecord first;
    first.FileName = "QZT10-47A.zpt";
    first.HighFreq = 6.425;
    std::string raw = Bytes(first);
    // A length of 3 with 16 bytes of content behind it: a reader must use only the first 3 of
    // them.
    raw[16] = 3; // ModNum "ABC" followed by bytes a reader ignores
    raw.replace(17, 16, "ABCxxxxxxxxxxxxx");
    // The file holds two whole records and then 100 bytes, too few for a third 380-byte record.
    const std::string path = dir.Write("FileIndx.dat", raw + raw + std::string(100, 'x'));

    TFileStream stream(path, fmOpenRead);
    TIndexRecord rec;
    int count = 0;
    // ReadIndexRecord answers false once fewer than a record's bytes remain, so the loop runs
    // exactly twice.
    while (ReadIndexRecord(stream, rec)) {
        ++count;
        EXPECT_EQ(rec.FileName.Str(), "QZT10-47A.zpt");
        EXPECT_EQ(rec.ModNum.Str(), "ABC");
        EXPECT_TRUE(rec.ModNum == "ABC");
        EXPECT_EQ(rec.HighFreq, 6.425);
    }
    EXPECT_EQ(count, 2) << "the part of a record at the end is no record";

    TFileStream out(dir.File("copy.dat"), fmCreate);
    WriteIndexRecord(out, first);
    // WriteIndexRecord writes one record of exactly 380 bytes.
    EXPECT_EQ(out.Size(), 380);
}

TEST(SplitHeaderLine, GivesTheKeywordBeforeTheColonAndTheTrimmedValueAfterTheFirstComma) {
    struct TCase {
        std::string Line;
        std::string Keyword;
        std::string Value;
    };
    // The keyword is everything before the first comma minus its last character, untrimmed: "KW,"
    // gives "K", "K," gives "", "0.34," gives "0.3" and "MODNUM :," keeps its space. The value is
    // everything after the first comma with spaces and tabs trimmed. A line with no comma gives an
    // empty keyword and the whole trimmed line as its value.
    const TCase cases[] = {
        {"MODNUM:,QZT10-47", "MODNUM", "QZT10-47"},
        {"MODNUM:,  qzt10-47 \t", "MODNUM", "qzt10-47"},
        {"MODNUM :,QZT10-47", "MODNUM ", "QZT10-47"},
        {"DESCR2:,10 ft, single polarized", "DESCR2", "10 ft, single polarized"},
        {"NUPOIN:,", "NUPOIN", ""},
        {" no comma here ", "", "no comma here"},
        {",value", "", "value"},
        {"K,value", "", "value"},
        {"KW,value", "K", "value"},
        {"0.34,-0.8,", "0.3", "-0.8,"},
        {"", "", ""},
    };
    for (const TCase& c : cases) {
        std::string line = c.Line;
        // Starting from "stale" shows that SplitHeaderLine always overwrites the value, even when
        // it is empty.
        std::string value = "stale";
        SplitHeaderLine(line, value);
        EXPECT_EQ(line, c.Keyword) << c.Line;
        EXPECT_EQ(value, c.Value) << c.Line;
    }
}

TEST(IndexNumberText, RoundsTheExactValueHalfAwayFromZeroWithTheUsersSeparator) {
    struct TCase {
        double Value;
        int Decimals;
        char Separator;
        const char* Text;
    };
    // Rounding works on the double's exact binary value: 8.1435 as written is stored slightly
    // below the half and goes down, while 0.0625 is stored exactly, so it is a true half and goes
    // up. A result that rounds to zero carries no minus sign.
    const TCase cases[] = {
        {(7.787 + 8.5) / 2, 3, '.', "8.143"}, // 8.14349999... stays below the half
        {38.25, 1, '.', "38.3"},              // an exact half goes away from zero
        {-2.5, 0, '.', "-3"},
        {9.9996, 3, '.', "10.000"},
        {0.0004, 3, '.', "0.000"},
        {-0.0004, 3, '.', "0.000"},
        {10.7, 3, '.', "10.700"},
        {5.925, 3, ',', "5,925"},
        {0.0625, 3, '.', "0.063"}, // an exact half at the third decimal
        // Beyond whole-number arithmetic: more decimals, very large and very small values.
        {2.675, 4, '.', "2.6750"},
        {1e20, 1, '.', "100000000000000000000.0"},
        {0.0015, 3, '.', "0.002"},
        {-0.00049, 3, '.', "0.000"},
    };
    for (const TCase& c : cases) {
        // The scope sets the decimal separator for this case alone, so 5.925 with ',' prints as
        // "5,925".
        const TDecimalSeparatorScope separator(c.Separator);
        EXPECT_EQ(IndexNumberText(c.Value, c.Decimals), c.Text) << c.Value;
    }
}
