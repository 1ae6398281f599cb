#pragma once
// What a printout drew: the test's print dialog says OK, every job goes to a PDF file of the
// test's own, and a recorder listens to the printer's canvas. Each record is marked with the page
// of the job it was drawn on, so the records can be split into pages, and device pixels are turned
// back into page units with the scale the printout used.

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/printers/Printers.h"
#include "tests/support/PdfInfo.h"
#include "tests/support/Responder.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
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
        // Every drawing call ends with the canvas's change notice; a measuring call has none and
        // is marked with the drawing call after it.
        Printer()->Canvas()->SetOnChange([this] { MarkPages(); });
    }
    ~TPrintCapture() {
        Printer()->Canvas()->SetOnChange(nullptr);
        Printer()->Canvas()->SetRecorder(nullptr);
    }
    TPrintCapture(const TPrintCapture&) = delete;
    TPrintCapture& operator=(const TPrintCapture&) = delete;

    void SetAccept(bool Value) { FAccept = Value; }
    int Dialogs() const { return FDialogs; }
    TCanvasRecorder& Recorder() { return FRecorder; }
    const std::string& Folder() const { return FDir.Path(); }

    void Clear() {
        FRecorder.Clear();
        FPageOf.clear();
    }

    // The records of each page of every job, in drawing order.
    std::vector<std::vector<TCanvasRecord>> Pages() const {
        std::vector<std::vector<TCanvasRecord>> pages;
        const auto& records = FRecorder.Records();
        for (size_t i = 0; i < records.size() && i < FPageOf.size(); ++i) {
            if (pages.empty() || i == 0 || FPageOf[i] != FPageOf[i - 1]) {
                pages.emplace_back();
            }
            pages.back().push_back(records[i]);
        }
        return pages;
    }

    // The number of pages of a PDF file, as pdfinfo reads it (-1 when it cannot read it).
    static int PdfPages(const std::string& File) {
        const int pages = PdfInfo(File).Pages;
        return pages > 0 ? pages : -1;
    }

private:
    void MarkPages() {
        while (FPageOf.size() < FRecorder.Records().size()) {
            FPageOf.push_back(JobPage());
        }
    }
    // The job and page now drawn on, as one number that differs from page to page.
    int JobPage() const {
        return static_cast<int>(Printer()->JobFiles().size()) * 10000 + Printer()->PageNumber();
    }

    TempDir FDir;
    TTestResponder FResponder;
    TCanvasRecorder FRecorder;
    bool FAccept = true;
    int FDialogs = 0;
    std::vector<int> FPageOf;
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

// Where a record lies on the page, in device pixels: a line or a frame with half its pen around
// it, a text measured in its own font.
inline TRect DeviceBounds(const TCanvasRecord& Record) {
    const int pen = Record.Pen.Width() / 2;
    const auto widened = [pen](const TRect& r) {
        return Rect(r.Left - pen, r.Top - pen, r.Right + pen, r.Bottom + pen);
    };
    if (Record.Op == TCanvasOp::Line) {
        return widened(Rect(std::min(Record.Points[0].X, Record.Points[1].X),
                            std::min(Record.Points[0].Y, Record.Points[1].Y),
                            std::max(Record.Points[0].X, Record.Points[1].X),
                            std::max(Record.Points[0].Y, Record.Points[1].Y)));
    }
    if (Record.Op == TCanvasOp::Rectangle) {
        return widened(Record.Rect);
    }
    if (Record.Op == TCanvasOp::TextOut) {
        TCanvas* canvas = Printer()->Canvas();
        canvas->Font()->Assign(Record.Font);
        const TPoint at = Record.Points[0];
        return Rect(at.X, at.Y, at.X + canvas->TextWidth(Record.Text),
                    at.Y + canvas->TextHeight(Record.Text));
    }
    return Record.Rect;
}

// The drawing records of a page that lie off the Width x Height page, one a line; measuring
// calls draw nothing and are passed over.
inline std::string OffThePage(const std::vector<TCanvasRecord>& Page, int Width, int Height) {
    std::string off;
    for (const TCanvasRecord& record : Page) {
        if (record.Op == TCanvasOp::DrawText && (record.Format & DT_CALCRECT) != 0) {
            continue;
        }
        const TRect box = DeviceBounds(record);
        if (box.Left < 0 || box.Top < 0 || box.Right > Width || box.Bottom > Height) {
            std::ostringstream line;
            line << record << " lies at (" << box.Left << ", " << box.Top << ")-(" << box.Right
                 << ", " << box.Bottom << ")\n";
            off += line.str();
        }
    }
    return off;
}
