#include "rpeviewer/RefreshForm.h"

#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileSearch.h"
#include "platform/sysutils/FormatSettings.h"
#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/StrUtils.h"
#include "platform/sysutils/TextFile.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/MainUnit.h"

#include "ui_RefreshForm.h"

#include <QPushButton>
#include <array>
#include <exception>
#include <sys/stat.h>

TRefreshForm* RefreshForm = nullptr;

namespace {

constexpr const char* SNoDataFiles = "No NSMA data files were found in this directory";
constexpr const char* SNoPoints = "the file ends before its NUPOIN line";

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

// Ends the folder search however the rebuild ends.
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

} // namespace

TRefreshForm::TRefreshForm(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , ui(std::make_unique<Ui::TRefreshForm>()) {
    ui->setupUi(Dialog());
    SetPosition(poScreenCenter);
    QObject::connect(ui->Button2, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button2Click(); }));
    QObject::connect(ui->Button3, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button3Click(); }));
}

TRefreshForm::~TRefreshForm() = default;

void TRefreshForm::Button2Click() {
    RebuildIndex();
}

void TRefreshForm::Button3Click() {
    Close();
}

void TRefreshForm::RebuildIndex() {
    const TCursorGuard hourglass(crHourGlass);
    FLeftOut = TLeftOutFiles();
    int patternFiles = 0;
    try {
        // Written beside the old index, which a reader keeps seeing until the new one is whole.
        FIndexFile = std::make_unique<TSafeFileWriter>(Select->ExeDir + "FileIndx.dat");
        SearchDir = Select->SourceDir + "/";
        FileMask = "*.zpt";
        TSearchRec F;
        if (FindFirst(SearchDir + FileMask, faAnyFile, F) == 0) {
            const TSearchGuard search(F);
            do {
                if ((F.Attr & (faHidden | faSysFile | faVolumeID)) != 0 ||
                    !IsRegularFile(SearchDir + F.Name)) {
                    continue;
                }
                ++patternFiles;
                IndexRec.Clear();
                IndexRec.FileName = F.Name;
                IndexDataFile(F.Name);
            } while (FindNext(F) == 0);
        }
        FIndexFile->Commit();
        FIndexFile.reset();
        if (patternFiles == 0) {
            ShowMessage(SNoDataFiles);
            return;
        }
        if (!FLeftOut.Empty()) {
            ShowMessage(FLeftOut.Notice());
        }
        IndexFileForm->ShowIndex();
        if (Visible()) {
            Close();
        }
    } catch (const std::exception& E) {
        DataFile.reset();
        FIndexFile.reset(); // the old index stays
        Application->ShowException(E);
    }
}

void TRefreshForm::IndexDataFile(const std::string& Name) {
    bool complete = false;
    try {
        DataFile = std::make_unique<TTextFileReader>(SearchDir + Name);
        complete = ParseHeader(DataFile->ReadLn());
        DataFile.reset();
        if (!complete) {
            FLeftOut.Add(Name, SNoPoints);
        }
    } catch (const Exception& E) {
        DataFile.reset();
        FLeftOut.Add(Name, E.Message());
    }
    if (complete) {
        WriteIndexRecord(*FIndexFile, IndexRec);
    }
}

bool TRefreshForm::ParseHeader(const std::string& FirstLine) {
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

void TRefreshForm::StoreFrequencyRange() {
    std::string low = IndexNumberText(IndexRec.LowFreq, 3);
    // Line up the decimal points of the ranges: below 10 GHz one blank in front.
    while (low.find(FormatSettings.DecimalSeparator) < 2) {
        low.insert(0, 1, ' ');
    }
    IndexRec.FreqRange = low + "-" + IndexNumberText(IndexRec.HighFreq, 3);
    IndexRec.MidFreq = IndexNumberText((IndexRec.LowFreq + IndexRec.HighFreq) / 2, 3);
}

void TRefreshForm::StoreModelNumber(const std::string& Value) {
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

std::string TRefreshForm::FormatDate(const std::string& Value) {
    const int month = StrToInt(Copy(Value, 5, 2));
    if (month < 1 || month > 12) {
        return Value;
    }
    return Copy(Value, 7, 2) + " " + MonthNames[static_cast<size_t>(month)] + " " +
           Copy(Value, 1, 4);
}

void TRefreshForm::StoreDate(const std::string& Value) {
    IndexRec.Date = Value;
}

void TRefreshForm::StoreRpeNumber(const std::string& Value) {
    IndexRec.RpeNum = Value;
}

void TRefreshForm::StoreGain(const std::string& Value) {
    IndexRec.Gain = IndexNumberText(HeaderNumber(Value.substr(0, Value.find(' '))), 1);
}
