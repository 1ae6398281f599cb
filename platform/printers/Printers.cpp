/*
 * Drives print jobs through one QPrinter kept for the object's life and a QPainter made for each
 * job. BeginDoc has PrepareOutput choose where the job goes, then starts the painter and resets
 * the canvas. NewPage and EndDoc follow, or Abort, which also removes the job's PDF file. The
 * canvas draws through the owner's painter but measures on the QPrinter. Printer() makes the
 * single object on demand and frees it when Qt shuts down.
 */
#include "platform/printers/Printers.h"

#include "platform/forms/FileDialogs.h"
#include "platform/graphics/Canvas.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

constexpr const char* SPrinting = "Printing in progress";
constexpr const char* SNotPrinting = "Printer is not currently printing";
constexpr const char* SNoDefaultPrinter = "There is no default printer currently selected";
constexpr const char* SCannotStartJob = "The print job cannot be started on %s";
constexpr const char* SCannotNewPage = "The printer cannot start a new page";
constexpr const char* SCannotEndJob = "The print job on %s cannot be finished";
constexpr const char* SPrintCancelled = "Printing was cancelled";
constexpr const char* SPrintToFile = "Print to File";
constexpr const char* SPdfFilter = "PDF File (*.pdf)|*.pdf";

// The resolution of PDF output, that of a common office printer.
constexpr int PdfResolution = 600;
// The unprintable margin of PDF output, that of a common office printer.
constexpr double PdfMarginInches = 0.25;

// A function-local static, so the holder exists on first use; Printer() fills it and FreePrinter()
// empties it.
std::unique_ptr<TPrinter>& Instance() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

QString PathToQt(const std::string& Path) {
    return QFile::decodeName(QByteArray::fromStdString(Path));
}

// 0.25 inch is 6.35 mm on each side, 150 pixels at 600 per inch. It is applied whenever the format
// becomes PDF.
void SetUpPdf(QPrinter& Printer) {
    Printer.setResolution(PdfResolution);
    const double margin = PdfMarginInches * 25.4;
    Printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

} // namespace

// The printer's canvas: it paints on the job's painter.
class TPrinter::TPrinterCanvas : public TCanvas {
public:
    explicit TPrinterCanvas(TPrinter& Owner)
        : FOwner(Owner) {}
    void Prepare(QPainter& Painter) const { PreparePainter(Painter); }

protected:
    // This check is what makes drawing outside a job throw; measuring uses the QPrinter, which
    // always exists.
    QPainter* Painter() override {
        FOwner.CheckPrinting();
        return FOwner.FPainter.get();
    }
    const QPaintDevice* MeasureDevice() const override { return FOwner.FPrinter.get(); }
    bool SmoothText() const override { return true; }

private:
    TPrinter& FOwner;
};

TPrinter::TPrinter()
    : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (FPrinter->outputFormat() == QPrinter::PdfFormat) {
        SetUpPdf(*FPrinter);
    }
    FCanvas = std::make_unique<TPrinterCanvas>(*this);
    // Sizes in points keep their size at the printer's resolution.
    TFont* font = FCanvas->Font();
    const int size = font->Size();
    font->SetPixelsPerInch(Resolution());
    font->SetSize(size);
}

// Aborting a running job ends its painter and removes a half-written PDF file.
TPrinter::~TPrinter() {
    if (FPrinting) {
        Abort();
    }
}

TCanvas* TPrinter::Canvas() {
    return FCanvas.get();
}

void TPrinter::CheckPrinting() const {
    if (!FPrinting) {
        throw EPrinter(SNotPrinting);
    }
}

TPrinterOrientation TPrinter::Orientation() const {
    return FPrinter->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape
                                                                          : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation Value) {
    if (FPrinting) {
        throw EPrinter(SPrinting);
    }
    FPrinter->setPageOrientation(Value == poLandscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
}

int TPrinter::Resolution() const {
    return FPrinter->resolution();
}

int TPrinter::PageWidth() const {
    return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).width();
}

int TPrinter::PageHeight() const {
    return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).height();
}

// For PDF output this is the file name, which stays empty until one is chosen.
std::string TPrinter::PrinterName() const {
    if (FPrinter->outputFormat() == QPrinter::PdfFormat) {
        return QFile::encodeName(FPrinter->outputFileName()).toStdString();
    }
    return FPrinter->printerName().toStdString();
}

// Clearing the folder returns to native output, so the next job needs an installed printer.
void TPrinter::SetOutputFolder(const std::string& Folder) {
    if (FPrinting) {
        throw EPrinter(SPrinting);
    }
    FOutputFolder = Folder;
    if (Folder.empty()) {
        FPrinter->setOutputFileName(QString());
        FPrinter->setOutputFormat(QPrinter::NativeFormat);
    } else {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        SetUpPdf(*FPrinter);
    }
}

void TPrinter::SetTitle(const std::string& Value) {
    if (FPrinting) {
        throw EPrinter(SPrinting);
    }
    FTitle = Value;
    FPrinter->setDocName(PathToQt(Value));
}

void TPrinter::AskForFile() {
    TSaveDialog dialog(nullptr);
    dialog.SetTitle(SPrintToFile);
    dialog.SetFilter(SPdfFilter);
    dialog.SetDefaultExt("pdf");
    dialog.SetOptions(ofOverwritePrompt);
    std::string proposed = QFile::encodeName(FPrinter->outputFileName()).toStdString();
    if (!FTitle.empty()) {
        // A file of the job's own beside the last one, which it would otherwise replace.
        std::string name = FTitle;
        // A title of "Q3/Report" proposes Q3_Report.pdf in the folder of the last file, where the
        // "/" would otherwise name a subfolder.
        std::replace(name.begin(), name.end(), '/', '_');
        proposed = ExtractFilePath(proposed) + name + ".pdf";
    }
    dialog.SetFileName(proposed);
    // Cancelling throws before any job state changes; the output file name stays as it was.
    if (!dialog.Execute()) {
        throw EPrintCancelled(SPrintCancelled);
    }
    FPrinter->setOutputFileName(PathToQt(dialog.FileName()));
}

void TPrinter::PrepareOutput() {
    FJobFile.clear();
    // The flag is consumed on every call, so a file named in a dialog serves only the next job;
    // the output folder wins over any printer.
    const bool fromDialog = FFileFromDialog;
    FFileFromDialog = false;
    if (!FOutputFolder.empty()) {
        // Only EndDoc records a file: after job-1.pdf, an aborted job writes job-2.pdf, and so
        // does the job after it.
        FJobFile = FOutputFolder + "/job-" + std::to_string(FJobFiles.size() + 1) + ".pdf";
        FPrinter->setOutputFileName(PathToQt(FJobFile));
    } else if (FPrinter->outputFormat() == QPrinter::PdfFormat) {
        // The PDF file printer: each job writes a file of its own.
        if (!fromDialog || FPrinter->outputFileName().isEmpty()) {
            // The file is asked for unless a confirmed dialog both set the flag and named a file.
            AskForFile();
        }
        FJobFile = QFile::encodeName(FPrinter->outputFileName()).toStdString();
    } else if (FPrinter->printerName().isEmpty()) {
        throw EPrinter(SNoDefaultPrinter);
    }
    if (!FJobFile.empty()) {
        // The PDF file must be possible before the job starts.
        QFile probe(PathToQt(FJobFile));
        const bool existed = probe.exists();
        // Append mode keeps an existing file intact; a file that only the probe made is removed
        // again.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            throw EPrinter(Format(SFCreateErrorReason, FJobFile.c_str(),
                                  probe.errorString().toStdString().c_str()));
        }
        probe.close();
        if (!existed) {
            probe.remove();
        }
    }
}

// PrepareOutput runs before the painter starts, and the painter stays local until begin succeeds,
// so any failure leaves FPrinting false and FPainter empty.
void TPrinter::BeginDoc() {
    if (FPrinting) {
        throw EPrinter(SPrinting);
    }
    PrepareOutput();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(FPrinter.get())) {
        throw EPrinter(Format(SCannotStartJob, PrinterName().c_str()));
    }
    FPainter = std::move(painter);
    FPrinting = true;
    FAborted = false;
    FPageNumber = 1;
    ResetCanvas();
}

// The font is rescaled only when the resolution has changed since the last job. Mapping and pen
// position are reset, while font, pen and brush stay.
void TPrinter::ResetCanvas() {
    TFont* font = FCanvas->Font();
    if (font->PixelsPerInch() != Resolution()) {
        const int size = font->Size();
        font->SetPixelsPerInch(Resolution());
        font->SetSize(size);
    }
    FCanvas->SetMapMode(MM_TEXT);
    FCanvas->SetWindowOrg(0, 0);
    FCanvas->SetViewportOrg(0, 0);
    FCanvas->SetWindowExt(1, 1);
    FCanvas->SetViewportExt(1, 1);
    FCanvas->SetPenPos({0, 0});
    FCanvas->Prepare(*FPainter);
}

void TPrinter::NewPage() {
    CheckPrinting();
    if (!FPrinter->newPage()) {
        throw EPrinter(SCannotNewPage);
    }
    ++FPageNumber;
}

// Painter and flag are cleared before a failure is thrown, so another job can start; only a job
// that ended well is recorded.
void TPrinter::EndDoc() {
    CheckPrinting();
    const bool ended = FPainter->end();
    FPainter.reset();
    FPrinting = false;
    if (!ended) {
        throw EPrinter(Format(SCannotEndJob, PrinterName().c_str()));
    }
    if (!FOutputFolder.empty()) {
        FJobFiles.push_back(FJobFile);
    }
}

// Removes FJobFile for folder jobs and PDF-file jobs alike; a native job has none.
void TPrinter::Abort() {
    CheckPrinting();
    FPrinter->abort();
    FPainter->end();
    FPainter.reset();
    FPrinting = false;
    FAborted = true;
    if (!FJobFile.empty()) {
        QFile::remove(PathToQt(FJobFile));
    }
}

TPrinter* Printer() {
    std::unique_ptr<TPrinter>& printer = Instance();
    if (!printer) {
        printer = std::make_unique<TPrinter>();
        // The printer goes before Qt does.
        static bool cleanupAdded = false;
        // Registered only once, though FreePrinter and a new Printer() may follow many times.
        if (!cleanupAdded) {
            qAddPostRoutine(FreePrinter);
            cleanupAdded = true;
        }
    }
    return printer.get();
}

void FreePrinter() {
    Instance().reset();
}
