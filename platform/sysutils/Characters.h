#pragma once
// The characters a stored text holds, judged from its bytes alone: bytes that form valid UTF-8
// beyond plain ASCII (a file written on today's systems) as UTF-8, all others as Windows-1252, the
// system's code page. No Qt here, so that the table engine can match and cut texts by characters
// without loading it; CodePage.h carries the same characters across to Qt's strings.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character of a Windows-1252 byte; the five unassigned codes map to the C1 controls of the
// same value, so every byte survives the round trip.
char32_t Windows1252Character(unsigned char byte);

// The Windows-1252 byte of a character, or nothing when the code page lacks it.
std::optional<char> Windows1252Byte(char32_t character);

// Whether the bytes form valid UTF-8 beyond plain ASCII: the texts that show as UTF-8. Plain
// ASCII reads the same in either encoding and answers false.
bool IsUtf8BeyondAscii(std::string_view text);

// The characters a stored text shows, one code point each: as UTF-8 where IsUtf8BeyondAscii,
// else as Windows-1252.
std::u32string ScreenCharacters(std::string_view text);

// Whether cutting the text before the byte at pos keeps its characters whole in its own encoding,
// which utf8 gives (IsUtf8BeyondAscii of the whole text): in Windows-1252 every byte is a
// character, in UTF-8 every byte but a continuation byte starts one. The end is a whole cut too.
inline bool IsWholeCharacterCut(std::string_view text, std::size_t pos, bool utf8) {
    return pos >= text.size() || !utf8 || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

// The first length bytes of the text, or fewer so that it ends at a whole character of its own
// encoding.
std::string_view WholeCharactersWithin(std::string_view text, std::size_t length);

// Count characters of the text from character first (counted from 0) on, in its own encoding;
// fewer, or none, where the text ends before them.
std::string_view CharactersOf(std::string_view text, std::size_t first, std::size_t count);
