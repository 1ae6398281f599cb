// A stored text as a control shows it and gives it back: its own bytes while it shows their
// characters, a changed text in the encoding of the text it replaces, and in UTF-8 where
// Windows-1252 lacks a character typed.

#include "platform/sysutils/StoredText.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* Utf8) {
    return QString::fromUtf8(Utf8);
}

TEST(StoredText, ShowsItsCharactersAndGivesBackItsBytesOrTheChangeInItsEncoding) {
    // Bytes as stored, Shown as the control shows them, Changed as the user leaves the text,
    // Stored the bytes expected for Changed.
    struct TCase {
        const char* What;
        std::string Bytes;
        QString Shown;
        QString Changed;
        std::string Stored;
    };
    const TCase cases[] = {
        {"UTF-8 left alone", "50\xc2\xb0", U("50\u00b0"), U("50\u00b0"), "50\xc2\xb0"},
        {"Windows-1252 left alone", "50\xb0", U("50\u00b0"), U("50\u00b0"), "50\xb0"},
        {"UTF-8 changed",
         "226 \xc2\xb1"
         "5",
         U("226 \u00b1"
           "5"),
         U("226 \u00b1"
           "5 \u00b0"),
         "226 \xc2\xb1"
         "5 \xc2\xb0"},
        {"Windows-1252 changed",
         "226 \xb1"
         "5",
         U("226 \u00b1"
           "5"),
         U("226 \u00b1"
           "5 \u00b0"),
         "226 \xb1"
         "5 \xb0"},
        {"ASCII changed", "QPL3", U("QPL3"), U("QPL3\u2013"), "QPL3\x96"},
        {"a character Windows-1252 lacks", "Rev. C", U("Rev. C"), U("Rev. C \u2264 5"),
         "Rev. C \xe2\x89\xa4 5"},
        {"and the rest of a Windows-1252 text with it", "caf\xe9", U("caf\u00e9"),
         U("caf\u00e9 \u2264"), "caf\xc3\xa9 \xe2\x89\xa4"},
        {"Windows-1252 bytes that would read as UTF-8", "x", U("x"), U("\u00c3\u00a9"),
         "\xc3\x83\xc2\xa9"},
        {"emptied", "50\xc2\xb0", U("50\u00b0"), QString(), ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TStoredText text(c.Bytes);
        EXPECT_EQ(text.Bytes(), c.Bytes);
        EXPECT_EQ(text.Shown(), c.Shown);
        // The changed text takes the encoding of the bytes it replaces: after Windows-1252 "226
        // \xb1" a typed degree sign becomes the single byte \xb0, after UTF-8 it becomes \xc2\xb0.
        const std::string stored = text.BytesFor(c.Changed);
        EXPECT_EQ(stored, c.Stored);
        // Reading the stored bytes again must show the typed text. In the "Ã©" case the two
        // Windows-1252 bytes would read as UTF-8 "é", so the text is stored as four UTF-8 bytes.
        EXPECT_EQ(TStoredText(stored).Shown(), c.Changed) << "shows again as typed";
    }
}

// A text with nothing before it is Windows-1252 when every character has a byte there (en dash
// \x96), else all UTF-8 (≤ is three bytes); empty gives empty.
TEST(StoredText, TypedTextIsWindows1252UnlessItLacksACharacter) {
    EXPECT_EQ(TypedBytes(U("QPL3\u2013")), "QPL3\x96");
    EXPECT_EQ(TypedBytes(U("\u00b0")), "\xb0");
    EXPECT_EQ(TypedBytes(U("QPL\u2264")), "QPL\xe2\x89\xa4");
    EXPECT_EQ(TypedBytes(U("?")), "?");
    EXPECT_EQ(TypedBytes(QString()), "");
}

} // namespace
