#pragma once
// TFilterTokenizer: cuts the text of a filter expression into tokens, the way the class library's
// text tokenizer does: identifiers, strings (quoted parts and #character codes), integers, floats,
// $hexadecimal integers and single characters, with blanks and control characters between them.
//
// The text is read through a window of 4096 characters that always ends after a line feed, as the
// class library's buffer does; a line of 4096 characters or more (counting its line feed) that the
// tokenizer reaches fails with "Line too long". Failures are EParserError "%s on line %d".

#include <cstddef>
#include <string>

// Token kinds; any other kind is the code of a one-character token.
enum TFilterTokenKind : int {
    toEOF = 0,
    toSymbol = 1,
    toString = 2,
    toInteger = 3,
    toFloat = 4,
    toWString = 5,
};

class TFilterTokenizer {
public:
    // Reads the first window of Text (which may fail with "Line too long"); the first token comes
    // with the first NextToken.
    explicit TFilterTokenizer(std::string Text);

    int NextToken();
    int Token() const { return FToken; }
    // For a string, its decoded text; for every other token, its text as written.
    const std::string& TokenString() const { return FTokenString; }

private:
    static constexpr size_t BufferSize = 4096;

    char At(size_t Position) const;
    void ReadBuffer();
    void SkipBlanks();
    void ReadString();
    [[noreturn]] void Error(const char* Message) const;

    std::string FText;
    size_t FPosition = 0;
    size_t FWindowEnd = 0;
    int FSourceLine = 1;
    int FToken = toEOF;
    std::string FTokenString;
};
