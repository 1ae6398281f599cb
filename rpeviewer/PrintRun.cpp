// The print and export run of the graph window: Print..., Export > Graph and Export > Data set
// the page boxes and output flags from their option dialogs and start the run, which puts the
// graph page and the data page on the printer (two jobs) or draws them on off-screen pictures
// and saves them as JPEG, GIF or PDF files; and the text export of the pattern file.

#include "platform/classes/StringList.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/printers/Printers.h"
#include "platform/shell/ShellApi.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/PrntUtil.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <memory>
#include <string>

namespace {

constexpr const char* SPauseBetweenJobs = "Press Ok when ready to print second side";
constexpr const char* SCreated = " successfully created.";

// Filter entries of SaveDialog1.
constexpr int JpgFilter = 1;
constexpr int GifFilter = 2;
constexpr int PdfFilter = 3;

// Page sizes: logical units and the pixels of an exported picture.
constexpr int FullWidth = 1100, FullHeight = 650, FullPixelsX = 2200, FullPixelsY = 1700;
constexpr int HalfWidth = 600, HalfPrintHeight = 650, HalfImageHeight = 600;
constexpr int HalfPixelsX = 1200, HalfPixelsY = 1500;
constexpr int DataWidth = 800, DataHeight = 1050, DataPixelsX = 1600, DataPixelsY = 2000;

// Pen width factors: one device pixel on a picture, three on paper.
constexpr int PicturePen = 1;
constexpr int PaperPen = 3;

// The white picture a page is drawn on before it is encoded.
std::unique_ptr<TBitmap> NewPicture(int Width, int Height) {
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf24bit);
    picture->SetSize(Width, Height);
    return picture;
}

// Removes the private folder of a PDF page's export with what it holds when that export ends,
// however it ends.
class TPdfFolderRelease {
public:
    explicit TPdfFolderRelease(std::unique_ptr<TExportTempFolder>& Folder)
        : FFolder(Folder) {}
    ~TPdfFolderRelease() { FFolder.reset(); }
    TPdfFolderRelease(const TPdfFolderRelease&) = delete;
    TPdfFolderRelease& operator=(const TPdfFolderRelease&) = delete;

private:
    std::unique_ptr<TExportTempFolder>& FFolder;
};

// A print job that is aborted when the drawing fails, so that no half page goes out.
class TPrintJob {
public:
    TPrintJob() { Printer()->BeginDoc(); }
    ~TPrintJob() {
        if (Printer()->Printing()) {
            Printer()->Abort();
        }
    }
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;
    void End() { Printer()->EndDoc(); }
};

// Sets the default cursor when the run ends, also through a failure.
class TDefaultCursorAtEnd {
public:
    TDefaultCursorAtEnd() = default;
    ~TDefaultCursorAtEnd() { Screen->SetCursor(crDefault); }
    TDefaultCursorAtEnd(const TDefaultCursorAtEnd&) = delete;
    TDefaultCursorAtEnd& operator=(const TDefaultCursorAtEnd&) = delete;
};

// The chosen name without the final extension of its file name part.
std::string PdfBaseName(const std::string& FileName) {
    return ChangeFileExt(FileName, "");
}

} // namespace

std::string TGraphForm::RpeFileStem() const {
    std::string stem = FIndexRec.RpeNum.Str();
    for (char& c : stem) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    return stem;
}

void TGraphForm::Print4Click() {
    if (!PrintOptionsForm->Execute(FIndexRec)) {
        return;
    }
    if (PrintOptionsForm->rbBoth->isChecked()) {
        CheckBox1->setChecked(true);
        CheckBox2->setChecked(true);
    } else {
        CheckBox1->setChecked(PrintOptionsForm->rbGraph->isChecked());
        CheckBox2->setChecked(PrintOptionsForm->rbData->isChecked());
    }
    FMakeJpg = false;
    FMakeGif = false;
    FMakePdf = false;
    Print2Click();
}

void TGraphForm::ExportGraphClick() {
    if (!ExportOptionsForm->Execute(FIndexRec)) {
        return;
    }
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    FMakePdf = ExportOptionsForm->rbPDF->isChecked();
    FMakeGif = ExportOptionsForm->rbGIF->isChecked();
    FMakeJpg = ExportOptionsForm->rbJPG->isChecked();
    Print2Click();
}

void TGraphForm::ExportDataClick() {
    if (!ExportDataForm->Execute(FIndexRec)) {
        return;
    }
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(true);
    FMakePdf = ExportDataForm->rbPDF->isChecked();
    if (FMakePdf) {
        Print2Click();
    } else {
        ExportDataText();
    }
}

void TGraphForm::RenderHalfGraph(TBitmap* Picture) {
    if (Picture != nullptr) {
        SetPenWidth(PicturePen);
        if (FMakePdf) {
            WriteHtmlPage(650, 850, false);
        }
        FPrint->SetLogicalSize(HalfWidth, HalfImageHeight);
        FPrint->SetMapping(Picture->Canvas(), Picture->Width(), Picture->Height());
        FPrint->SetCanvas(Picture->Canvas());
    } else {
        SetPenWidth(PaperPen);
        FPrint->SetLogicalSize(HalfWidth, HalfPrintHeight);
        FPrint->SetMapping(Printer()->Canvas(), Printer()->PageWidth(), Printer()->PageHeight());
        FPrint->SetCanvas(Printer()->Canvas());
    }
    PrintHalfGraph();
}

void TGraphForm::RenderFullGraph(TBitmap* Picture) {
    if (Picture != nullptr) {
        SetPenWidth(PicturePen);
        if (FMakePdf) {
            WriteHtmlPage(680, 520, false);
        }
        FPrint->SetLogicalSize(FullWidth, FullHeight);
        FPrint->SetMapping(Picture->Canvas(), Picture->Width(), Picture->Height());
        FPrint->SetCanvas(Picture->Canvas());
    } else {
        SetPenWidth(PaperPen);
        FPrint->SetLogicalSize(FullWidth, FullHeight);
        FPrint->SetMapping(Printer()->Canvas(), Printer()->PageWidth(), Printer()->PageHeight());
        FPrint->SetCanvas(Printer()->Canvas());
    }
    PrintFullGraph();
}

void TGraphForm::RenderDataPage(TBitmap* Picture) {
    if (Picture != nullptr) {
        SetPenWidth(PicturePen);
        WriteHtmlPage(700, 800, true);
        FPrint->SetLogicalSize(DataWidth, DataHeight);
        FPrint->SetMapping(Picture->Canvas(), Picture->Width(), Picture->Height());
        FPrint->SetCanvas(Picture->Canvas());
    } else {
        SetPenWidth(PaperPen);
        FPrint->SetLogicalSize(DataWidth, DataHeight);
        FPrint->SetMapping(Printer()->Canvas(), Printer()->PageWidth(), Printer()->PageHeight());
        FPrint->SetCanvas(Printer()->Canvas());
    }
    PrintLetterhead();
    PrintDataHeader();
    PrintDataTable();
}

std::string TGraphForm::ExportPages() {
    std::string saved;
    const bool full = FFeedOrientation != foNone;
    const std::string rpe = RpeFileStem();
    auto renderGraph = [&](TBitmap* picture) {
        if (full) {
            RenderFullGraph(picture);
        } else {
            RenderHalfGraph(picture);
        }
    };
    auto newGraphPicture = [&] {
        return full ? NewPicture(FullPixelsX, FullPixelsY) : NewPicture(HalfPixelsX, HalfPixelsY);
    };

    if (CheckBox1->isChecked() && FMakeJpg) {
        TJPEGImage jpeg;
        {
            auto picture = newGraphPicture();
            renderGraph(picture.get());
            jpeg.Assign(*picture);
        }
        SaveDialog1->SetFileName(Select->JPGfiles + "/" + rpe + ".jpg");
        SaveDialog1->SetFilterIndex(JpgFilter);
        if (SaveDialog1->Execute()) {
            jpeg.SaveToFile(SaveDialog1->FileName());
            saved = SaveDialog1->FileName();
        }
    }

    if (CheckBox1->isChecked() && (FMakeGif || FMakePdf)) {
        const TPdfFolderRelease release(FPdfFolder);
        TGIFImage gif;
        {
            auto picture = newGraphPicture();
            renderGraph(picture.get());
            gif.Assign(*picture);
        }
        if (FMakePdf) {
            const std::string pdf = ExportPdfPage(gif, false, full ? "landscape" : "portrait");
            if (!pdf.empty()) {
                saved = pdf;
            }
        } else {
            SaveDialog1->SetFileName(Select->GIFfiles + "/" + rpe + ".gif");
            SaveDialog1->SetFilterIndex(GifFilter);
            if (SaveDialog1->Execute()) {
                gif.SaveToFile(SaveDialog1->FileName());
                saved = SaveDialog1->FileName();
            }
        }
    }

    if (CheckBox2->isChecked() && FMakePdf) {
        const TPdfFolderRelease release(FPdfFolder);
        TGIFImage gif;
        {
            auto picture = NewPicture(DataPixelsX, DataPixelsY);
            RenderDataPage(picture.get());
            gif.Assign(*picture);
        }
        const std::string pdf = ExportPdfPage(gif, true, "portrait");
        if (!pdf.empty()) {
            saved = pdf;
        }
    }
    return saved;
}

std::string TGraphForm::ExportPdfPage(TGIFImage& Gif, bool DataPage,
                                      const std::string& Orientation) {
    Gif.SaveToFile(PdfTempName(DataPage, ".gif"));
    SaveDialog1->SetFileName(Select->PDFfiles + "/" + RpeFileStem() + (DataPage ? "dat" : "") +
                             ".pdf");
    SaveDialog1->SetFilterIndex(PdfFilter);
    while (SaveDialog1->Execute()) {
        const std::string base = PdfBaseName(SaveDialog1->FileName());
        const std::string pdf = base + ".pdf";
        // The dialog asked about the name chosen; a PDF that lands under another name (its
        // extension replaced or added) asks about that one.
        if (pdf != SaveDialog1->FileName() && !ConfirmReplace(pdf)) {
            continue;
        }
        return MakePdf(Orientation, base, DataPage) ? pdf : std::string();
    }
    return {};
}

void TGraphForm::PrintPages() {
    const bool graph = CheckBox1->isChecked();
    const bool data = CheckBox2->isChecked();
    try {
        if (graph) {
            const bool full = FFeedOrientation != foNone;
            Printer()->SetOrientation(full ? poLandscape : poPortrait);
            TPrintJob job;
            if (full) {
                RenderFullGraph(nullptr);
            } else {
                RenderHalfGraph(nullptr);
            }
            job.End();
            if (data && Pause1->isChecked()) {
                ShowMessage(SPauseBetweenJobs);
            }
        }
        if (data) {
            Printer()->SetOrientation(poPortrait);
            TPrintJob job;
            RenderDataPage(nullptr);
            job.End();
        }
    } catch (const EPrintCancelled&) {
        // The person cancelled the file a job was to print to: the run ends there.
    }
}

void TGraphForm::Print2Click() {
    TDefaultCursorAtEnd defaultCursor;
    std::string saved;
    {
        TCursorGuard busy;
        if (FMakeJpg || FMakeGif || FMakePdf) {
            saved = ExportPages();
        } else {
            PrintPages();
        }
    }
    if (!saved.empty()) {
        ShellExecute("open", saved, "", "", SW_SHOWNORMAL);
    }
}

void TGraphForm::ExportDataText() {
    SaveDialog2->SetFileName(RpeFileStem() + ".txt");
    if (!SaveDialog2->Execute()) {
        return;
    }
    const std::string target = SaveDialog2->FileName();
    {
        TDefaultCursorAtEnd defaultCursor;
        Screen->SetCursor(crHourGlass);
        TStringList lines;
        lines.LoadFromFile(PatternFolder() + "/" + FIndexRec.FileName.Str());
        lines.SaveToFile(target);
    }
    ShowMessage(target + SCreated);
    ShellExecute("open", target, "", "", SW_SHOWNORMAL);
}
