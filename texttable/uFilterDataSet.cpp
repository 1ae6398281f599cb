#include "texttable/uFilterDataSet.h"

#include "platform/db/Field.h"
#include "platform/db/FieldDefs.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/KeyIndex.h"
#include "texttable/TableCache.h"
#include "texttable/TextScan.h"
#include "texttable/uExprFilter.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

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

// A lookup stops looking for a smaller set of lines to evaluate once it has one this small.
constexpr size_t FewLines = 16;

} // namespace

// Where the kept lines of a load go: references into the text read whole, or copies in a block
// of their own when the file is read through a buffer. The block is as large as the file, which
// costs nothing where it is not written.
class TFilterDataSet::TKeeper {
public:
    TKeeper(TRecordStore& Records, TTableStream& Stream)
        : FRecords(Records)
        , FStream(Stream)
        , FWhole(Stream.WholeText()) {}

    void Keep(std::string_view Line) {
        if (FWhole) {
            FRecords.AddLine(FStream.Offset(Line.data()), Line.size());
            return;
        }
        if (!FBlock || FSize + Line.size() > FCapacity) {
            Grow(Line.size());
        }
        std::memcpy(FBlock.get() + FSize, Line.data(), Line.size());
        FRecords.AddCopiedLine(FSize, Line.size(), FStream.Offset(Line.data()));
        FSize += Line.size();
    }
    // Hands the records their text.
    void Finish() {
        if (FWhole) {
            FRecords.SetText(std::move(FWhole));
        } else if (FBlock) {
            FRecords.SetText(std::make_shared<TTableText>(std::move(FBlock), FSize));
        }
    }

private:
    void Grow(size_t Needed) {
        const size_t capacity =
            std::max({static_cast<size_t>(FStream.FileSize()) + 1, FCapacity * 2, FSize + Needed});
        TCharBlock block = MakeCharBlock(capacity);
        if (FSize > 0) {
            std::memcpy(block.get(), FBlock.get(), FSize);
        }
        FBlock = std::move(block);
        FCapacity = capacity;
    }

    TRecordStore& FRecords;
    TTableStream& FStream;
    std::shared_ptr<const TTableText> FWhole;
    TCharBlock FBlock;
    size_t FSize = 0;
    size_t FCapacity = 0;
};

std::string FileMissingMessage(const std::string& FileName, const std::string& FullFileName) {
    std::string message = FileName + " does not exist";
    // A folder of that name is there, though: the message says so, and where.
    if (DirectoryExists(FullFileName)) {
        message +=
            FullFileName == FileName ? " (it is a folder)" : " (" + FullFileName + " is a folder)";
    }
    return message;
}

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

// A file that could be opened but not read fails as one that cannot be opened.
void TFilterDataSet::CheckRead(const TTableStream& Stream) const {
    if (Stream.Failed()) {
        throw EFOpenError(Format(SFOpenError, FFullFileName.c_str()));
    }
}

// Whole: read the whole file into one block (the records will point into it); else through a
// buffer. A table with a text cache takes the cache's text.
void TFilterDataSet::LoadFile(TFileLines& Lines, bool Whole) {
    FFullFileName = ResolveFileName();
    if (!FileExists(FFullFileName)) {
        throw EDatabaseError(FileMissingMessage(FFileName, FFullFileName));
    }
    TTableStream& stream = Lines.Stream;
    Lines.Read = true;
    std::string failure;
    if (FTextCache != nullptr) {
        std::shared_ptr<const TTableText> text = FTextCache->Text(FFullFileName, &failure);
        if (!text) {
            throw EFOpenError(Format(SFOpenErrorReason, FFullFileName.c_str(), failure.c_str()));
        }
        stream.Open(std::move(text));
    } else if (!stream.Open(FFullFileName, Whole, &failure)) {
        throw EFOpenError(Format(SFOpenErrorReason, FFullFileName.c_str(), failure.c_str()));
    }
    std::string_view line;
    const bool anyLine = stream.NextLine(line);
    CheckRead(stream);
    if (!anyLine) {
        throw EDatabaseError("Cannot Open Empty File " + FFullFileName);
    }
    FFieldNamesLine = std::string(line);
    if (FHasDisplayLabels) {
        const bool labels = stream.NextLine(line);
        CheckRead(stream);
        if (!labels) {
            ListIndexError(0);
        }
        FDisplayLabelsLine = std::string(line);
    }
    Lines.First = stream.Offset(stream.Window().data());
    if (FIgnoreLine > 0) {
        const char* dropped = stream.PeekLine(FIgnoreLine);
        CheckRead(stream);
        if (dropped == nullptr) {
            ListIndexError(FIgnoreLine - 1);
        }
        Lines.Dropped = stream.Offset(dropped);
    }
}

void TFilterDataSet::InternalOpen() {
    struct TDropLines {
        std::unique_ptr<TFileLines>& Lines;
        ~TDropLines() { Lines.reset(); }
    } dropLines{FLines};
    FLines = std::make_unique<TFileLines>();
    if (!FFileName.empty()) {
        // Only a load that may keep every line reads the file whole.
        const bool filtered = Filtered() && !Filter().empty();
        LoadFile(*FLines, !filtered && !FFirstMatchOnly);
    } else if (FFieldNamesLine.empty()) {
        throw EDatabaseError("Error encountered opening file : Missing Field Names");
    }
    TCustDataSet::InternalOpen();
}

void TFilterDataSet::InternalInitFieldDefs() {
    if (IsCursorOpen()) {
        return;
    }
    if (FFieldNamesLine.empty()) {
        TFileLines own;
        LoadFile(own, false);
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
// value, never on the line), so only the lines that may pass need be looked at: those that a key
// index of the table's cache gives for a key the filter requires (KeepIndexed), or else those that
// may hold every text the filter requires (TExprFilter::RequiredTexts, TLineSearch). The lines
// passed over are lines the filter would not pass.
void TFilterDataSet::LoadRecords() {
    TRecordStore& records = Records();
    records.Reset(nullptr, FDelimiter);
    if (!FLines->Read) {
        return; // no file was read: the fields of the last header, and no records
    }
    TExprFilter filter(&FFieldNames);
    filter.SetDelimiter(FDelimiter);
    filter.SetSourceName(FFullFileName);
    const bool filtered = Filtered();
    if (filtered) {
        filter.SetFilterText(Filter());
    }
    TTableStream& stream = FLines->Stream;
    TKeeper keeper(records, stream);
    std::vector<std::string> required;
    bool evaluated = false;
    bool done = false;
    do {
        const std::string_view window = stream.Window();
        TTextLines lines(window, 0);
        std::optional<TLineSearch> search;
        if (!required.empty()) {
            search.emplace(lines, required);
        }
        while (!done) {
            std::string_view line;
            if (!search) {
                if (lines.AtEnd()) {
                    break;
                }
                line = lines.Next();
            } else if (!search->Next(line)) {
                break;
            }
            const std::uint64_t offset = stream.Offset(line.data());
            if (offset == FLines->Dropped || !IsDataLine(line)) {
                continue;
            }
            const bool passes = !filtered || filter.Evaluate(line);
            if (passes) {
                keeper.Keep(line);
                done = FFirstMatchOnly;
            }
            if (!filtered || evaluated || done) {
                continue;
            }
            evaluated = true;
            if (KeepIndexed(filter, offset, keeper)) {
                done = true;
                break;
            }
            required = SearchTexts(filter);
            if (!required.empty()) {
                search.emplace(lines, required);
            }
        }
        stream.Take(window.data() + window.size());
    } while (!done && stream.Refill());
    CheckRead(stream);
    keeper.Finish();
}

// Keeps the lines after the line at After that pass Filter, found through the text cache's key
// index of the comparison that names the fewest lines; false (nothing kept) when the table has no
// cache, its text is not settled, or the filter requires no key the indexes know.
bool TFilterDataSet::KeepIndexed(TExprFilter& Filter, std::uint64_t After, TKeeper& Keeper) {
    const std::shared_ptr<const TTableText> text = FLines->Stream.WholeText();
    if (FTextCache == nullptr || !text || !text->Settled()) {
        return false;
    }
    const TKeyIndex* best = nullptr;
    std::string key;
    size_t fewest = 0;
    for (const TExprFilter::TRequiredTerm& term : Filter.RequiredTerms()) {
        if (term.Operator != TFilterOperator::Equal && term.Operator != TFilterOperator::Contains) {
            continue;
        }
        TKeySpec spec;
        spec.First = FLines->First;
        spec.Dropped = FLines->Dropped;
        spec.Delimiter = FDelimiter;
        spec.Column = term.Column;
        spec.Pieces = term.Operator == TFilterOperator::Contains;
        const TKeyIndex& index = FTextCache->Index(FFullFileName, *text, spec);
        const size_t count = index.Count(term.Text);
        if (best == nullptr || count < fewest) {
            best = &index;
            key = term.Text;
            fewest = count;
        }
        if (fewest <= FewLines) {
            break;
        }
    }
    if (best == nullptr) {
        return false;
    }
    const std::string_view view = text->View();
    for (const std::uint64_t start : best->Lines(key)) {
        if (start <= After) {
            continue;
        }
        const char* line = view.data() + start;
        const char* stop = FindLineBreak(line, view.data() + view.size());
        const std::string_view candidate(line, static_cast<size_t>(stop - line));
        if (Filter.Evaluate(candidate)) {
            Keeper.Keep(candidate);
            if (FFirstMatchOnly) {
                break;
            }
        }
    }
    return true;
}

void TFilterDataSet::InternalClose() {
    FFieldNames.Clear();
    FDisplayLabels.Clear();
    FInsertRow.reset();
    TCustDataSet::InternalClose();
}

// ----- field values -----

[[noreturn]] void TFilterDataSet::RecordIndexError(TRecordBuffer Buffer) const {
    ListIndexError(Buffer != nullptr ? RecInfo(Buffer).RecNo : 0);
}

// The active buffer shows the row being inserted, a record of the store, or (when the table has
// no records) nothing.
bool TFilterDataSet::GetFieldData(const TField* Field, std::string* Buffer) {
    const TRecordBuffer active = ActiveBuffer();
    if (active == nullptr) {
        return false;
    }
    const TRecInfo info = RecInfo(active);
    std::string_view piece;
    if (info.BookmarkFlag != bfCurrent) {
        if (!FInsertRow) {
            return false;
        }
        if (Field->Index() < 0 || Field->Index() >= static_cast<int>(FInsertRow->size())) {
            ListIndexError(Field->Index());
        }
        piece = (*FInsertRow)[static_cast<size_t>(Field->Index())];
    } else {
        const TRecordStore& records = Records();
        if (records.Count() == 0) {
            return false;
        }
        if (info.RecNo < 0 || info.RecNo >= records.Count()) {
            RecordIndexError(active);
        }
        if (Field->Index() >= records.PieceCount(info.RecNo)) {
            ShortLineError(info.RecNo, *Field);
        }
        piece = records.Piece(info.RecNo, Field->Index());
    }
    if (Buffer != nullptr) {
        Buffer->assign(piece);
    }
    return true;
}

// The record's line holds fewer pieces than the field's position needs: the message tells the
// line and the file, so that a person can find and mend it.
void TFilterDataSet::ShortLineError(int Record, const TField& Field) const {
    const int line = LineNumberOf(Record);
    const int pieces = Records().PieceCount(Record);
    const std::string missing = Format(pieces == 1 ? "has %d field; field %d (%s) is missing"
                                                   : "has %d fields; field %d (%s) is missing",
                                       pieces, Field.Index() + 1, Field.FieldName().c_str());
    throw EStringListError(line > 0
                               ? Format("Line %d of %s ", line, FFullFileName.c_str()) + missing
                               : Format("A line of %s ", FFullFileName.c_str()) + missing);
}

// The number of the file line a record reads from, counting from 1, or 0 when it no longer reads
// from the file (a record that has been written to, or a file that cannot be read again). Lines
// copied out of the file by a filtered load are counted in the file read once more: this is the
// path of a failure, not of a load.
int TFilterDataSet::LineNumberOf(int Record) const {
    const std::optional<std::uint64_t> start = Records().FileStart(Record);
    if (!start) {
        return 0;
    }
    std::shared_ptr<const TTableText> text = Records().FileText();
    if (!text) {
        text = TTableText::Read(FFullFileName);
    }
    if (!text || *start >= text->View().size()) {
        return 0;
    }
    const std::string_view view = text->View();
    const char* place = view.data() + *start;
    TTextLines lines(view, 0);
    int number = 0;
    while (!lines.AtEnd() && lines.Position() <= place) {
        lines.Next();
        ++number;
    }
    return number;
}

void TFilterDataSet::SetFieldData(TField* Field, const std::string* Buffer) {
    const TRecordBuffer active = ActiveBuffer();
    const std::string value = Buffer != nullptr ? *Buffer : std::string();
    if (active != nullptr && RecInfo(active).BookmarkFlag != bfCurrent && FInsertRow) {
        if (Field->Index() < 0 || Field->Index() >= static_cast<int>(FInsertRow->size())) {
            ListIndexError(Field->Index());
        }
        (*FInsertRow)[static_cast<size_t>(Field->Index())] = value;
    } else {
        TRecordStore& records = Records();
        if (active == nullptr || RecInfo(active).BookmarkFlag != bfCurrent ||
            records.Count() == 0 || RecInfo(active).RecNo < 0 ||
            RecInfo(active).RecNo >= records.Count()) {
            RecordIndexError(active);
        }
        records.SetPiece(RecInfo(active).RecNo, Field->Index(), value);
    }
    DataEvent(deFieldChange, Field);
}

// ----- changing records -----

void TFilterDataSet::InternalDelete() {
    TRecordStore& records = Records();
    const int current = Current();
    if (current < 0 || current >= records.Count()) {
        return;
    }
    records.Delete(current);
    if (current >= records.Count()) {
        SetCurrent(current - 1);
    }
}

// A new row has one empty piece per field. Posting it adds it to the records (at the place of the
// record it was inserted at, or at the end when appended); cancelling drops it.
void TFilterDataSet::InternalInsert() {
    FInsertRow.emplace(static_cast<size_t>(std::max(FieldCount(), 1)));
}

void TFilterDataSet::InternalPost() {
    if (State() != dsInsert || !FInsertRow) {
        return;
    }
    TRecordStore& records = Records();
    const int count = records.Count();
    const TRecInfo info = RecInfo(ActiveBuffer());
    int position = count;
    if (info.BookmarkFlag == bfBOF) {
        position = 0;
    } else if (info.BookmarkFlag == bfInserted) {
        position = std::clamp(info.Bookmark, 0, count);
    }
    records.Insert(position, std::move(*FInsertRow));
    FInsertRow.reset();
    SetCurrent(position);
}

void TFilterDataSet::InternalCancel() {
    FInsertRow.reset();
}
