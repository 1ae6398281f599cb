#include "texttable/ModList.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

namespace {

bool IsBlank(char c) {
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

TModList::TModList(const std::string& Delimiter) {
    SetDelimiter(Delimiter);
}

void TModList::SetDelimiter(const std::string& Value) {
    FDelimiter = Value.empty() ? '\0' : Value[0];
}

void TModList::Split(std::string_view Line) {
    auto pieces = std::make_unique<std::vector<std::string>>();
    size_t start = 0;
    for (;;) {
        const size_t cut = Line.find(FDelimiter, start);
        const size_t end = cut == std::string_view::npos ? Line.size() : cut;
        pieces->emplace_back(Trimmed(Line.substr(start, end - start)));
        if (cut == std::string_view::npos) {
            break;
        }
        start = cut + 1;
    }
    FPieces = std::move(pieces);
    FLine = {};
    FShared = false;
}

void TModList::SplitShared(std::string_view Line) {
    FPieces.reset();
    FLine = Line;
    FShared = true;
}

void TModList::Clear() {
    FPieces.reset();
    FLine = {};
    FShared = false;
}

int TModList::Count() const {
    if (!FShared) {
        return FPieces ? static_cast<int>(FPieces->size()) : 0;
    }
    int count = 1;
    for (char c : FLine) {
        if (c == FDelimiter) {
            ++count;
        }
    }
    return count;
}

std::string_view TModList::Piece(int Index) const {
    if (Index < 0) {
        IndexError(Index);
    }
    if (!FShared) {
        if (!FPieces || Index >= static_cast<int>(FPieces->size())) {
            IndexError(Index);
        }
        return (*FPieces)[static_cast<size_t>(Index)];
    }
    const char* p = FLine.data();
    const char* end = p + FLine.size();
    for (int skipped = 0; skipped < Index; ++p) {
        if (p == end) {
            IndexError(Index);
        }
        if (*p == FDelimiter) {
            ++skipped;
        }
    }
    const char* stop = p;
    while (stop != end && *stop != FDelimiter) {
        ++stop;
    }
    return Trimmed(std::string_view(p, static_cast<size_t>(stop - p)));
}

void TModList::SetStrings(int Index, const std::string& Value) {
    if (Index < 0 || Index >= Count()) {
        IndexError(Index);
    }
    MakeOwn();
    (*FPieces)[static_cast<size_t>(Index)] = Value;
}

void TModList::MakeOwn() {
    if (FShared) {
        Split(FLine);
    }
}
