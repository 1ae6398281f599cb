#pragma once
// TKeyIndex: where the data lines of a table's text stand by the raw text of one column (what =
// compares) or by the comma pieces of that column (what Contains compares), so that a lookup by
// key goes to the few lines that may hold the key without walking the text. Keys are held as
// hashes: a line given may still not hold the key, which the filter then finds; a line left out
// surely does not.

#include "texttable/LargeBlocks.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Which lines of a text are data lines, and which column of them the index keys on.
struct TKeySpec {
    std::uint64_t First = 0;   // the offset of the first line after the header and label lines
    std::uint64_t Dropped = 0; // the offset of the line IgnoreLine drops, or UINT64_MAX
    char Delimiter = '|';
    int Column = 0;
    bool Pieces = false; // key on the comma pieces of the column rather than its whole text

    bool operator==(const TKeySpec&) const = default;
};

class TKeyIndex {
public:
    TKeyIndex(std::string_view Text, const TKeySpec& Spec);

    // The offsets of the data lines that may hold Key (not empty), in file order.
    std::vector<std::uint64_t> Lines(std::string_view Key) const;
    // How many lines Lines would give.
    size_t Count(std::string_view Key) const;

private:
    struct TEntry {
        std::uint32_t Hash;
        std::uint32_t Line;
        bool operator<(const TEntry& Other) const {
            return Hash != Other.Hash ? Hash < Other.Hash : Line < Other.Line;
        }
    };
    std::pair<const TEntry*, const TEntry*> Range(std::string_view Key) const;

    std::vector<std::uint64_t, TLargeAllocator<std::uint64_t>> FLines;
    std::vector<TEntry, TLargeAllocator<TEntry>> FEntries; // in order of hash, then line
};
