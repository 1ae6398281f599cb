#pragma once
// The print and export run of the graph window: the graph page and the data page of a pattern on
// the printer (two jobs), or drawn on off-screen pictures and saved as JPEG, GIF or PDF files under
// the names chosen in the save dialog; the last file saved is opened with the shell. And the text
// export, a copy of the pattern file.

#include <string>

class TGraphic;
class TSaveDialog;
struct TPattern;
struct TViewerSettings;
enum class TPageKind;

// What one run puts out, as the graph window's commands choose it.
struct TRunOptions {
    bool GraphPage = true;
    bool DataPage = false;
    // The output flags: all clear prints; otherwise the graph page goes to a JPEG file and to a
    // GIF or PDF file as they are set, and the data page to a PDF file with MakePdf.
    bool MakeJpg = false;
    bool MakeGif = false;
    bool MakePdf = false;
    // Ask before the data page's job when both pages are printed.
    bool Pause = false;
    // Coloured pages.
    bool Colour = false;
};

class TPrintRun {
public:
    // A run over the pattern, with the folders of the settings, naming its files in SaveDialog
    // (whose filters are JPEG, GIF and PDF, in that order).
    TPrintRun(const TPattern& Pattern, const TViewerSettings& Settings, TSaveDialog& SaveDialog);

    // The run, with the hourglass. A failure stops it and passes to the caller; files already
    // written stay.
    void Execute(const TRunOptions& Options);

private:
    // The two halves of the run: files (returning the file to open, or "") or print jobs.
    std::string ExportPages(const TRunOptions& Options);
    void PrintPages(const TRunOptions& Options);
    // Exports a page as a PDF file: the page drawn as its temporary GIF beside its HTML page, the
    // save dialog, then the converter. Returns the file written, or "".
    std::string ExportPdfPage(TPageKind Kind, bool Colour);
    // Draws the page on a picture of its pixels and keeps the picture encoded in Image.
    void DrawPicture(TGraphic& Image, TPageKind Kind, bool Colour) const;
    // Draws the page into Image and saves it under the name chosen in the save dialog, proposed
    // as Proposed under the filter; returns that name, or "" when the person cancels.
    std::string ExportPicture(TGraphic& Image, TPageKind Kind, bool Colour,
                              const std::string& Proposed, int Filter);

    const TPattern& FPattern;
    const TViewerSettings& FSettings;
    TSaveDialog& FSaveDialog;
    // The record's RPE number as it names files (a "/" or NUL in it becomes "_").
    std::string FFileStem;
};

// A copy of the pattern file as text, every line ending in CR LF, under a name chosen in
// SaveDialog (proposed in the program folder); reported and opened with the shell when written.
// A failure passes to the caller and nothing is opened.
void ExportDataText(const TPattern& Pattern, const TViewerSettings& Settings,
                    TSaveDialog& SaveDialog);
