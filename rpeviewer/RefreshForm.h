#pragma once
// TRefreshForm: the rebuild of the pattern file index. Its window asks before a rebuild started
// from the File menu (Proceed or Cancel). RebuildIndex searches the data folder for .zpt files,
// reads each file's header up to its NUPOIN line into a TIndexRecord, writes the records into a
// new FileIndx.dat beside the old one in the program folder, puts it in the old one's place when
// the search ends and then shows the index display.

#include "platform/forms/Form.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/LeftOutFiles.h"

#include <memory>
#include <string>

class TSafeFileWriter;
class TTextFileReader;

namespace Ui {
class TRefreshForm;
}

class TRefreshForm : public TForm {
public:
    explicit TRefreshForm(TComponent* AOwner);
    ~TRefreshForm() override;

    // The record being built for the current file.
    TIndexRecord IndexRec;
    // The pattern file being read.
    std::unique_ptr<TTextFileReader> DataFile;
    // The data folder with "/" appended, and the search pattern "*.zpt".
    std::string SearchDir;
    std::string FileMask;

    // Rebuilds FileIndx.dat from the selection window's data folder and shows the index display.
    // The caller releases the selection window's index stream before and opens the new index
    // after. Only regular files that are not hidden are pattern files; a folder without one is
    // reported with "No NSMA data files were found in this directory" and gets an empty index.
    // Every pattern file that can be read is indexed; those that cannot are left out and named,
    // with the reason, in one notice before the index display. An index that cannot be written
    // is reported with its error and the old index stays as it was.
    void RebuildIndex();
    void Button2Click(); // "&Proceed"
    void Button3Click(); // "&Cancel"

    // Reads the header of one data file of the search folder and appends its record to the
    // index. A file that cannot be read, holds a value that cannot be converted, or ends before
    // its NUPOIN line (no pattern the viewer can draw) is left out and noted; a failure to write
    // the index passes to the caller.
    void IndexDataFile(const std::string& Name);
    // Reads the open data file's header from its first line, which the caller has read, up to
    // the NUPOIN line; false when the file ends before one.
    bool ParseHeader(const std::string& FirstLine);
    void StoreModelNumber(const std::string& Value);
    void StoreDate(const std::string& Value);
    void StoreRpeNumber(const std::string& Value);
    void StoreGain(const std::string& Value);
    // "19980305" gives "05 March 1998"; a month outside 1 to 12 leaves the text as it is; a month
    // that is no number fails with EConvertError.
    std::string FormatDate(const std::string& Value);

private:
    // The frequency range and the mid frequency from the frequencies read so far.
    void StoreFrequencyRange();

    std::unique_ptr<Ui::TRefreshForm> ui;
    // The new index while a rebuild writes it.
    std::unique_ptr<TSafeFileWriter> FIndexFile;
    // The files the rebuild left out.
    TLeftOutFiles FLeftOut;
};

extern TRefreshForm* RefreshForm;
