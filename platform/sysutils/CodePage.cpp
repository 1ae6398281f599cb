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

} // namespace

QString ToQString(const std::string& text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        result.append(
            QChar(byte >= 0x80 && byte <= 0x9F ? HighCharacters[byte - 0x80] : char16_t(byte)));
    }
    return result;
}

std::string FromQString(const QString& text) {
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (const QChar qc : text) {
        const char16_t u = qc.unicode();
        char out = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out = static_cast<char>(u);
        } else {
            for (size_t i = 0; i < HighCharacters.size(); ++i) {
                if (HighCharacters[i] == u) {
                    out = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        result.push_back(out);
    }
    return result;
}

QString ToScreenQString(const std::string& text) {
    // Plain ASCII reads the same either way.
    return IsUtf8Text(text) ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                            : ToQString(text);
}

bool IsUtf8Text(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    const bool beyondAscii = std::any_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii && bytes.isValidUtf8();
}
