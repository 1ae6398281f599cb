#pragma once
// TFont: the face, size, style and colour of the text a canvas draws. Its height is in the
// canvas's logical units: a positive height is the cell height (character height plus internal
// leading), a negative one the character height alone; the point size is the height at the
// font's PixelsPerInch.

#include "platform/graphics/Colors.h"

#include <string>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A set of font styles.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle Style)
        : FBits(Style) {}

    constexpr bool Contains(TFontStyle Style) const { return (FBits & Style) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TFontStyles& operator<<(TFontStyle Style) {
        FBits |= Style;
        return *this;
    }
    constexpr TFontStyles& operator>>(TFontStyle Style) {
        FBits &= ~static_cast<unsigned>(Style);
        return *this;
    }
    friend constexpr TFontStyles operator|(TFontStyles A, TFontStyle B) { return A << B; }
    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

private:
    unsigned FBits = 0;
};

constexpr TFontStyles operator|(TFontStyle A, TFontStyle B) {
    return TFontStyles(A) << B;
}

class TFont {
public:
    TFont();

    // Copies every setting; when the two fonts measure at different resolutions, the point size
    // is kept rather than the height.
    void Assign(const TFont& Source);

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    // Points: -Height x 72 / PixelsPerInch, rounded.
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value) { FStyle = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    // The resolution at which Size turns into Height: the screen's 96 or the printer's.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }

    friend bool operator==(const TFont&, const TFont&) = default;

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    int FPixelsPerInch = 96;
};

// A * B / C rounded to the nearest whole number, halves away from zero.
int MulDiv(int A, int B, int C);
