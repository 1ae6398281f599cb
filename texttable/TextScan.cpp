#include "texttable/TextScan.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
constexpr size_t Step = 16;

__m128i Load(const char* Position) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(Position));
}

unsigned Mask(__m128i Bytes) {
    return static_cast<unsigned>(_mm_movemask_epi8(Bytes));
}
#endif

} // namespace

bool IsDataLine(std::string_view Line) {
    return !Line.empty() && std::strchr(CommentChars, Line[0]) == nullptr;
}

const char* FindLineBreak(const char* Start, const char* End) {
    const char* p = Start;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (; End - p >= static_cast<std::ptrdiff_t>(Step); p += Step) {
        const __m128i bytes = Load(p);
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf));
        const unsigned found = Mask(_mm_or_si128(breaks, _mm_cmpeq_epi8(bytes, nul)));
        if (found != 0) {
            return p + __builtin_ctz(found);
        }
    }
#endif
    while (p != End && *p != '\r' && *p != '\n' && *p != '\0') {
        ++p;
    }
    return p;
}

// Thirty-two places a step are tested on the needle's first and last byte, and for a NUL; only
// in a step where some place agrees on both is the middle byte tested too, and only the places
// where all three agree are compared in full. In a table's text, where digits, blanks and
// brackets repeat on every line, that is a small share of the places. A place is only taken when
// no NUL stands before it: a NUL in the step is seen by the test at p, and one before the step by
// an earlier step.
const char* FindText(const char* Start, const char* End, std::string_view Needle) {
    const size_t length = Needle.size();
    if (length == 0) {
        return nullptr;
    }
    const char* p = Start;
#if defined(__SSE2__)
    const size_t middle = length / 2;
    const __m128i first = _mm_set1_epi8(Needle.front());
    const __m128i centre = _mm_set1_epi8(Needle[middle]);
    const __m128i last = _mm_set1_epi8(Needle.back());
    const __m128i nul = _mm_setzero_si128();
    // While End - p >= 2 * Step + length - 1, every load lies inside the range: the last one
    // ends at p + Step + length - 1 + Step.
    while (End - p >= static_cast<std::ptrdiff_t>(2 * Step + length - 1)) {
        const __m128i lowBytes = Load(p);
        const __m128i highBytes = Load(p + Step);
        __m128i low = _mm_and_si128(_mm_cmpeq_epi8(lowBytes, first),
                                    _mm_cmpeq_epi8(Load(p + length - 1), last));
        __m128i high = _mm_and_si128(_mm_cmpeq_epi8(highBytes, first),
                                     _mm_cmpeq_epi8(Load(p + Step + length - 1), last));
        const __m128i ends =
            _mm_or_si128(_mm_cmpeq_epi8(lowBytes, nul), _mm_cmpeq_epi8(highBytes, nul));
        if (Mask(_mm_or_si128(_mm_or_si128(low, high), ends)) == 0) {
            p += 2 * Step;
            continue;
        }
        low = _mm_and_si128(low, _mm_cmpeq_epi8(Load(p + middle), centre));
        high = _mm_and_si128(high, _mm_cmpeq_epi8(Load(p + Step + middle), centre));
        unsigned found = Mask(low) | (Mask(high) << Step);
        const unsigned nuls =
            Mask(_mm_cmpeq_epi8(lowBytes, nul)) | (Mask(_mm_cmpeq_epi8(highBytes, nul)) << Step);
        // The places before the step's first NUL, if it has one.
        if (nuls != 0) {
            found &= (nuls & (0 - nuls)) - 1;
        }
        while (found != 0) {
            const char* place = p + __builtin_ctz(found);
            if (std::memcmp(place + 1, Needle.data() + 1, length - 1) == 0) {
                return place;
            }
            found &= found - 1;
        }
        if (nuls != 0) {
            return nullptr;
        }
        p += 2 * Step;
    }
#endif
    if (End <= p) {
        return nullptr;
    }
    const char* stop = static_cast<const char*>(std::memchr(p, 0, static_cast<size_t>(End - p)));
    const std::string_view rest(p, static_cast<size_t>((stop != nullptr ? stop : End) - p));
    const size_t at = rest.find(Needle);
    return at == std::string_view::npos ? nullptr : p + at;
}

std::string_view TTextLines::Next() {
    return TakeLine(FNext, FNext);
}

std::string_view TTextLines::LineHolding(const char* Place) {
    const char* start = Place;
    while (start != FNext && start[-1] != '\r' && start[-1] != '\n') {
        --start;
    }
    return TakeLine(start, Place);
}

// The line that begins at Start, holding no break before From.
std::string_view TTextLines::TakeLine(const char* Start, const char* From) {
    const char* stop = FindLineBreak(From, FEnd);
    FNext = stop;
    if (FNext != FEnd && *FNext == '\r') {
        ++FNext;
    }
    if (FNext != FEnd && *FNext == '\n') {
        ++FNext;
    }
    return std::string_view(Start, static_cast<size_t>(stop - Start));
}

TLineSearch::TLineSearch(TTextLines& Lines, std::vector<std::string> Texts)
    : FLines(Lines)
    , FTexts(std::move(Texts))
    , FFound(FTexts.size(), nullptr) {}

// Why no line that holds every text is passed over: let K be the first such line from the walk's
// position on. Each text's first place from that position lies at or before the place it stands
// in K, so the last of these first places lies in K or in a line before it, never after it. The
// line taken is the one that holds that place; the lines before it are passed over, and K is not
// among them. The walk then goes on after the line taken, and the same holds again from there.
// A text found before the position is searched anew; one found at or after it still stands
// first there, so each text is searched through the text once at most.
bool TLineSearch::Next(std::string_view& Line) {
    const char* from = FLines.Position();
    const char* last = from;
    for (size_t i = 0; i < FTexts.size(); ++i) {
        if (FFound[i] == nullptr || FFound[i] < from) {
            FFound[i] = FindText(from, FLines.End(), FTexts[i]);
            if (FFound[i] == nullptr) {
                return false;
            }
        }
        last = std::max(last, FFound[i]);
    }
    Line = FLines.LineHolding(last);
    return true;
}
