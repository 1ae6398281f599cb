#pragma once
// The data page: the points of the radiation pattern envelope as numbers. A portrait page inside
// a frame, with a header box holding the logo and the antenna's data, one table of angles and
// levels per cut, a box that explains the polarization names and the maker's letterhead band at
// the bottom. Drawn in logical units on the canvas of a page helper mapped to 800 x 1050: first
// the letterhead, then the header, then the table (the later parts draw with the pen and the
// font face the letterhead leaves). Texts of the header, the explanation box and the letterhead
// band that would run into the logo or a line are set smaller, and so are the values of the
// tables that would run into the column on their left.

#include "rpeviewer/PageStyle.h"
#include "rpeviewer/Pattern.h"

class TPrint;

// The frame pen and the font face of the page; the page frame and the letterhead band.
void PrintLetterhead(TPrint& Print);
// The header box with the logo and the antenna's data, and the explanation box.
void PrintDataHeader(TPrint& Print, const TIndexRecord& Rec, const TPageOptions& Options);
// The four tables of angles and levels.
void PrintDataTable(TPrint& Print, const TPattern& Pattern);
