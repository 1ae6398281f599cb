/*
 * Paints the grid's row header, then draws a filled triangle on the one section whose index equals
 * the marked row. SetRow repaints only the old and the new section, and each only when it lies
 * within the header's count.
 */
#include "platform/dbctrls/dxDBGridIndicator.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

TdxDBGridIndicator::TdxDBGridIndicator(QWidget* Parent)
    : QHeaderView(Qt::Vertical, Parent) {}

void TdxDBGridIndicator::SetRow(int Value) {
    if (Value == FRow) {
        return;
    }
    const int previous = FRow;
    FRow = Value;
    if (previous >= 0 && previous < count()) {
        updateSection(previous);
    }
    if (FRow >= 0 && FRow < count()) {
        updateSection(FRow);
    }
}

void TdxDBGridIndicator::paintSection(QPainter* Painter, const QRect& Rect,
                                      int LogicalIndex) const {
    // The base leaves its painter state behind, which would hide the mark.
    Painter->save();
    QHeaderView::paintSection(Painter, Rect, LogicalIndex);
    Painter->restore();
    if (LogicalIndex != FRow) {
        return;
    }
    // The half-height is a third of the cell's smaller side, but at least 3 pixels. A 20 by 18
    // cell gives 6, so the mark is 12 pixels high and 7.2 wide, pointing right.
    const int half = std::max(3, std::min(Rect.width(), Rect.height()) / 3);
    const QPointF centre = QRectF(Rect).center();
    QPainterPath triangle;
    triangle.moveTo(centre.x() + half * 0.6, centre.y());
    triangle.lineTo(centre.x() - half * 0.6, centre.y() - half);
    triangle.lineTo(centre.x() - half * 0.6, centre.y() + half);
    triangle.closeSubpath();
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing);
    Painter->setPen(Qt::NoPen);
    Painter->setBrush(palette().color(QPalette::ButtonText));
    Painter->drawPath(triangle);
    Painter->restore();
}
