// The PDF export: the page drawn by the run stands as a temporary GIF in a private folder of the
// export inside the program folder; a one-image HTML page is written beside it, the converter
// htmldoc from the shared tools folder turns that page into a PDF with fixed options, written
// into a private folder of its own, the temporary files are removed and the PDF is moved to the
// name the person chose.

#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "platform/shell/CommandLine.h"
#include "platform/shell/FileOps.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/ConverterRun.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/MainUnit.h"

#include <string>
#include <vector>

namespace {

constexpr const char* SPortraitOptions =
    "--webpage --portrait --right 0.00in --top 0.00in --bottom 0.00in -f";
constexpr const char* SLandscapeOptions =
    "--webpage --landscape --right 0.00in --top 0.00in --bottom 0.00in -f";
constexpr const char* SConverter = "htmldoc";

// The converter reads one page of one picture in a fraction of a second; one that has not
// finished after this long is taken to hang.
constexpr unsigned ConverterTimeoutMs = 60000;

constexpr const char* SNoHtmlFile = "Unable to create HTML file for PDF";
constexpr const char* SNoPdfFile = "Unable to create PDF file.";

// Text inside a double-quoted HTML attribute: the characters that would end or change it are
// written as entities, which the converter reads back as they were.
std::string HtmlAttribute(const std::string& Text) {
    std::string result;
    for (const char c : Text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

} // namespace

TExportTempFolder& TGraphForm::PdfFolder() {
    if (!FPdfFolder) {
        FPdfFolder = std::make_unique<TExportTempFolder>(Select->ExeDir);
    }
    return *FPdfFolder;
}

std::string TGraphForm::PdfTempName(bool DataPage, const std::string& Extension) {
    return PdfFolder().File(RpeFileStem() + (DataPage ? "dat" : "") + Extension);
}

void TGraphForm::WriteHtmlPage(int Width, int Height, bool DataPage) {
    try {
        const std::string image = PdfTempName(DataPage, ".gif");
        const std::vector<std::string> lines = {
            "<html>",
            "<head>",
            "  <title>Untitled</title>",
            "</head>",
            "",
            "",
            "<body bgcolor=\"white\">",
            "<center>",
            "<img src=\"" + HtmlAttribute(image) + "\" width=" + IntToStr(Width) +
                " height=" + IntToStr(Height) + " border=0 alt=\"image\">",
            "</center>",
            "</body>",
            "</html>",
        };
        std::string page;
        for (const std::string& line : lines) {
            page += line + "\r\n";
        }
        SafeWriteFile(PdfTempName(DataPage, ".html"), page);
    } catch (const EFCreateError&) {
        MessageDlg(SNoHtmlFile, mtError, mbOK);
    }
}

bool TGraphForm::MakePdf(const std::string& Orientation, const std::string& BaseName,
                         bool DataPage) {
    const std::string image = PdfTempName(DataPage, ".gif");
    const std::string html = PdfTempName(DataPage, ".html");
    // Made only now, after the person chose the name, so that no choice of theirs can name the
    // converter's output.
    TExportTempFolder outputFolder(Select->ExeDir);
    const std::string output = outputFolder.File(RpeFileStem() + (DataPage ? "dat" : "") + ".pdf");
    const std::string target = BaseName + ".pdf";

    const bool portrait = DataPage || Orientation == "portrait";
    std::vector<std::string> argv = {Select->CommonFilesPath + SConverter};
    for (const std::string& option :
         SplitParameters(portrait ? SPortraitOptions : SLandscapeOptions)) {
        argv.push_back(option);
    }
    argv.push_back(output);
    argv.push_back(html);

    switch (RunConverter(argv, ConverterTimeoutMs)) {
    case TConverterResult::Ended:
        break;
    case TConverterResult::TimedOut:
        DeleteFile(output); // it may be half written
        MessageDlg(SNoPdfFile, mtError, mbOK);
        break;
    case TConverterResult::NotStarted:
        MessageDlg(SNoPdfFile, mtError, mbOK);
        break;
    }
    DeleteFile(image);
    DeleteFile(html);
    const bool created = FileRename(output, target);
    if (!created && FileExists(output)) {
        outputFolder.Keep(output); // the message named it
    }
    return created;
}

bool TGraphForm::FileRename(const std::string& SourceName, const std::string& TargetName) {
    TCursorGuard busy;
    const std::string source = Trim(SourceName);
    const std::string target = Trim(TargetName);
    if (source == target) {
        if (FileExists(target)) {
            ShowMessage(target + " successfully created.");
            return true;
        }
        ShowMessage("Creating " + target + " failed");
        return false;
    }
    // The output goes only once its copy stands under the target name.
    if (CopyFile(source, target, false)) {
        DeleteFile(source);
        ShowMessage(target + " successfully created.");
        return true;
    }
    ShowMessage("Renaming " + source + " to " + target + " Failed");
    return false;
}
