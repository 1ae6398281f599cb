/*
 * Keeps a stored text's bytes together with the characters they show, and turns edited characters
 * back into bytes in that text's own encoding.
 */
#include "platform/sysutils/StoredText.h"

#include "platform/sysutils/CodePage.h"

#include <optional>
#include <utility>

TStoredText::TStoredText(std::string Bytes)
    : FBytes(std::move(Bytes))
    , FUtf8(IsUtf8BeyondAscii(FBytes)) {
    // The characters as ToScreenQString shows them, the encoding judged once.
    FShown = FUtf8 ? QString::fromStdString(FBytes) : ToQString(FBytes);
}

std::string TStoredText::BytesFor(const QString& Characters) const {
    // Unchanged characters give back the original bytes exactly, which re-encoding the characters
    // might not reproduce.
    if (Characters == FShown) {
        return FBytes;
    }
    return FUtf8 ? Characters.toStdString() : TypedBytes(Characters);
}

std::string TypedBytes(const QString& Characters) {
    std::optional<std::string> bytes = ToWindows1252(Characters);
    // Windows-1252 bytes that would read as UTF-8 would show differently next time, so UTF-8 is
    // used instead.
    if (bytes && !IsUtf8BeyondAscii(*bytes)) {
        return std::move(*bytes);
    }
    return Characters.toStdString();
}
