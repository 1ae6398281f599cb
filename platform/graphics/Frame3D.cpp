#include "platform/graphics/Frame3D.h"

#include "platform/graphics/Canvas.h"

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
    Canvas->Pen()->SetWidth(1);
    Canvas->Pen()->SetStyle(psSolid);
    for (int i = 0; i < Width; ++i) {
        // The last pixel column and row inside the rectangle.
        const int right = Rect.Right - 1;
        const int bottom = Rect.Bottom - 1;
        if (right < Rect.Left || bottom < Rect.Top) {
            break;
        }
        // Lines leave out their last point: the top-right and bottom-left corners go to the
        // bottom colour.
        Canvas->Pen()->SetColor(TopColor);
        Canvas->MoveTo(Rect.Left, bottom);
        Canvas->LineTo(Rect.Left, Rect.Top);
        Canvas->LineTo(right, Rect.Top);
        Canvas->Pen()->SetColor(BottomColor);
        Canvas->LineTo(right, bottom);
        Canvas->LineTo(Rect.Left - 1, bottom);
        ++Rect.Left;
        ++Rect.Top;
        --Rect.Right;
        --Rect.Bottom;
    }
}
