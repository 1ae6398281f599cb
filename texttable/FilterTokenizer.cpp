#include "texttable/FilterTokenizer.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

TFilterTokenizer::TFilterTokenizer(std::string Text)
    : FText(std::move(Text)) {
    // A NUL ends the text: what follows it is never read, so it cannot make a line too long.
    if (const size_t nul = FText.find('\0'); nul != std::string::npos) {
        FText.resize(nul);
    }
    ReadBuffer();
}

char TFilterTokenizer::At(size_t Position) const {
    return Position < FWindowEnd ? FText[Position] : '\0';
}

// The window starts at the current position and takes up to BufferSize characters. When that many
// remain, it ends after the last line feed among its first BufferSize - 1 characters, so that no
// token is ever cut; without such a line feed the line is too long.
void TFilterTokenizer::ReadBuffer() {
    const size_t remaining = FText.size() - FPosition;
    if (remaining < BufferSize) {
        FWindowEnd = FText.size();
        return;
    }
    const size_t last = FPosition + BufferSize - 2;
    for (size_t p = last + 1; p-- > FPosition;) {
        if (FText[p] == '\n') {
            FWindowEnd = p + 1;
            return;
        }
    }
    Error(SLineTooLong);
}

void TFilterTokenizer::SkipBlanks() {
    for (;;) {
        const char c = At(FPosition);
        if (c == '\0') {
            ReadBuffer();
            if (At(FPosition) == '\0') {
                return;
            }
            continue;
        }
        if (static_cast<unsigned char>(c) > 32) {
            return;
        }
        if (c == '\n') {
            ++FSourceLine;
        }
        ++FPosition;
    }
}

int TFilterTokenizer::NextToken() {
    SkipBlanks();
    const size_t start = FPosition;
    const char c = At(FPosition);
    if (IsLetter(c)) {
        while (IsLetter(At(FPosition)) || IsDigit(At(FPosition))) {
            ++FPosition;
        }
        FToken = toSymbol;
    } else if (c == '#' || c == '\'') {
        ReadString();
        return FToken;
    } else if (c == '$') {
        ++FPosition;
        while (IsHexDigit(At(FPosition))) {
            ++FPosition;
        }
        FToken = toInteger;
    } else if (c == '-' || IsDigit(c)) {
        ++FPosition;
        while (IsDigit(At(FPosition))) {
            ++FPosition;
        }
        FToken = toInteger;
        for (char n = At(FPosition);
             IsDigit(n) || n == '.' || n == 'e' || n == 'E' || n == '+' || n == '-';
             n = At(FPosition)) {
            ++FPosition;
            FToken = toFloat;
        }
        const char suffix = At(FPosition);
        if (suffix == 'c' || suffix == 'C' || suffix == 'd' || suffix == 'D' || suffix == 's' ||
            suffix == 'S') {
            ++FPosition;
            FToken = toFloat;
        }
    } else if (c == '\0') {
        FToken = toEOF;
    } else {
        ++FPosition;
        FToken = static_cast<unsigned char>(c);
    }
    FTokenString.assign(FText, start, FPosition - start);
    return FToken;
}

// A run of quoted parts ('' inside one stands for a quote) and #character codes, with nothing
// between them. A code above 255 makes a wide string, whose text is the string as written.
void TFilterTokenizer::ReadString() {
    const size_t start = FPosition;
    std::string decoded;
    bool wide = false;
    for (;;) {
        const char c = At(FPosition);
        if (c == '#') {
            ++FPosition;
            unsigned code = 0;
            while (IsDigit(At(FPosition))) {
                if (code <= 0xFFFF) {
                    code = code * 10 + static_cast<unsigned>(At(FPosition) - '0');
                }
                ++FPosition;
            }
            if (code > 255) {
                wide = true;
            }
            decoded += static_cast<char>(code & 0xFF);
        } else if (c == '\'') {
            ++FPosition;
            for (;;) {
                const char q = At(FPosition);
                if (q == '\0' || q == '\n' || q == '\r') {
                    Error(SInvalidString);
                }
                if (q == '\'') {
                    ++FPosition;
                    if (At(FPosition) != '\'') {
                        break;
                    }
                }
                decoded += At(FPosition);
                ++FPosition;
            }
        } else {
            break;
        }
    }
    if (wide) {
        FToken = toWString;
        FTokenString.assign(FText, start, FPosition - start);
    } else {
        FToken = toString;
        FTokenString = std::move(decoded);
    }
}

void TFilterTokenizer::Error(const char* Message) const {
    throw EParserError(Format(SParseError, Message, FSourceLine));
}
