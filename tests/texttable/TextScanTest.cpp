// The scans the table reads its files with: line breaks, the first place a text stands, and the
// walk over lines.

#include "texttable/TextScan.h"

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lines TTextLines gives from the start of Text.
TTexts LinesOf(std::string_view Text) {
    TTexts lines;
    for (TTextLines walk(Text, 0); !walk.AtEnd();) {
        lines.emplace_back(walk.Next());
    }
    return lines;
}

} // namespace

// The wide steps read sixteen bytes at a time: every needle is placed at every offset of texts
// longer and shorter than a step, including right at their ends, where a step may not read past.
TEST(TextScan, FindTextFindsTheFirstPlaceAtEveryOffset) {
    const std::string needles[] = {"Q", "QF", "8 (2.4)", "QFP8-107", "0123456789abcdefXYZ"};
    for (const std::string& needle : needles) {
        for (size_t size : {needle.size(), size_t{15}, size_t{16}, size_t{17}, size_t{70}}) {
            if (size < needle.size()) {
                continue;
            }
            for (size_t at = 0; at + needle.size() <= size; ++at) {
                SCOPED_TRACE(needle + " at " + std::to_string(at) + " of " + std::to_string(size));
                // A filler that shares the needle's first, middle and last bytes without it.
                std::string text(size, needle.back());
                for (size_t i = 0; i < size; i += 2) {
                    text[i] = needle.front();
                }
                text.replace(at, needle.size(), needle);
                const std::string_view view(text);
                const size_t expected = view.find(needle);
                // The bytes right after the range must never count.
                const std::string guarded = text + needle;
                const char* found = FindText(guarded.data(), guarded.data() + text.size(), needle);
                ASSERT_NE(found, nullptr);
                EXPECT_EQ(static_cast<size_t>(found - guarded.data()), expected);
                EXPECT_EQ(FindText(guarded.data() + expected + 1, guarded.data() + text.size(),
                                   needle) == nullptr,
                          view.find(needle, expected + 1) == std::string_view::npos);
            }
        }
    }
}

TEST(TextScan, FindTextMissesWhatIsNotThere) {
    const std::string text = std::string(40, 'a') + "QFP8-10" + std::string(40, 'a') + "FP8-107";
    EXPECT_EQ(FindText(text.data(), text.data() + text.size(), "QFP8-107"), nullptr);
    EXPECT_EQ(FindText(text.data(), text.data() + 3, "aaaa"), nullptr) << "a range too short";
    EXPECT_EQ(FindText(text.data(), text.data() + text.size(), ""), nullptr);
    for (const std::string needle : {"QF", "8 (2.4)", "0123456789abcdefXYZ"}) {
        for (size_t before = 0; before < 70; ++before) {
            SCOPED_TRACE(needle + " after " + std::to_string(before));
            const std::string cut = std::string(before, 'a') + needle;
            EXPECT_EQ(FindText(cut.data(), cut.data() + cut.size() - 1, needle), nullptr)
                << "a range that ends inside the needle";
        }
    }
}

// A NUL ends a table's text: a needle after it, or at any place of a step that holds one, does
// not count, while one before it does.
TEST(TextScan, FindTextStopsAtTheFirstNul) {
    for (const std::string needle : {"Y", "QF", "8 (2.4)", "0123456789abcdefXYZ"}) {
        for (size_t at = 3; at < 70; ++at) {
            for (size_t nul : {at - 3, at - 1, at, at + needle.size(), at + needle.size() + 5}) {
                SCOPED_TRACE(needle + " at " + std::to_string(at) + ", NUL at " +
                             std::to_string(nul));
                std::string text(80 + needle.size(), '.');
                text.replace(at, needle.size(), needle);
                text[nul] = '\0';
                text += needle;
                const char* found = FindText(text.data(), text.data() + text.size(), needle);
                if (nul <= at) {
                    EXPECT_EQ(found, nullptr);
                } else {
                    EXPECT_EQ(found, text.data() + at);
                }
            }
        }
    }
}

TEST(TextScan, FindLineBreakStopsAtCrOrLfOrTheEnd) {
    struct TCase {
        std::string Text;
        size_t Expected;
    };
    const std::string wide(40, 'x');
    const TCase cases[] = {
        {"", 0},    {"abc", 3},          {"a\nb", 1},         {"ab\rc", 2},
        {wide, 40}, {wide + "\r\n", 40}, {wide + "a\nb", 41}, {"x\n" + wide, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string guarded = c.Text + "\n";
        EXPECT_EQ(FindLineBreak(guarded.data(), guarded.data() + c.Text.size()) - guarded.data(),
                  static_cast<std::ptrdiff_t>(c.Expected));
    }
}

TEST(TextScan, LinesEndAtCrLfLoneCrAndLoneLf) {
    EXPECT_EQ(LinesOf("A\r\n1\r2\n3\r\n\r\n4"), (TTexts{"A", "1", "2", "3", "", "4"}));
    EXPECT_EQ(LinesOf("a\n\rb\r\r\n"), (TTexts{"a", "", "b", ""}));
    EXPECT_EQ(LinesOf("\n"), (TTexts{""}));
    EXPECT_EQ(LinesOf(""), TTexts{});
    EXPECT_EQ(LinesOf(std::string("a\r\0b\n", 5)), (TTexts{"a"})) << "a NUL ends the text";
    EXPECT_EQ(LinesOf(std::string("ab\0c\nd", 6)), (TTexts{"ab"}));
    EXPECT_EQ(LinesOf(std::string("\0a", 2)), TTexts{});
}

TEST(TextScan, LineHoldingTakesTheWholeLineAndGoesOnAfterIt) {
    const std::string text = "head\r\nfirst line\rsecond line\nthird";
    TTextLines walk(text, 6);
    const char* place = text.data() + text.find("cond");
    EXPECT_EQ(walk.LineHolding(place), "second line");
    EXPECT_EQ(walk.Next(), "third");
    EXPECT_TRUE(walk.AtEnd());

    TTextLines again(text, 6);
    EXPECT_EQ(again.LineHolding(text.data() + 6), "first line") << "at the line's start";
    EXPECT_EQ(again.LineHolding(text.data() + text.size() - 1), "third") << "at the text's end";
    EXPECT_TRUE(again.AtEnd());
}
