/*
 * Converts between a font's point size and its height in logical units, rounding through MulDiv.
 */
#include "platform/graphics/Font.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int A, int B, int C) {
    if (C == 0) {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(A) * B;
    const std::int64_t half = std::llabs(C) / 2;
    const bool negative = (product < 0) != (C < 0);
    // Rounds the magnitude and then signs it, so halves go away from zero: 8 x 96 / 72 = 10.67
    // gives 11.
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(C);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

TFont::TFont() {
    SetSize(8);
}

void TFont::Assign(const TFont& Source) {
    FName = Source.FName;
    FStyle = Source.FStyle;
    FColor = Source.FColor;
    if (Source.FPixelsPerInch == FPixelsPerInch) {
        FHeight = Source.FHeight;
    } else {
        // Keeps the point size at this font's own resolution: -11 at 96 ppi (8 pt) becomes -67 at
        // 600.
        SetSize(Source.Size());
    }
}

int TFont::Size() const {
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(int Value) {
    FHeight = -MulDiv(Value, FPixelsPerInch, 72);
}
