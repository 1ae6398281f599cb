#include "platform/sysutils/Characters.h"

#include <algorithm>
#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest map to themselves.
constexpr std::array<char32_t, 32> HighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the UTF-8 sequence that starts at pos and the code point it holds, or a length
// of 0 where no valid one starts there (a stray continuation byte, a cut or overlong sequence, a
// surrogate, a code point beyond U+10FFFF).
struct TUtf8Sequence {
    std::size_t Length;
    char32_t CodePoint;
};

TUtf8Sequence Utf8SequenceAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        return {1, lead};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        least = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() - pos < length) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        codePoint = (codePoint << 6) | (byte(pos + i) & 0x3F);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {0, 0};
    }
    return {length, codePoint};
}

} // namespace

char32_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? HighCharacters[byte - 0x80] : char32_t(byte);
}

std::optional<char> Windows1252Byte(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    const auto high = std::find(HighCharacters.begin(), HighCharacters.end(), character);
    if (high == HighCharacters.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (high - HighCharacters.begin()));
}

bool IsUtf8BeyondAscii(std::string_view text) {
    // Most texts are plain ASCII, told by one look at each byte.
    const auto firstBeyond = std::find_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (firstBeyond == text.end()) {
        return false;
    }
    bool beyondAscii = false;
    for (std::size_t pos = static_cast<std::size_t>(firstBeyond - text.begin());
         pos < text.size();) {
        const TUtf8Sequence sequence = Utf8SequenceAt(text, pos);
        if (sequence.Length == 0) {
            return false;
        }
        beyondAscii = beyondAscii || sequence.Length > 1;
        pos += sequence.Length;
    }
    return beyondAscii;
}

std::u32string ScreenCharacters(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    if (!IsUtf8BeyondAscii(text)) {
        for (const char c : text) {
            result.push_back(Windows1252Character(static_cast<unsigned char>(c)));
        }
        return result;
    }
    // A byte order mark that opens the text marks it as UTF-8 and shows as nothing.
    const std::size_t begin = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t pos = begin; pos < text.size();) {
        const TUtf8Sequence sequence = Utf8SequenceAt(text, pos);
        result.push_back(sequence.CodePoint);
        pos += sequence.Length;
    }
    return result;
}

std::string_view WholeCharactersWithin(std::string_view text, std::size_t length) {
    if (length >= text.size()) {
        return text;
    }
    const bool utf8 = IsUtf8BeyondAscii(text);
    while (length > 0 && !IsWholeCharacterCut(text, length, utf8)) {
        --length;
    }
    return text.substr(0, length);
}

std::string_view CharactersOf(std::string_view text, std::size_t first, std::size_t count) {
    const bool utf8 = IsUtf8BeyondAscii(text);
    // Where the character Characters characters after the byte From starts, or the text's end.
    const auto start = [&](std::size_t From, std::size_t Characters) {
        std::size_t pos = From;
        for (; Characters > 0 && pos < text.size(); --Characters) {
            ++pos;
            while (!IsWholeCharacterCut(text, pos, utf8)) {
                ++pos;
            }
        }
        return pos;
    };
    const std::size_t begin = start(0, first);
    return text.substr(begin, start(begin, count) - begin);
}
