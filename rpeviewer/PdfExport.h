#pragma once
// TPdfExport: the PDF export of the pages of one run through the converter. The page drawn by the
// run stands as a temporary GIF in a private folder of the export (in the program folder, or in
// the user's temporary folder when the program folder is not the user's to write); a one-image
// HTML page is written beside it, the converter htmldoc from the shared tools folder turns that
// page into a PDF with fixed options, written into a private folder of its own, the temporary
// files are removed and the PDF is moved to the name the person chose. The private folder goes,
// with what it holds, when the export goes.

#include "rpeviewer/ExportTempFolder.h"

#include <memory>
#include <string>

struct TViewerSettings;

class TPdfExport {
public:
    // An export whose files are named after FileStem (the record's RPE number as it names files).
    TPdfExport(const TViewerSettings& Settings, const std::string& FileStem);
    ~TPdfExport();
    TPdfExport(const TPdfExport&) = delete;
    TPdfExport& operator=(const TPdfExport&) = delete;

    // Writes the one-image HTML page of the graph page or of the data page into the private
    // folder, naming the page's temporary GIF at Width x Height. A page that cannot be created is
    // reported with "Unable to create HTML file for PDF".
    void WriteHtmlPage(int Width, int Height, bool DataPage);
    // Runs the converter on the page's HTML page ("portrait" or any other text for landscape),
    // its output going to a private folder made for it, removes the temporary GIF and HTML page
    // and moves the PDF to BaseName + ".pdf"; true when the PDF stands there. An output that
    // cannot be copied stays where it is.
    bool MakePdf(const std::string& Orientation, const std::string& BaseName, bool DataPage);
    // Moves the converter's output to Target by copy and delete and reports the result; true
    // when the file stands under Target. When the copy fails the source stays and the message
    // names it and gives the system's reason.
    bool FileRename(const std::string& SourceName, const std::string& TargetName);
    // The private folder of the export, holding the pages' temporary GIF and HTML page: made
    // when first asked for (EFCreateError when it cannot be), after the folders that killed
    // viewers left behind are removed.
    TExportTempFolder& PdfFolder();
    // A page's temporary file in that folder.
    std::string PdfTempName(bool DataPage, const std::string& Extension);

private:
    const TViewerSettings& FSettings;
    std::string FFileStem;
    std::unique_ptr<TExportTempFolder> FPdfFolder;
};
