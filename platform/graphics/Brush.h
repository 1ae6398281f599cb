#pragma once
// TBrush: how a canvas fills shapes and the background of text. A clear brush fills nothing and
// leaves text without a background; giving a clear brush a colour makes it solid again.

#include "platform/graphics/Colors.h"

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) {
        FColor = Value;
        if (FStyle == bsClear) {
            FStyle = bsSolid;
        }
    }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value) { FStyle = Value; }

    friend bool operator==(const TBrush&, const TBrush&) = default;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};
