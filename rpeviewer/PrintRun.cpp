#include "rpeviewer/PrintRun.h"

#include "platform/classes/StringList.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/printers/Printers.h"
#include "platform/shell/ShellApi.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/PageTarget.h"
#include "rpeviewer/Pattern.h"
#include "rpeviewer/PdfExport.h"
#include "rpeviewer/ViewerConsts.h"
#include "rpeviewer/ViewerSettings.h"

#include <memory>
#include <string>

namespace {

// Filter entries of the save dialog.
constexpr int JpgFilter = 1;
constexpr int GifFilter = 2;
constexpr int PdfFilter = 3;

// The white picture a page is drawn on before it is encoded, at the pixels of its kind.
std::unique_ptr<TBitmap> NewPicture(TPageKind Kind) {
    const TPageSize size = PageSize(Kind);
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(pf24bit);
    picture->SetSize(size.PixelsX, size.PixelsY);
    return picture;
}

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

    // Draws the page on the printer's page of the job.
    void Draw(TPageKind Kind, const TPattern& Pattern, bool Colour) {
        TPageTarget::Paper(Printer()->Canvas(), Printer()->PageWidth(), Printer()->PageHeight())
            .Draw(Kind, Pattern, Colour);
    }
    void End() { Printer()->EndDoc(); }
};

// The chosen name without the final extension of its file name part.
std::string PdfBaseName(const std::string& FileName) {
    return ChangeFileExt(FileName, "");
}

// The record's RPE number as it names files: a "/" or NUL in it becomes "_".
std::string RpeFileStem(const TIndexRecord& Rec) {
    std::string stem = Rec.RpeNum.Str();
    for (char& c : stem) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    return stem;
}

} // namespace

TPrintRun::TPrintRun(const TPattern& Pattern, const TViewerSettings& Settings,
                     TSaveDialog& SaveDialog)
    : FPattern(Pattern)
    , FSettings(Settings)
    , FSaveDialog(SaveDialog)
    , FFileStem(RpeFileStem(Pattern.IndexRec)) {}

void TPrintRun::Execute(const TRunOptions& Options) {
    std::string saved;
    {
        const TCursorGuard busy;
        if (Options.MakeJpg || Options.MakeGif || Options.MakePdf) {
            saved = ExportPages(Options);
        } else {
            PrintPages(Options);
        }
    }
    if (!saved.empty()) {
        ShellExecute("open", saved, "", "", SW_SHOWNORMAL);
    }
}

void TPrintRun::DrawPicture(TGraphic& Image, TPageKind Kind, bool Colour) const {
    const auto picture = NewPicture(Kind);
    TPageTarget::Picture(*picture).Draw(Kind, FPattern, Colour);
    Image.Assign(*picture);
}

std::string TPrintRun::ExportPicture(TGraphic& Image, TPageKind Kind, bool Colour,
                                     const std::string& Proposed, int Filter) {
    DrawPicture(Image, Kind, Colour);
    FSaveDialog.SetFileName(Proposed);
    FSaveDialog.SetFilterIndex(Filter);
    if (!FSaveDialog.Execute()) {
        return {};
    }
    Image.SaveToFile(FSaveDialog.FileName());
    return FSaveDialog.FileName();
}

std::string TPrintRun::ExportPages(const TRunOptions& Options) {
    // The last file saved is the one opened.
    std::string saved;
    const auto keep = [&saved](const std::string& File) {
        if (!File.empty()) {
            saved = File;
        }
    };
    const TPageKind graph = GraphPageKind(FPattern);
    if (Options.GraphPage && Options.MakeJpg) {
        TJPEGImage jpeg;
        keep(ExportPicture(jpeg, graph, Options.Colour,
                           FSettings.InProgramFolder(FSettings.JPGfiles) + "/" + FFileStem + ".jpg",
                           JpgFilter));
    }
    if (Options.GraphPage && Options.MakePdf) {
        keep(ExportPdfPage(graph, Options.Colour));
    } else if (Options.GraphPage && Options.MakeGif) {
        TGIFImage gif;
        keep(ExportPicture(gif, graph, Options.Colour,
                           FSettings.InProgramFolder(FSettings.GIFfiles) + "/" + FFileStem + ".gif",
                           GifFilter));
    }
    if (Options.DataPage && Options.MakePdf) {
        keep(ExportPdfPage(TPageKind::Data, Options.Colour));
    }
    return saved;
}

std::string TPrintRun::ExportPdfPage(TPageKind Kind, bool Colour) {
    const bool dataPage = Kind == TPageKind::Data;
    TPdfExport pdf(FSettings, FFileStem);
    const TPageSize size = PageSize(Kind);
    pdf.WriteHtmlPage(size.HtmlWidth, size.HtmlHeight, dataPage);
    TGIFImage gif;
    DrawPicture(gif, Kind, Colour);
    gif.SaveToFile(pdf.PdfTempName(dataPage, ".gif"));
    FSaveDialog.SetFileName(FSettings.InProgramFolder(FSettings.PDFfiles) + "/" + FFileStem +
                            (dataPage ? DataPageFileSuffix : "") + ".pdf");
    FSaveDialog.SetFilterIndex(PdfFilter);
    while (FSaveDialog.Execute()) {
        const std::string base = PdfBaseName(FSaveDialog.FileName());
        const std::string target = base + ".pdf";
        // The dialog asked about the name chosen; a PDF that lands under another name (its
        // extension replaced or added) asks about that one.
        if (target != FSaveDialog.FileName() && !ConfirmReplace(target)) {
            continue;
        }
        const std::string orientation = Kind == TPageKind::FullGraph ? "landscape" : "portrait";
        return pdf.MakePdf(orientation, base, dataPage) ? target : std::string();
    }
    return {};
}

void TPrintRun::PrintPages(const TRunOptions& Options) {
    try {
        if (Options.GraphPage) {
            const TPageKind graph = GraphPageKind(FPattern);
            Printer()->SetOrientation(graph == TPageKind::FullGraph ? poLandscape : poPortrait);
            // Each page printed to a file goes to a file of its own, named as the exports name
            // that page.
            Printer()->SetTitle(FFileStem);
            TPrintJob job;
            job.Draw(graph, FPattern, Options.Colour);
            job.End();
            if (Options.DataPage && Options.Pause) {
                ShowMessage(SPauseBetweenJobs);
            }
        }
        if (Options.DataPage) {
            Printer()->SetOrientation(poPortrait);
            Printer()->SetTitle(FFileStem + DataPageFileSuffix);
            TPrintJob job;
            job.Draw(TPageKind::Data, FPattern, Options.Colour);
            job.End();
        }
    } catch (const EPrintCancelled&) {
        // The person cancelled the file a job was to print to: the run ends there.
    }
}

void ExportDataText(const TPattern& Pattern, const TViewerSettings& Settings,
                    TSaveDialog& SaveDialog) {
    SaveDialog.SetFileName(Settings.ExeDir + RpeFileStem(Pattern.IndexRec) + ".txt");
    if (!SaveDialog.Execute()) {
        return;
    }
    const std::string target = SaveDialog.FileName();
    {
        const TCursorGuard busy;
        TStringList lines;
        lines.LoadFromFile(Settings.PatternFolder() + "/" + Pattern.IndexRec.FileName.Str());
        try {
            lines.SaveToFile(target);
        } catch (const EWriteError&) {
            // The text could not be stored (a full disk): a file there stays as it was.
            throw EWriteError(Format(SFileNotWritten, target.c_str()));
        }
    }
    ShowMessage(Format(SFileCreated, target.c_str()));
    ShellExecute("open", target, "", "", SW_SHOWNORMAL);
}
