/*
 * Fits page texts to a width, measured with the canvas's current font. FitFontHeight steps the
 * font height down one unit at a time until the text fits. TextOutFitted sizes the font this way
 * before placing the text. BreakLines wraps greedily at blanks and cuts inside a word only where
 * IsWholeCharacterCut accepts.
 */
#include "rpeviewer/PageText.h"

#include "platform/graphics/Canvas.h"
#include "platform/sysutils/Characters.h"

#include <cstddef>

namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

std::size_t SkipBlanks(const std::string& Text, std::size_t Pos) {
    while (Pos < Text.size() && IsBlank(Text[Pos])) {
        ++Pos;
    }
    return Pos;
}

std::size_t WordEnd(const std::string& Text, std::size_t Pos) {
    while (Pos < Text.size() && !IsBlank(Text[Pos])) {
        ++Pos;
    }
    return Pos;
}

} // namespace

bool FitFontHeight(TCanvas* Canvas, const std::string& Text, int Width, int Height, int Floor) {
    // When Height is below Floor the loop never runs, the font is set to Floor and false comes
    // back.
    for (int height = Height; height >= Floor; --height) {
        Canvas->Font()->SetHeight(height);
        if (Canvas->TextWidth(Text) <= Width) {
            return true;
        }
    }
    Canvas->Font()->SetHeight(Floor);
    return false;
}

void TextOutFitted(TPrint& Print, int X, int Y, const std::string& Text, TAlignCode HAlign,
                   TAlignCode VAlign, int Width, int Height, int Floor) {
    FitFontHeight(Print.Canvas(), Text, Width, Height, Floor);
    Print.TextOutAligned(X, Y, Text, HAlign, VAlign);
}

std::vector<std::string> BreakLines(TCanvas* Canvas, const std::string& Text, int Width) {
    std::vector<std::string> lines;
    const bool utf8 = IsUtf8BeyondAscii(Text);
    const auto fits = [&](std::size_t From, std::size_t To) {
        return Canvas->TextWidth(Text.substr(From, To - From)) <= Width;
    };
    std::size_t start = SkipBlanks(Text, 0);
    while (start < Text.size()) {
        // Whole words while they fit.
        std::size_t end = start;
        for (std::size_t word = start; word < Text.size();) {
            const std::size_t wordEnd = WordEnd(Text, word);
            // The width is measured from the line's start, so the blanks between the words count
            // toward it.
            if (!fits(start, wordEnd)) {
                break;
            }
            end = wordEnd;
            word = SkipBlanks(Text, wordEnd);
        }
        if (end == start) {
            // A word too wide for a line of its own: as much of it as fits, at least a character.
            const std::size_t wordEnd = WordEnd(Text, start);
            // The cut starts one byte past start and moves on to the first position
            // IsWholeCharacterCut accepts, so even one character wider than Width becomes a line
            // of its own.
            end = start + 1;
            while (end < wordEnd && !IsWholeCharacterCut(Text, end, utf8)) {
                ++end;
            }
            for (std::size_t next = end + 1; next <= wordEnd; ++next) {
                if (IsWholeCharacterCut(Text, next, utf8)) {
                    if (!fits(start, next)) {
                        break;
                    }
                    end = next;
                }
            }
        }
        lines.push_back(Text.substr(start, end - start));
        // Skipping the blanks after the break makes the next line start at a word; trailing blanks
        // end the loop.
        start = SkipBlanks(Text, end);
    }
    return lines;
}
