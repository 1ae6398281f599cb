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
