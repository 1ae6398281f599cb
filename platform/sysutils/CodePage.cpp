/*
 * Converts between 8-bit strings and QString one unit at a time. Bytes map through
 * Windows1252Character, and UTF-16 units map back through Windows1252Byte. FromQString puts '?'
 * for a unit that has no byte, while ToWindows1252 gives up on the whole text instead.
 */
#include "platform/sysutils/CodePage.h"

QString ToQString(const std::string& text) {
    QString result;
    // Each byte yields exactly one QChar, so the byte count is the final length.
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        result.append(
            QChar(static_cast<char16_t>(Windows1252Character(static_cast<unsigned char>(c)))));
    }
    return result;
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

QString ToScreenQString(const std::string& text) {
    // Only text that IsUtf8BeyondAscii accepts is decoded as UTF-8; every other text goes byte by
    // byte through ToQString.
    return IsUtf8BeyondAscii(text)
               ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
               : ToQString(text);
}
