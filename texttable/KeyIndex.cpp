/*
 * Builds the index in one pass over the data lines. Each kept line's offset goes into FLines, and
 * each key (the column's whole text, or each non-empty comma piece) becomes an entry of its hash
 * and the line's ordinal in FLines. The entries are then sorted, so a lookup is a binary search.
 * Range finds the run of entries with the key's hash, Lines maps that run back to offsets, and
 * Count gives the run's length.
 */
#include "texttable/KeyIndex.h"

#include "texttable/TextScan.h"
#include "texttable/uExprFilter.h"

#include <algorithm>

namespace {

// FNV-1a, 32 bits.
std::uint32_t HashOf(std::string_view Key) {
    std::uint32_t hash = 2166136261u;
    for (const char c : Key) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

} // namespace

TKeyIndex::TKeyIndex(std::string_view Text, const TKeySpec& Spec) {
    TTextLines lines(Text, static_cast<size_t>(Spec.First));
    while (!lines.AtEnd()) {
        // The offset is taken before Next moves past the line, so it is where the line begins in
        // Text, the value Spec.Dropped is compared with.
        const std::uint64_t start = static_cast<std::uint64_t>(lines.Position() - Text.data());
        const std::string_view line = lines.Next();
        if (start == Spec.Dropped || !IsDataLine(line)) {
            continue;
        }
        // Entries hold the line's 32-bit ordinal in FLines rather than its 64-bit offset.
        const auto ordinal = static_cast<std::uint32_t>(FLines.size());
        FLines.push_back(start);
        const std::string_view column = GetDelimitedField(line, Spec.Column, Spec.Delimiter);
        if (!Spec.Pieces) {
            if (!column.empty()) {
                FEntries.push_back(TEntry{HashOf(column), ordinal});
            }
            continue;
        }
        // The pieces between commas; the empty ones are never looked up.
        for (size_t from = 0; from < column.size();) {
            // For the column "a,,b": from 0 finds comma 1 and adds "a"; from 2 finds comma 2 and
            // adds nothing; from 3 finds npos, clamped to 4, and adds "b"; from becomes 5 and the
            // loop ends.
            const size_t comma = std::min(column.find(',', from), column.size());
            if (comma > from) {
                FEntries.push_back(TEntry{HashOf(column.substr(from, comma - from)), ordinal});
            }
            from = comma + 1;
        }
    }
    // Ordering by hash, then ordinal, puts each key's entries together in file order, which Range
    // and Lines rely on.
    std::sort(FEntries.begin(), FEntries.end());
}

std::pair<const TKeyIndex::TEntry*, const TKeyIndex::TEntry*>
TKeyIndex::Range(std::string_view Key) const {
    const std::uint32_t hash = HashOf(Key);
    // The comparator looks at Hash alone, so the run holds every entry with that hash, whatever
    // its line.
    const auto [from, to] =
        std::equal_range(FEntries.begin(), FEntries.end(), TEntry{hash, 0},
                         [](const TEntry& A, const TEntry& B) { return A.Hash < B.Hash; });
    return {std::to_address(from), std::to_address(to)};
}

std::vector<std::uint64_t> TKeyIndex::Lines(std::string_view Key) const {
    const auto [from, to] = Range(Key);
    std::vector<std::uint64_t> lines;
    for (const TEntry* entry = from; entry != to; ++entry) {
        // A line whose pieces repeat the key stands once.
        if (lines.empty() || lines.back() != FLines[entry->Line]) {
            lines.push_back(FLines[entry->Line]);
        }
    }
    return lines;
}

size_t TKeyIndex::Count(std::string_view Key) const {
    const auto [from, to] = Range(Key);
    return static_cast<size_t>(to - from);
}
