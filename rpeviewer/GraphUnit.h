#pragma once
// TGraphForm: the window that shows one radiation pattern envelope. It holds the pattern read
// from its NSMA file (four cuts of envelope points, their labels, the feed orientation and its
// copy of the index record), draws the envelope on its screen picture, keeps the print and export
// options read from the registry, and carries the commands of its menus and tool bar. It is shown
// modally by the selection window; its Selection command returns there, every other way of
// closing it ends the program.

#include "platform/classes/ObjectList.h"
#include "platform/classes/StringList.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Colors.h"
#include "rpeviewer/ExportTempFolder.h"
#include "rpeviewer/IndexRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QSlider;
class QToolBar;
class TCanvas;
class TCanvasRecorder;
class TGIFImage;
class TImage;
class TPrint;
class TSaveDialog;
class TTextFileReader;

namespace Ui {
class GraphForm;
}

// One envelope point: the angle in degrees and the level in dB relative to the beam peak, as
// read from the pattern file.
class TDataType : public TObject {
public:
    TDataType(double AAngle, double ALevel)
        : Angle(AAngle)
        , Level(ALevel) {}

    double Angle;
    double Level;
};

// The points of one cut, in the order of the file's point lines; the list owns them.
class TRList : public TObjectList<TDataType> {};

// How the feed is installed. foNone is a half-plane pattern (0 to 180 degrees); the others are
// full-plane patterns (-180 to 180 degrees) with the feed picture of their orientation.
enum TFeedOrientation : std::uint8_t { foNone, foRight, foLeft, foKzbRight, foKzbLeft };

// The cuts, by index: 0 H/H, 1 V/V, 2 H/V, 3 V/H.
inline constexpr int CutCount = 4;
// The pen colour of each cut, on screen, in the legend and on coloured pages.
inline constexpr std::array<TColor, CutCount> CutColors = {RGB(0, 0, 0), RGB(0, 191, 0),
                                                           RGB(0, 0, 191), RGB(191, 0, 0)};

// The bitmap resource of the feed picture of an orientation; empty for foNone.
std::string FeedPictureName(TFeedOrientation Orientation);

// The orientation of a pattern from its record's Feed ("RIGHT", "LEFT", anything else a
// half-plane pattern) and the label of its V/V cut (containing "KZB" for the KZB series).
TFeedOrientation FeedOrientationOf(const std::string& Feed, const std::string& VVLabel);

class TGraphForm : public TForm {
public:
    // Runs FormCreate.
    explicit TGraphForm(TComponent* AOwner);
    ~TGraphForm() override;

    // --- The pattern and its file ---

    // Copies the record, loads its pattern and shows the window modally until it closes. A
    // pattern file that cannot be read to its end fails here, before the window shows.
    void ShowPattern(const TIndexRecord& IndexRec);
    // Clears the previous pattern, reads the pattern file of the record, draws the screen graph
    // and enables the legend command. A file that cannot be opened is reported with "File was not
    // found" and leaves an empty graph.
    void LoadPattern();
    // Reads the open pattern file from its first line, which the caller has read, into the cut
    // labels and the cuts, then sets the feed orientation.
    void ParsePatternFile(const std::string& FirstLine);
    // Splits a point line ("angle,level,...") and converts both numbers with "." as decimal
    // separator, whatever the process-wide setting; fails with EConvertError.
    void ParsePoint(const std::string& Line, double& Angle, double& Level);
    // The data folder the pattern files are read from, ending without "/".
    std::string PatternFolder() const;

    const TRList& Cuts(int Index) const { return FCuts.at(static_cast<std::size_t>(Index)); }
    // After a file was read: exactly four labels, one per cut; none before that or after a failed
    // open.
    const TStringList& CutLabels() const { return FCutLabels; }
    TFeedOrientation FeedOrientation() const { return FFeedOrientation; }
    const TIndexRecord& IndexRec() const { return FIndexRec; }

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
    // The canvas's pen colour := the cut's colour; any other cut changes nothing.
    void SetCutColor(TCanvas* Canvas, int Cut);
    // Where an angle in degrees and a level in dB lie on the 960 x 400 screen picture.
    static int ScreenX(double Angle);
    static int ScreenY(double Level);
    // Every drawing on the screen picture is also told to this recorder (nullptr for none).
    void SetScreenRecorder(TCanvasRecorder* Value) { FScreenRecorder = Value; }

    // --- The window, its options and commands ---

    void FormCreate();
    // The seven options from section QLXRPE, through the selection window's registry key.
    void ReadSettings();
    void Legend1Click();
    void Select1Click();
    void Close1Click();
    void FormClose(TCloseAction& Action);
    void CheckBox1Click();
    void CheckBox2Click();
    void SetPenWidth(int Value);
    int PenWidth() const { return FPenWidth; }
    // The output flags of the print run: a JPEG, GIF or PDF file instead of the printer.
    bool MakeJpg() const { return FMakeJpg; }
    bool MakeGif() const { return FMakeGif; }
    bool MakePdf() const { return FMakePdf; }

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

    std::unique_ptr<Ui::GraphForm> ui;
    TCanvasRecorder* FScreenRecorder = nullptr;

    // The pattern shown.
    std::array<TRList, CutCount> FCuts;
    std::unique_ptr<TTextFileReader> FPatternFile;
    // Pen width factor of the pages: 1 for image exports, 3 for the printer.
    int FPenWidth = 0;
    // Output flags of the print run: a JPEG, GIF or PDF file instead of the printer.
    bool FMakeJpg = false;
    bool FMakeGif = false;
    bool FMakePdf = false;
    // The page helper of every printed or exported page.
    std::unique_ptr<TPrint> FPrint;
    TStringList FCutLabels;
    TFeedOrientation FFeedOrientation = foNone;
    TIndexRecord FIndexRec;

public:
    // ===== Pages, printing and export =====================================================
    // Declared and defined by the pages' own units (graph pages, data page, print and export
    // run, PDF export). Only this section is theirs to edit.

    // --- The print and export run (PrintRun.cpp) ---

    // Print... : the print options, then the run as a print job.
    void Print4Click();
    // Export > Graph: the export graph options, then the run as a graph export.
    void ExportGraphClick();
    // Export > Data: the export data options, then the data PDF or the text export.
    void ExportDataClick();
    // The print and export run: the graph page (CheckBox1) and the data page (CheckBox2) on the
    // printer, or, when an output flag is set, as JPEG, GIF or PDF files named in SaveDialog1;
    // the last file saved is opened with the shell.
    void Print2Click();
    // A copy of the pattern file as text, every line ending in CR LF, under a name chosen in
    // SaveDialog2; opened with the shell when written.
    void ExportDataText();

    // --- Graph pages (GraphPages.cpp), drawn on FPrint's mapped canvas ---

    // The full-plane page, -180 to 180 degrees, on the logical page 1100 x 650.
    void PrintFullGraph();
    // The half-plane page, 0 to 180 degrees, on the logical page 600 x 650 (600 x 600 exported).
    void PrintHalfGraph();
    // Sets the cut's pen and draws its curve on the full-plane or half-plane plot.
    void PrintFullCurve(int Cut);
    void PrintHalfCurve(int Cut);
    // The canvas's pen width := N times the pen width factor in device pixels, in logical units.
    void SetPrintPen(TCanvas* Canvas, int N);
    // The black-and-white pen of a cut: H/H and H/V 4 wide, V/V and V/H 2 wide.
    void SetMonoPen(int Cut);
    // Where an angle in degrees lies on the full-plane and the half-plane plot, and a level in
    // dB on both.
    static int FullPlaneX(double Angle);
    static int HalfPlaneX(double Angle);
    static int PlaneY(double Level);

    // --- Data page (DataPage.cpp), on FPrint's canvas mapped to 800 x 1050 ---

    // The frame pen and the font face of the page; the page frame and the letterhead band.
    void PrintLetterhead();
    // The header box with the logo and the antenna's data, and the explanation box.
    void PrintDataHeader();
    // The four tables of angles and levels.
    void PrintDataTable();

    // --- PDF export through the converter (PdfExport.cpp) ---

    // Writes the one-image HTML page of the graph page or of the data page into the export's
    // private folder, naming the page's temporary GIF at Width x Height.
    void WriteHtmlPage(int Width, int Height, bool DataPage);
    // Runs the converter on the page's HTML page ("portrait" or any other text for landscape),
    // its output going to a private folder made for it, removes the temporary GIF and HTML page
    // and moves the PDF to BaseName + ".pdf"; true when the PDF stands there. An output that
    // cannot be copied stays where it is.
    bool MakePdf(const std::string& Orientation, const std::string& BaseName, bool DataPage);
    // Moves the converter's output to Target by copy and delete and reports the result; true
    // when the file stands under Target. When the copy fails the source stays and the message
    // names it.
    bool FileRename(const std::string& SourceName, const std::string& TargetName);
    // The private folder of the PDF export in progress, holding the page's temporary GIF and
    // HTML page: made inside the program folder when first asked for (EFCreateError when it
    // cannot be), removed with what it holds when the page's export ends.
    TExportTempFolder& PdfFolder();
    // The page's temporary files in that folder.
    std::string PdfTempName(bool DataPage, const std::string& Extension);

    // The page helper every page is drawn through.
    TPrint* PagePrint() const { return FPrint.get(); }

private:
    // The run's page procedures: each sets the pen width factor and FPrint's mapping for its
    // page on the picture (nullptr: on the printer) and draws the page.
    void RenderHalfGraph(class TBitmap* Picture);
    void RenderFullGraph(class TBitmap* Picture);
    void RenderDataPage(class TBitmap* Picture);
    // The two halves of the run: files (returning the file to open, or "") or print jobs.
    std::string ExportPages();
    void PrintPages();
    // The logo of the colour option, stretched into the logical rectangle.
    void DrawPageLogo(int X, int Y, int W, int H);
    // The record's RPE number as it names files (a "/" or NUL in it becomes "_").
    std::string RpeFileStem() const;
    // Exports the page of the run as a PDF file: the picture as the page's temporary GIF, the
    // save dialog, then the converter. Returns the file written, or "".
    std::string ExportPdfPage(TGIFImage& Gif, bool DataPage, const std::string& Orientation);

    std::unique_ptr<TExportTempFolder> FPdfFolder;

public:
    // ===== End of pages, printing and export ==============================================
};

// The graph window of the run.
extern TGraphForm* GraphForm;
