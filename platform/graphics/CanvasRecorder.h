#pragma once
// TCanvasRecorder: a log of the drawing calls made on a canvas, in the logical units the caller
// gave, with the font, pen and brush in force at each call. Tests set one on a canvas to check
// what a page or picture drew and where.

#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"
#include "platform/graphics/Types.h"

#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

enum class TCanvasOp {
    Line,           // Points: from, to
    Rectangle,      // Rect
    FillRect,       // Rect
    TextOut,        // Points: the top-left corner of the text; Text
    TextOutRotated, // Points, Text, Escapement
    DrawText,       // Rect, Text, Format (with DT_CALCRECT when only measured)
    Picture,        // Rect: where a picture was drawn; PictureSize: its pixels
    CopyRect,       // Rect: the destination; PictureSize: the size of the source rectangle
};

struct TCanvasRecord {
    TCanvasOp Op = TCanvasOp::Line;
    std::vector<TPoint> Points;
    TRect Rect;
    std::string Text;
    // Text as the canvas shows it: its characters through the display conversion.
    QString Shown;
    unsigned Format = 0;
    int Escapement = 0;
    TSize PictureSize;
    TFont Font;
    TPen Pen;
    TBrush Brush;
};

class TCanvasRecorder {
public:
    void Add(TCanvasRecord Record) { FRecords.push_back(std::move(Record)); }
    void Clear() { FRecords.clear(); }
    const std::vector<TCanvasRecord>& Records() const { return FRecords; }

    // The records of one kind, in drawing order.
    std::vector<TCanvasRecord> Of(TCanvasOp Op) const;
    // The texts drawn (TextOut, TextOutRotated and drawing DrawText calls), in drawing order.
    std::vector<TCanvasRecord> Texts() const;
    // The first text drawn with exactly this text, or nullptr.
    const TCanvasRecord* FindText(const std::string& Text) const;

private:
    std::vector<TCanvasRecord> FRecords;
};

// One line per record, for test messages.
std::ostream& operator<<(std::ostream& Stream, const TCanvasRecord& Record);
