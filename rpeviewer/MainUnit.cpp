#include "rpeviewer/MainUnit.h"

#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"
#include "platform/forms/Application.h"
#include "platform/registry/RegIniFile.h"
#include "platform/registry/Registry.h"
#include "platform/shell/ShellApi.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/DateTime.h"
#include "platform/sysutils/FileUtils.h"

#include "ui_MainUnit.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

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
    FStatusPanel = new QLabel(ui->StatusBar1); // owned by the status bar
    FStatusPanel->setFixedWidth(200);
    ui->StatusBar1->addWidget(FStatusPanel);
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
}

void TSelect::FormCreate() {
    TDateTime created = 0;
    FileAge(ParamStr0(), created);
    SetHint("QLX RPE Viewer Created: " + TimeToStr(created));
    if (Application != nullptr) {
        Application->SetOnHint([this] { DoShowHint(); });
    }
    ExeDir = ProgramFolder();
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
    RegIni->WriteBool(SSettings, "Associated", Associated);
    RegIni->WriteString(SSettings, "SourceDir", SourceDir);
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
}

void TSelect::FormClose(TCloseAction&) {
    WriteRegistry();
}

void TSelect::LoadIndex() {}
void TSelect::ListBox1Click() {}
void TSelect::ListBox2Click() {}
void TSelect::ListBox3Click() {}
void TSelect::OpenFromCommandLine() {}
void TSelect::OpenParameter(const std::string&) {}
void TSelect::Refresh1Click() {}
void TSelect::Location1Click() {}
void TSelect::Exit1Click() {
    Close();
}
void TSelect::Button1Click() {
    Close();
}
void TSelect::ForEachRecord(const std::function<void(const TIndexRecord&)>&) {}
bool TSelect::ChosenRange(double&, double&) const {
    return false;
}
void TSelect::OpenCandidates(const TCandidateList&, int) {}
void TSelect::OpenPattern(const TIndexRecord&) {}
