#pragma once
// TStoredText: a stored text (a table's field, an index cell, a combo box's item) as a control
// shows it and may give it back. It holds the bytes and the characters they show (CodePage.h).
// For the characters a control holds when the person is done, it gives back its own bytes when
// they are the characters it shows, which the characters alone may not give back (one text in
// two encodings shows alike); otherwise the characters in the encoding of the text they replace,
// and in UTF-8 where Windows-1252 lacks one of them, so that they show again as they were typed.

#include <QString>
#include <string>

class TStoredText {
public:
    TStoredText() = default;
    explicit TStoredText(std::string Bytes);

    const std::string& Bytes() const { return FBytes; }
    const QString& Shown() const { return FShown; }
    // The bytes that store Characters in place of this text.
    std::string BytesFor(const QString& Characters) const;

private:
    std::string FBytes;
    bool FUtf8 = false; // the bytes show as UTF-8
    QString FShown;
};

// The bytes that store characters a person typed where no stored text stood (a search text, an
// ASCII text replaced): Windows-1252, the system's code page, unless it lacks one of them or its
// bytes would show as UTF-8; then UTF-8.
std::string TypedBytes(const QString& Characters);
