/*
 * Prepares the borrowed painter on construction and measures text against that painter's own
 * device.
 */
#include "platform/graphics/PainterCanvas.h"

#include <QPainter>

TPainterCanvas::TPainterCanvas(QPainter& Painter)
    : FPainter(Painter) {
    PreparePainter(FPainter);
}

const QPaintDevice* TPainterCanvas::MeasureDevice() const {
    return FPainter.device();
}
