#pragma once
// TGraphForm: the window that shows one radiation pattern envelope. It holds the pattern (read
// from its NSMA file, Pattern.h), draws the envelope on its screen picture, keeps the print and
// export options read from the registry, and carries the commands of its menus and tool bar; its
// print and export commands start a run (PrintRun.h) with the options they choose. It is shown
// modally by the selection window; its Selection command returns there, every other way of
// closing it ends the program.

#include "platform/forms/Form.h"
#include "rpeviewer/Pattern.h"

#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QSlider;
class QToolBar;
class TCanvas;
class TCanvasRecorder;
class TImage;
class TSaveDialog;
struct TRunOptions;
struct TViewerSettings;

namespace Ui {
class TGraphForm;
}

class TGraphForm : public TForm {
public:
    // Runs FormCreate; the window works with the folders and the registry key of Settings.
    TGraphForm(TComponent* AOwner, const TViewerSettings& Settings);
    ~TGraphForm() override;

    // --- The pattern and its file ---

    // Copies the record, loads its pattern and shows the window modally until it closes. A
    // pattern file that cannot be read to its end fails here, before the window shows.
    void ShowPattern(const TIndexRecord& IndexRec);
    // Clears the previous pattern, reads the pattern file of the record, draws the screen graph
    // and enables the legend command. A file that cannot be opened is reported with "File was not
    // found" and leaves an empty graph.
    void LoadPattern();
    // The pattern shown; the legend and the pages are drawn from it.
    const TPattern& Pattern() const { return FPattern; }

    // --- The screen graph ---

    // Grid, frame, scale numbers and the expanded-scale marker on the screen picture.
    void DrawScreenGraph();
    // The curve of one cut on the screen picture.
    void DrawScreenCurve(int Cut);
    // Copies the visible part of the screen picture into the visible image and places the image
    // and the track bar for the pattern's plane.
    void ShowGraphWindow();
    // The number written centred on (X, Y).
    void DrawScaleLabel(int X, int Y, int Value);
    void TrackBar1Change();
    // Where an angle in degrees and a level in dB lie on the 960 x 400 screen picture.
    static int ScreenX(double Angle);
    static int ScreenY(double Level);
    // Every drawing on the screen picture is also told to this recorder (nullptr for none).
    void SetScreenRecorder(TCanvasRecorder* Value) { FScreenRecorder = Value; }

    // --- The window, its options and commands ---

    void FormCreate();
    // The seven options from section QLXRPE, through the registry key of the settings.
    void ReadSettings();
    void Legend1Click();
    void Select1Click();
    void Close1Click();
    void FormClose(TCloseAction& Action);
    void CheckBox1Click();
    void CheckBox2Click();
    // The output flags of the print run: a JPEG, GIF or PDF file instead of the printer.
    bool MakeJpg() const { return FMakeJpg; }
    bool MakeGif() const { return FMakeGif; }
    bool MakePdf() const { return FMakePdf; }

    // Print... : the print options, then the run as a print job.
    void Print4Click();
    // Export > Graph: the export graph options, then the run as a graph export.
    void ExportGraphClick();
    // Export > Data: the export data options, then the data PDF or the text export.
    void ExportDataClick();
    // The run with the window's options as they stand: the graph page (CheckBox1) and the data
    // page (CheckBox2) on the printer, or, when an output flag is set, as files.
    void Print2Click();

    // Components of the window description.
    QToolBar* ToolBar1 = nullptr;
    QAction* tbExport = nullptr;
    QAction* tbPrint = nullptr;
    QAction* tbLegend = nullptr;
    QAction* tbSelect = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Graph3 = nullptr;
    QAction* Data3 = nullptr;
    QAction* ExportGraph = nullptr;
    QAction* ExportData = nullptr;
    QAction* Print4 = nullptr;
    QAction* Close1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* Legand1 = nullptr;
    QAction* Select1 = nullptr;
    // The options, as check marks of menu items that are never shown.
    QAction* Color1 = nullptr;
    QAction* Print2 = nullptr;
    QAction* MakePDF1 = nullptr;
    QAction* MakeGIF1 = nullptr;
    QAction* MakeJPG1 = nullptr;
    QAction* Graph1 = nullptr;
    QAction* Data1 = nullptr;
    QAction* Pause1 = nullptr;
    QFrame* Panel1 = nullptr;
    TImage* Image1 = nullptr; // the visible part of the graph
    TImage* Image2 = nullptr; // the whole screen picture, 960 x 400, hidden
    QSlider* TrackBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // Graph page, mirrored by Graph1
    QCheckBox* CheckBox2 = nullptr; // Data page, mirrored by Data1
    QPushButton* Button3 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr; // graph exports: JPG, GIF, PDF
    TSaveDialog* SaveDialog2 = nullptr; // data export as text

private:
    void ConnectControls();
    // The canvas of the screen picture (a white 960 x 400 bitmap after a load).
    TCanvas* ScreenCanvas();
    // The run's options as the window's options stand: pages, output flags, pause and colour.
    TRunOptions RunOptions() const;
    // Keeps the pages and the output flags that a command chose as the window's options (the
    // selection window saves the pages when it closes).
    void KeepRunChoice(const TRunOptions& Options);

    std::unique_ptr<Ui::TGraphForm> FUi;
    const TViewerSettings& FSettings;
    TCanvasRecorder* FScreenRecorder = nullptr;
    // The pattern shown.
    TPattern FPattern;
    // Output flags of the print run: a JPEG, GIF or PDF file instead of the printer.
    bool FMakeJpg = false;
    bool FMakeGif = false;
    bool FMakePdf = false;
};

// The graph window of the run.
extern TGraphForm* GraphForm;
