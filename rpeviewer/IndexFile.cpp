#include "rpeviewer/IndexFile.h"

#include "platform/classes/Streams.h"
#include "platform/sysutils/Characters.h"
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
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::array<const char*, 13> MonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// Count characters of S from the 1-based position Index, as the class library's Copy: what lies
// outside S is left out. Characters are those of the text's own encoding, so that a UTF-8 text
// keeps its characters whole.
std::string Copy(const std::string& S, size_t Index, size_t Count) {
    if (Index < 1) {
        return {};
    }
    return std::string(CharactersOf(S, Index - 1, Count));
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

// Whether a keyword that is not "NUPOIN" is still that keyword written otherwise: in another
// case, or with characters 0 to 32 around it, as SameText(Trim(Key), "NUPOIN") would find it.
bool IsPointsKeywordWrittenOtherwise(std::string_view Key) {
    while (!Key.empty() && static_cast<unsigned char>(Key.front()) <= ' ') {
        Key.remove_prefix(1);
    }
    while (!Key.empty() && static_cast<unsigned char>(Key.back()) <= ' ') {
        Key.remove_suffix(1);
    }
    constexpr std::string_view points = "NUPOIN";
    return Key.size() == points.size() &&
           std::equal(Key.begin(), Key.end(), points.begin(), [](char C, char Upper) {
               return (C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C) == Upper;
           });
}

// A regular file, after following a symbolic link: a folder, a pipe or a device named like a
// pattern file is passed over as a hidden file is. The entry's type answers where the folder
// gives it; a link, or an entry of unknown type, is looked up.
bool IsRegularFile(DIR* Folder, const dirent& Entry) {
    switch (Entry.d_type) {
    case DT_REG:
        return true;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat info {};
        return fstatat(dirfd(Folder), Entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
    }
    default:
        return false;
    }
}

// A name with its key in the order in which the folder search yields names: without regard to
// case, then by case. Sorted as pairs, the key in upper case compares as CompareText, the name
// itself as CompareStr; each name is upper-cased once, not at every comparison.
std::pair<std::string, std::string> SearchKeyed(std::string Name) {
    std::string key = UpperCase(Name);
    return {std::move(key), std::move(Name)};
}

// Records are written to the new index in blocks of about this many bytes.
constexpr size_t IndexWriteBlock = 64 * 1024;
// Records are read from an index in blocks of this many.
constexpr int IndexReadBlock = 256;

// Appends a cell of a comma text line: quoted, its quotes doubled, when it holds a blank, a
// control character, a double quote or a comma; as it stands otherwise.
void AppendCommaCell(std::string& Line, std::string_view Cell) {
    const bool quoted = std::any_of(Cell.begin(), Cell.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',';
    });
    if (!quoted) {
        Line += Cell;
        return;
    }
    Line += '"';
    for (const char c : Cell) {
        Line += c;
        if (c == '"') {
            Line += '"';
        }
    }
    Line += '"';
}

} // namespace

const std::array<const char*, IndexColumnCount> IndexColumnTitles = {
    "File Name", "Mod Num",   "Ser",        "Sz",    "Polar", "Date", "RPE#",
    "Low Freq",  "High Freq", "Freq Range", "Mid F", "Gain",  "Feed", "Rev."};

void ForEachIndexRecord(TStream& Index, const std::function<void(const TIndexRecord&)>& Action) {
    Index.SetPosition(0);
    constexpr int blockSize = IndexReadBlock * IndexRecordSize;
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    TIndexRecord rec;
    int kept = 0;
    for (;;) {
        const int read = Index.Read(block.get() + kept, blockSize - kept);
        if (read <= 0) {
            return; // a part of a record left at the end counts as the end
        }
        kept += read;
        const int whole = kept - kept % IndexRecordSize;
        for (int offset = 0; offset < whole; offset += IndexRecordSize) {
            std::memcpy(static_cast<void*>(&rec), block.get() + offset, IndexRecordSize);
            Action(rec);
        }
        kept -= whole;
        std::memmove(block.get(), block.get() + whole, static_cast<size_t>(kept));
    }
}

std::string IndexRecordCell(const TIndexRecord& Rec, int Column) {
    switch (Column) {
    case 0:
        return Rec.FileName.Str();
    case 1:
        return Rec.ModNum.Str();
    case 2:
        return Rec.Series.Str();
    case 3:
        return Rec.Size.Str();
    case 4:
        return Rec.Polar.Str();
    case 5:
        return Rec.Date.Str();
    case 6:
        return Rec.RpeNum.Str();
    case 7:
        return IndexNumberText(Rec.LowFreq, 3);
    case 8:
        return IndexNumberText(Rec.HighFreq, 3);
    case 9:
        return Rec.FreqRange.Str();
    case 10:
        return Rec.MidFreq.Str();
    case 11:
        return Rec.Gain.Str();
    case 12:
        return Rec.Feed.Str();
    case 13:
        return Rec.Descr1.Str();
    default:
        return {};
    }
}

void WriteTextIndex(const std::string& FileName, const std::vector<std::string>& Titles, int Rows,
                    const std::function<std::string(int Row, int Column)>& Cell) {
    const int columns = static_cast<int>(Titles.size());
    std::string text;
    for (int col = 0; col < columns; ++col) {
        if (col > 0) {
            text += ',';
        }
        AppendCommaCell(text, Titles[static_cast<size_t>(col)]);
    }
    std::erase(text, '"');
    std::erase(text, ' ');
    text += "\r\n";
    for (int row = 0; row < Rows; ++row) {
        const size_t lineStart = text.size();
        for (int col = 0; col < columns; ++col) {
            if (col > 0) {
                text += ',';
            }
            AppendCommaCell(text, Cell(row, col));
        }
        text += "\r\n";
        // Room for the other lines, taken once, as long as the first one with some to spare.
        if (row == 0) {
            text.reserve(text.size() +
                         (text.size() - lineStart) * 5 / 4 * static_cast<size_t>(Rows));
        }
    }
    SafeWriteFile(FileName, text);
}

TIndexRebuild::TIndexRebuild(const TViewerSettings& Settings)
    : FSettings(Settings) {}

TIndexRebuild::~TIndexRebuild() = default;

int TIndexRebuild::Run() {
    FLeftOut = TLeftOutFiles();
    int patternFiles = 0;
    // Written beside the old index, which a reader keeps seeing until the new one is whole; the
    // new indexes of rebuilds killed midway go as it starts.
    FIndexFile = std::make_unique<TSafeFileWriter>(FSettings.IndexFileName());
    FPendingRecords.clear();
    SearchDir = FSettings.PatternFolder() + "/";
    FileMask = "*.zpt";
    ScanFolder([&](const std::string& Name) {
        ++patternFiles;
        IndexDataFile(Name);
    });
    FIndexFile->Write(FPendingRecords);
    FPendingRecords.clear();
    FIndexFile->Commit();
    FIndexFile.reset();
    return patternFiles;
}

void TIndexRebuild::ScanFolder(const std::function<void(const std::string& Name)>& Action) {
    // A folder that cannot be read is no empty folder: the rebuild stops with the reason.
    const auto unreadable = [this] {
        const int error = errno;
        const std::string folder =
            SearchDir.size() > 1 ? SearchDir.substr(0, SearchDir.size() - 1) : SearchDir;
        return EFOpenError(Format(SFolderUnreadable, folder.c_str(), std::strerror(error)));
    };
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(SearchDir.c_str()), closedir);
    if (!folder) {
        throw unreadable();
    }
    std::vector<std::pair<std::string, std::string>> names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(folder.get());
        if (entry == nullptr) {
            if (errno != 0) {
                throw unreadable();
            }
            break;
        }
        // Hidden entries, "." and ".." among them, are passed over.
        if (entry->d_name[0] != '.' && MatchesMask(entry->d_name, FileMask) &&
            IsRegularFile(folder.get(), *entry)) {
            names.push_back(SearchKeyed(entry->d_name));
        }
    }
    std::sort(names.begin(), names.end());
    // The files are opened in the folder as it was listed.
    FSearchFolder = dirfd(folder.get());
    const std::unique_ptr<int, void (*)(int*)> closing(&FSearchFolder,
                                                       [](int* Handle) { *Handle = -1; });
    for (const auto& [key, name] : names) {
        Action(name);
    }
}

void TIndexRebuild::IndexDataFile(const std::string& Name) {
    IndexRec.Clear();
    IndexRec.FileName = Name;
    bool complete = false;
    try {
        DataFile = FSearchFolder >= 0
                       ? std::make_unique<TTextFileReader>(FSearchFolder, Name, TFileCheck::Listed)
                       : std::make_unique<TTextFileReader>(SearchDir + Name);
        complete = ParseHeader(DataFile->ReadLnView());
        DataFile.reset();
        if (!complete) {
            FLeftOut.Add(Name,
                         FPointsKeywordAsWritten.empty()
                             ? std::string(SNoPointsLine)
                             : Format(SNoPointsLineAsWritten, FPointsKeywordAsWritten.c_str()));
        }
    } catch (const Exception& E) {
        DataFile.reset();
        FLeftOut.Add(Name, E.Message());
    }
    if (complete) {
        FPendingRecords.append(reinterpret_cast<const char*>(&IndexRec), IndexRecordSize);
        if (FPendingRecords.size() >= IndexWriteBlock) {
            FIndexFile->Write(FPendingRecords);
            FPendingRecords.clear();
        }
    }
}

bool TIndexRebuild::ParseHeader(std::string_view Line) {
    using namespace std::string_view_literals;
    FPointsKeywordAsWritten.clear();
    // Most lines are passed over: their parts stay views into the line, and only the values
    // kept become strings.
    for (THeaderLine parts = HeaderLineParts(Line); parts.Keyword != "NUPOIN"sv;
         parts = HeaderLineParts(Line)) {
        const std::string_view key = parts.Keyword;
        const std::string_view value = parts.Value;
        if (FPointsKeywordAsWritten.empty() && IsPointsKeywordWrittenOtherwise(key)) {
            FPointsKeywordAsWritten = key; // not read as the points line
        }
        if (key == "MODNUM"sv) {
            StoreModelNumber(std::string(value));
        } else if (key == "FEDORN"sv) {
            IndexRec.Feed = value;
        } else if (key == "DESCR1"sv) {
            IndexRec.Descr1 = value;
        } else if (key == "DESCR2"sv) {
            IndexRec.Descr2 = value;
        } else if (key == "DTDATA"sv) {
            StoreDate(value.find("null") != std::string_view::npos
                          ? std::string(value)
                          : FormatDate(std::string(value)));
        } else if (key == "PATNUM"sv) {
            StoreRpeNumber(std::string(value));
        } else if (key == "LOWFRQ"sv) {
            IndexRec.LowFreq = Gigahertz(std::string(value));
        } else if (key == "HGHFRQ"sv) {
            IndexRec.HighFreq = Gigahertz(std::string(value));
            StoreFrequencyRange();
        } else if (key == "MDGAIN"sv) {
            StoreGain(std::string(value));
        }
        if (DataFile->Eof()) {
            return false;
        }
        Line = DataFile->ReadLnView();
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
