/*
 * Keeps each record as a TRef. A TRef is either a line of the shared text, cut by LinePiece when a
 * piece is asked for, or an index into FOwn once the record has pieces of its own. A record
 * becomes one of its own the first time SetPiece writes to it, by splitting its line with
 * TModList; Insert adds such records directly. FFileStarts runs parallel to FRefs only after a
 * copied line has been added, so Insert and Delete keep it in step only while FCopied is set.
 */
#include "texttable/RecordStore.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "texttable/ModList.h"

#include <algorithm>

namespace {

constexpr std::uint64_t NoFileStart = UINT64_MAX;

[[noreturn]] void IndexError(int Index) {
    throw EStringListError(Format(SListIndexError, Index));
}

} // namespace

void TRecordStore::Reset(std::shared_ptr<const TTableText> Text, char Delimiter) {
    Clear();
    FText = std::move(Text);
    FDelimiter = Delimiter;
}

void TRecordStore::Clear() {
    FRefs.clear();
    // Clear alone keeps FRefs's storage; shrink_to_fit asks for it to be given back.
    FRefs.shrink_to_fit();
    FOwn.clear();
    FFileStarts.clear();
    FCopied = false;
    FText.reset();
}

void TRecordStore::AddLine(std::uint64_t Start, size_t Length) {
    FRefs.push_back(TRef{Start, static_cast<std::uint32_t>(Length), -1});
}

void TRecordStore::AddCopiedLine(std::uint64_t Start, size_t Length, std::uint64_t FileStart) {
    FCopied = true;
    // Lines added before the first copied one get NoFileStart, so FFileStarts lines up with FRefs
    // by index.
    FFileStarts.resize(FRefs.size(), NoFileStart);
    FFileStarts.push_back(FileStart);
    AddLine(Start, Length);
}

void TRecordStore::Insert(int Position, std::vector<std::string> Pieces) {
    FOwn.push_back(std::move(Pieces));
    TRef ref;
    // FOwn only grows: Delete empties a slot rather than removing it, so the Own indexes of other
    // records stay valid.
    ref.Own = static_cast<std::int32_t>(FOwn.size() - 1);
    // A Position out of range is clamped: -1 inserts at the front, and anything past Count
    // appends.
    const int at = std::clamp(Position, 0, Count());
    if (FCopied) {
        FFileStarts.insert(FFileStarts.begin() + at, NoFileStart);
    }
    FRefs.insert(FRefs.begin() + at, ref);
}

void TRecordStore::Delete(int Record) {
    TRef& ref = FRefs[static_cast<size_t>(Record)];
    if (ref.Own >= 0) {
        FOwn[static_cast<size_t>(ref.Own)] = std::vector<std::string>();
    }
    if (FCopied) {
        FFileStarts.erase(FFileStarts.begin() + Record);
    }
    FRefs.erase(FRefs.begin() + Record);
}

std::optional<std::uint64_t> TRecordStore::FileStart(int Record) const {
    const TRef& ref = FRefs[static_cast<size_t>(Record)];
    if (ref.Own >= 0) {
        return std::nullopt;
    }
    // Without copied lines, a line's place in the text is its place in the file.
    if (!FCopied) {
        return ref.Start;
    }
    const std::uint64_t start = FFileStarts[static_cast<size_t>(Record)];
    return start == NoFileStart ? std::nullopt : std::optional<std::uint64_t>(start);
}

std::string_view TRecordStore::Line(const TRef& Ref) const {
    return FText->View().substr(static_cast<size_t>(Ref.Start), Ref.Length);
}

int TRecordStore::PieceCount(int Record) const {
    const TRef& ref = FRefs[static_cast<size_t>(Record)];
    if (ref.Own >= 0) {
        return static_cast<int>(FOwn[static_cast<size_t>(ref.Own)].size());
    }
    const std::string_view line = Line(ref);
    // This counts delimiters in the raw line, so "a|b|" has three pieces, as Split would give.
    return 1 + static_cast<int>(std::count(line.begin(), line.end(), FDelimiter));
}

std::string_view TRecordStore::Piece(int Record, int Index) const {
    const TRef& ref = FRefs[static_cast<size_t>(Record)];
    if (ref.Own >= 0) {
        const std::vector<std::string>& pieces = FOwn[static_cast<size_t>(ref.Own)];
        if (Index < 0 || Index >= static_cast<int>(pieces.size())) {
            IndexError(Index);
        }
        return pieces[static_cast<size_t>(Index)];
    }
    std::string_view piece;
    if (!LinePiece(Line(ref), Index, FDelimiter, piece)) {
        IndexError(Index);
    }
    return piece;
}

void TRecordStore::SetPiece(int Record, int Index, const std::string& Value) {
    // Checking first keeps a bad Index from turning the record into one of its own.
    if (Index < 0 || Index >= PieceCount(Record)) {
        IndexError(Index);
    }
    MakeOwn(Record)[static_cast<size_t>(Index)] = Value;
}

std::vector<std::string>& TRecordStore::MakeOwn(int Record) {
    TRef& ref = FRefs[static_cast<size_t>(Record)];
    if (ref.Own < 0) {
        // TModList trims by the same rule as LinePiece, so the pieces read the same after the
        // copy.
        TModList pieces(std::string(1, FDelimiter));
        pieces.Split(Line(ref));
        std::vector<std::string> own;
        for (int i = 0; i < pieces.Count(); ++i) {
            own.push_back(pieces.Strings(i));
        }
        FOwn.push_back(std::move(own));
        ref.Own = static_cast<std::int32_t>(FOwn.size() - 1);
    }
    return FOwn[static_cast<size_t>(ref.Own)];
}
