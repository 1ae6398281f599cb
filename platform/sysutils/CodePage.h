#pragma once
// Text crosses between the programs' 8-bit Windows-1252 strings and Qt's Unicode strings here,
// and only here.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 bytes to Unicode; the five unassigned codes map to the C1 controls of the same
// value, so every byte survives the round trip.
QString ToQString(const std::string& text);

// Unicode to Windows-1252 bytes; a character the code page lacks becomes '?'.
std::string FromQString(const QString& text);

// Text that is only shown, never read back (a message box): bytes that form valid UTF-8 beyond
// plain ASCII (a file written on today's systems) as UTF-8, all others as ToQString reads them.
// Text that is read back keeps to the pair above, which gives every byte back as it was.
QString ToScreenQString(const std::string& text);

// Whether the bytes form valid UTF-8 beyond plain ASCII: the texts ToScreenQString shows as UTF-8.
bool IsUtf8Text(std::string_view text);

// Whether the byte at Pos starts a character of UTF-8 text (or the text ends there): a cut of the
// text falls on such a position so as not to split a character.
inline bool IsUtf8CharacterStart(std::string_view text, std::size_t pos) {
    return pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}
