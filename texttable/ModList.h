#pragma once
// TModList: the string list that splits one line of a delimited text table into its field texts:
// the line is cut at every delimiter, with no quoting, and each piece loses the characters of code
// 0 to 32 at both its ends. The table keeps its header and label line in one; its records keep
// only where their lines lie (RecordStore.h) and cut them with LinePiece when they are read.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Piece Index of Line cut by the rule above, pointing into Line; false when the line has fewer
// pieces (or Index is negative).
bool LinePiece(std::string_view Line, int Index, char Delimiter, std::string_view& Piece);

class TModList {
public:
    explicit TModList(const std::string& Delimiter = "|");
    TModList(const TModList&) = delete;
    TModList& operator=(const TModList&) = delete;

    // Takes the first character of Value; an empty text leaves every line one piece.
    void SetDelimiter(const std::string& Value);

    // Clears the list, then adds the pieces of Line.
    void Split(std::string_view Line);
    void Clear();

    int Count() const { return static_cast<int>(FPieces.size()); }
    // The piece at Index; fails with "List index out of bounds (%d)".
    std::string Strings(int Index) const { return std::string(Piece(Index)); }
    // As Strings, without a copy; valid until the list changes.
    std::string_view Piece(int Index) const;
    // Replaces the piece at Index; fails with "List index out of bounds (%d)".
    void SetStrings(int Index, const std::string& Value);

private:
    std::vector<std::string> FPieces;
    char FDelimiter = '|';
};
