#pragma once
// Turns a TFont into the Qt font that draws it on one device at one scale, with the metrics the
// canvas places text by. Internal to the canvas.

#include "platform/graphics/Font.h"

#include <QFont>

class QPaintDevice;

struct TDeviceFont {
    QFont Font;
    double Em = 0;     // character height in device pixels
    double Ascent = 0; // top of the cell to the baseline, in device pixels
    double Cell = 0;   // cell height (ascent plus descent) in device pixels
};

// ScaleY is the device pixels per logical unit along y. Aliased fonts draw without smoothing, so
// that what they draw keeps the exact text colour.
TDeviceFont MakeDeviceFont(const TFont& Font, double ScaleY, const QPaintDevice* Device,
                           bool Aliased);
