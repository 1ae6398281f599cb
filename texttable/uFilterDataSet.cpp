#include "texttable/uFilterDataSet.h"

#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/uExprFilter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a whole file into one block sized to the file, so that a large table needs its file's
// size in memory once, not the growth steps of an appended string.
bool ReadWholeFile(const std::string& FileName, std::string& Text) {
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
    Text.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    char more[65536];
    for (;;) {
        // Into the block while it has room; then, should the file have grown since it was
        // measured, through a small buffer, so that the block is not outgrown for nothing.
        const bool inBlock = filled < Text.size();
        const ssize_t got = inBlock ? read(handle, Text.data() + filled, Text.size() - filled)
                                    : read(handle, more, sizeof more);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        if (inBlock) {
            filled += static_cast<size_t>(got);
        } else {
            Text.append(more, static_cast<size_t>(got));
            filled = Text.size();
        }
    }
    Text.resize(filled);
    return true;
}

// The lines of a text: a line ends at CR LF, a lone CR or a lone LF, and a break at the very end
// adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view Text) {
    std::vector<std::string_view> lines;
    const char* p = Text.data();
    const char* end = p + Text.size();
    while (p < end) {
        const char* q = p;
        while (q < end && *q != '\n' && *q != '\r') {
            ++q;
        }
        lines.emplace_back(p, static_cast<size_t>(q - p));
        if (q < end && *q == '\r') {
            ++q;
        }
        if (q < end && *q == '\n') {
            ++q;
        }
        p = q;
    }
    return lines;
}

bool IsDataLine(std::string_view Line) {
    return !Line.empty() && std::strchr(CommentChars, Line[0]) == nullptr;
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
    auto text = std::make_unique<std::string>();
    if (!ReadWholeFile(FFullFileName, *text)) {
        throw EFOpenError(Format(SFOpenError, FFullFileName.c_str()));
    }
    const size_t nul = text->find('\0');
    if (nul != std::string::npos) {
        text->resize(nul);
    }
    Lines.Lines = SplitLines(*text);
    Lines.Text = std::move(text);
    std::vector<std::string_view>& lines = Lines.Lines;
    if (lines.empty()) {
        throw EDatabaseError("Cannot Open Empty File");
    }
    size_t first = 0;
    FFieldNamesLine = std::string(lines[first++]);
    if (FHasDisplayLabels) {
        if (first >= lines.size()) {
            ListIndexError(0);
        }
        FDisplayLabelsLine = std::string(lines[first++]);
    }
    if (FIgnoreLine > 0) {
        const size_t dropped = first + static_cast<size_t>(FIgnoreLine) - 1;
        if (dropped >= lines.size()) {
            ListIndexError(FIgnoreLine - 1);
        }
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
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

void TFilterDataSet::LoadRecords() {
    TExprFilter filter(&FFieldNames);
    filter.SetDelimiter(FDelimiter);
    const std::string delimiter(1, FDelimiter);
    const bool filtered = Filtered();
    TRecordList& records = Records();
    for (std::string_view line : FLines->Lines) {
        if (!IsDataLine(line)) {
            continue;
        }
        if (filtered) {
            filter.SetFilterText(Filter());
            if (!filter.Evaluate(line)) {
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
// a text of their own and the file's text goes.
void TFilterDataSet::CompactRecords() {
    if (!FLines->Text) {
        return;
    }
    TRecordList& records = Records();
    size_t kept = 0;
    for (const auto& record : records) {
        kept += record->SharedLine().size();
    }
    if (kept * 2 >= FLines->Text->size()) {
        return;
    }
    auto compact = std::make_unique<std::string>();
    compact->reserve(kept);
    std::vector<size_t> offsets;
    offsets.reserve(records.size());
    for (const auto& record : records) {
        offsets.push_back(compact->size());
        compact->append(record->SharedLine());
    }
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t length = records[i]->SharedLine().size();
        records[i]->MoveSharedLine(std::string_view(compact->data() + offsets[i], length));
    }
    FLines->Text = std::move(compact);
}

void TFilterDataSet::InternalClose() {
    FFieldNames.Clear();
    FDisplayLabels.Clear();
    FInsertRecord.reset();
    TCustDataSet::InternalClose();
    FText.reset();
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
    const std::string_view piece = record->Piece(Field->Index());
    if (Buffer != nullptr) {
        Buffer->assign(piece);
    }
    return true;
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
