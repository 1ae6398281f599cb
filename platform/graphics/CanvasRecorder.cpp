/*
 * Queries and prints the log a recorder keeps. Of and Texts copy matching records out in the order
 * they were added, FindText points into the log itself, and operator<< turns one record into a
 * single line for test messages. Texts and FindText use the same test for what counts as drawn
 * text, so a DrawText call made only to measure (DT_CALCRECT) is returned by neither.
 */
#include "platform/graphics/CanvasRecorder.h"

#include "platform/graphics/Canvas.h"

#include <ostream>

std::vector<TCanvasRecord> TCanvasRecorder::Of(TCanvasOp Op) const {
    std::vector<TCanvasRecord> result;
    for (const TCanvasRecord& record : FRecords) {
        if (record.Op == Op) {
            result.push_back(record);
        }
    }
    return result;
}

std::vector<TCanvasRecord> TCanvasRecorder::Texts() const {
    std::vector<TCanvasRecord> result;
    for (const TCanvasRecord& record : FRecords) {
        const bool drawn = record.Op == TCanvasOp::TextOut ||
                           record.Op == TCanvasOp::TextOutRotated ||
                           (record.Op == TCanvasOp::DrawText && (record.Format & DT_CALCRECT) == 0);
        if (drawn) {
            result.push_back(record);
        }
    }
    return result;
}

// The pointer is into FRecords, so a later Add or Clear can invalidate it; read it before
// recording more.
const TCanvasRecord* TCanvasRecorder::FindText(const std::string& Text) const {
    for (const TCanvasRecord& record : FRecords) {
        const bool drawn = record.Op == TCanvasOp::TextOut ||
                           record.Op == TCanvasOp::TextOutRotated ||
                           (record.Op == TCanvasOp::DrawText && (record.Format & DT_CALCRECT) == 0);
        if (drawn && record.Text == Text) {
            return &record;
        }
    }
    return nullptr;
}

namespace {

const char* OpName(TCanvasOp Op) {
    switch (Op) {
    case TCanvasOp::Line:
        return "Line";
    case TCanvasOp::Rectangle:
        return "Rectangle";
    case TCanvasOp::FillRect:
        return "FillRect";
    case TCanvasOp::TextOut:
        return "TextOut";
    case TCanvasOp::TextOutRotated:
        return "TextOutRotated";
    case TCanvasOp::DrawText:
        return "DrawText";
    case TCanvasOp::Picture:
        return "Picture";
    case TCanvasOp::CopyRect:
        return "CopyRect";
    }
    // Reached only for a value outside the listed ops, which then prints as "?".
    return "?";
}

} // namespace

std::ostream& operator<<(std::ostream& Stream, const TCanvasRecord& Record) {
    Stream << OpName(Record.Op);
    for (const TPoint& p : Record.Points) {
        Stream << " (" << p.X << "," << p.Y << ")";
    }
    // Only these ops fill Rect, so lines and TextOut records print their points alone.
    if (Record.Op == TCanvasOp::Rectangle || Record.Op == TCanvasOp::FillRect ||
        Record.Op == TCanvasOp::DrawText || Record.Op == TCanvasOp::Picture ||
        Record.Op == TCanvasOp::CopyRect) {
        Stream << " [" << Record.Rect.Left << "," << Record.Rect.Top << "," << Record.Rect.Right
               << "," << Record.Rect.Bottom << "]";
    }
    if (!Record.Text.empty()) {
        // Prints Shown, the text after the display conversion, rather than the raw bytes, then the
        // font's name and logical height.
        Stream << " \"" << Record.Shown.toStdString() << "\" font " << Record.Font.Name() << " "
               << Record.Font.Height();
    }
    return Stream;
}
