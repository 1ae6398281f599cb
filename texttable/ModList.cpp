/*
 * Cuts delimited lines into trimmed pieces in two ways. LinePiece finds one piece without copying,
 * by skipping Index delimiters and stopping at the next, while TModList::Split copies every piece
 * into the list. Both trim by the same rule, so a piece reads the same from either, and an index
 * out of range fails with EStringListError.
 */
#include "texttable/ModList.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

namespace {

bool IsBlank(char c) {
    // Comparing as unsigned keeps bytes above 127 from counting as blanks.
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trimmed(std::string_view piece) {
    size_t start = 0;
    size_t end = piece.size();
    while (start < end && IsBlank(piece[start])) {
        ++start;
    }
    while (end > start && IsBlank(piece[end - 1])) {
        --end;
    }
    return piece.substr(start, end - start);
}

[[noreturn]] void IndexError(int Index) {
    throw EStringListError(Format(SListIndexError, Index));
}

} // namespace

bool LinePiece(std::string_view Line, int Index, char Delimiter, std::string_view& Piece) {
    if (Index < 0) {
        return false;
    }
    const char* p = Line.data();
    const char* end = p + Line.size();
    // p steps past each delimiter it counts, so it ends on the first character of piece Index; for
    // "a|b" with Index 1 it skips 'a', counts '|' and stops on 'b'.
    for (int skipped = 0; skipped < Index; ++p) {
        if (p == end) {
            return false;
        }
        if (*p == Delimiter) {
            ++skipped;
        }
    }
    const char* stop = p;
    while (stop != end && *stop != Delimiter) {
        ++stop;
    }
    Piece = Trimmed(std::string_view(p, static_cast<size_t>(stop - p)));
    return true;
}

TModList::TModList(const std::string& Delimiter) {
    SetDelimiter(Delimiter);
}

void TModList::SetDelimiter(const std::string& Value) {
    FDelimiter = Value.empty() ? '\0' : Value[0];
}

void TModList::Split(std::string_view Line) {
    FPieces.clear();
    size_t start = 0;
    for (;;) {
        const size_t cut = Line.find(FDelimiter, start);
        const size_t end = cut == std::string_view::npos ? Line.size() : cut;
        // Every delimiter yields a piece, so a trailing delimiter adds an empty last one: "a|"
        // gives "a" and "".
        FPieces.emplace_back(Trimmed(Line.substr(start, end - start)));
        if (cut == std::string_view::npos) {
            break;
        }
        start = cut + 1;
    }
}

void TModList::Clear() {
    FPieces.clear();
}

std::string_view TModList::Piece(int Index) const {
    if (Index < 0 || Index >= Count()) {
        IndexError(Index);
    }
    return FPieces[static_cast<size_t>(Index)];
}

void TModList::SetStrings(int Index, const std::string& Value) {
    if (Index < 0 || Index >= Count()) {
        IndexError(Index);
    }
    FPieces[static_cast<size_t>(Index)] = Value;
}
