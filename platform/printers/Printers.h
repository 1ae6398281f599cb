#pragma once
// TPrinter: the printer object. A print job runs from BeginDoc to EndDoc and draws on the
// printer's canvas in device pixels of the printable area (600 per inch on PDF output); NewPage
// starts the next page. The print dialog and the printer set-up dialog choose the printer and the
// paper, which stay chosen for the jobs that follow.
//
// Jobs go to the chosen printer, or to a PDF file through the PDF file printer that Qt offers
// beside the installed printers; with no printer installed that one is the default. A PDF file
// named in a confirmed print or printer set-up dialog takes the next job; any other job to the
// PDF file printer asks for its file in a save dialog, so that each job writes a file of its
// own. For tests the printer can write each job to a PDF file of its own (SetOutputFolder).

#include "platform/sysutils/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

// The person cancelled the choice of the file a job was to print to; the job did not start.
class EPrintCancelled : public EPrinter {
public:
    using EPrinter::EPrinter;
};

class QPainter;
class QPrinter;
class TCanvas;

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // The canvas of the page being printed. Its font, pen and brush stay from one job to the
    // next; each job starts with the plain mapping (one logical unit, one device pixel). Drawing
    // while no job runs fails with EPrinter "Printer is not currently printing"; measuring text
    // works at any time.
    TCanvas* Canvas();

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation Value);
    // The printable area of a page, in device pixels.
    int PageWidth() const;
    int PageHeight() const;
    // Pixels per inch of the device.
    int Resolution() const;
    int PageNumber() const { return FPageNumber; }
    // The title of the jobs that follow: the name print queues show them under and, on the PDF
    // file printer, the name their file is proposed under ("/" made "_", ".pdf" added), in the
    // folder of the file the last job went to. Without one the last job's file is proposed.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value);
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }
    // The name of the chosen printer, or of the PDF file printing goes to.
    std::string PrinterName() const;

    // Fails with EPrinter "Printing in progress" while a job runs, and with EPrinter when the
    // job cannot start (no printer, a PDF file that cannot be made). On the PDF file printer,
    // unless a dialog named the file for this job, it asks for the file first ("Print to File");
    // cancelling that fails with EPrintCancelled.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    // Ends the job without printing it; a PDF file begun for it is removed.
    void Abort();

    // Sends every job from now on to its own PDF file in Folder: job-1.pdf, job-2.pdf, ...;
    // an empty folder goes back to the chosen printer.
    void SetOutputFolder(const std::string& Folder);
    // The PDF files written to the output folder, in job order.
    const std::vector<std::string>& JobFiles() const { return FJobFiles; }

    // The Qt printer behind this object, for the dialogs.
    QPrinter* QtPrinter() const { return FPrinter.get(); }
    // A print or printer set-up dialog was confirmed: a PDF file named there takes the next job.
    void DialogConfirmed() { FFileFromDialog = true; }

private:
    class TPrinterCanvas;
    friend class TPrinterCanvas;

    void CheckPrinting() const;
    void PrepareOutput();
    // Asks for the PDF file of the next job; EPrintCancelled when the person cancels.
    void AskForFile();
    void ResetCanvas();

    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPainter;
    std::unique_ptr<TPrinterCanvas> FCanvas;
    bool FPrinting = false;
    bool FAborted = false;
    bool FFileFromDialog = false;
    int FPageNumber = 0;
    std::string FOutputFolder;
    std::string FJobFile;
    std::vector<std::string> FJobFiles;
    std::string FTitle;
};

// The printer object of the program, made when first asked for.
TPrinter* Printer();
// Frees the printer object; the next Printer() makes a fresh one. Tests call it between cases.
void FreePrinter();
