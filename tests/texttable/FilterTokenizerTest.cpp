// The lexical rules of the filter language.

#include "texttable/FilterTokenizer.h"

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

namespace {

// Every token up to the end, as "kind:text" (kind S symbol, T string, W wide string, I integer,
// F float, or the character itself).
TTexts Tokens(const std::string& text) {
    TFilterTokenizer tokenizer(text);
    TTexts tokens;
    // The loop stops on toEOF without adding it, so a text of only blanks and control characters
    // gives an empty list, as the last case of the first test expects.
    while (tokenizer.NextToken() != toEOF) {
        std::string kind;
        switch (tokenizer.Token()) {
        case toSymbol:
            kind = "S";
            break;
        case toString:
            kind = "T";
            break;
        case toWString:
            kind = "W";
            break;
        case toInteger:
            kind = "I";
            break;
        case toFloat:
            kind = "F";
            break;
        default:
            // Any other token is the code of a single character, so its kind is that character, as
            // in "=:=". A byte above 127 such as 0xE9 comes back as 233 and casts back to the same
            // byte.
            kind = std::string(1, static_cast<char>(tokenizer.Token()));
        }
        tokens.push_back(kind + ":" + tokenizer.TokenString());
    }
    // After the loop, TokenString holds the text of the end token.
    EXPECT_EQ(tokenizer.TokenString(), "") << "the end token has no text";
    return tokens;
}

} // namespace

TEST(FilterTokenizer, CutsTextIntoTokens) {
    struct TCase {
        std::string Text;
        TTexts Expected;
    };
    // A "#" with no digits gives code 0, so a NUL joins the decoded text. "-" alone is an integer,
    // and "1-2" is a float because '-' may go on inside a number. "$" with no hex digits is a
    // whole token, and the "G" after it starts a symbol.
    const TCase cases[] = {
        {"Abc_1 _x\tz9", {"S:Abc_1", "S:_x", "S:z9"}},
        {"'O''B'", {"T:O'B"}},
        {"'a'#65'b'#", {"T:aAb" + std::string(1, '\0')}},
        {"''", {"T:"}},
        {"#256'x'", {"W:#256'x'"}},
        {"38 38.5 - -7 5c 1-2 1e5 2S",
         {"I:38", "F:38.5", "I:-", "I:-7", "F:5c", "F:1-2", "F:1e5", "F:2S"}},
        {"38,5", {"I:38", ",:,", "I:5"}},
        {"$1F $ $G", {"I:$1F", "I:$", "I:$", "S:G"}},
        {"<=>(", {"<:<", "=:=", ">:>", "(:("}},
        {"\xe9t\xe9", {"\xe9:\xe9", "S:t", "\xe9:\xe9"}},
        {std::string("a\0b", 3), {"S:a"}},
        // Nothing after a NUL is read, however long it runs without a line feed.
        {std::string("A = 1\0", 6) + std::string(5000, 'x'), {"S:A", "=:=", "I:1"}},
        {"  \r\n\x01 ", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Tokens(c.Text), c.Expected);
    }
}

TEST(FilterTokenizer, CountsLinesInItsMessages) {
    struct TCase {
        std::string Text;
        std::string Message;
    };
    const TCase cases[] = {
        {"A = 'abc", "Invalid string constant on line 1"},
        {"A =\n\n 'ab\ncd'", "Invalid string constant on line 3"},
        {"'ab\rcd'", "Invalid string constant on line 1"},
        {std::string(5000, 'x'), "Line too long on line 1"},
        {"A = 1\n" + std::string(5000, 'x'), "Line too long on line 2"},
        {std::string(4095, 'x') + "\n" + std::string(10, 'y'), "Line too long on line 1"},
    };
    // Each of these throws a parser error whose message states the line being read.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 20));
        EXPECT_EQ(MessageOf([&] { Tokens(c.Text); }), c.Message);
    }
}

TEST(FilterTokenizer, LongTextsPassWhenEveryLineFitsTheBuffer) {
    // The last case of the previous test puts the line feed one character further on, and that
    // fails, so these lines are as long as a line may be.
    const std::string line = std::string(4094, 'x') + "\n"; // 4095 characters with its line feed
    EXPECT_EQ(Tokens(line + line + line).size(), 3u);
    std::string many;
    // About 12000 characters in short lines, so the window moves on many times; each line gives
    // one symbol.
    for (int i = 0; i < 2000; ++i) {
        many += "A" + std::to_string(i) + "\n";
    }
    EXPECT_EQ(Tokens(many).size(), 2000u);
}
