#pragma once
// TFilterDataSet: the catalogue's table type, a dataset over one delimited text file. Opening it
// reads the whole file: line 1 gives the field names, line 2 the display labels (HasDisplayLabels),
// one further line may be dropped (IgnoreLine), comment and empty lines are skipped, and the data
// lines that pass the filter expression (Filtered, Filter; see uExprFilter) become records of text
// fields, one per header name, each a TStringField of size 50 (TextFieldSize). The file is never
// written: edits, insertions and deletions live in memory until the next open.
//
// File rules: 8-bit text; lines end with CR LF, CR or LF; a NUL byte ends the text. A line is cut
// at every Delimiter, without quoting; each piece loses the characters of code 0 to 32 at its ends.
// A data line is any line after the header (and label line) that is not empty and does not begin
// with one of the CommentChars. A line may hold fewer pieces than the header names; reading a
// field it lacks fails with a message that names the line and the file.
//
// TModList, the list of one line's pieces, is declared in texttable/ModList.h.
//
// Reading: a load that keeps every line reads the file whole into the block its records point
// into; a filtered load reads it through a small buffer and copies out the lines it keeps. A table
// given a TextCache takes the file's text from it, read once and again only when the file
// changes, and finds the lines of a filter that names a key by the cache's key indexes.

#include "texttable/ModList.h"
#include "texttable/TableStream.h"
#include "texttable/TextScan.h"
#include "texttable/uCustDataset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TExprFilter;
class TTableCache;

inline constexpr int TextFieldSize = 50;

// The message of a table file that is not there: FileName followed by " does not exist"; when a
// folder stands at FullFileName (the name resolved), it says so, and where when the name was
// resolved to another.
std::string FileMissingMessage(const std::string& FileName, const std::string& FullFileName);

class TFilterDataSet : public TCustDataSet {
public:
    explicit TFilterDataSet(TComponent* AOwner);
    ~TFilterDataSet() override;

    // The file: a bare name, relative path or full path when Path is empty.
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    // A folder below the program's folder, with its trailing "/" ("Data/"); when set, the file read
    // is the program's folder, Path and FileName joined as they are.
    const std::string& Path() const { return FPath; }
    void SetPath(const std::string& Value) { FPath = Value; }
    // The field separator of every line and of the filter's column lookup; "|" by default.
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char Value) { FDelimiter = Value; }
    // Stop loading after the first kept line.
    bool FirstMatchOnly() const { return FFirstMatchOnly; }
    void SetFirstMatchOnly(bool Value) { FFirstMatchOnly = Value; }
    // The 1-based position, counted after the header and label lines, of one line to drop; 0 or
    // less drops nothing.
    int IgnoreLine() const { return FIgnoreLine; }
    void SetIgnoreLine(int Value) { FIgnoreLine = Value; }
    // Line 2 of the file holds the fields' display labels.
    bool HasDisplayLabels() const { return FHasDisplayLabels; }
    void SetHasDisplayLabels(bool Value) { FHasDisplayLabels = Value; }
    // The resolved name of the last file opened.
    const std::string& FullFileName() const { return FFullFileName; }
    // The name of the file the next open reads: the program's folder, Path and FileName joined
    // when Path is set, else FileName.
    std::string ResolveFileName() const;
    // The resolved name of the last file opened, which the field errors name.
    std::string SourceName() const override { return FFullFileName; }
    // The cache the table takes its file's text from, or nullptr to read the file at every open;
    // not owned, and it must outlive the table's open records.
    void SetTextCache(TTableCache* Value) { FTextCache = Value; }
    // For a filtered open that kept no line: fails when no line of the file could have passed,
    // because the filter tests a field the header lacks (with the filter's own message) or one
    // that every data line stops short of (a field a line lacks reads as empty text), naming the
    // file and the field. Passes for a file with no data line, or one that cannot be read now;
    // a sound file is told from a damaged one at its first data line.
    void CheckFilterFields() const;
    // Whether some data line of the file holds at least Count fields: a line that stops short of
    // a field is then damage of its own, not of the whole file. True for a file with no data line,
    // or one that cannot be read now.
    bool SomeLineHolds(int Count) const;
    // Filter and Filtered are the dataset's own (TDataSet::SetFilter, SetFiltered). Every property
    // takes effect at the next open.

    // A field reads and writes the piece at the field's own position in the field list.
    bool GetFieldData(const TField* Field, std::string* Buffer) override;
    void SetFieldData(TField* Field, const std::string* Buffer) override;

protected:
    bool GetCanModify() override { return true; }
    void InternalClose() override;
    void InternalDelete() override;
    void InternalInitFieldDefs() override;
    void InternalOpen() override;
    void InternalInsert() override;
    void InternalPost() override;
    void InternalCancel() override;
    void LoadRecords() override;
    void LoadDisplayLabels() override;

private:
    // A file being opened: its lines (when Read), the offset of the first line after the header
    // and label lines, and the offset of the line IgnoreLine drops (UINT64_MAX when none is).
    struct TFileLines {
        bool Read = false;
        TTableStream Stream;
        std::uint64_t First = 0;
        std::uint64_t Dropped = UINT64_MAX;
    };
    // Where the kept lines of a load go.
    class TKeeper;

    void LoadFile(TFileLines& Lines, bool Whole);
    void CheckRead(const TTableStream& Stream) const;
    bool KeepIndexed(TExprFilter& Filter, std::uint64_t After, TKeeper& Keeper);
    [[noreturn]] void RecordIndexError(TRecordBuffer Buffer) const;
    [[noreturn]] void ShortLineError(int Record, const TField& Field) const;
    int LineNumberOf(int Record) const;
    // The text of the file last opened, as its cache holds it or read now; nullptr when it cannot
    // be read.
    std::shared_ptr<const TTableText> FileText() const;

    std::unique_ptr<TFileLines> FLines;
    TModList FFieldNames;
    TModList FDisplayLabels;
    std::string FFileName;
    std::string FFullFileName;
    std::string FPath;
    int FIgnoreLine = 0;
    char FDelimiter = '|';
    bool FFirstMatchOnly = false;
    bool FHasDisplayLabels = false;
    std::string FFieldNamesLine;
    std::string FDisplayLabelsLine;
    TTableCache* FTextCache = nullptr;
    // The pieces of the row being inserted, until it is posted.
    std::optional<std::vector<std::string>> FInsertRow;
};
