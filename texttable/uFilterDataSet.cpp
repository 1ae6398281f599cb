#include "texttable/uFilterDataSet.h"

#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/TextScan.h"
#include "texttable/uExprFilter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a whole file into one block sized to the file, so that a large table needs its file's
// size in memory once, not the growth steps of an appended string, and no time goes on clearing
// the block before it is filled. The text ends at its first NUL; the scans that walk it stop
// there (TextScan.h).
bool ReadText(const std::string& FileName, std::unique_ptr<char[]>& Text, size_t& Size) {
    const int handle = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    struct TClose {
        int Handle;
        ~TClose() { close(Handle); }
    } closer{handle};
    struct stat info {};
    if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    size_t capacity = static_cast<size_t>(info.st_size);
    auto block = std::make_unique_for_overwrite<char[]>(capacity);
    size_t filled = 0;
    for (;;) {
        // Into the block while it has room; then, should the file have grown since it was
        // measured, through a small buffer, so that the block is not outgrown for nothing.
        char more[65536];
        const bool inBlock = filled < capacity;
        char* into = inBlock ? block.get() + filled : more;
        const ssize_t got = read(handle, into, inBlock ? capacity - filled : sizeof more);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        const size_t count = static_cast<size_t>(got);
        if (!inBlock) {
            capacity = std::max(capacity * 2, filled + count);
            auto larger = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(larger.get(), block.get(), filled);
            std::memcpy(larger.get() + filled, more, count);
            block = std::move(larger);
        }
        filled += count;
    }
    Text = std::move(block);
    Size = filled;
    return true;
}

bool IsDataLine(std::string_view Line) {
    return !Line.empty() && std::strchr(CommentChars, Line[0]) == nullptr;
}

// The texts a line must hold to pass the filter that a search over lines can use: those that
// hold a line break or a NUL are left out (no line holds one; leaving a text out only lets more
// lines be evaluated).
std::vector<std::string> SearchTexts(const TExprFilter& Filter) {
    std::vector<std::string> texts = Filter.RequiredTexts();
    std::erase_if(texts, [](const std::string& Text) {
        return Text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    });
    return texts;
}

[[noreturn]] void ListIndexError(int Index) {
    throw EStringListError(Format(SListIndexError, Index));
}

} // namespace

TFilterDataSet::TFilterDataSet(TComponent* AOwner)
    : TCustDataSet(AOwner)
    , FFieldNames("|")
    , FDisplayLabels("|") {
    SetFilter("");
    SetFiltered(false);
}

TFilterDataSet::~TFilterDataSet() {
    try {
        Close();
    } catch (...) {
        InternalHandleException();
    }
}

// ----- opening -----

std::string TFilterDataSet::ResolveFileName() const {
    return FPath.empty() ? FFileName : ProgramFolder() + FPath + FFileName;
}

void TFilterDataSet::LoadFile(TFileLines& Lines) {
    FFullFileName = ResolveFileName();
    if (!FileExists(FFullFileName)) {
        throw EDatabaseError(FFileName + " does not exist");
    }
    if (!ReadText(FFullFileName, Lines.Text.Data, Lines.Text.Size)) {
        throw EFOpenError(Format(SFOpenError, FFullFileName.c_str()));
    }
    const std::string_view text = Lines.Text.View();
    TTextLines lines(text, 0);
    // Every text that does not end at once holds at least one line.
    if (lines.AtEnd()) {
        throw EDatabaseError("Cannot Open Empty File");
    }
    FFieldNamesLine = std::string(lines.Next());
    if (FHasDisplayLabels) {
        if (lines.AtEnd()) {
            ListIndexError(0);
        }
        FDisplayLabelsLine = std::string(lines.Next());
    }
    Lines.First = static_cast<size_t>(lines.Position() - text.data());
    if (FIgnoreLine > 0) {
        for (int skipped = 1; skipped < FIgnoreLine && !lines.AtEnd(); ++skipped) {
            lines.Next();
        }
        if (lines.AtEnd()) {
            ListIndexError(FIgnoreLine - 1);
        }
        Lines.Dropped = static_cast<size_t>(lines.Position() - text.data());
    }
}

void TFilterDataSet::InternalOpen() {
    struct TDropLines {
        std::unique_ptr<TFileLines>& Lines;
        ~TDropLines() { Lines.reset(); }
    } dropLines{FLines};
    FLines = std::make_unique<TFileLines>();
    if (!FFileName.empty()) {
        LoadFile(*FLines);
    } else if (FFieldNamesLine.empty()) {
        throw EDatabaseError("Error encountered opening file : Missing Field Names");
    }
    TCustDataSet::InternalOpen();
    // The records read their pieces from the file's text, which stays until the table closes.
    FText = std::move(FLines->Text);
}

void TFilterDataSet::InternalInitFieldDefs() {
    if (IsCursorOpen()) {
        return;
    }
    if (FFieldNamesLine.empty()) {
        TFileLines own;
        LoadFile(own);
    }
    FFieldNames.SetDelimiter(std::string(1, FDelimiter));
    FFieldNames.Split(FFieldNamesLine);
    FieldDefs()->Clear();
    for (int i = 0; i < FFieldNames.Count(); ++i) {
        FieldDefs()->Add(FFieldNames.Strings(i), ftString, TextFieldSize);
    }
}

void TFilterDataSet::LoadDisplayLabels() {
    if (!FHasDisplayLabels) {
        return;
    }
    FDisplayLabels.SetDelimiter(std::string(1, FDelimiter));
    FDisplayLabels.Split(FDisplayLabelsLine);
    for (int i = 0; i < FieldCount(); ++i) {
        Fields()->Fields(i)->SetDisplayLabel(FDisplayLabels.Strings(i));
    }
}

// The lines are taken in file order. Until the filter has been evaluated once, on the first data
// line, every line is looked at, so that a filter that cannot be parsed or evaluated fails there.
// After that no evaluation can fail (whether a comparison fails depends on its operator and its
// value, never on the line), and when the filter names texts that every line it passes holds
// (TExprFilter::RequiredTexts), only the lines that may hold them all are looked at
// (TLineSearch): the lines passed over are lines the filter would not pass.
void TFilterDataSet::LoadRecords() {
    TExprFilter filter(&FFieldNames);
    filter.SetDelimiter(FDelimiter);
    const bool filtered = Filtered();
    if (filtered) {
        filter.SetFilterText(Filter());
    }
    const std::string delimiter(1, FDelimiter);
    const std::string_view text = FLines->Text.View();
    TTextLines lines(text, FLines->First);
    std::optional<TLineSearch> search;
    bool evaluated = false;
    TRecordList& records = Records();
    while (!lines.AtEnd()) {
        std::string_view line;
        if (!search) {
            line = lines.Next();
        } else if (!search->Next(line)) {
            break;
        }
        if (static_cast<size_t>(line.data() - text.data()) == FLines->Dropped ||
            !IsDataLine(line)) {
            continue;
        }
        if (filtered) {
            const bool passes = filter.Evaluate(line);
            if (!evaluated) {
                evaluated = true;
                std::vector<std::string> required = SearchTexts(filter);
                if (!required.empty()) {
                    search.emplace(lines, std::move(required));
                }
            }
            if (!passes) {
                continue;
            }
        }
        auto record = std::make_unique<TModList>(delimiter);
        record->SplitShared(line);
        records.push_back(std::move(record));
        if (FFirstMatchOnly) {
            break;
        }
    }
    CompactRecords();
}

// When the kept lines are a small part of the file (a narrow filter, a first match), they move to
// a text of their own and the file's text goes; unless a kept line is short of fields, whose line
// number a failing read still needs.
void TFilterDataSet::CompactRecords() {
    if (!FLines->Text.Data) {
        return;
    }
    TRecordList& records = Records();
    size_t kept = 0;
    for (const auto& record : records) {
        kept += record->SharedLine().size();
    }
    if (kept * 2 >= FLines->Text.Size) {
        return;
    }
    const int fields = FieldCount();
    if (std::any_of(records.begin(), records.end(),
                    [fields](const auto& Record) { return Record->Count() < fields; })) {
        return;
    }
    TFileText compact;
    compact.Data = std::make_unique_for_overwrite<char[]>(kept);
    for (const auto& record : records) {
        const std::string_view line = record->SharedLine();
        std::memcpy(compact.Data.get() + compact.Size, line.data(), line.size());
        record->MoveSharedLine(std::string_view(compact.Data.get() + compact.Size, line.size()));
        compact.Size += line.size();
    }
    FLines->Text = std::move(compact);
}

void TFilterDataSet::InternalClose() {
    FFieldNames.Clear();
    FDisplayLabels.Clear();
    FInsertRecord.reset();
    TCustDataSet::InternalClose();
    FText = TFileText();
}

// ----- field values -----

// The record the buffer shows: the row being inserted, a record of the list, or nullptr when the
// table has no records.
TModList* TFilterDataSet::RecordOf(TRecordBuffer Buffer) {
    if (Buffer == nullptr) {
        return nullptr;
    }
    const TRecInfo info = RecInfo(Buffer);
    if (info.BookmarkFlag != bfCurrent) {
        return FInsertRecord.get();
    }
    TRecordList& records = Records();
    if (records.empty()) {
        return nullptr;
    }
    if (info.RecNo < 0 || info.RecNo >= static_cast<int>(records.size())) {
        ListIndexError(info.RecNo);
    }
    return records[static_cast<size_t>(info.RecNo)].get();
}

bool TFilterDataSet::GetFieldData(const TField* Field, std::string* Buffer) {
    TModList* record = RecordOf(ActiveBuffer());
    if (record == nullptr) {
        return false;
    }
    std::string_view piece;
    try {
        piece = record->Piece(Field->Index());
    } catch (const EStringListError&) {
        ShortLineError(*record, *Field);
    }
    if (Buffer != nullptr) {
        Buffer->assign(piece);
    }
    return true;
}

// The record's line holds fewer pieces than the field's position needs: the message tells the
// line and the file, so that a person can find and mend it.
void TFilterDataSet::ShortLineError(const TModList& Record, const TField& Field) const {
    const int line = LineNumberOf(Record);
    const int pieces = Record.Count();
    throw EStringListError(
        line > 0
            ? Format("Line %d of %s has %d fields; field %d (%s) is missing", line,
                     FFullFileName.c_str(), pieces, Field.Index() + 1, Field.FieldName().c_str())
            : Format("A line of %s has %d fields; field %d (%s) is missing", FFullFileName.c_str(),
                     pieces, Field.Index() + 1, Field.FieldName().c_str()));
}

// The number of the file line a record reads from, counting from 1, or 0 when it no longer reads
// from the file's text (a record that has been written to). A table with a short record keeps the
// whole text of its file (see CompactRecords), so the lines can be counted up to it.
int TFilterDataSet::LineNumberOf(const TModList& Record) const {
    const std::string_view text = FText.View();
    const char* start = Record.SharedLine().data();
    if (start == nullptr || start < text.data() || start >= text.data() + text.size()) {
        return 0;
    }
    TTextLines lines(text, 0);
    int number = 0;
    while (!lines.AtEnd() && lines.Position() <= start) {
        lines.Next();
        ++number;
    }
    return number;
}

void TFilterDataSet::SetFieldData(TField* Field, const std::string* Buffer) {
    TModList* record = RecordOf(ActiveBuffer());
    if (record == nullptr) {
        ListIndexError(ActiveBuffer() != nullptr ? RecInfo(ActiveBuffer()).RecNo : 0);
    }
    record->SetStrings(Field->Index(), Buffer != nullptr ? *Buffer : std::string());
    DataEvent(deFieldChange, Field);
}

// ----- changing records -----

void TFilterDataSet::InternalDelete() {
    TRecordList& records = Records();
    const int current = Current();
    if (current < 0 || current >= static_cast<int>(records.size())) {
        return;
    }
    records.erase(records.begin() + current);
    if (current >= static_cast<int>(records.size())) {
        SetCurrent(current - 1);
    }
}

// A new row has one empty piece per field. Posting it adds it to the records (at the place of the
// record it was inserted at, or at the end when appended); cancelling drops it.
void TFilterDataSet::InternalInsert() {
    FInsertRecord = std::make_unique<TModList>(std::string(1, FDelimiter));
    const int pieces = std::max(FieldCount(), 1);
    FInsertRecord->Split(std::string(static_cast<size_t>(pieces - 1), FDelimiter));
}

void TFilterDataSet::InternalPost() {
    if (State() != dsInsert || !FInsertRecord) {
        return;
    }
    TRecordList& records = Records();
    const int count = static_cast<int>(records.size());
    const TRecInfo info = RecInfo(ActiveBuffer());
    int position = count;
    if (info.BookmarkFlag == bfBOF) {
        position = 0;
    } else if (info.BookmarkFlag == bfInserted) {
        position = std::clamp(info.Bookmark, 0, count);
    }
    records.insert(records.begin() + position, std::move(FInsertRecord));
    SetCurrent(position);
}

void TFilterDataSet::InternalCancel() {
    FInsertRecord.reset();
}
