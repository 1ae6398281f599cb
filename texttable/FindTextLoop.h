#pragma once
// The search loop of FindText, written once over a set of vector operations (V) so that it can be
// built for SSE2 (TextScan.cpp) and for AVX2 (TextScanAvx2.cpp, used where the processor has it).
// Private to those two files: each gets its own copy.
//
// Two vectors a step are tested on the needle's first and last byte, and for a NUL; only in a step
// where some place agrees on both is the middle byte tested too, and only the places where all
// three agree are compared in full. In a table's text, where digits, blanks and brackets repeat
// on every line, that is a small share of the places. A place is only taken when no NUL stands
// before it: a NUL in the step is seen by the test at p, and one before the step by an earlier
// step. Returns where the needle stands; else nullptr, with *Rest set to nullptr when a NUL came
// first, or to the place where the loop stopped, from which the caller searches on.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// The needles are short: comparing in place beats calling memcmp at every candidate.
inline bool SameBytes(const char* A, const char* B, size_t Length) {
    if (Length > 16) {
        return std::memcmp(A, B, Length) == 0;
    }
    for (size_t i = 0; i < Length; ++i) {
        if (A[i] != B[i]) {
            return false;
        }
    }
    return true;
}

template <class V>
inline const char* FindTextLoop(const char* Start, const char* End, const char* Needle,
                                size_t Length, const char** Rest) {
    constexpr size_t Step = V::Step;
    const char* p = Start;
    const size_t middle = Length / 2;
    const auto first = V::Splat(Needle[0]);
    const auto centre = V::Splat(Needle[middle]);
    const auto last = V::Splat(Needle[Length - 1]);
    const auto nul = V::Splat(0);
    // While End - p >= 2 * Step + Length - 1, every load lies inside the range: the last one
    // ends at p + Step + Length - 1 + Step.
    while (End - p >= static_cast<std::ptrdiff_t>(2 * Step + Length - 1)) {
        const auto lowBytes = V::Load(p);
        const auto highBytes = V::Load(p + Step);
        auto low = V::And(V::Equal(lowBytes, first), V::Equal(V::Load(p + Length - 1), last));
        auto high =
            V::And(V::Equal(highBytes, first), V::Equal(V::Load(p + Step + Length - 1), last));
        const auto ends = V::Or(V::Equal(lowBytes, nul), V::Equal(highBytes, nul));
        if (V::Mask(V::Or(V::Or(low, high), ends)) == 0) {
            p += 2 * Step;
            continue;
        }
        low = V::And(low, V::Equal(V::Load(p + middle), centre));
        high = V::And(high, V::Equal(V::Load(p + Step + middle), centre));
        std::uint64_t found = V::Mask(low) | (V::Mask(high) << Step);
        const std::uint64_t nuls =
            V::Mask(V::Equal(lowBytes, nul)) | (V::Mask(V::Equal(highBytes, nul)) << Step);
        // The places before the step's first NUL, if it has one.
        if (nuls != 0) {
            found &= (nuls & (0 - nuls)) - 1;
        }
        while (found != 0) {
            const char* place = p + __builtin_ctzll(found);
            if (SameBytes(place + 1, Needle + 1, Length - 1)) {
                return place;
            }
            found &= found - 1;
        }
        if (nuls != 0) {
            *Rest = nullptr;
            return nullptr;
        }
        p += 2 * Step;
    }
    *Rest = p;
    return nullptr;
}

} // namespace
