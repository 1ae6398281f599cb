/*
 * String helpers for trimming, case changes, comparisons, number text and hexadecimal digits. Case
 * work touches only A–Z and a–z, so bytes above 127 pass through unchanged.
 */
#include "platform/sysutils/StrUtils.h"

namespace {

// Blank covers the space and every control byte from 0 to 32. The unsigned cast keeps bytes above
// 127, which are negative as char, from counting as blank.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string Trim(const std::string& S) {
    return TrimLeft(TrimRight(S));
}

// A text made only of blanks gives an empty result.
std::string TrimLeft(const std::string& S) {
    size_t start = 0;
    while (start < S.size() && IsBlank(S[start])) {
        ++start;
    }
    return S.substr(start);
}

std::string TrimRight(const std::string& S) {
    size_t end = S.size();
    while (end > 0 && IsBlank(S[end - 1])) {
        --end;
    }
    return S.substr(0, end);
}

std::string UpperCase(const std::string& S) {
    std::string result = S;
    for (char& c : result) {
        c = Upper(c);
    }
    return result;
}

std::string LowerCase(const std::string& S) {
    std::string result = S;
    for (char& c : result) {
        c = Lower(c);
    }
    return result;
}

// Compares without regard to case, byte by byte after upper-casing, as unsigned values. A common
// prefix puts the shorter text first: "ab" against "ABC" gives -1.
int CompareText(const std::string& S1, const std::string& S2) {
    const size_t n = S1.size() < S2.size() ? S1.size() : S2.size();
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(Upper(S1[i]));
        const auto b = static_cast<unsigned char>(Upper(S2[i]));
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    if (S1.size() == S2.size()) {
        return 0;
    }
    return S1.size() < S2.size() ? -1 : 1;
}

// The length test settles texts of unequal size before any byte is compared.
bool SameText(const std::string& S1, const std::string& S2) {
    return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

// Reduces the sign of std::string::compare to -1, 0 or 1.
int CompareStr(const std::string& S1, const std::string& S2) {
    const int r = S1.compare(S2);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string IntToStr(long long Value) {
    return std::to_string(Value);
}

// Gives the value of one hexadecimal digit in either case, and -1 for any other character: 'b' and
// 'B' both give 11.
int HexDigitValue(char C) {
    if (C >= '0' && C <= '9') {
        return C - '0';
    }
    if (C >= 'a' && C <= 'f') {
        return C - 'a' + 10;
    }
    if (C >= 'A' && C <= 'F') {
        return C - 'A' + 10;
    }
    return -1;
}
