#pragma once
// TBitmap: a picture of pixels with a canvas to draw on. A new bitmap is empty; growing it fills
// the new part with white. Its pixel format says how many colours it holds: what is drawn on a
// bitmap of 1, 4 or 8 bits per pixel is reduced to the colours such a bitmap can hold (two for 1
// bit per pixel: the colours of its file, or black and white).

#include "platform/graphics/Graphic.h"

#include <QImage>
#include <memory>

class TCanvas;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    int Width() const override;
    int Height() const override;
    // Keeps the pixels that still fit, at the top left.
    void SetSize(int NewWidth, int NewHeight);

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);

    // The canvas that paints on this bitmap (its font measures at 96 pixels per inch).
    TCanvas* Canvas();

    // The pixels, opaque.
    QImage ToImage() const override;
    void Assign(const TGraphic& Source) override;
    std::unique_ptr<TGraphic> Clone() const override;

    // Windows bitmap files (.bmp); the pixel format follows the file's colour depth.
    void LoadFromFile(const std::string& FileName) override;
    void SaveToFile(const std::string& FileName) const override;
    // A bitmap resource, in any picture format Qt reads.
    void LoadFromResourceName(const std::string& ResName) override;

private:
    class TBitmapCanvas;
    friend class TBitmapCanvas;

    // Ends painting, reducing what was drawn to the pixel format.
    void Flush() const;
    void Reduce(QImage& Image) const;
    void TakeImage(const QImage& Image, int BitsPerPixel);

    mutable QImage FImage; // always 32 bits per pixel, opaque
    TPixelFormat FPixelFormat = pfDevice;
    QRgb FMonoColors[2];
    mutable std::unique_ptr<TBitmapCanvas> FCanvas;
};
