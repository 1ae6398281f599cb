#pragma once
// TRecordStore: the records of a table as one flat array of references to their lines in the
// table's text, so that a table of a million lines holds a million small entries and no object
// for any of them. A record's pieces are found when they are read: the line is cut at every
// delimiter and each piece loses the characters of code 0 to 32 at its ends (the rule of
// TModList). A record written to, and a row added, hold their own copies of their pieces.

#include "texttable/LargeBlocks.h"
#include "texttable/TableText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TRecordStore {
public:
    // Empties the store and makes Text the text its lines lie in.
    void Reset(std::shared_ptr<const TTableText> Text, char Delimiter);
    void Clear();
    // Makes Text the text the lines added so far lie in.
    void SetText(std::shared_ptr<const TTableText> Text) { FText = std::move(Text); }

    // Adds the line at [Start, Start + Length) of the text.
    void AddLine(std::uint64_t Start, size_t Length);
    // Adds the line at [Start, Start + Length) of a text of copied lines, which stood at
    // FileStart in its file.
    void AddCopiedLine(std::uint64_t Start, size_t Length, std::uint64_t FileStart);
    // Inserts a record of its own pieces before Position (Count() appends).
    void Insert(int Position, std::vector<std::string> Pieces);
    void Delete(int Record);

    int Count() const { return static_cast<int>(FRefs.size()); }
    // The number of pieces of Record: one more than its line holds delimiters.
    int PieceCount(int Record) const;
    // The piece at Index of Record, valid until the record changes; fails with "List index out
    // of bounds (%d)" showing Index when the record has no such piece.
    std::string_view Piece(int Record, int Index) const;
    // Replaces the piece at Index of Record; fails as Piece does.
    void SetPiece(int Record, int Index, const std::string& Value);

    // Where Record's line begins in its file, or nothing for a record of its own pieces.
    std::optional<std::uint64_t> FileStart(int Record) const;
    // The file's whole text when the lines lie in it, or nullptr when they were copied out.
    std::shared_ptr<const TTableText> FileText() const { return FCopied ? nullptr : FText; }

private:
    // A line of the text, or (Own >= 0) the pieces held in FOwn[Own].
    struct TRef {
        std::uint64_t Start = 0;
        std::uint32_t Length = 0;
        std::int32_t Own = -1;
    };

    std::string_view Line(const TRef& Ref) const;
    std::vector<std::string>& MakeOwn(int Record);

    std::shared_ptr<const TTableText> FText;
    std::vector<TRef, TLargeAllocator<TRef>> FRefs;
    std::vector<std::vector<std::string>> FOwn;
    // Where each line stood in its file, kept only when the lines were copied out of it.
    std::vector<std::uint64_t> FFileStarts;
    bool FCopied = false;
    char FDelimiter = '|';
};
