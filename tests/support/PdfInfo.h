#pragma once
// What pdfinfo says of a PDF file: its page count and the size of its first page.

#include <string>

struct TPdfInfo {
    int Pages = 0;
    double Width = 0; // points
    double Height = 0;
};

// Runs pdfinfo on the file; a file pdfinfo cannot read gives zero pages.
TPdfInfo PdfInfo(const std::string& File);
