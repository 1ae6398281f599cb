#include "catalogue/WindloadPrintout.h"

#include "components/EZPrint.h"
#include "components/Letterhead.h"
#include "components/PrintJob.h"
#include "components/SquareGrid.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"

#include <utility>

namespace {

// The letterhead's grid; the diagram and the values are on the square grid.
constexpr int LetterheadUnits = 1000;
// The logo of this page: the second copy of the maker's logo.
constexpr char WindloadLogo[] = "VARNOK2";

constexpr char SWindloadTitle[] = "Wind Loading - Wind Forces at 125 mph (200 km/h)";
constexpr int TitleX = 425;
constexpr int TitleY = 100;
constexpr int TitleHeight = 24;

constexpr int DiagramTop = 125;

// The first row's rectangles, the row height and the gap between rows.
constexpr int LabelLeft = 200;
constexpr int LabelRight = 340;
constexpr int ValueLeft = 350;
constexpr int ValueRight = 800;
constexpr int FirstRowTop = 450;
constexpr int RowHeight = 18;
constexpr int RowGap = 5;

// The labels of a group's seven boxes, indented by two blanks.
constexpr const char* BoxLabels[7] = {"  Fa (lb)",    "  Fa (N)",   "  Fs (lb)", "  Fs (N)",
                                      "  Mt (lb-ft)", "  Mt (N-M)", "  Angle"};

void AddGroup(std::vector<TWindloadRow>& Rows, const char* Heading, const std::string& Desc,
              const std::array<std::string, 7>& Boxes) {
    Rows.push_back({Heading, Desc});
    for (size_t i = 0; i < Boxes.size(); ++i) {
        Rows.push_back({BoxLabels[i], Boxes[i]});
    }
}

// The printer's canvas with a clear brush, on the square grid fitted to the page.
void SquareGrid(TEZPrint& Print) {
    TPrinter* printer = Printer();
    Print.SetCanvas(printer->Canvas());
    Print.Canvas()->Brush()->SetStyle(bsClear);
    SetSquareGrid(Print, printer->PageWidth(), printer->PageHeight());
}

} // namespace

std::vector<TWindloadRow> WindloadRows(const TWindloadTexts& Texts) {
    std::vector<TWindloadRow> rows{{"Description", Texts.Description}, {" ", " "}};
    if (!Texts.RadomeDesc.empty()) {
        AddGroup(rows, "With Radome", Texts.RadomeDesc, Texts.Radome);
        rows.push_back({" ", " "});
    }
    if (!Texts.NoRadomeDesc.empty()) {
        AddGroup(rows, "Without Radome", Texts.NoRadomeDesc, Texts.NoRadome);
    }
    return rows;
}

TWindloadPrintout::TWindloadPrintout(const TGraphic* Diagram, TWindloadTexts Texts)
    : FDiagram(Diagram)
    , FTexts(std::move(Texts)) {}

void TWindloadPrintout::PrintWindload() {
    TEZPrint print;
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) {
        return;
    }
    TPrinter* printer = Printer();
    print.SetCanvas(printer->Canvas());
    print.Canvas()->Brush()->SetStyle(bsClear);
    // The page the dialog chose.
    print.SetXScale(printer->PageWidth() / static_cast<double>(LetterheadUnits));
    print.SetYScale(printer->PageHeight() / static_cast<double>(LetterheadUnits));
    RunPrintJob(*printer, [&] {
        PrintLetterhead(print);
        PrintDiagram(print);
        PrintValues(print);
    });
}

void TWindloadPrintout::PrintLetterhead(TEZPrint& Print) {
    DrawLetterhead(Print, LetterheadPage1000, std::string(), WindloadLogo);
}

void TWindloadPrintout::PrintDiagram(TEZPrint& Print) {
    SquareGrid(Print);
    if (FDiagram == nullptr || FDiagram->Empty()) {
        return;
    }
    TBitmap bitmap;
    bitmap.Assign(*FDiagram);
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const int left = (SquareGridWidth - w) / 2;
    Print.StretchDrawBitmap(Rect(left, DiagramTop, left + w, DiagramTop + h), bitmap);
}

void TWindloadPrintout::PrintValues(TEZPrint& Print) {
    SquareGrid(Print);
    // Face and style are those the letterhead left: "TIMES NEW ROMAN" bold.
    TFont* font = Print.Canvas()->Font();
    font->SetHeight(Print.ScaleY(TitleHeight));
    Print.TextOutCentered(TitleX, TitleY, SWindloadTitle);

    font->SetHeight(Print.ScaleY(RowHeight));
    FLabelRect = Rect(LabelLeft, FirstRowTop, LabelRight, FirstRowTop + RowHeight);
    FValueRect = Rect(ValueLeft, FirstRowTop, ValueRight, FirstRowTop + RowHeight);
    for (const TWindloadRow& row : WindloadRows(FTexts)) {
        PrintRow(Print, row);
    }
}

void TWindloadPrintout::PrintRow(TEZPrint& Print, const TWindloadRow& Row) {
    TFont* font = Print.Canvas()->Font();
    font->SetStyle(fsBold);
    // Clipped to the rectangle: one line of the label shows.
    Print.DrawText(FLabelRect, Row.Label, DT_WORDBREAK);
    const int height = Print.DrawText(FValueRect, Row.Value, DT_CALCRECT | DT_WORDBREAK);
    FValueRect.Bottom = FValueRect.Top + Print.UnscaleY(height);
    font->SetStyle({});
    Print.DrawText(FValueRect, Row.Value, DT_WORDBREAK);
    const int top = FValueRect.Bottom + RowGap;
    FLabelRect.Top = top;
    FLabelRect.Bottom = top + RowHeight;
    FValueRect.Top = top;
    FValueRect.Bottom = top + RowHeight;
}
