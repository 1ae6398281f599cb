#pragma once
// TPen: the colour, width (in logical units) and style of the lines a canvas draws. Width 0 is
// the thinnest line the device can draw, whatever the mapping.

#include "platform/graphics/Colors.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value < 0 ? 0 : Value; }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value) { FStyle = Value; }

    friend bool operator==(const TPen&, const TPen&) = default;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};
