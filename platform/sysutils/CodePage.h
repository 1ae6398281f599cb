#pragma once
// Text crosses between the programs' 8-bit strings and Qt's Unicode strings here, and only here.
// A stored text (a table, a pattern file, an index) is bytes; it shows as characters: bytes that
// form valid UTF-8 beyond plain ASCII (a file written on today's systems) as UTF-8, all others as
// Windows-1252, the system's code page (Characters.h judges which). StoredText.h holds a stored
// text a person may change.

#include "platform/sysutils/Characters.h"

#include <QString>
#include <optional>
#include <string>

// Windows-1252 bytes to Unicode, every byte a character of its own (Windows1252Character).
QString ToQString(const std::string& text);

// Unicode to Windows-1252 bytes; a character the code page lacks becomes '?'. For the programs'
// own texts (captions, hints); a text a person typed is stored by TypedBytes (StoredText.h).
std::string FromQString(const QString& text);

// The characters in Windows-1252, or nothing when the code page lacks one of them.
std::optional<std::string> ToWindows1252(const QString& text);

// The characters a stored text shows: as UTF-8 where IsUtf8BeyondAscii, else as Windows-1252.
QString ToScreenQString(const std::string& text);
