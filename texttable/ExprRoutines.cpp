// The column routines of the filter language: GetDelimitedField, ListContains, WildcardMatch.

#include "texttable/uExprFilter.h"

#include "platform/sysutils/Characters.h"

#include <span>

namespace {

std::string_view UpToNul(std::string_view Text) {
    const size_t nul = Text.find('\0');
    return nul == std::string_view::npos ? Text : Text.substr(0, nul);
}

// Matches one subject character against the pattern element at Position (which is not "*") and
// sets Length to the element's length in the pattern. A class that opens with "[" or "]", or that
// never closes, matches nothing. TChar is a byte of both texts in one code page, or a character.
template <class TChar>
bool MatchElement(std::span<const TChar> Pattern, size_t Position, TChar Subject, size_t& Length) {
    Length = 1;
    const TChar c = Pattern[Position];
    if (c == '?') {
        return true;
    }
    if (c != '[') {
        return c == Subject;
    }
    size_t q = Position + 1;
    if (q >= Pattern.size() || Pattern[q] == '[' || Pattern[q] == ']') {
        return false;
    }
    const bool negated = Pattern[q] == '^';
    if (negated) {
        ++q;
    }
    bool member = false;
    for (;;) {
        if (q >= Pattern.size()) {
            return false;
        }
        const TChar first = Pattern[q];
        if (first == ']') {
            ++q;
            break;
        }
        // A hyphen right before the closing "]" is a member of its own, not a range.
        if (q + 2 < Pattern.size() && Pattern[q + 1] == '-' && Pattern[q + 2] != ']') {
            const TChar last = Pattern[q + 2];
            if (Subject >= first && Subject <= last) {
                member = true;
            }
            q += 3;
        } else {
            if (Subject == first) {
                member = true;
            }
            ++q;
        }
    }
    Length = q - Position;
    return member != negated;
}

// Every element but "*" takes exactly one character, so a match, when there is one, is found by
// letting the latest "*" take one character more each time the elements after it fail.
template <class TChar>
bool Match(std::span<const TChar> Subject, std::span<const TChar> Pattern) {
    constexpr size_t None = static_cast<size_t>(-1);
    size_t s = 0;
    size_t p = 0;
    size_t starPattern = None;
    size_t starSubject = 0;
    while (s < Subject.size()) {
        if (p < Pattern.size() && Pattern[p] == '*') {
            if (p + 1 == Pattern.size()) {
                return true;
            }
            starPattern = p++;
            starSubject = s;
            continue;
        }
        size_t length = 0;
        if (p < Pattern.size() && MatchElement(Pattern, p, Subject[s], length)) {
            p += length;
            ++s;
            continue;
        }
        if (starPattern == None) {
            return false;
        }
        p = starPattern + 1;
        s = ++starSubject;
    }
    while (p < Pattern.size() && Pattern[p] == '*') {
        ++p;
    }
    return p == Pattern.size();
}

std::span<const unsigned char> Bytes(std::string_view Text) {
    return {reinterpret_cast<const unsigned char*>(Text.data()), Text.size()};
}

} // namespace

std::string_view GetDelimitedField(std::string_view Line, int FieldNumber, char Delimiter) {
    if (FieldNumber < 0) {
        return {};
    }
    const char* p = Line.data();
    const char* end = p + Line.size();
    // Columns are short: a plain walk beats a library search per delimiter.
    for (int skipped = 0; skipped < FieldNumber; ++p) {
        if (p == end) {
            return {};
        }
        if (*p == Delimiter) {
            ++skipped;
        }
    }
    const char* stop = p;
    while (stop != end && *stop != Delimiter) {
        ++stop;
    }
    return std::string_view(p, static_cast<size_t>(stop - p));
}

bool ListContains(std::string_view List, std::string_view Item) {
    std::string_view rest = List;
    for (;;) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            return rest == Item;
        }
        if (rest.substr(0, comma) == Item) {
            return true;
        }
        rest.remove_prefix(comma + 1);
        if (rest.empty()) {
            return false;
        }
    }
}

// Texts in one code page match byte for byte, as they always have; where either shows as UTF-8,
// both are matched as the characters they show, so that a pattern typed in one encoding finds
// the text of a file written in the other, and no part of a character matches by itself.
bool WildcardMatch(std::string_view Subject, std::string_view Pattern) {
    Subject = UpToNul(Subject);
    Pattern = UpToNul(Pattern);
    if (!IsUtf8BeyondAscii(Subject) && !IsUtf8BeyondAscii(Pattern)) {
        return Match(Bytes(Subject), Bytes(Pattern));
    }
    const std::u32string subject = ScreenCharacters(Subject);
    const std::u32string pattern = ScreenCharacters(Pattern);
    return Match(std::span<const char32_t>(subject), std::span<const char32_t>(pattern));
}
