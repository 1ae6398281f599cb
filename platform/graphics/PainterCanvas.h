#pragma once
// TPainterCanvas: a canvas over a painter that someone else has begun, as a widget's paint event
// does. It draws on that painter's device for as long as it lives and leaves the painter open.

#include "platform/graphics/Canvas.h"

class TPainterCanvas : public TCanvas {
public:
    explicit TPainterCanvas(QPainter& Painter);

protected:
    QPainter* Painter() override { return &FPainter; }
    const QPaintDevice* MeasureDevice() const override;
    bool SmoothText() const override { return true; }

private:
    QPainter& FPainter;
};
