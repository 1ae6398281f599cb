#pragma once
// TModList: the string list that splits one line of a delimited text table into its field texts:
// the line is cut at every delimiter, with no quoting, and each piece loses the characters of code
// 0 to 32 at both its ends. The table keeps the header, the label line and every record in one.
//
// A record of a large table stays small: SplitShared keeps only a view of the line, which lies in
// the table's copy of the file, and the pieces are found when they are read. The first write turns
// the list into copies of its pieces.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TModList {
public:
    explicit TModList(const std::string& Delimiter = "|");
    TModList(const TModList&) = delete;
    TModList& operator=(const TModList&) = delete;

    std::string Delimiter() const { return std::string(1, FDelimiter); }
    // Takes the first character of Value; an empty text leaves every line one piece.
    void SetDelimiter(const std::string& Value);

    // Clears the list, then adds the pieces of Line, copied.
    void Split(std::string_view Line);
    // As Split, without copying: the list reads its pieces from Line's characters, which must stay
    // where they are for as long as the list refers to them (until the next split, a write, Clear,
    // or the list's end).
    void SplitShared(std::string_view Line);
    void Clear();

    int Count() const;
    // The piece at Index; fails with "List index out of bounds (%d)".
    std::string Strings(int Index) const { return std::string(Piece(Index)); }
    // As Strings, without a copy; valid until the list changes.
    std::string_view Piece(int Index) const;
    // Replaces the piece at Index; fails with "List index out of bounds (%d)".
    void SetStrings(int Index, const std::string& Value);

    // The line a shared list reads from (empty for a list of copies).
    std::string_view SharedLine() const { return FShared ? FLine : std::string_view(); }
    // Points a shared list at a copy of its line elsewhere.
    void MoveSharedLine(std::string_view Line) { FLine = Line; }

private:
    void MakeOwn();

    std::string_view FLine;                            // the line, while shared
    std::unique_ptr<std::vector<std::string>> FPieces; // the pieces, once copied
    char FDelimiter = '|';
    bool FShared = false;
};
