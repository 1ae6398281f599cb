#include "platform/sysutils/CodePage.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest map to themselves.
constexpr std::array<char16_t, 32> HighCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Windows1252Character(unsigned char Byte) {
    return Byte >= 0x80 && Byte <= 0x9F ? HighCharacters[Byte - 0x80] : char16_t(Byte);
}

// The Windows-1252 byte of a character, or nothing when the code page lacks it.
std::optional<char> Windows1252Byte(char16_t Character) {
    if (Character < 0x80 || (Character >= 0xA0 && Character <= 0xFF)) {
        return static_cast<char>(Character);
    }
    const auto high = std::find(HighCharacters.begin(), HighCharacters.end(), Character);
    if (high == HighCharacters.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (high - HighCharacters.begin()));
}

QString Windows1252ToQString(std::string_view Text) {
    QString result;
    result.reserve(static_cast<qsizetype>(Text.size()));
    for (const char c : Text) {
        result.append(QChar(Windows1252Character(static_cast<unsigned char>(c))));
    }
    return result;
}

QString ScreenQString(std::string_view Text) {
    return IsUtf8BeyondAscii(Text)
               ? QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()))
               : Windows1252ToQString(Text);
}

} // namespace

QString ToQString(const std::string& text) {
    return Windows1252ToQString(text);
}

std::string FromQString(const QString& text) {
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (const QChar qc : text) {
        result.push_back(Windows1252Byte(qc.unicode()).value_or('?'));
    }
    return result;
}

std::optional<std::string> ToWindows1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (const QChar qc : text) {
        const std::optional<char> byte = Windows1252Byte(qc.unicode());
        if (!byte) {
            return std::nullopt;
        }
        result.push_back(*byte);
    }
    return result;
}

bool IsUtf8BeyondAscii(std::string_view text) {
    const bool beyondAscii = std::any_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii &&
           QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

QString ToScreenQString(const std::string& text) {
    return ScreenQString(text);
}

std::u32string ScreenCharacters(std::string_view text) {
    return ScreenQString(text).toStdU32String();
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
