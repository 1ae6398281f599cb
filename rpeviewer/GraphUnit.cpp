/*
 * Builds and runs the window that shows one radiation pattern envelope. The constructor lays out
 * the window from its generated description, copies the description's components into public
 * fields, connects every menu item, tool button and control to its command, then reads the saved
 * options. ShowPattern loads the pattern from the record's file, draws it on the screen picture
 * and shows the window modally. The print and export commands take the options the person chooses,
 * keep them as the window's options through KeepRunChoice, and hand them to a print run;
 * Print2Click replays the kept options.
 */
#include "rpeviewer/GraphUnit.h"

#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Image.h"
#include "platform/graphics/Picture.h"
#include "platform/registry/RegIniFile.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/LegendU.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/PrintRun.h"
#include "rpeviewer/ViewerConsts.h"
#include "rpeviewer/ViewerSettings.h"

#include "ui_GraphUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

// Starts null; nothing in this file assigns it.
TGraphForm* GraphForm = nullptr;

namespace {

// Sizes in pixels, applied in the constructor after setupUi so that they override the window
// description.
constexpr int FontPixels = 13;
constexpr int ToolBarHeight = 41;
constexpr int ToolButtonWidth = 59;
constexpr int ToolButtonHeight = 39;
// Where the track bar stands after every load: the window centred on 0 degrees.
constexpr int TrackBarStart = 155;

} // namespace

// The order matters: controls are connected before FormCreate, so the check boxes that
// ReadSettings sets fire their toggled handlers, which mirror them into Graph1 and Data1.
TGraphForm::TGraphForm(TComponent* AOwner, const TViewerSettings& Settings)
    : TForm(AOwner, fkMainWindow)
    , FUi(std::make_unique<Ui::TGraphForm>())
    , FSettings(Settings) {
    QMainWindow* window = MainWindow();
    FUi->setupUi(window);
    // The window and its tool bar are set in type 13 pixels high.
    for (QWidget* widget : {static_cast<QWidget*>(window), static_cast<QWidget*>(FUi->ToolBar1)}) {
        QFont font = widget->font();
        font.setPixelSize(FontPixels);
        widget->setFont(font);
    }

    // Aliases only: the components stay owned by the window that setupUi filled.
    ToolBar1 = FUi->ToolBar1;
    tbExport = FUi->tbExport;
    tbPrint = FUi->tbPrint;
    tbLegend = FUi->tbLegend;
    tbSelect = FUi->tbSelect;
    Graph3 = FUi->Graph3;
    Data3 = FUi->Data3;
    ExportGraph = FUi->ExportGraph;
    ExportData = FUi->ExportData;
    Print4 = FUi->Print4;
    Close1 = FUi->Close1;
    View1 = FUi->View1;
    Legand1 = FUi->Legand1;
    Select1 = FUi->Select1;
    Color1 = FUi->Color1;
    Print2 = FUi->Print2;
    MakePDF1 = FUi->MakePDF1;
    MakeGIF1 = FUi->MakeGIF1;
    MakeJPG1 = FUi->MakeJPG1;
    Graph1 = FUi->Graph1;
    Data1 = FUi->Data1;
    Pause1 = FUi->Pause1;
    Panel1 = FUi->Panel1;
    Image1 = FUi->Image1;
    Image2 = FUi->Image2;
    TrackBar1 = FUi->TrackBar1;
    CheckBox1 = FUi->CheckBox1;
    CheckBox2 = FUi->CheckBox2;
    Button3 = FUi->Button3;

    // The two menus that hold the options are never shown.
    for (QMenu* hidden : {FUi->Print1, FUi->PrintOptions1}) {
        hidden->menuAction()->setVisible(false);
        hidden->menuAction()->setEnabled(false);
    }

    // The export button's drop-down menu.
    PopupMenu1 = new QMenu(window); // a child of the window
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction(Graph3);
    PopupMenu1->addAction(Data3);
    ToolBar1->setFixedHeight(ToolBarHeight);
    for (QAction* action : {tbExport, tbPrint, tbLegend, tbSelect}) {
        // A tool-bar action whose widget is not a tool button is skipped rather than resized.
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action))) {
            button->setObjectName(action->objectName());
            button->setFixedSize(ToolButtonWidth, ToolButtonHeight);
            button->setAutoRaise(true);
        }
    }
    // With MenuButtonPopup, pressing the button itself exports the graph through tbExport, and
    // only its arrow opens the Graph/Data menu.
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
    // Fixed at the size hint, so the window cannot be resized.
    window->setFixedSize(window->sizeHint());
    SetPosition(poScreenCenter);

    ConnectControls();
    RunGuarded([this] { FormCreate(); });
}

TGraphForm::~TGraphForm() = default;

void TGraphForm::ConnectControls() {
    QWidget* window = Widget();
    // Every handler is wrapped in Guarded; a tool button and its menu item share one command, so
    // both take the same path.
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
    // Button3 prints with the options as they stand, as the Print2 menu item does.
    QObject::connect(Button3, &QPushButton::clicked, window, Guarded([this] { Print2Click(); }));
    QObject::connect(TrackBar1, &QSlider::valueChanged, window,
                     Guarded([this] { TrackBar1Change(); }));
    // toggled fires only when the state changes, as the check boxes' change events do.
    QObject::connect(CheckBox1, &QCheckBox::toggled, window, Guarded([this] { CheckBox1Click(); }));
    QObject::connect(CheckBox2, &QCheckBox::toggled, window, Guarded([this] { CheckBox2Click(); }));
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
}

void TGraphForm::FormCreate() {
    // Clears before reading, so no part of an earlier pattern stays in FPattern.
    FPattern.Clear();
    ReadSettings();
}

void TGraphForm::ReadSettings() {
    TRegIniFile* regIni = FSettings.RegIni.get();
    if (regIni == nullptr) {
        return; // no registry key open: the window description's defaults stay
    }
    // Each value falls back to its default when the key is absent: every option off except the
    // graph page, which is on.
    Color1->setChecked(regIni->ReadBool(SViewerSection, "PenColor", false));
    MakePDF1->setChecked(regIni->ReadBool(SViewerSection, "MakePDF", false));
    // The output flags are copied out of the hidden check marks, because the commands read the
    // fields, not the menu items.
    FMakePdf = MakePDF1->isChecked();
    MakeGIF1->setChecked(regIni->ReadBool(SViewerSection, "MakeGIF", false));
    FMakeGif = MakeGIF1->isChecked();
    MakeJPG1->setChecked(regIni->ReadBool(SViewerSection, "MakeJPG", false));
    FMakeJpg = MakeJPG1->isChecked();
    Graph1->setChecked(regIni->ReadBool(SViewerSection, "PrintGraph", true));
    CheckBox1->setChecked(Graph1->isChecked());
    Data1->setChecked(regIni->ReadBool(SViewerSection, "PrintData", false));
    CheckBox2->setChecked(Data1->isChecked());
    Pause1->setChecked(regIni->ReadBool(SViewerSection, "PrintPause", false));
}

void TGraphForm::ShowPattern(const TIndexRecord& IndexRec) {
    // The record is stored first because LoadPattern builds the file name from it.
    FPattern.IndexRec = IndexRec;
    LoadPattern();
    ShowModal();
}

void TGraphForm::LoadPattern() {
    // The previous pattern goes: screen picture, track bar, legend; the cuts and labels go as the
    // file is read.
    Image2->Picture()->SetGraphic(nullptr);
    // setValue triggers TrackBar1Change only when the value actually changes; a window already at
    // 155 is left unmoved.
    TrackBar1->setValue(TrackBarStart);
    if (Legend != nullptr && Legend->Visible()) {
        Legend->Close();
    }
    // A failed read only shows a message; the drawing below goes on with whatever the pattern
    // holds after the read.
    if (!ReadPatternFile(FPattern,
                         FSettings.PatternFolder() + "/" + FPattern.IndexRec.FileName.Str())) {
        ShowMessage(SPatternFileNotFound);
    }

    DrawScreenGraph();
    // Curves are drawn after the grid, so they lie on top of it, one per cut from 0 to CutCount -
    // 1.
    for (int cut = 0; cut < CutCount; ++cut) {
        DrawScreenCurve(cut);
    }
    ShowGraphWindow();
    Legand1->setEnabled(true);
}

void TGraphForm::Legend1Click() {
    if (Legend == nullptr) {
        return;
    }
    // The legend is a window of its own beside this modal one; as its transient it stays usable
    // while this window is modal.
    QWidget* legend = Legend->Widget();
    // winId() forces native windows, so that windowHandle() is not null when the transient parent
    // is set.
    legend->winId();
    Widget()->winId();
    if (legend->windowHandle() != nullptr) {
        legend->windowHandle()->setTransientParent(Widget()->windowHandle());
    }
    Legend->Show();
}

void TGraphForm::Select1Click() {
    // mrOk is the only result that FormClose lets through without ending the program.
    SetModalResult(mrOk);
}

void TGraphForm::Close1Click() {
    Close();
}

void TGraphForm::FormClose(TCloseAction&) {
    // Any other close (Close1, the title bar's close button) terminates the application; the null
    // check allows for a window used without an application object.
    if (ModalResult() != mrOk && Application != nullptr) {
        Application->Terminate();
    }
}

void TGraphForm::CheckBox1Click() {
    // The check box drives the hidden menu item, so both report the same choice.
    Graph1->setChecked(CheckBox1->isChecked());
}

void TGraphForm::CheckBox2Click() {
    Data1->setChecked(CheckBox2->isChecked());
}

TRunOptions TGraphForm::RunOptions() const {
    TRunOptions options;
    // Pages come from the check boxes and output flags from the fields, not from the menu items
    // that ReadSettings filled.
    options.GraphPage = CheckBox1->isChecked();
    options.DataPage = CheckBox2->isChecked();
    options.MakeJpg = FMakeJpg;
    options.MakeGif = FMakeGif;
    options.MakePdf = FMakePdf;
    options.Pause = Pause1->isChecked();
    options.Colour = Color1->isChecked();
    return options;
}

// Pause and colour are left unchanged. Setting the check boxes fires their toggled handlers, which
// update Graph1 and Data1 as well.
void TGraphForm::KeepRunChoice(const TRunOptions& Options) {
    CheckBox1->setChecked(Options.GraphPage);
    CheckBox2->setChecked(Options.DataPage);
    FMakeJpg = Options.MakeJpg;
    FMakeGif = Options.MakeGif;
    FMakePdf = Options.MakePdf;
}

void TGraphForm::Print4Click() {
    if (!PrintOptionsForm->Execute(FPattern.IndexRec)) {
        return;
    }
    const TPrintPages pages = PrintOptionsForm->Pages();
    TRunOptions options = RunOptions();
    options.GraphPage = pages.Graph;
    options.DataPage = pages.Data;
    // All output flags are cleared, so the run goes to the printer. Example: choosing the graph
    // page only leaves CheckBox1 on, CheckBox2 off and no file flag, and a later Print2Click
    // prints the same way.
    options.MakeJpg = false;
    options.MakeGif = false;
    options.MakePdf = false;
    KeepRunChoice(options);
    TPrintRun(FPattern, FSettings, *SaveDialog1).Execute(options);
}

void TGraphForm::ExportGraphClick() {
    if (!ExportOptionsForm->Execute(FPattern.IndexRec)) {
        return;
    }
    const TGraphFormat format = ExportOptionsForm->Format();
    TRunOptions options = RunOptions();
    options.GraphPage = true;
    options.DataPage = false;
    // Exactly one flag is set from the format. For Gif this gives MakeGif true and MakePdf and
    // MakeJpg false.
    options.MakePdf = format == TGraphFormat::Pdf;
    options.MakeGif = format == TGraphFormat::Gif;
    options.MakeJpg = format == TGraphFormat::Jpg;
    KeepRunChoice(options);
    TPrintRun(FPattern, FSettings, *SaveDialog1).Execute(options);
}

void TGraphForm::ExportDataClick() {
    if (!ExportDataForm->Execute(FPattern.IndexRec)) {
        return;
    }
    // The JPEG and GIF flags stay as they are; without the graph page they do not act.
    TRunOptions options = RunOptions();
    options.GraphPage = false;
    options.DataPage = true;
    options.MakePdf = ExportDataForm->Format() == TDataFormat::Pdf;
    KeepRunChoice(options);
    // A PDF goes through the print run with SaveDialog1; text goes through SaveDialog2 and its
    // .txt filter.
    if (options.MakePdf) {
        TPrintRun(FPattern, FSettings, *SaveDialog1).Execute(options);
    } else {
        ExportDataText(FPattern, FSettings, *SaveDialog2);
    }
}

void TGraphForm::Print2Click() {
    // Because KeepRunChoice keeps the output flags, a run after an export writes the same kind of
    // file again rather than printing.
    TPrintRun(FPattern, FSettings, *SaveDialog1).Execute(RunOptions());
}
