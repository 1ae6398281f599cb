// FindText's search loop built for AVX2: thirty-two bytes a vector. Only the loop is built for
// AVX2, and only called where the processor has it (TextScan.cpp).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <immintrin.h>

#if defined(__x86_64__)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

#include "texttable/FindTextLoop.h"

namespace {

struct TAvx2 {
    static constexpr size_t Step = 32;
    static __m256i Splat(char c) { return _mm256_set1_epi8(c); }
    static __m256i Load(const char* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    static __m256i Equal(__m256i a, __m256i b) { return _mm256_cmpeq_epi8(a, b); }
    static __m256i And(__m256i a, __m256i b) { return _mm256_and_si256(a, b); }
    static __m256i Or(__m256i a, __m256i b) { return _mm256_or_si256(a, b); }
    static std::uint64_t Mask(__m256i a) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(a));
    }
};

} // namespace

const char* FindTextAvx2(const char* Start, const char* End, const char* Needle, size_t Length,
                         const char** Rest) {
    return FindTextLoop<TAvx2>(Start, End, Needle, Length, Rest);
}

#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif
