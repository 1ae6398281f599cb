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
#include "rpeviewer/RefreshForm.h"

#include "ui_MainUnit.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <array>
#include <exception>
#include <utility>

TSelect* Select = nullptr;

namespace {

constexpr const char* SViewerKey = "Software\\Varnok\\";
constexpr const char* SSettings = "QLXRPE";

std::unique_ptr<TStringList> NewSortedList() {
    auto list = std::make_unique<TStringList>();
    list->SetSorted(true);
    list->SetDuplicates(TDuplicates::dupIgnore);
    return list;
}

} // namespace

TSelect::TSelect(TComponent* AOwner)
    : TForm(AOwner, fkMainWindow)
    , ModelList(NewSortedList())
    , RangeList(NewSortedList())
    , TypeList(NewSortedList())
    , ui(std::make_unique<Ui::TSelect>()) {
    ui->setupUi(MainWindow());
    // The status bar's one panel, 200 pixels wide; as the last panel it reaches to the right edge.
    FStatusPanel = new QLabel(ui->StatusBar1); // owned by the status bar
    FStatusPanel->setObjectName(QStringLiteral("StatusPanel1"));
    FStatusPanel->setMinimumWidth(200);
    ui->StatusBar1->addWidget(FStatusPanel, 1);
    // A single fixed border with system menu and minimize box: 530 x 379 below the menu bar.
    QMainWindow* window = MainWindow();
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(530, 379 + ui->MainMenu1->sizeHint().height());
    SetPosition(poScreenCenter);
    ConnectControls();
    RunGuarded([this] { FormCreate(); });
}

TSelect::~TSelect() {
    if (Application != nullptr) {
        Application->SetOnHint(nullptr);
    }
}

void TSelect::ConnectControls() {
    SetOnShow([this] { FormShow(); });
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
    QObject::connect(ui->Button1, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button1Click(); }));
    QObject::connect(ui->Exit1, &QAction::triggered, Widget(), Guarded([this] { Exit1Click(); }));
    QObject::connect(ui->Refresh1, &QAction::triggered, Widget(),
                     Guarded([this] { Refresh1Click(); }));
    QObject::connect(ui->Location1, &QAction::triggered, Widget(),
                     Guarded([this] { Location1Click(); }));
    const std::array<std::pair<QListWidget*, void (TSelect::*)()>, 3> lists = {
        std::pair{ui->ListBox1, &TSelect::ListBox1Click},
        std::pair{ui->ListBox2, &TSelect::ListBox2Click},
        std::pair{ui->ListBox3, &TSelect::ListBox3Click}};
    for (const auto& [list, handler] : lists) {
        // A choice by keyboard changes the selection; a click, also on the item already chosen,
        // counts when the button is released.
        QObject::connect(list, &QListWidget::itemSelectionChanged, Widget(),
                         Guarded([this, handler = handler] {
                             if (QGuiApplication::mouseButtons() == Qt::NoButton) {
                                 (this->*handler)();
                             }
                         }));
        QObject::connect(list, &QListWidget::itemClicked, Widget(),
                         Guarded([this, handler = handler] { (this->*handler)(); }));
    }
}

void TSelect::FormCreate() {
    TDateTime created = 0;
    FileAge(ParamStr0(), created);
    SetHint("QLX RPE Viewer Created: " + TimeToStr(created));
    if (Application != nullptr) {
        Application->SetOnHint([this] { DoShowHint(); });
    }
    ExeDir = ProgramFolder();
    // Every folder starts at its default, so that a registry that cannot be read still leaves
    // the windows their folders.
    CommonFilesPath = ExeDir + "/";
    SourceDir = ExeDir + "NSMAdata";
    JPGfiles = ExeDir + "JPG";
    GIFfiles = ExeDir + "GIF";
    PDFfiles = ExeDir + "PDF";
    CommonFilesPath = GetCommonFilesPath();
    RegIni = std::make_unique<TRegIniFile>(SViewerKey);
    ReadRegistry();
    if (!Associated) {
        RegisterFileType();
    }
}

std::string TSelect::GetCommonFilesPath() {
    TRegIniFile registry("Software\\Varnok");
    return registry.ReadString("Common Files", "Path", ExeDir) + "/";
}

void TSelect::ReadRegistry() {
    Associated = RegIni->ReadBool(SSettings, "Associated", false);
    SourceDir = RegIni->ReadString(SSettings, "SourceDir", ExeDir + "NSMAdata");
    JPGfiles = RegIni->ReadString(SSettings, "JPGfiles", ExeDir + "JPG");
    GIFfiles = RegIni->ReadString(SSettings, "GIFfiles", ExeDir + "GIF");
    PDFfiles = RegIni->ReadString(SSettings, "PDFfiles", ExeDir + "PDF");
}

void TSelect::WriteRegistry() {
    if (!RegIni) {
        RegIni = std::make_unique<TRegIniFile>(SViewerKey);
    }
    RegIni->WriteBool(SSettings, "Associated", Associated);
    RegIni->WriteString(SSettings, "SourceDir", SourceDir);
    // The graph window's options as its menu checks stand, shown or not.
    if (GraphForm != nullptr) {
        const std::pair<const char*, QAction*> options[] = {
            {"PenColor", GraphForm->Color1},   {"MakeGIF", GraphForm->MakeGIF1},
            {"MakeJPG", GraphForm->MakeJPG1},  {"MakePDF", GraphForm->MakePDF1},
            {"PrintGraph", GraphForm->Graph1}, {"PrintData", GraphForm->Data1},
            {"PrintPause", GraphForm->Pause1}};
        for (const auto& [name, check] : options) {
            RegIni->WriteBool(SSettings, name, check->isChecked());
        }
    }
    RegIni->WriteString(SSettings, "JPGfiles", JPGfiles);
    RegIni->WriteString(SSettings, "GIFfiles", GIFfiles);
    RegIni->WriteString(SSettings, "PDFfiles", PDFfiles);
}

void TSelect::RegisterFileType() {
    const std::string program = ParamStr0();
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_CLASSES_ROOT);
        registry.CreateKey(".zpt");
        registry.OpenKey(".zpt", false);
        registry.WriteString("", "Varnok.File");
        registry.CloseKey();
        registry.CreateKey("Varnok.File\\Shell\\open\\command");
        registry.OpenKey("Varnok.File", false);
        registry.WriteString("", "Varnok File Type");
        registry.CloseKey();
        registry.OpenKey("Varnok.File\\Shell\\open\\command", false);
        registry.WriteString("", program + " %1");
        registry.CloseKey();
        registry.CreateKey("Varnok.File\\DefaultIcon");
        registry.OpenKey("Varnok.File\\DefaultIcon", false);
        registry.WriteString("", program + ",1");
        registry.CloseKey();
        SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
    Associated = true;
}

void TSelect::DoShowHint() {
    FStatusPanel->setText(ToQString(Application->Hint()));
}

void TSelect::FormShow() {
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
    const std::string index = ExeDir + "FileIndx.dat";
    IndexStream.reset();
    try {
        IndexStream = std::make_unique<TFileStream>(index, fmOpenRead);
    } catch (const EFOpenError&) {
        RefreshForm->RebuildIndex();
        try {
            IndexStream = std::make_unique<TFileStream>(index, fmOpenRead);
        } catch (const EFOpenError&) {
            IndexStream.reset();
            ShowMessage("To recover you must select a valid file location");
        }
    }
    RangeList->Clear();
    ModelList->Clear();
    TypeList->Clear();
    RangeList->Add(AllRanges);
    ForEachRecord([this](const TIndexRecord& Rec) {
        // A record without a frequency range is listed under "   ALL   " only.
        if (!Rec.FreqRange.Empty()) {
            RangeList->Add(Rec.FreqRange);
        }
        ModelList->Add(Rec.ModNum);
        TypeList->Add(Rec.Series);
    });
    FillListBox(ui->ListBox1, *RangeList);
    FillListBox(ui->ListBox2, *TypeList);
    FillListBox(ui->ListBox3, *ModelList);
}

void TSelect::ListBox1Click() {
    TypeList->Clear();
    ModelList->Clear();
    FillListBox(ui->ListBox2, *TypeList);
    FillListBox(ui->ListBox3, *ModelList);
    double lo = 0;
    double hi = 0;
    const bool ranged = ChosenRange(lo, hi);
    ForEachRecord([&](const TIndexRecord& Rec) {
        if (!ranged || (Rec.LowFreq <= lo && Rec.HighFreq >= hi)) {
            TypeList->Add(Rec.Series);
            ModelList->Add(Rec.ModNum);
        }
    });
    FillListBox(ui->ListBox2, *TypeList);
    FillListBox(ui->ListBox3, *ModelList);
}

void TSelect::ListBox2Click() {
    ModelList->Clear();
    FillListBox(ui->ListBox3, *ModelList);
    const int type = SelectedRow(ui->ListBox2);
    if (type < 0) {
        return;
    }
    const std::string series = FromQString(ui->ListBox2->item(type)->text());
    double lo = 0;
    double hi = 0;
    const bool ranged = ChosenRange(lo, hi);
    ForEachRecord([&](const TIndexRecord& Rec) {
        if (Rec.Series == series && (!ranged || (Rec.LowFreq <= lo && Rec.HighFreq >= hi))) {
            ModelList->Add(Rec.ModNum);
        }
    });
    FillListBox(ui->ListBox3, *ModelList);
}

void TSelect::ListBox3Click() {
    const int model = SelectedRow(ui->ListBox3);
    if (model < 0) {
        return;
    }
    SelectedModel = FromQString(ui->ListBox3->item(model)->text());
    TCandidateList candidates;
    int count = 0;
    CollectModel(SelectedModel, candidates, count);
    if (count == 0) {
        ShowMessage("The file was not found!!!");
        return;
    }
    OpenCandidates(candidates, count);
}

void TSelect::OpenFromCommandLine() {
    OpenParameter(ParamStr(1));
}

void TSelect::OpenParameter(const std::string& Param) {
    std::string s = UpperCase(Param);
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
            ShowMessage("The specified file could not be found");
            return;
        }
        OpenPattern(match);
        return;
    }
    // The model number is the part number's first two hyphen-separated parts.
    const size_t first = s.find('-');
    std::string model;
    if (first == std::string::npos) {
        model = "-" + s;
    } else {
        const size_t second = s.find('-', first + 1);
        model = s.substr(0, second);
    }
    TCandidateList candidates;
    int count = 0;
    CollectModel(model, candidates, count);
    if (count == 0) {
        ShowMessage("Sorry, that model number was not found");
        return;
    }
    OpenCandidates(candidates, count);
}

void TSelect::Refresh1Click() {
    IndexStream.reset();
    RefreshForm->ShowModal();
    LoadIndex();
}

void TSelect::Location1Click() {
    DirectorySelect->ShowModal();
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
    if (!IndexStream) {
        return;
    }
    IndexStream->SetPosition(0);
    TIndexRecord rec;
    while (ReadIndexRecord(*IndexStream, rec)) {
        Action(rec);
    }
}

bool TSelect::ChosenRange(double& Lo, double& Hi) const {
    const int range = SelectedRow(ui->ListBox1);
    if (range <= 0) {
        return false;
    }
    const std::string text = FromQString(ui->ListBox1->item(range)->text());
    const size_t hyphen = text.find('-');
    Lo = StrToFloat(text.substr(0, hyphen));
    Hi = StrToFloat(hyphen == std::string::npos ? std::string() : text.substr(hyphen + 1));
    return true;
}

void TSelect::CollectModel(const std::string& Model, TCandidateList& Candidates, int& Count) {
    Count = 0;
    ForEachRecord([&](const TIndexRecord& Rec) {
        if (Count < MaxCandidates && Rec.ModNum == Model) {
            Candidates[static_cast<size_t>(Count++)] = Rec;
        }
    });
}

void TSelect::OpenCandidates(const TCandidateList& Candidates, int Count) {
    if (Count == 1) {
        OpenPattern(Candidates[0]);
        return;
    }
    ChooseDlg->Execute(Candidates, Count);
    if (ChooseDlg->Confirmed() && Choice >= 0 && Choice < Count) {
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
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    for (int i = 0; i < Items.Count(); ++i) {
        ListBox->addItem(ToQString(Items[i]));
    }
}
