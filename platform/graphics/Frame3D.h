#pragma once
// The raised or sunken frame of a control: Width nested one-pixel rectangles inside Rect, the
// first on its outer edge, each with its top and left edges in TopColor and its bottom and right
// edges in BottomColor. Rect comes back shrunk by Width on every side, the space inside the
// frame. The pen is left one pixel wide.

#include "platform/graphics/Colors.h"
#include "platform/graphics/Types.h"

class TCanvas;

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width);
