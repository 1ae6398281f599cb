#pragma once
// The words of a PDF file's first page with their boxes, as pdftotext -bbox reads them back: in
// points from the page's top-left corner.

#include "tests/rpeviewer/PageBoxes.h"

#include <string>
#include <vector>

// Runs pdftotext on the file; a file it cannot read gives no words.
std::vector<TBox> PdfWords(const std::string& File);
