#include "rpeviewer/GraphUnit.h"

#include "platform/forms/Application.h"
#include "platform/forms/FileDialogs.h"
#include "platform/registry/RegIniFile.h"
#include "platform/sysutils/TextFile.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrntUtil.h"
#include "ui_GraphUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

TGraphForm* GraphForm = nullptr;

namespace {

// The viewer's section of Software\Varnok.
constexpr const char* SSettings = "QLXRPE";

constexpr int kToolBarHeight = 41;
constexpr int kToolButtonWidth = 59;
constexpr int kToolButtonHeight = 39;

} // namespace

std::string FeedPictureName(TFeedOrientation Orientation) {
    switch (Orientation) {
    case foRight:
        return "RIGHTFEED";
    case foLeft:
        return "LEFTFEED";
    case foKzbRight:
        return "KZB-RIGHT";
    case foKzbLeft:
        return "KZB-LEFT";
    default:
        return {};
    }
}

TGraphForm::TGraphForm(TComponent* AOwner)
    : TForm(AOwner, fkMainWindow)
    , ui(std::make_unique<Ui::GraphForm>()) {
    QMainWindow* window = MainWindow();
    ui->setupUi(window);

    ToolBar1 = ui->ToolBar1;
    tbExport = ui->tbExport;
    tbPrint = ui->tbPrint;
    tbLegend = ui->tbLegend;
    tbSelect = ui->tbSelect;
    Graph3 = ui->Graph3;
    Data3 = ui->Data3;
    ExportGraph = ui->ExportGraph;
    ExportData = ui->ExportData;
    Print4 = ui->Print4;
    Close1 = ui->Close1;
    View1 = ui->View1;
    Legand1 = ui->Legand1;
    Select1 = ui->Select1;
    Color1 = ui->Color1;
    Print2 = ui->Print2;
    MakePDF1 = ui->MakePDF1;
    MakeGIF1 = ui->MakeGIF1;
    MakeJPG1 = ui->MakeJPG1;
    Graph1 = ui->Graph1;
    Data1 = ui->Data1;
    Pause1 = ui->Pause1;
    Panel1 = ui->Panel1;
    Image1 = ui->Image1;
    Image2 = ui->Image2;
    TrackBar1 = ui->TrackBar1;
    CheckBox1 = ui->CheckBox1;
    CheckBox2 = ui->CheckBox2;
    Button3 = ui->Button3;

    // The two menus that hold the options are never shown.
    for (QMenu* hidden : {ui->Print1, ui->PrintOptions1}) {
        hidden->menuAction()->setVisible(false);
        hidden->menuAction()->setEnabled(false);
    }

    // The export button's drop-down menu.
    PopupMenu1 = new QMenu(window); // a child of the window
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction(Graph3);
    PopupMenu1->addAction(Data3);
    ToolBar1->setFixedHeight(kToolBarHeight);
    for (QAction* action : {tbExport, tbPrint, tbLegend, tbSelect}) {
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action))) {
            button->setObjectName(action->objectName());
            button->setFixedSize(kToolButtonWidth, kToolButtonHeight);
            button->setAutoRaise(true);
        }
    }
    if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(tbExport))) {
        button->setMenu(PopupMenu1);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }

    SaveDialog1 = new TSaveDialog(this); // owned by the window
    SaveDialog1->SetName("SaveDialog1");
    SaveDialog1->SetFilter(
        "JPG Image File (.jpg)|*.jpg|GIF Image File (.gif)|*.gif|PDF File Format (.pdf)|*.pdf");
    // An export replaces an existing file only when the person says so.
    SaveDialog1->SetOptions(ofOverwritePrompt);
    SaveDialog2 = new TSaveDialog(this); // owned by the window
    SaveDialog2->SetName("SaveDialog2");
    SaveDialog2->SetTitle("Export Data");
    SaveDialog2->SetFilter("Text Files (*.txt)|*.txt");
    SaveDialog2->SetDefaultExt("txt");
    SaveDialog2->SetOptions(ofOverwritePrompt);

    // A single fixed border with system menu and minimise button, centred on the screen.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(window->sizeHint());
    SetPosition(poScreenCenter);

    ConnectControls();
    RunGuarded([this] { FormCreate(); });
}

TGraphForm::~TGraphForm() = default;

void TGraphForm::ConnectControls() {
    QWidget* window = Widget();
    const auto onTrigger = [window](QAction* Action, auto Handler) {
        QObject::connect(Action, &QAction::triggered, window, Guarded(Handler));
    };
    onTrigger(tbExport, [this] { ExportGraphClick(); });
    onTrigger(ExportGraph, [this] { ExportGraphClick(); });
    onTrigger(Graph3, [this] { ExportGraphClick(); });
    onTrigger(ExportData, [this] { ExportDataClick(); });
    onTrigger(Data3, [this] { ExportDataClick(); });
    onTrigger(tbPrint, [this] { Print4Click(); });
    onTrigger(Print4, [this] { Print4Click(); });
    onTrigger(Print2, [this] { Print2Click(); });
    onTrigger(Close1, [this] { Close1Click(); });
    onTrigger(tbLegend, [this] { Legend1Click(); });
    onTrigger(Legand1, [this] { Legend1Click(); });
    onTrigger(tbSelect, [this] { Select1Click(); });
    onTrigger(Select1, [this] { Select1Click(); });
    QObject::connect(Button3, &QPushButton::clicked, window, Guarded([this] { Print2Click(); }));
    QObject::connect(TrackBar1, &QSlider::valueChanged, window,
                     Guarded([this] { TrackBar1Change(); }));
    // toggled fires only when the state changes, as the check boxes' change events do.
    QObject::connect(CheckBox1, &QCheckBox::toggled, window, Guarded([this] { CheckBox1Click(); }));
    QObject::connect(CheckBox2, &QCheckBox::toggled, window, Guarded([this] { CheckBox2Click(); }));
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
}

void TGraphForm::FormCreate() {
    FPrint = std::make_unique<TPrint>();
    for (TRList& cut : FCuts) {
        cut.Clear();
    }
    FCutLabels.Clear();
    ReadSettings();
}

void TGraphForm::ReadSettings() {
    TRegIniFile* regIni = Select != nullptr ? Select->RegIni.get() : nullptr;
    if (regIni == nullptr) {
        return; // no registry key open: the window description's defaults stay
    }
    Color1->setChecked(regIni->ReadBool(SSettings, "PenColor", false));
    MakePDF1->setChecked(regIni->ReadBool(SSettings, "MakePDF", false));
    FMakePdf = MakePDF1->isChecked();
    MakeGIF1->setChecked(regIni->ReadBool(SSettings, "MakeGIF", false));
    FMakeGif = MakeGIF1->isChecked();
    MakeJPG1->setChecked(regIni->ReadBool(SSettings, "MakeJPG", false));
    FMakeJpg = MakeJPG1->isChecked();
    Graph1->setChecked(regIni->ReadBool(SSettings, "PrintGraph", true));
    CheckBox1->setChecked(Graph1->isChecked());
    Data1->setChecked(regIni->ReadBool(SSettings, "PrintData", false));
    CheckBox2->setChecked(Data1->isChecked());
    Pause1->setChecked(regIni->ReadBool(SSettings, "PrintPause", false));
}

void TGraphForm::ShowPattern(const TIndexRecord& IndexRec) {
    FIndexRec = IndexRec;
    LoadPattern();
    ShowModal();
}

void TGraphForm::Legend1Click() {
    if (Legend == nullptr) {
        return;
    }
    // The legend is a window of its own beside this modal one; as its transient it stays usable
    // while this window is modal.
    QWidget* legend = Legend->Widget();
    legend->winId();
    Widget()->winId();
    if (legend->windowHandle() != nullptr) {
        legend->windowHandle()->setTransientParent(Widget()->windowHandle());
    }
    Legend->Show();
}

void TGraphForm::Select1Click() {
    SetModalResult(mrOk);
}

void TGraphForm::Close1Click() {
    Close();
}

void TGraphForm::FormClose(TCloseAction&) {
    if (ModalResult() != mrOk && Application != nullptr) {
        Application->Terminate();
    }
}

void TGraphForm::CheckBox1Click() {
    Graph1->setChecked(CheckBox1->isChecked());
}

void TGraphForm::CheckBox2Click() {
    Data1->setChecked(CheckBox2->isChecked());
}

void TGraphForm::SetPenWidth(int Value) {
    FPenWidth = Value;
}
