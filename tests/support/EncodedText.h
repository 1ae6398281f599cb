#pragma once
// Texts as the programs' files may hold them: in UTF-8 (a file written on today's systems) or in
// Windows-1252, the system's code page. Wherever a file's text is only shown, both encodings of
// a text must show the same characters.

#include "platform/sysutils/CodePage.h"

#include <QString>
#include <ostream>
#include <string>

enum class TTextEncoding { Utf8, Windows1252 };

inline constexpr TTextEncoding TextEncodings[] = {TTextEncoding::Utf8, TTextEncoding::Windows1252};

inline const char* EncodingName(TTextEncoding Encoding) {
    return Encoding == TTextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

// The bytes of the characters in the encoding; every character must be one Windows-1252 has.
inline std::string Encoded(const QString& Characters, TTextEncoding Encoding) {
    return Encoding == TTextEncoding::Utf8 ? Characters.toStdString() : FromQString(Characters);
}

// A pattern's description with a sign, degrees and a dash: "Envelope ±180° – measured at 20 °C".
inline QString DescrCharacters() {
    return QString::fromUtf8("Envelope \u00b1"
                             "180\u00b0 \u2013 measured at 20 \u00b0"
                             "C");
}

// Shown characters in test messages, as UTF-8 in quotes.
inline void PrintTo(const QString& Text, std::ostream* Stream) {
    *Stream << '"' << Text.toStdString() << '"';
}
