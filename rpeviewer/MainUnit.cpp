/*
 * Runs the main selection window. Construction reads the settings from the registry, the first
 * show opens the index and fills three sorted lists, and closing writes the settings back. The
 * range, type and model list boxes cascade: a range refills types and models with records covering
 * it, a type refills models of that series, and a model opens its record, through ChooseDlg when
 * several records match. Every lookup rescans IndexStream through ForEachRecord, so the stream is
 * released before each rebuild and reopened by LoadIndex after it. The boxes show converted texts,
 * while the TStringLists keep the original bytes at the same rows.
 */
#include "rpeviewer/MainUnit.h"

#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/registry/RegIniFile.h"
#include "platform/registry/Registry.h"
#include "platform/shell/ShellApi.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/DateTime.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/ChooseDlg.h"
#include "rpeviewer/DirectorySelect.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/ListChoice.h"
#include "rpeviewer/RefreshForm.h"
#include "rpeviewer/ViewerConsts.h"
#include "rpeviewer/ViewerSettings.h"

#include "ui_MainUnit.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>
#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

TSelect* Select = nullptr;

namespace {

// Each list source sorts and drops duplicates; FillSorted relies on this when it adds its texts in
// key order.
std::unique_ptr<TStringList> NewSortedList() {
    auto list = std::make_unique<TStringList>();
    list->SetSorted(true);
    list->SetDuplicates(TDuplicates::dupIgnore);
    return list;
}

// Makes a sorted list that ignores duplicates hold Items, as adding them to it one by one in
// their order would: each distinct text once, the first of texts that compare equal kept. The
// texts are sorted once beforehand so that every addition lands at the end of the list, where
// adding them as they come would shift the list for each one that sorts before the others. They
// are sorted by a key each, whose byte order is the list's order: the text itself, or the text
// with its letters a to z upper-cased when the list ignores case.
void FillSorted(TStringList& List, std::vector<std::string>& Items) {
    std::vector<std::string> upperCase;
    if (!List.CaseSensitive()) {
        upperCase.reserve(Items.size());
        for (const std::string& item : Items) {
            upperCase.push_back(UpperCase(item));
        }
    }
    // keyTexts refers either to Items or to upperCase, and keys hold string_views into it, so
    // neither vector may change while keys is in use.
    const std::vector<std::string>& keyTexts = List.CaseSensitive() ? Items : upperCase;
    // Sorted as keys and positions, which move cheaply.
    std::vector<std::pair<std::string_view, size_t>> keys;
    keys.reserve(Items.size());
    for (size_t i = 0; i < Items.size(); ++i) {
        keys.emplace_back(keyTexts[i], i);
    }
    // stable_sort keeps equal keys in input order, so unique keeps the first of them: in a list
    // that ignores case, "abc" added before "ABC" leaves "abc".
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    // unique moves the distinct keys to the front; end marks where they stop.
    const auto end = std::unique(keys.begin(), keys.end(),
                                 [](const auto& A, const auto& B) { return A.first == B.first; });
    // Clearing first drops the old texts, so each Add below appends in sorted order.
    List.Clear();
    for (auto key = keys.begin(); key != end; ++key) {
        // The original text is added, not the upper-cased key.
        List.Add(Items[key->second]);
    }
}

} // namespace

TSelect::TSelect(TComponent* AOwner, TViewerSettings& Settings)
    : TForm(AOwner, fkMainWindow)
    , ModelList(NewSortedList())
    , RangeList(NewSortedList())
    , TypeList(NewSortedList())
    , FUi(std::make_unique<Ui::TSelect>())
    , FSettings(Settings) {
    FUi->setupUi(MainWindow());
    // The status bar's one panel, 200 pixels wide; as the last panel it reaches to the right edge.
    FStatusPanel = new QLabel(FUi->StatusBar1); // owned by the status bar
    FStatusPanel->setObjectName(QStringLiteral("StatusPanel1"));
    FStatusPanel->setMinimumWidth(200);
    FUi->StatusBar1->addWidget(FStatusPanel, 1);
    // A single fixed border with system menu and minimize box: 530 x 379 below the menu bar.
    QMainWindow* window = MainWindow();
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(530, 379 + FUi->MainMenu1->sizeHint().height());
    SetPosition(poScreenCenter);
    ConnectControls();
    RunGuarded([this] { FormCreate(); });
}

// The hint handler's lambda captures this, so it is removed to keep hints from reaching a
// destroyed window.
TSelect::~TSelect() {
    if (Application != nullptr) {
        Application->SetOnHint(nullptr);
    }
}

void TSelect::ConnectControls() {
    SetOnShow([this] { FormShow(); });
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
    QObject::connect(FUi->Button1, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button1Click(); }));
    QObject::connect(FUi->Exit1, &QAction::triggered, Widget(), Guarded([this] { Exit1Click(); }));
    QObject::connect(FUi->Refresh1, &QAction::triggered, Widget(),
                     Guarded([this] { Refresh1Click(); }));
    QObject::connect(FUi->Location1, &QAction::triggered, Widget(),
                     Guarded([this] { Location1Click(); }));
    const std::array<std::pair<QListWidget*, void (TSelect::*)()>, 3> lists = {
        std::pair{FUi->ListBox1, &TSelect::ListBox1Click},
        std::pair{FUi->ListBox2, &TSelect::ListBox2Click},
        std::pair{FUi->ListBox3, &TSelect::ListBox3Click}};
    for (const auto& [list, handler] : lists) {
        // Every change of the chosen item runs the handler once, by mouse, drag or keys, and so
        // does a click on the item already chosen; owned by the list box.
        new TListChoice(list, Guarded([this, handler = handler] { (this->*handler)(); }));
    }
}

void TSelect::FormCreate() {
    TDateTime created = 0;
    // The result of FileAge is not checked; created keeps 0 when the age cannot be read.
    FileAge(ParamStr0(), created);
    SetHint(SCreatedHint + TimeToStr(created));
    if (Application != nullptr) {
        Application->SetOnHint([this] { DoShowHint(); });
    }
    const std::string exeDir = ProgramFolder();
    FSettings.ExeDir = exeDir;
    // Every folder starts at its default, so that a registry that cannot be read still leaves
    // the windows their folders.
    FSettings.CommonFilesPath = exeDir + "/";
    FSettings.SourceDir = exeDir + "NSMAdata";
    FSettings.JPGfiles = exeDir + "JPG";
    FSettings.GIFfiles = exeDir + "GIF";
    FSettings.PDFfiles = exeDir + "PDF";
    FSettings.RegIni.reset();
    // This overwrites the default set just above; that default remains only if GetCommonFilesPath
    // throws.
    FSettings.CommonFilesPath = GetCommonFilesPath();
    // ReadRegistry below dereferences RegIni, so the key must be opened first.
    FSettings.RegIni = std::make_unique<TRegIniFile>(SViewerKey);
    ReadRegistry();
    // Registration runs only while the registry does not hold Associated as true; RegisterFileType
    // sets it, and WriteRegistry stores it at close.
    if (!Associated) {
        RegisterFileType();
    }
}

std::string TSelect::GetCommonFilesPath() {
    // A separate key object that lives only for this call, apart from FSettings.RegIni.
    TRegIniFile registry("Software\\Varnok");
    return FSettings.InProgramFolder(
               registry.ReadString("Common Files", "Path", FSettings.ExeDir)) +
           "/";
}

void TSelect::ReadRegistry() {
    TRegIniFile& regIni = *FSettings.RegIni;
    const std::string& exeDir = FSettings.ExeDir;
    // Each value falls back to the default FormCreate set, for example SourceDir to exeDir +
    // "NSMAdata"; the graph window's options are not read here.
    Associated = regIni.ReadBool(SViewerSection, "Associated", false);
    FSettings.SourceDir = regIni.ReadString(SViewerSection, "SourceDir", exeDir + "NSMAdata");
    FSettings.JPGfiles = regIni.ReadString(SViewerSection, "JPGfiles", exeDir + "JPG");
    FSettings.GIFfiles = regIni.ReadString(SViewerSection, "GIFfiles", exeDir + "GIF");
    FSettings.PDFfiles = regIni.ReadString(SViewerSection, "PDFfiles", exeDir + "PDF");
}

void TSelect::WriteRegistry() {
    // The key is reopened when FormCreate failed before opening it, so closing can still save.
    if (!FSettings.RegIni) {
        FSettings.RegIni = std::make_unique<TRegIniFile>(SViewerKey);
    }
    TRegIniFile& regIni = *FSettings.RegIni;
    regIni.WriteBool(SViewerSection, "Associated", Associated);
    regIni.WriteString(SViewerSection, "SourceDir", FSettings.SourceDir);
    // The graph window's options as its menu checks stand, shown or not.
    if (GraphForm != nullptr) {
        const std::pair<const char*, QAction*> options[] = {
            {"PenColor", GraphForm->Color1},   {"MakeGIF", GraphForm->MakeGIF1},
            {"MakeJPG", GraphForm->MakeJPG1},  {"MakePDF", GraphForm->MakePDF1},
            {"PrintGraph", GraphForm->Graph1}, {"PrintData", GraphForm->Data1},
            {"PrintPause", GraphForm->Pause1}};
        for (const auto& [name, check] : options) {
            regIni.WriteBool(SViewerSection, name, check->isChecked());
        }
    }
    regIni.WriteString(SViewerSection, "JPGfiles", FSettings.JPGfiles);
    regIni.WriteString(SViewerSection, "GIFfiles", FSettings.GIFfiles);
    regIni.WriteString(SViewerSection, "PDFfiles", FSettings.PDFfiles);
}

void TSelect::RegisterFileType() {
    const std::string program = ParamStr0();
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_CLASSES_ROOT);
        // Each key is created before OpenKey with false, so every open finds an existing key.
        registry.CreateKey(".zpt");
        registry.OpenKey(".zpt", false);
        // The default value of .zpt names the file type key, Varnok.File.
        registry.WriteString("", "Varnok.File");
        registry.CloseKey();
        registry.CreateKey("Varnok.File\\Shell\\open\\command");
        registry.OpenKey("Varnok.File", false);
        registry.WriteString("", "Varnok File Type");
        registry.CloseKey();
        registry.OpenKey("Varnok.File\\Shell\\open\\command", false);
        // The shell passes the opened file as %1, which FormShow hands to OpenParameter as the
        // first parameter.
        registry.WriteString("", program + " %1");
        registry.CloseKey();
        registry.CreateKey("Varnok.File\\DefaultIcon");
        registry.OpenKey("Varnok.File\\DefaultIcon", false);
        // The program file's icon at index 1.
        registry.WriteString("", program + ",1");
        registry.CloseKey();
        // Tells the shell that associations changed, so it can refresh file icons.
        SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
    // This is reached only if no step above throws; otherwise Associated stays false and the next
    // start tries again.
    Associated = true;
}

void TSelect::DoShowHint() {
    FStatusPanel->setText(ToQString(Application->Hint()));
}

void TSelect::FormShow() {
    // The show handler can run more than once, so the index is loaded and the command line acted
    // on only the first time.
    if (FShown) {
        return;
    }
    FShown = true;
    LoadIndex();
    if (ParamCount() >= 1) {
        OpenFromCommandLine();
    }
}

void TSelect::FormClose(TCloseAction&) {
    // The program ends whether or not the settings could be saved: a store that refuses them
    // would otherwise keep the window open for good.
    try {
        WriteRegistry();
    } catch (const std::exception& E) {
        Application->ShowException(E);
    }
}

void TSelect::LoadIndex() {
    const std::string index = FSettings.IndexFileName();
    // The old stream is released first, so no handle to the index is held while it may be rebuilt.
    IndexStream.reset();
    try {
        IndexStream = std::make_unique<TFileStream>(index, fmOpenRead);
    } catch (const EFOpenError&) {
        // An index that cannot be opened gets one rebuild and one retry; if that fails too, the
        // lists are filled from no records and hold only AllRanges.
        RefreshForm->RebuildIndex();
        try {
            IndexStream = std::make_unique<TFileStream>(index, fmOpenRead);
        } catch (const EFOpenError&) {
            IndexStream.reset();
            ShowMessage(SSelectValidLocation);
        }
    }
    // The leading spaces of AllRanges sort it before range texts that start with a digit, which
    // keeps it at row 0; ChosenRange reads row 0 as no range.
    std::vector<std::string> ranges = {AllRanges};
    std::vector<std::string> models;
    std::vector<std::string> types;
    ForEachRecord([&](const TIndexRecord& Rec) {
        // A record without a frequency range is listed under "   ALL   " only.
        if (!Rec.FreqRange.Empty()) {
            ranges.push_back(Rec.FreqRange);
        }
        models.push_back(Rec.ModNum);
        types.push_back(Rec.Series);
    });
    FillSorted(*RangeList, ranges);
    FillSorted(*ModelList, models);
    FillSorted(*TypeList, types);
    // ListBox1 shows ranges, ListBox2 types and ListBox3 models.
    FillListBox(FUi->ListBox1, *RangeList);
    FillListBox(FUi->ListBox2, *TypeList);
    FillListBox(FUi->ListBox3, *ModelList);
}

void TSelect::ListBox1Click() {
    // The dependent boxes are emptied before the scan that refills them.
    TypeList->Clear();
    ModelList->Clear();
    FillListBox(FUi->ListBox2, *TypeList);
    FillListBox(FUi->ListBox3, *ModelList);
    double lo = 0;
    double hi = 0;
    const bool ranged = ChosenRange(lo, hi);
    std::vector<std::string> types;
    std::vector<std::string> models;
    ForEachRecord([&](const TIndexRecord& Rec) {
        // A record qualifies when its band covers the whole chosen range: 10.7-11.7 matches a
        // record of 10.0 to 13.25 but not one of 11.0 to 13.25. With no range, every record
        // qualifies.
        if (!ranged || (Rec.LowFreq <= lo && Rec.HighFreq >= hi)) {
            types.push_back(Rec.Series);
            models.push_back(Rec.ModNum);
        }
    });
    FillSorted(*TypeList, types);
    FillSorted(*ModelList, models);
    FillListBox(FUi->ListBox2, *TypeList);
    FillListBox(FUi->ListBox3, *ModelList);
}

void TSelect::ListBox2Click() {
    ModelList->Clear();
    FillListBox(FUi->ListBox3, *ModelList);
    // Without a chosen type, the model box stays empty.
    const int type = SelectedRow(FUi->ListBox2);
    if (type < 0) {
        return;
    }
    // The list's own bytes, not the characters shown for them.
    const std::string series = (*TypeList)[type];
    double lo = 0;
    double hi = 0;
    const bool ranged = ChosenRange(lo, hi);
    std::vector<std::string> models;
    ForEachRecord([&](const TIndexRecord& Rec) {
        // The series must match byte for byte; the range filter is the same as in ListBox1Click.
        if (Rec.Series == series && (!ranged || (Rec.LowFreq <= lo && Rec.HighFreq >= hi))) {
            models.push_back(Rec.ModNum);
        }
    });
    FillSorted(*ModelList, models);
    FillListBox(FUi->ListBox3, *ModelList);
}

void TSelect::ListBox3Click() {
    const int model = SelectedRow(FUi->ListBox3);
    if (model < 0) {
        return;
    }
    SelectedModel = (*ModelList)[model];
    TCandidateList candidates;
    int count = 0;
    // Several records can share one model number; up to MaxCandidates of them are collected.
    CollectModel(SelectedModel, candidates, count);
    if (count == 0) {
        ShowMessage(SModelFileNotFound);
        return;
    }
    OpenCandidates(candidates, count);
}

void TSelect::OpenFromCommandLine() {
    OpenParameter(ParamStr(1));
}

void TSelect::OpenParameter(const std::string& Param) {
    // Everything below works on the upper-cased parameter: file names are compared with SameText,
    // model numbers byte for byte.
    std::string s = UpperCase(Param);
    // Any full stop marks a path, so "C:\DATA\P1.ZPT" is looked up as file name P1.ZPT, and the
    // first matching record in the index is opened.
    if (s.find('.') != std::string::npos) {
        s = ExtractFileName(s);
        bool found = false;
        TIndexRecord match;
        ForEachRecord([&](const TIndexRecord& Rec) {
            if (!found && SameText(Rec.FileName, s)) {
                match = Rec;
                found = true;
            }
        });
        if (!found) {
            ShowMessage(SSpecifiedFileNotFound);
            return;
        }
        OpenPattern(match);
        return;
    }
    // The model number is the part number's first two hyphen-separated parts.
    const size_t first = s.find('-');
    std::string model;
    // Without a hyphen, the model becomes "-" plus the text, so "ABC" looks for "-ABC".
    if (first == std::string::npos) {
        model = "-" + s;
    } else {
        // "UHX8-107-A1" gives "UHX8-107"; with a single hyphen, second is npos and substr keeps
        // the whole text.
        const size_t second = s.find('-', first + 1);
        model = s.substr(0, second);
    }
    TCandidateList candidates;
    int count = 0;
    CollectModel(model, candidates, count);
    if (count == 0) {
        ShowMessage(SModelNotFound);
        return;
    }
    OpenCandidates(candidates, count);
}

void TSelect::Refresh1Click() {
    // The index is closed before the modal refresh runs and reopened after it, whatever the
    // refresh did.
    IndexStream.reset();
    RefreshForm->ShowModal();
    LoadIndex();
}

void TSelect::Location1Click() {
    // A cancelled choice keeps the current SourceDir, and the index is still rebuilt from it.
    if (const std::optional<std::string> folder = DirectorySelect->Execute()) {
        FSettings.SourceDir = *folder;
    }
    IndexStream.reset();
    RefreshForm->RebuildIndex();
    LoadIndex();
}

void TSelect::Exit1Click() {
    Close();
}

void TSelect::Button1Click() {
    Close();
}

void TSelect::ForEachRecord(const std::function<void(const TIndexRecord&)>& Action) {
    if (IndexStream) {
        ForEachIndexRecord(*IndexStream, Action);
    }
}

bool TSelect::ChosenRange(double& Lo, double& Hi) const {
    const int range = SelectedRow(FUi->ListBox1);
    // Row 0 is AllRanges, so both it and an empty selection mean no range.
    if (range <= 0) {
        return false;
    }
    const std::string text = (*RangeList)[range];
    // "10.7-11.7" gives lo 10.7 and hi 11.7; a text without a hyphen passes the whole text as lo
    // and an empty string as hi.
    const size_t hyphen = text.find('-');
    Lo = StrToFloat(text.substr(0, hyphen));
    Hi = StrToFloat(hyphen == std::string::npos ? std::string() : text.substr(hyphen + 1));
    return true;
}

void TSelect::CollectModel(const std::string& Model, TCandidateList& Candidates, int& Count) {
    // Count is reset first, so entries left in Candidates beyond it are ignored.
    Count = 0;
    ForEachRecord([&](const TIndexRecord& Rec) {
        // Matches past MaxCandidates are skipped, so Count never exceeds the array.
        if (Count < MaxCandidates && Rec.ModNum == Model) {
            Candidates[static_cast<size_t>(Count++)] = Rec;
        }
    });
}

void TSelect::OpenCandidates(const TCandidateList& Candidates, int Count) {
    // A single match opens directly, without the dialog.
    if (Count == 1) {
        OpenPattern(Candidates[0]);
        return;
    }
    const std::optional<int> chosen = ChooseDlg->Execute(Candidates, Count);
    if (!chosen) {
        return;
    }
    SetChoice(*chosen);
    // The bound check keeps the array index within 0 to Count - 1 whatever the dialog returned;
    // Choice is stored either way.
    if (Choice >= 0 && Choice < Count) {
        OpenPattern(Candidates[static_cast<size_t>(Choice)]);
    }
}

void TSelect::OpenPattern(const TIndexRecord& Rec) {
    GraphForm->ShowPattern(Rec);
}

int TSelect::SelectedRow(const QListWidget* ListBox) {
    const QList<QListWidgetItem*> selected = ListBox->selectedItems();
    return selected.isEmpty() ? -1 : ListBox->row(selected.first());
}

void TSelect::FillListBox(QListWidget* ListBox, const TStringList& Items) {
    // The blocker stops clear and addItems from emitting itemSelectionChanged, which would
    // otherwise reach TListChoice and run a click handler mid-refill.
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    QStringList texts;
    texts.reserve(Items.Count());
    for (int i = 0; i < Items.Count(); ++i) {
        // Row i on screen is row i of Items, which is how the handlers read back the original
        // bytes.
        texts.append(ToScreenQString(Items[i]));
    }
    ListBox->addItems(texts);
}
