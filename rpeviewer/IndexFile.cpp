#include "rpeviewer/IndexFile.h"

#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileSearch.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/StrUtils.h"
#include "platform/sysutils/TextFile.h"
#include "rpeviewer/ViewerConsts.h"
#include "rpeviewer/ViewerSettings.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

constexpr std::array<const char*, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// Count characters of S from the 1-based position Index, as the class library's Copy: what lies
// outside S is left out.
std::string Copy(const std::string& S, size_t Index, size_t Count) {
    if (Index < 1 || Index > S.size()) {
        return {};
    }
    return S.substr(Index - 1, Count);
}

// A number of a pattern file's header, written with "." whatever the user's setting.
double HeaderNumber(const std::string& Value) {
    const TDecimalSeparatorScope dot('.');
    return StrToFloat(Value);
}

// MHz to GHz, in extended precision.
double Gigahertz(const std::string& Value) {
    return static_cast<double>(static_cast<long double>(HeaderNumber(Value)) * 0.001L);
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// A regular file, after following a symbolic link: a folder, a pipe or a device named like a
// pattern file is passed over as a hidden file is.
bool IsRegularFile(const std::string& Path) {
    struct stat info {};
    return stat(Path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Ends the folder search however the scan ends.
class TSearchGuard {
public:
    explicit TSearchGuard(TSearchRec& F)
        : FRec(F) {}
    ~TSearchGuard() { FindClose(FRec); }
    TSearchGuard(const TSearchGuard&) = delete;
    TSearchGuard& operator=(const TSearchGuard&) = delete;

private:
    TSearchRec& FRec;
};

// Cells as comma text: joined with commas, a cell quoted (its quotes doubled) when it holds a
// blank, a control character, a double quote or a comma.
std::string CommaLine(const std::vector<std::string>& Cells) {
    TStringList list;
    for (const std::string& cell : Cells) {
        list.Add(cell);
    }
    return list.CommaText();
}

} // namespace

const std::array<const char*, IndexColumnCount> IndexColumnTitles = {
    "File Name", "Mod Num",   "Ser",        "Sz",    "Polar", "Date", "RPE#",
    "Low Freq",  "High Freq", "Freq Range", "Mid F", "Gain",  "Feed", "Rev."};

void ForEachIndexRecord(TStream& Index, const std::function<void(const TIndexRecord&)>& Action) {
    Index.SetPosition(0);
    TIndexRecord rec;
    while (ReadIndexRecord(Index, rec)) {
        Action(rec);
    }
}

std::array<std::string, IndexColumnCount> IndexRecordCells(const TIndexRecord& Rec) {
    return {Rec.FileName.Str(),
            Rec.ModNum.Str(),
            Rec.Series.Str(),
            Rec.Size.Str(),
            Rec.Polar.Str(),
            Rec.Date.Str(),
            Rec.RpeNum.Str(),
            IndexNumberText(Rec.LowFreq, 3),
            IndexNumberText(Rec.HighFreq, 3),
            Rec.FreqRange.Str(),
            Rec.MidFreq.Str(),
            Rec.Gain.Str(),
            Rec.Feed.Str(),
            Rec.Descr1.Str()};
}

void WriteTextIndex(const std::string& FileName, const std::vector<std::string>& Titles,
                    const std::vector<std::vector<std::string>>& Rows) {
    TStringList lines;
    std::string header = CommaLine(Titles);
    std::erase(header, '"');
    std::erase(header, ' ');
    lines.Add(header);
    for (const std::vector<std::string>& row : Rows) {
        lines.Add(CommaLine(row));
    }
    lines.SaveToFile(FileName);
}

TIndexRebuild::TIndexRebuild(const TViewerSettings& Settings)
    : FSettings(Settings) {}

TIndexRebuild::~TIndexRebuild() = default;

int TIndexRebuild::Run() {
    FLeftOut = TLeftOutFiles();
    int patternFiles = 0;
    // Written beside the old index, which a reader keeps seeing until the new one is whole.
    FIndexFile = std::make_unique<TSafeFileWriter>(FSettings.IndexFileName());
    SearchDir = FSettings.SourceDir + "/";
    FileMask = "*.zpt";
    ScanFolder([&](const std::string& Name) {
        ++patternFiles;
        IndexDataFile(Name);
    });
    FIndexFile->Commit();
    FIndexFile.reset();
    return patternFiles;
}

void TIndexRebuild::ScanFolder(const std::function<void(const std::string& Name)>& Action) {
    TSearchRec F;
    if (FindFirst(SearchDir + FileMask, faAnyFile, F) != 0) {
        return;
    }
    const TSearchGuard search(F);
    do {
        if ((F.Attr & (faHidden | faSysFile | faVolumeID)) == 0 &&
            IsRegularFile(SearchDir + F.Name)) {
            Action(F.Name);
        }
    } while (FindNext(F) == 0);
}

void TIndexRebuild::IndexDataFile(const std::string& Name) {
    IndexRec.Clear();
    IndexRec.FileName = Name;
    bool complete = false;
    try {
        DataFile = std::make_unique<TTextFileReader>(SearchDir + Name);
        complete = ParseHeader(DataFile->ReadLn());
        DataFile.reset();
        if (!complete) {
            FLeftOut.Add(Name, SNoPointsLine);
        }
    } catch (const Exception& E) {
        DataFile.reset();
        FLeftOut.Add(Name, E.Message());
    }
    if (complete) {
        WriteIndexRecord(*FIndexFile, IndexRec);
    }
}

bool TIndexRebuild::ParseHeader(const std::string& FirstLine) {
    std::string keyword = FirstLine;
    std::string value;
    SplitHeaderLine(keyword, value);
    while (keyword != "NUPOIN") {
        if (keyword == "MODNUM") {
            StoreModelNumber(value);
        } else if (keyword == "FEDORN") {
            IndexRec.Feed = value;
        } else if (keyword == "DESCR1") {
            IndexRec.Descr1 = value;
        } else if (keyword == "DESCR2") {
            IndexRec.Descr2 = value;
        } else if (keyword == "DTDATA") {
            StoreDate(value.find("null") != std::string::npos ? value : FormatDate(value));
        } else if (keyword == "PATNUM") {
            StoreRpeNumber(value);
        } else if (keyword == "LOWFRQ") {
            IndexRec.LowFreq = Gigahertz(value);
        } else if (keyword == "HGHFRQ") {
            IndexRec.HighFreq = Gigahertz(value);
            StoreFrequencyRange();
        } else if (keyword == "MDGAIN") {
            StoreGain(value);
        }
        if (DataFile->Eof()) {
            return false;
        }
        keyword = DataFile->ReadLn();
        SplitHeaderLine(keyword, value);
    }
    return true;
}

void TIndexRebuild::StoreFrequencyRange() {
    std::string low = IndexNumberText(IndexRec.LowFreq, 3);
    // Line up the decimal points of the ranges: below 10 GHz one blank in front.
    while (low.find(FormatSettings.DecimalSeparator) < 2) {
        low.insert(0, 1, ' ');
    }
    IndexRec.FreqRange = low + "-" + IndexNumberText(IndexRec.HighFreq, 3);
    IndexRec.MidFreq = IndexNumberText((IndexRec.LowFreq + IndexRec.HighFreq) / 2, 3);
}

void TIndexRebuild::StoreModelNumber(const std::string& Value) {
    const std::string model = UpperCase(Value);
    IndexRec.ModNum = model;
    size_t first = 0;
    while (first < model.size() && model[first] != '-' && !IsDigit(model[first])) {
        ++first;
    }
    IndexRec.Series = model.substr(0, first);
    size_t last = first;
    while (last < model.size() && (IsDigit(model[last]) || model[last] == '.')) {
        ++last;
    }
    IndexRec.Size = model.substr(first, last - first);
    IndexRec.Polar = model.find('X') != std::string::npos ? "Dual" : "Single";
}

std::string TIndexRebuild::FormatDate(const std::string& Value) const {
    const int month = StrToInt(Copy(Value, 5, 2));
    if (month < 1 || month > 12) {
        return Value;
    }
    return Copy(Value, 7, 2) + " " + MonthNames[static_cast<size_t>(month)] + " " +
           Copy(Value, 1, 4);
}

void TIndexRebuild::StoreDate(const std::string& Value) {
    IndexRec.Date = Value;
}

void TIndexRebuild::StoreRpeNumber(const std::string& Value) {
    IndexRec.RpeNum = Value;
}

void TIndexRebuild::StoreGain(const std::string& Value) {
    IndexRec.Gain = IndexNumberText(HeaderNumber(Value.substr(0, Value.find(' '))), 1);
}
