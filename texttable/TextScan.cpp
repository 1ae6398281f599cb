#include "texttable/TextScan.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include "texttable/FindTextLoop.h"

#include <emmintrin.h>
#endif

#if defined(__x86_64__)
const char* FindTextAvx2(const char* Start, const char* End, const char* Needle, size_t Length,
                         const char** Rest);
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

struct TSse2 {
    static constexpr size_t Step = 16;
    static __m128i Splat(char c) { return _mm_set1_epi8(c); }
    static __m128i Load(const char* p) { return ::Load(p); }
    static __m128i Equal(__m128i a, __m128i b) { return _mm_cmpeq_epi8(a, b); }
    static __m128i And(__m128i a, __m128i b) { return _mm_and_si128(a, b); }
    static __m128i Or(__m128i a, __m128i b) { return _mm_or_si128(a, b); }
    static std::uint64_t Mask(__m128i a) { return ::Mask(a); }
};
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

// The vector loop (FindTextLoop.h) runs while whole steps fit; the rest of the range, shorter than
// two steps and the needle, is searched plainly.
const char* FindText(const char* Start, const char* End, std::string_view Needle) {
    const size_t length = Needle.size();
    if (length == 0) {
        return nullptr;
    }
    const char* p = Start;
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        if (const char* place = FindTextAvx2(Start, End, Needle.data(), length, &p);
            place != nullptr || p == nullptr) {
            return place;
        }
    }
#endif
#if defined(__SSE2__)
    if (const char* place = FindTextLoop<TSse2>(p, End, Needle.data(), length, &p);
        place != nullptr || p == nullptr) {
        return place;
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
    : FLines(Lines) {
    const auto longest = std::max_element(
        Texts.begin(), Texts.end(),
        [](const std::string& A, const std::string& B) { return A.size() < B.size(); });
    FAnchor = std::move(*longest);
    Texts.erase(longest);
    FOthers = std::move(Texts);
}

// A line that holds every text holds the anchor, so the first such line from the walk's position
// on lies at or after the anchor's first place from there: the lines passed over before the line
// that holds that place lack the anchor, and that line is taken only when it holds the others.
bool TLineSearch::Next(std::string_view& Line) {
    for (;;) {
        const char* place = FindText(FLines.Position(), FLines.End(), FAnchor);
        if (place == nullptr) {
            return false;
        }
        Line = FLines.LineHolding(place);
        const bool holdsAll = std::all_of(FOthers.begin(), FOthers.end(), [&](const auto& Text) {
            return Line.find(Text) != std::string_view::npos;
        });
        if (holdsAll) {
            return true;
        }
    }
}
