#pragma once
// The wind-load page: the maker's letterhead on the 1000 x 1000 grid of the page, and on a grid
// 850 units across with square units the wind-load diagram and the values of the wind-load
// dialog, a bold label and its word-wrapped value per row. The grid is fitted to the paper as
// SquareGrid.h says, so on any paper the letterhead's footer band lies at unit 1015 of the grid
// or lower, below the rows. The page prints what the dialog's controls show, never the tables.

#include "platform/graphics/Types.h"

#include <array>
#include <string>
#include <vector>

class TEZPrint;
class TGraphic;

// The texts of the wind-load dialog's controls, as they show them.
struct TWindloadTexts {
    std::string Description; // the part number
    // Each column: the description memo, then Fa (lb), Fa (N), Fs (lb), Fs (N), Mt (lb-ft),
    // Mt (N-m) and the angle.
    std::string RadomeDesc;
    std::array<std::string, 7> Radome;
    std::string NoRadomeDesc;
    std::array<std::string, 7> NoRadome;
};

// One row of the page.
struct TWindloadRow {
    std::string Label;
    std::string Value;
    friend bool operator==(const TWindloadRow&, const TWindloadRow&) = default;
};

// The rows in print order: the description and a blank row always; the with-radome group (with
// a blank row after it) when its description is not empty; the without-radome group when its
// description is not empty.
std::vector<TWindloadRow> WindloadRows(const TWindloadTexts& Texts);

class TWindloadPrintout {
public:
    // Diagram is the dialog's picture; it must stay alive while the printout runs.
    TWindloadPrintout(const TGraphic* Diagram, TWindloadTexts Texts);

    // Asks for the printer in the print dialog and prints the page as one job; does nothing
    // when the dialog is cancelled. An error while printing aborts the job and goes on.
    void PrintWindload();

    // The three parts of the page, on the printer's canvas with the scales each sets.
    void PrintLetterhead(TEZPrint& Print);
    void PrintDiagram(TEZPrint& Print);
    void PrintValues(TEZPrint& Print);

private:
    void PrintRow(TEZPrint& Print, const TWindloadRow& Row);

    const TGraphic* FDiagram;
    TWindloadTexts FTexts;
    // The current row's rectangles, in units of the 850 grid.
    TRect FLabelRect;
    TRect FValueRect;
};
