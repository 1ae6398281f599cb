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
