#pragma once
// Fast scans over the text of a table file: the next line break, the first place a text stands,
// TTextLines, which walks the lines of a text, and TLineSearch, which passes over the lines that
// lack one of a set of texts. A NUL byte ends a table's text, so every scan stops at the first
// one. The scans look at sixteen bytes or more a step where the processor allows it, and never
// read outside the range they are given.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The characters whose line, when one of them stands first, is a comment line of a table.
inline constexpr const char* CommentChars = "#*;[^`{~";

// A data line of a table: not empty, and not beginning with one of CommentChars.
bool IsDataLine(std::string_view Line);

// The first CR, LF or NUL in [Start, End), or End when there is none.
const char* FindLineBreak(const char* Start, const char* End);

// The start of the first occurrence of Needle in [Start, End) that lies before the first NUL of
// the range, or nullptr. Needle is not empty and holds no NUL.
const char* FindText(const char* Start, const char* End, std::string_view Needle);

// The lines of a text, from a given offset on: a line ends at CR LF, a lone CR or a lone LF; a
// break at the very end of the text adds no empty line; the text ends at its first NUL.
class TTextLines {
public:
    TTextLines(std::string_view Text, size_t From)
        : FNext(Text.data() + From)
        , FEnd(Text.data() + Text.size()) {}

    bool AtEnd() const { return FNext == FEnd || *FNext == '\0'; }
    // Where the next line begins, and where the text's block ends (a NUL may end it earlier).
    const char* Position() const { return FNext; }
    const char* End() const { return FEnd; }

    // Takes the next line, without its break.
    std::string_view Next();
    // Takes the line that holds Place, which lies at or after Position(), before the text's end,
    // and is no line break; the lines before it are passed over.
    std::string_view LineHolding(const char* Place);

private:
    std::string_view TakeLine(const char* Start, const char* From);

    const char* FNext;
    const char* FEnd;
};

// Takes from a TTextLines walk only the lines that hold every one of a set of texts, passing over
// the lines before them. It searches the text for one of them, the longest (the one least likely
// to stand in many lines), and looks for the others only in the lines that hold it.
class TLineSearch {
public:
    // Texts: at least one, none empty, none holding a CR, LF or NUL.
    TLineSearch(TTextLines& Lines, std::vector<std::string> Texts);

    // Takes the next line that holds every text; false when no line left holds them all.
    bool Next(std::string_view& Line);

private:
    TTextLines& FLines;
    std::string FAnchor;
    std::vector<std::string> FOthers;
};
