#pragma once
// The pattern file index on disk. FileIndx.dat holds one 380-byte TIndexRecord per pattern file
// of the data folder, back to back, in the program folder; FileIndx.txt is its comma-separated
// copy, the file the catalogue reads to know which antennas have a pattern. TIndexRebuild makes
// FileIndx.dat anew from the pattern files' headers in visible steps: scan the data folder, read
// each file's header into its record, append the record, put the new index in place of the old.

#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/LeftOutFiles.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSafeFileWriter;
class TStream;
class TTextFileReader;
struct TViewerSettings;

// The records of one model number that the choice dialog offers, in index order; a lookup keeps
// the first five.
inline constexpr int MaxCandidates = 5;
using TCandidateList = std::array<TIndexRecord, MaxCandidates>;

// Calls Action for every record of an open index, from its start.
void ForEachIndexRecord(TStream& Index, const std::function<void(const TIndexRecord&)>& Action);

// The columns of the index display and of FileIndx.txt: their titles, and a record's cell in
// one of them.
inline constexpr int IndexColumnCount = 14;
extern const std::array<const char*, IndexColumnCount> IndexColumnTitles;
std::string IndexRecordCell(const TIndexRecord& Rec, int Column);

// Writes FileIndx.txt as FileName, replacing it in one step: the titles as the header line (their
// comma text less every double quote and blank), then each of the Rows rows as the comma text of
// its cells, Cell(Row, Column) for the columns of the titles, every line ended by CR LF. Comma
// text joins the cells with commas, a cell quoted (its quotes doubled) when it holds a blank, a
// control character, a double quote or a comma. Fails with EFCreateError "Cannot create file %s".
void WriteTextIndex(const std::string& FileName, const std::vector<std::string>& Titles, int Rows,
                    const std::function<std::string(int Row, int Column)>& Cell);

// One rebuild of FileIndx.dat from the pattern files of the data folder.
class TIndexRebuild {
public:
    explicit TIndexRebuild(const TViewerSettings& Settings);
    ~TIndexRebuild();
    TIndexRebuild(const TIndexRebuild&) = delete;
    TIndexRebuild& operator=(const TIndexRebuild&) = delete;

    // Writes a new FileIndx.dat beside the old one, with a record for every pattern file of the
    // data folder that can be read, and puts it in the old one's place; returns the number of
    // pattern files found (none: the new index is empty). Files that cannot be read are left out
    // and noted in LeftOut. When the data folder cannot be read or the index cannot be written
    // the failure passes to the caller and the old index stays as it was. New indexes that rebuilds
    // killed midway left beside the index are removed first; two rebuilds of one index run one
    // after the other.
    int Run();
    // The files the last Run left out, with the reason for each.
    const TLeftOutFiles& LeftOut() const { return FLeftOut; }

    // The steps of Run, in its order.

    // Calls Action with the name of every pattern file of the folder, in the order the folder
    // search yields them (by name without regard to case, then by case): the regular files
    // (after following a link) matching FileMask that are not hidden. A folder that cannot be
    // read (or is missing) fails with EFOpenError "Cannot read the folder %s: %s", the folder and
    // the system's reason, before Action is called.
    void ScanFolder(const std::function<void(const std::string& Name)>& Action);
    // Reads the header of one pattern file that ScanFolder listed into IndexRec, its file name
    // first, and appends the record to the index. A file that cannot be read, holds a value that
    // cannot be converted, or ends before its NUPOIN line (no pattern the viewer can draw) is left
    // out and noted; a failure to write the index passes to the caller.
    void IndexDataFile(const std::string& Name);
    // Reads the open data file's header from its first line, which the caller has read, up to
    // the NUPOIN line; false when the file ends before one (the keyword of a line that would be
    // one but for its case or blanks is kept for the notice).
    bool ParseHeader(std::string_view Line);
    void StoreModelNumber(const std::string& Value);
    void StoreDate(const std::string& Value);
    void StoreRpeNumber(const std::string& Value);
    void StoreGain(const std::string& Value);
    // "19980305" gives "05 March 1998"; a month outside 1 to 12 leaves the text as it is; a month
    // that is no number fails with EConvertError.
    std::string FormatDate(const std::string& Value) const;

    // The record being built for the current file.
    TIndexRecord IndexRec;
    // The pattern file being read.
    std::unique_ptr<TTextFileReader> DataFile;
    // The data folder with "/" appended, and the search pattern "*.zpt".
    std::string SearchDir;
    std::string FileMask;

private:
    // The frequency range and the mid frequency from the frequencies read so far.
    void StoreFrequencyRange();

    const TViewerSettings& FSettings;
    // The search folder, open while ScanFolder hands out the names it listed; -1 otherwise.
    int FSearchFolder = -1;
    // The new index while the rebuild writes it, and the records read since its last write.
    std::unique_ptr<TSafeFileWriter> FIndexFile;
    std::string FPendingRecords;
    TLeftOutFiles FLeftOut;
    // The first keyword of the file being read that is NUPOIN written otherwise ("nupoin",
    // "NUPOIN "), or "".
    std::string FPointsKeywordAsWritten;
};
