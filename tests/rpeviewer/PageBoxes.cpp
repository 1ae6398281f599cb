/*
 * Turns a recorded sequence of canvas calls into boxes for texts, pictures and lines, and checks
 * those boxes for a laid-out page. PageBoxes walks the records once: each text gets its width from
 * the canvas's TextExtent with the record's font, which it sets and then puts back, and its height
 * from InkRows. Texts that continue one another on the same row in a new colour are joined into
 * one box. PageFaults then reports every box lying outside the page, every pair of texts that are
 * too close, and every text lying on a picture or a line.
 */
#include "tests/rpeviewer/PageBoxes.h"

#include "platform/graphics/Canvas.h"
#include "platform/sysutils/CodePage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <sstream>

namespace {

// True for an empty text or one made only of spaces; such texts get no box.
bool Blank(const std::string& Text) {
    return Text.find_first_not_of(' ') == std::string::npos;
}

// Widens the segment by half the pen on every side: width 2 from (10,5) to (30,5) gives [9, 4, 31,
// 6], and width 0 is treated as width 1.
TBox LineBox(double X1, double Y1, double X2, double Y2, int PenWidth, std::string What) {
    // A pen of width 0 is the device's thinnest line.
    const double half = std::max(PenWidth, 1) / 2.0;
    return {std::min(X1, X2) - half, std::min(Y1, Y2) - half, std::max(X1, X2) + half,
            std::max(Y1, Y2) + half, std::move(What)};
}

// Strict comparisons, so with Gap 0 two ranges that only share an edge (A2 equal to B1) do not
// overlap; a positive Gap makes ranges that far apart count as overlapping.
bool Overlap(double A1, double A2, double B1, double B2, double Gap) {
    return A1 < B2 + Gap && B1 < A2 + Gap;
}

} // namespace

std::ostream& operator<<(std::ostream& Stream, const TBox& Box) {
    return Stream << "\"" << Box.What << "\" [" << Box.Left << ", " << Box.Top << ", " << Box.Right
                  << ", " << Box.Bottom << "]";
}

// Returns the top and bottom rows of the text's ink, measured from the text's drawing point. The
// font is measured at 1000 pixels and scaled to the real em size. A positive Height is a cell
// height, so it is divided by ascent plus descent; a negative Height is the em size itself.
// Example: with Height -20, em is 20; with an ascent of 0.9 em the baseline is 18, and ink whose
// top is 700 above the baseline at 1000 pixels starts 14 above it, at row 4.
std::pair<double, double> InkRows(const TFont& Font, const QString& Text) {
    constexpr double probe = 1000;
    QFont font(ToQString(Font.Name()));
    font.setBold(Font.Style().Contains(fsBold));
    font.setItalic(Font.Style().Contains(fsItalic));
    font.setPixelSize(static_cast<int>(probe));
    const QRawFont raw = QRawFont::fromFont(font);
    const double ascent = raw.ascent() / probe;
    const double descent = raw.descent() / probe;
    const double em = Font.Height() > 0 ? Font.Height() / (ascent + descent) : -Font.Height();
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(Text);
    const double baseline = ascent * em;
    return {baseline + ink.top() / probe * em, baseline + ink.bottom() / probe * em};
}

TPageBoxes PageBoxes(const TCanvasRecorder& Recorder, TCanvas& Canvas) {
    TPageBoxes boxes;
    const auto& records = Recorder.Records();
    // Set to just past the last rotated text; only black lines recorded before that index get
    // boxes, and with no rotated text every black line counts.
    std::size_t curves = records.size();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Op == TCanvasOp::TextOutRotated) {
            curves = i + 1;
        }
    }
    // TextExtent measures with the canvas's font, so the font is swapped for each text's and the
    // original is restored at the end.
    const TFont kept = *Canvas.Font();
    double pieceEnd = -1e9;
    int pieceY = 0;
    TColor pieceColor = clBlack;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TCanvasRecord& r = records[i];
        switch (r.Op) {
        case TCanvasOp::TextOut:
        case TCanvasOp::TextOutRotated: {
            if (Blank(r.Text)) {
                break;
            }
            *Canvas.Font() = r.Font;
            const TSize extent = Canvas.TextExtent(r.Text);
            const auto [inkTop, inkBottom] = InkRows(r.Font, r.Shown);
            const TPoint at = r.Points[0];
            // A rotated text reads upwards from its point: its width runs up from at.Y, and its
            // ink rows run along x. It also ends any chain of pieces.
            if (r.Op == TCanvasOp::TextOutRotated) {
                // Turned a quarter counter-clockwise: it reads upwards from its point.
                boxes.Texts.push_back({at.X + inkTop, static_cast<double>(at.Y - extent.cx),
                                       at.X + inkBottom, static_cast<double>(at.Y), r.Text});
                pieceEnd = -1e9;
                break;
            }
            const double right = at.X + extent.cx;
            // Joins a piece into the previous box when it is on the same row, starts within 1
            // pixel of the previous piece's end and has a different colour, for example a red word
            // followed directly by black text. A blank text does not break the chain.
            if (!boxes.Texts.empty() && at.Y == pieceY && std::fabs(at.X - pieceEnd) <= 1 &&
                r.Font.Color() != pieceColor) {
                TBox& line = boxes.Texts.back();
                line.Right = right;
                line.Top = std::min(line.Top, at.Y + inkTop);
                line.Bottom = std::max(line.Bottom, at.Y + inkBottom);
                line.What += r.Text;
            } else {
                boxes.Texts.push_back(
                    {static_cast<double>(at.X), at.Y + inkTop, right, at.Y + inkBottom, r.Text});
            }
            pieceEnd = right;
            pieceY = at.Y;
            pieceColor = r.Font.Color();
            break;
        }
        case TCanvasOp::Picture: {
            const TRect& p = r.Rect;
            // Corners are sorted so a rectangle recorded with swapped corners still gives a box of
            // positive size.
            boxes.Pictures.push_back({static_cast<double>(std::min(p.Left, p.Right)),
                                      static_cast<double>(std::min(p.Top, p.Bottom)),
                                      static_cast<double>(std::max(p.Left, p.Right)),
                                      static_cast<double>(std::max(p.Top, p.Bottom)), "picture"});
            break;
        }
        case TCanvasOp::Rectangle: {
            const TRect& q = r.Rect;
            const int w = r.Pen.Width();
            // A frame counts as four pen-wide edges, so text may sit inside it without lying on
            // it.
            boxes.Lines.push_back(LineBox(q.Left, q.Top, q.Right, q.Top, w, "frame top"));
            boxes.Lines.push_back(LineBox(q.Left, q.Bottom, q.Right, q.Bottom, w, "frame bottom"));
            boxes.Lines.push_back(LineBox(q.Left, q.Top, q.Left, q.Bottom, w, "frame left"));
            boxes.Lines.push_back(LineBox(q.Right, q.Top, q.Right, q.Bottom, w, "frame right"));
            break;
        }
        case TCanvasOp::Line:
            if (i < curves && r.Pen.Color() == clBlack) {
                std::ostringstream what;
                what << "line (" << r.Points[0].X << "," << r.Points[0].Y << ")-(" << r.Points[1].X
                     << "," << r.Points[1].Y << ")";
                boxes.Lines.push_back(LineBox(r.Points[0].X, r.Points[0].Y, r.Points[1].X,
                                              r.Points[1].Y, r.Pen.Width(), what.str()));
            }
            break;
        default:
            break;
        }
    }
    *Canvas.Font() = kept;
    return boxes;
}

std::vector<std::string> PageFaults(const TPageBoxes& Boxes, int LogW, int LogH, double Gap) {
    std::vector<std::string> faults;
    const auto fault = [&faults](const TBox& A, const char* How, const TBox* B) {
        std::ostringstream text;
        text << A << " " << How;
        if (B != nullptr) {
            text << " " << *B;
        }
        faults.push_back(text.str());
    };
    // Every box, whatever its kind, must lie within 0 to LogW across and 0 to LogH down.
    for (const auto* list : {&Boxes.Texts, &Boxes.Pictures, &Boxes.Lines}) {
        for (const TBox& box : *list) {
            if (box.Left < 0 || box.Top < 0 || box.Right > LogW || box.Bottom > LogH) {
                fault(box, "lies beyond the page", nullptr);
            }
        }
    }
    for (std::size_t i = 0; i < Boxes.Texts.size(); ++i) {
        const TBox& a = Boxes.Texts[i];
        // Each pair of texts is tested once. They must overlap in rows, but across they count as
        // touching when they come within Gap of each other.
        for (std::size_t j = i + 1; j < Boxes.Texts.size(); ++j) {
            const TBox& b = Boxes.Texts[j];
            if (Overlap(a.Top, a.Bottom, b.Top, b.Bottom, 0) &&
                Overlap(a.Left, a.Right, b.Left, b.Right, Gap)) {
                fault(a, "touches", &b);
            }
        }
        // Against pictures and lines there is no gap: only a true overlap of both ranges is a
        // fault.
        for (const auto* list : {&Boxes.Pictures, &Boxes.Lines}) {
            for (const TBox& b : *list) {
                if (Overlap(a.Top, a.Bottom, b.Top, b.Bottom, 0) &&
                    Overlap(a.Left, a.Right, b.Left, b.Right, 0)) {
                    fault(a, "lies on", &b);
                }
            }
        }
    }
    return faults;
}
