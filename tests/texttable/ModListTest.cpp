// How a line is cut into field texts.

#include "texttable/ModList.h"

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

namespace {

// Reads every field text by index, from 0 to Count - 1.
TTexts Pieces(const TModList& list) {
    TTexts pieces;
    for (int i = 0; i < list.Count(); ++i) {
        pieces.push_back(list.Strings(i));
    }
    return pieces;
}

} // namespace

TEST(ModList, CutsAtEveryDelimiterAndTrimsControlCharactersAndBlanks) {
    struct TCase {
        const char* Delimiter;
        std::string Line;
        TTexts Expected;
    };
    // Every delimiter cuts, so trailing empty pieces stay. Blanks and bytes up to 0x1F are trimmed
    // from both ends, while 0x7F and 0xE9 stay. Quotes do not protect a delimiter.
    const TCase cases[] = {
        {"|", "A|B||", {"A", "B", "", ""}},
        {"|", "", {""}},
        {"|", "   ", {""}},
        {"|", "no delimiter", {"no delimiter"}},
        {"|", " \t a b \x01\x1f|\x7f x\xe9 ", {"a b", "\x7f x\xe9"}},
        {",", "\"a,b\",\"c\",\"d\"", {"\"a", "b\"", "\"c\"", "\"d\""}},
        {"", "a|b,c", {"a|b,c"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        TModList list(c.Delimiter);
        list.Split(c.Line);
        EXPECT_EQ(Pieces(list), c.Expected);
        // A record cuts its line by the same rule when a piece is read.
        const char delimiter = c.Delimiter[0];
        TTexts pieces;
        std::string_view piece;
        // The walk ends at the first index LinePiece refuses, so it must give exactly as many
        // pieces as the list.
        for (int i = 0; LinePiece(c.Line, i, delimiter, piece); ++i) {
            pieces.emplace_back(piece);
        }
        EXPECT_EQ(pieces, c.Expected);
    }
}

TEST(ModList, IndexOutsideTheListFails) {
    TModList list("|");
    list.Split("a|b");
    EXPECT_EQ(MessageOf([&] { list.Strings(2); }), "List index out of bounds (2)");
    EXPECT_EQ(MessageOf([&] { list.SetStrings(-1, "x"); }), "List index out of bounds (-1)");
    // A stored text is kept as given, with its blanks untrimmed.
    list.SetStrings(1, " new ");
    EXPECT_EQ(Pieces(list), (TTexts{"a", " new "}));
    std::string_view piece;
    // LinePiece returns false for an index outside the line, both above and below, where the list
    // throws.
    EXPECT_FALSE(LinePiece("a|b", 2, '|', piece));
    EXPECT_FALSE(LinePiece("a|b", -1, '|', piece));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
