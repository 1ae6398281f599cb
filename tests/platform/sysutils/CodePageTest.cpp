#include "platform/sysutils/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int i = 1; i < 256; ++i) {
        all.push_back(static_cast<char>(i));
    }
    EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(CodePage, TheHighControlRangeMapsToItsTypographicCharacters) {
    EXPECT_EQ(ToQString("PYLORA\x99"), QString::fromUtf8("PYLORA\u2122"));
    EXPECT_EQ(ToQString("\x80"), QString::fromUtf8("\u20ac"));
    EXPECT_EQ(FromQString(QString::fromUtf8("\u00b0 \u2013")), "\xb0 \x96");
    EXPECT_EQ(FromQString(QString::fromUtf8("\u4e2d")), "?");
}

TEST(CodePage, ShownTextReadsBytesThatFormUtf8BeyondAsciiAsUtf8) {
    // A value of a file written on today's systems, quoted in an error message.
    EXPECT_EQ(ToScreenQString("'\xe2\x80\x90"
                              "150' is not a valid floating point value"),
              QString::fromUtf8("'\u2010150' is not a valid floating point value"));
    EXPECT_EQ(ToScreenQString("Caf\xc3\xa9"), QString::fromUtf8("Caf\u00e9"));
    // Anything else as Windows-1252: a lone byte, UTF-8 broken by one, an overlong form.
    EXPECT_EQ(ToScreenQString("Caf\xe9 \x99"), QString::fromUtf8("Caf\u00e9 \u2122"));
    EXPECT_EQ(ToScreenQString("\xc3\xa9\xe9"), QString::fromUtf8("\u00c3\u00a9\u00e9"));
    EXPECT_EQ(ToScreenQString("\xc0\xaf"), QString::fromUtf8("\u00c0\u00af"));
}

TEST(CodePage, OnlyTextBeyondAsciiThatFormsUtf8ShowsAsUtf8) {
    EXPECT_TRUE(IsUtf8BeyondAscii("50\xc2\xb0"));
    EXPECT_FALSE(IsUtf8BeyondAscii("50\xb0"));
    EXPECT_FALSE(IsUtf8BeyondAscii("plain ASCII")) << "ASCII reads the same either way";
    EXPECT_FALSE(IsUtf8BeyondAscii(""));
    // Byte runs shaped like UTF-8 that it forbids: overlong, a surrogate, beyond U+10FFFF, cut.
    for (const char* forbidden : {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                  "\xf5\x80\x80\x80", "ab\xe2\x80"}) {
        EXPECT_FALSE(IsUtf8BeyondAscii(forbidden)) << forbidden;
    }
    EXPECT_TRUE(IsUtf8BeyondAscii("\xf4\x8f\xbf\xbf \xef\xbf\xbf"));
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("50\u00b0 \u2013")), std::string("50\xb0 \x96"));
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("x \u2264 5")), std::nullopt);
    EXPECT_EQ(ScreenCharacters("\xe2\x89\xa4\xb0"), U"\u00e2\u2030\u00a4\u00b0");
    EXPECT_EQ(ScreenCharacters("\xe2\x89\xa4 \xf0\x9f\x93\xa1"), U"\u2264 \U0001f4e1");
    EXPECT_EQ(ScreenCharacters("\xef\xbb\xbfQPL\xc2\xb0"), U"QPL\u00b0")
        << "as shown, without its mark";
}

TEST(CodePage, TextIsCutAtWholeCharactersOfItsOwnEncoding) {
    struct TCase {
        std::string Text;
        std::size_t Length;
        std::string Head;
    };
    const TCase heads[] = {
        {"ab\xc3\xa9", 3, "ab"},         // UTF-8: back to the start of "é"
        {"ab\xc3\xa9", 4, "ab\xc3\xa9"}, // all of it
        {"ab\xb0\xb1\xe9", 3, "ab\xb0"}, // Windows-1252: every byte a character
        {"\xe2\x80\x93\xe2\x80\x93", 5, "\xe2\x80\x93"},
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
    };
    for (const TCase& c : heads) {
        EXPECT_EQ(WholeCharactersWithin(c.Text, c.Length), c.Head) << c.Text << " " << c.Length;
    }
    // Characters 7 and 8 of a date, and characters beyond the end.
    EXPECT_EQ(CharactersOf("1998011\xc3\xa9", 6, 2), "1\xc3\xa9");
    EXPECT_EQ(CharactersOf("1998011\xe9", 6, 2), "1\xe9");
    EXPECT_EQ(CharactersOf("\xc2\xb0\xc2\xb1x", 1, 9), "\xc2\xb1x");
    EXPECT_EQ(CharactersOf("19", 4, 2), "");
    // Where a line may break: every byte of Windows-1252 text, no continuation byte of UTF-8.
    EXPECT_TRUE(IsWholeCharacterCut("a\xb0\xb1", 1, false));
    EXPECT_TRUE(IsWholeCharacterCut("a\xb0\xb1", 2, false));
    EXPECT_FALSE(IsWholeCharacterCut("\xc2\xb0", 1, true));
    EXPECT_TRUE(IsWholeCharacterCut("\xc2\xb0", 2, true));
}
