#pragma once
// The curves of a graph page drawn on a recording canvas.

#include "platform/graphics/CanvasRecorder.h"

#include <cstddef>
#include <vector>

// The lines drawn after the last vertical title of a graph page: its curves.
inline std::vector<TCanvasRecord> CurveLines(const TCanvasRecorder& Recorder) {
    const auto& records = Recorder.Records();
    std::size_t start = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Op == TCanvasOp::TextOutRotated) {
            start = i + 1;
        }
    }
    std::vector<TCanvasRecord> lines;
    for (std::size_t i = start; i < records.size(); ++i) {
        if (records[i].Op == TCanvasOp::Line) {
            lines.push_back(records[i]);
        }
    }
    return lines;
}
