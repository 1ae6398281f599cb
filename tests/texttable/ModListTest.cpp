// How a line is cut into field texts.

#include "texttable/ModList.h"

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

namespace {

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
        TModList copied(c.Delimiter);
        copied.Split(c.Line);
        EXPECT_EQ(Pieces(copied), c.Expected);
        TModList shared(c.Delimiter);
        shared.SplitShared(c.Line);
        EXPECT_EQ(Pieces(shared), c.Expected);
    }
}

TEST(ModList, IndexOutsideTheListFailsAndWritesCopyTheLine) {
    const std::string line = "a|b";
    TModList list("|");
    list.SplitShared(line);
    EXPECT_EQ(MessageOf([&] { list.Strings(2); }), "List index out of bounds (2)");
    EXPECT_EQ(MessageOf([&] { list.SetStrings(-1, "x"); }), "List index out of bounds (-1)");
    list.SetStrings(1, " new ");
    EXPECT_EQ(Pieces(list), (TTexts{"a", " new "}));
    EXPECT_TRUE(list.SharedLine().empty()) << "a written list no longer reads the line";
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
