#pragma once
// What a printout drew: the test's print dialog says OK, every job goes to a PDF file of the
// test's own, and a recorder listens to the printer's canvas. The records are split into pages at
// each page border (the letterhead frame's rectangle, the first rectangle of every page), and
// device pixels are turned back into page units with the scale the printout used.

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/printers/Printers.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

class TPrintCapture {
public:
    TPrintCapture() {
        FResponder.OnPrintDialog = [this](TPrintDialog&) {
            ++FDialogs;
            return FAccept;
        };
        Printer()->SetOutputFolder(FDir.Path());
        Printer()->Canvas()->SetRecorder(&FRecorder);
    }
    ~TPrintCapture() { Printer()->Canvas()->SetRecorder(nullptr); }
    TPrintCapture(const TPrintCapture&) = delete;
    TPrintCapture& operator=(const TPrintCapture&) = delete;

    void SetAccept(bool Value) { FAccept = Value; }
    int Dialogs() const { return FDialogs; }
    TCanvasRecorder& Recorder() { return FRecorder; }
    const std::string& Folder() const { return FDir.Path(); }

    // The records of each page, a page starting at each rectangle.
    std::vector<std::vector<TCanvasRecord>> Pages() const {
        std::vector<std::vector<TCanvasRecord>> pages;
        for (const TCanvasRecord& record : FRecorder.Records()) {
            if (record.Op == TCanvasOp::Rectangle) {
                pages.emplace_back();
            }
            if (!pages.empty()) {
                pages.back().push_back(record);
            }
        }
        return pages;
    }

    // The number of pages of a PDF file, as pdfinfo reads it.
    static int PdfPages(const std::string& File) {
        std::string text;
        if (FILE* pipe = popen(("pdfinfo '" + File + "' 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            size_t n = 0;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
                text.append(buffer, n);
            }
            pclose(pipe);
        }
        std::smatch match;
        return std::regex_search(text, match, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(match[1])
                                                                               : -1;
    }

private:
    TempDir FDir;
    TTestResponder FResponder;
    TCanvasRecorder FRecorder;
    bool FAccept = true;
    int FDialogs = 0;
};

// A device coordinate back in page units of the given scale.
inline int Units(int Device, double Scale) {
    return static_cast<int>(std::lround(Device / Scale));
}

// The records of one kind in a page.
inline std::vector<TCanvasRecord> OfKind(const std::vector<TCanvasRecord>& Page, TCanvasOp Op) {
    std::vector<TCanvasRecord> result;
    for (const TCanvasRecord& record : Page) {
        if (record.Op == Op) {
            result.push_back(record);
        }
    }
    return result;
}
