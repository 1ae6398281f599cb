#include "rpeviewer/PdfExport.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "platform/shell/CommandLine.h"
#include "platform/shell/FileOps.h"
#include "platform/shell/Process.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/SafeFile.h"
#include "platform/sysutils/StrUtils.h"
#include "rpeviewer/ViewerConsts.h"
#include "rpeviewer/ViewerSettings.h"

#include <cerrno>
#include <cstring>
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

TPdfExport::TPdfExport(const TViewerSettings& Settings, const std::string& FileStem)
    : FSettings(Settings)
    , FFileStem(FileStem) {}

TPdfExport::~TPdfExport() = default;

TExportTempFolder& TPdfExport::PdfFolder() {
    if (!FPdfFolder) {
        // The folders of exports that killed viewers left behind go before a new one is made.
        RemoveLeftoverExportFolders(FSettings.ExeDir);
        FPdfFolder = std::make_unique<TExportTempFolder>(FSettings.ExeDir);
    }
    return *FPdfFolder;
}

std::string TPdfExport::PdfTempName(bool DataPage, const std::string& Extension) {
    return PdfFolder().File(FFileStem + (DataPage ? DataPageFileSuffix : "") + Extension);
}

void TPdfExport::WriteHtmlPage(int Width, int Height, bool DataPage) {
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

bool TPdfExport::MakePdf(const std::string& Orientation, const std::string& BaseName,
                         bool DataPage) {
    const std::string image = PdfTempName(DataPage, ".gif");
    const std::string html = PdfTempName(DataPage, ".html");
    // Made only now, after the person chose the name, so that no choice of theirs can name the
    // converter's output.
    TExportTempFolder outputFolder(FSettings.ExeDir);
    const std::string output =
        outputFolder.File(FFileStem + (DataPage ? DataPageFileSuffix : "") + ".pdf");
    const std::string target = BaseName + ".pdf";

    const bool portrait = DataPage || Orientation == "portrait";
    std::vector<std::string> argv = {FSettings.CommonFilesPath + SConverter};
    for (const std::string& option :
         SplitParameters(portrait ? SPortraitOptions : SLandscapeOptions)) {
        argv.push_back(option);
    }
    argv.push_back(output);
    argv.push_back(html);

    // The converter is the one of the shared folder, never one found along the search path. It
    // runs without a window and is waited for, so that its inputs go and its output is taken
    // only once it has ended (its exit code is not looked at).
    const TProcessEnd end = FileExists(argv[0]) ? RunAndWaitFor(argv, "", ConverterTimeoutMs).End
                                                : TProcessEnd::NotStarted;
    switch (end) {
    case TProcessEnd::Ended:
        break;
    case TProcessEnd::TimedOut:
        DeleteFile(output); // it may be half written
        MessageDlg(SNoPdfFile, mtError, mbOK);
        break;
    case TProcessEnd::NotStarted:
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

bool TPdfExport::FileRename(const std::string& SourceName, const std::string& TargetName) {
    const TCursorGuard busy;
    const std::string source = Trim(SourceName);
    const std::string target = Trim(TargetName);
    if (source == target) {
        if (FileExists(target)) {
            ShowMessage(Format(SFileCreated, target.c_str()));
            return true;
        }
        ShowMessage(Format(SCreatingFailed, target.c_str()));
        return false;
    }
    // The output goes only once its copy stands under the target name.
    if (CopyFile(source, target, false)) {
        DeleteFile(source);
        ShowMessage(Format(SFileCreated, target.c_str()));
        return true;
    }
    const int error = errno;
    ShowMessage(Format(SRenamingFailed, source.c_str(), target.c_str(), std::strerror(error)));
    return false;
}
