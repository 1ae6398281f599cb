/*
 * Stores a bitmap as an opaque 32-bit QImage and imitates lower pixel formats by snapping colours
 * to those the format could hold. Drawing goes through a canvas made on first request, whose
 * QPainter stays open across drawing calls. Flush ends that painter and, if anything was drawn,
 * reduces the image. Reads and changes (ToImage, SetSize, SetPixelFormat, Assign, saving) flush
 * first. Loading sets the pixel format from the file's declared depth without reducing the loaded
 * pixels.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/PictureFiles.h"
#include "platform/graphics/Resources.h"
#include "platform/sysutils/Exceptions.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <array>
#include <unordered_set>

namespace {

// The sixteen colours of a 4-bit bitmap.
constexpr std::array<QRgb, 16> SixteenColors = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080,
    0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// Squared RGB distance with alpha ignored. Black to white is 3 * 255 * 255 = 195075, well inside
// an int.
int Distance(QRgb A, QRgb B) {
    const int r = qRed(A) - qRed(B);
    const int g = qGreen(A) - qGreen(B);
    const int b = qBlue(A) - qBlue(B);
    return r * r + g * g + b * b;
}

template <size_t N>
QRgb Nearest(QRgb Pixel, const std::array<QRgb, N>& Colors) {
    // Ties keep the earlier colour, because only a strictly smaller distance replaces best.
    QRgb best = Colors[0];
    for (QRgb color : Colors) {
        if (Distance(Pixel, color) < Distance(Pixel, best)) {
            best = color;
        }
    }
    return best;
}

// An opaque 32-bit copy, transparent parts on white.
QImage Opaque(const QImage& Image) {
    if (Image.isNull()) {
        return {};
    }
    // Without alpha only the format changes. With alpha the picture is painted over white, so
    // transparent pixels turn white rather than black.
    if (!Image.hasAlphaChannel()) {
        return Image.convertToFormat(QImage::Format_RGB32);
    }
    QImage result(Image.size(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage(0, 0, Image);
    return result;
}

// The colour depth a Windows bitmap file declares, or 0.
int BitmapFileDepth(const QByteArray& Bytes) {
    // Needs the "BM" signature and at least 30 bytes. Reads the header's bit count as a
    // little-endian 16-bit value at offsets 28 and 29, so bytes 0x18 0x00 give 24.
    if (Bytes.size() < 30 || Bytes[0] != 'B' || Bytes[1] != 'M') {
        return 0;
    }
    return static_cast<unsigned char>(Bytes[28]) | (static_cast<unsigned char>(Bytes[29]) << 8);
}

} // namespace

// The canvas of a bitmap: its painter lives from the first drawing call until someone looks at
// the pixels.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
    // Holds a reference to its owner, which owns this canvas through FCanvas, so the two live and
    // die together.
    explicit TBitmapCanvas(const TBitmap& Owner)
        : FOwner(Owner) {}
    ~TBitmapCanvas() override { End(); }

    void End() {
        if (FPainter) {
            FPainter->end();
            FPainter.reset();
        }
    }
    bool Dirty() const { return FDirty; }
    void SetDirty(bool Value) { FDirty = Value; }

protected:
    QPainter* Painter() override {
        if (!FPainter) {
            // An empty bitmap has nothing to paint on, so the painter targets the 1x1 scratch
            // image. The painter is made once and reused until End.
            QImage* target = FOwner.FImage.isNull() ? &FScratch : &FOwner.FImage;
            FPainter = std::make_unique<QPainter>(target);
            PreparePainter(*FPainter);
        }
        return FPainter.get();
    }
    const QPaintDevice* MeasureDevice() const override {
        return FOwner.FImage.isNull() ? &FScratch : &FOwner.FImage;
    }
    // Goes through ToImage, which flushes and so ends this canvas's painter. The next drawing call
    // opens a new one.
    QImage Pixels() override { return FOwner.ToImage(); }
    void Changed() override {
        // The dirty mark tells Flush there is drawing to reduce. Then the canvas listener and the
        // bitmap's own change notice both run.
        FDirty = true;
        TCanvas::Changed();
        FOwner.Changed();
    }

private:
    const TBitmap& FOwner;
    std::unique_ptr<QPainter> FPainter;
    // Drawing on an empty bitmap lands here and is lost.
    QImage FScratch{1, 1, QImage::Format_RGB32};
    bool FDirty = false;
};

TBitmap::TBitmap()
    : FMonoColors{qRgb(0, 0, 0), qRgb(255, 255, 255)} {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return FImage.width();
}

int TBitmap::Height() const {
    return FImage.height();
}

// Made on first request and kept for the bitmap's lifetime.
TCanvas* TBitmap::Canvas() {
    if (!FCanvas) {
        FCanvas = std::make_unique<TBitmapCanvas>(*this);
    }
    return FCanvas.get();
}

// Const so that reads can flush; FImage and FCanvas are mutable for this.
void TBitmap::Flush() const {
    if (!FCanvas) {
        return;
    }
    FCanvas->End();
    // Reduces only when something was drawn since the last flush, so repeated reads skip the pixel
    // pass.
    if (FCanvas->Dirty()) {
        Reduce(FImage);
        FCanvas->SetDirty(false);
    }
}

void TBitmap::Reduce(QImage& Image) const {
    if (Image.isNull()) {
        return;
    }
    // Every case reads scan lines as QRgb, which relies on FImage always being 32 bits per pixel.
    switch (FPixelFormat) {
    case pf1bit: {
        const std::array<QRgb, 2> colors = {FMonoColors[0], FMonoColors[1]};
        for (int y = 0; y < Image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
            for (int x = 0; x < Image.width(); ++x) {
                line[x] = Nearest(line[x], colors);
            }
        }
        break;
    }
    case pf4bit:
        for (int y = 0; y < Image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
            for (int x = 0; x < Image.width(); ++x) {
                line[x] = Nearest(line[x], SixteenColors);
            }
        }
        break;
    case pf8bit: {
        std::unordered_set<QRgb> seen;
        // Counting stops once the set passes 256, so at most 257 colours are stored. Only then is
        // the image requantised; a picture of 256 colours or fewer stays untouched.
        for (int y = 0; y < Image.height() && seen.size() <= 256; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
            for (int x = 0; x < Image.width() && seen.size() <= 256; ++x) {
                seen.insert(line[x]);
            }
        }
        if (seen.size() > 256) {
            // Converting back to RGB32 keeps the 32-bit invariant after palette quantisation.
            Image = Image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                        .convertToFormat(QImage::Format_RGB32);
        }
        break;
    }
    case pf15bit:
    case pf16bit: {
        const int greenBits = FPixelFormat == pf16bit ? 6 : 5;
        // Keeps a channel's top bits and refills the low bits with copies of the high ones, so
        // full intensity stays full. With 5 bits, 255 gives 31, and (31 << 3) | (31 >> 2) = 255.
        // 128 gives 16, and 128 | 4 = 132.
        auto keep = [](int value, int bits) {
            const int kept = value >> (8 - bits);
            return (kept << (8 - bits)) | (kept >> (2 * bits - 8));
        };
        for (int y = 0; y < Image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
            for (int x = 0; x < Image.width(); ++x) {
                line[x] = qRgb(keep(qRed(line[x]), 5), keep(qGreen(line[x]), greenBits),
                               keep(qBlue(line[x]), 5));
            }
        }
        break;
    }
    // These formats hold every 32-bit colour, so nothing changes.
    case pfDevice:
    case pf24bit:
    case pf32bit:
        break;
    }
}

void TBitmap::SetSize(int NewWidth, int NewHeight) {
    // Negative sizes clamp to 0.
    NewWidth = std::max(0, NewWidth);
    NewHeight = std::max(0, NewHeight);
    if (NewWidth == Width() && NewHeight == Height()) {
        return;
    }
    // Flushing first ends a painter that still targets the old image and reduces pending drawing
    // before it is copied.
    Flush();
    QImage resized;
    // A zero in either dimension leaves a null, empty image. SetSize(0, 10) discards every pixel.
    if (NewWidth > 0 && NewHeight > 0) {
        resized = QImage(NewWidth, NewHeight, QImage::Format_RGB32);
        resized.fill(Qt::white);
        if (!FImage.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, FImage);
        }
    }
    FImage = resized;
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == FPixelFormat) {
        return;
    }
    Flush();
    FPixelFormat = Value;
    // Choosing 1 bit resets the pair to black and white, dropping any colours a file gave.
    if (Value == pf1bit) {
        FMonoColors[0] = qRgb(0, 0, 0);
        FMonoColors[1] = qRgb(255, 255, 255);
    }
    // Colours lost to a lower format are not brought back by a higher one.
    Reduce(FImage);
    Changed();
}

QImage TBitmap::ToImage() const {
    Flush();
    return FImage;
}

void TBitmap::TakeImage(const QImage& Image, int BitsPerPixel) {
    Flush();
    FImage = Opaque(Image);
    FMonoColors[0] = qRgb(0, 0, 0);
    FMonoColors[1] = qRgb(255, 255, 255);
    switch (BitsPerPixel) {
    case 1:
        FPixelFormat = pf1bit;
        // Only a two-entry colour table is taken as the mono pair. OR-ing 0xFF000000 makes both
        // entries opaque.
        if (Image.colorCount() == 2) {
            FMonoColors[0] = Image.color(0) | 0xFF000000;
            FMonoColors[1] = Image.color(1) | 0xFF000000;
        }
        break;
    case 4:
        FPixelFormat = pf4bit;
        break;
    case 8:
        FPixelFormat = pf8bit;
        break;
    case 15:
    // 15 and 16 bits both become pf16bit.
    case 16:
        FPixelFormat = pf16bit;
        break;
    case 24:
        FPixelFormat = pf24bit;
        break;
    case 32:
        FPixelFormat = pf32bit;
        break;
    // Any other depth, including 0 for an unknown depth or a non-bitmap source, gives pfDevice.
    default:
        FPixelFormat = pfDevice;
        break;
    }
    Changed();
}

void TBitmap::Assign(const TGraphic& Source) {
    // Assigning to itself would flush and copy onto itself, so it is skipped.
    if (&Source == this) {
        return;
    }
    // From a bitmap the pixel format and the mono pair are copied too. The source's ToImage
    // flushes its own drawing first.
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(&Source)) {
        Flush();
        FImage = bitmap->ToImage();
        FPixelFormat = bitmap->FPixelFormat;
        FMonoColors[0] = bitmap->FMonoColors[0];
        FMonoColors[1] = bitmap->FMonoColors[1];
        Changed();
        return;
    }
    // Any other graphic is taken as device-format pixels.
    TakeImage(Source.ToImage(), 0);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(*this);
    return copy;
}

void TBitmap::LoadFromFile(const std::string& FileName) {
    // The format is forced to BMP; a non-bitmap file fails to decode and throws.
    const QByteArray bytes = ReadPictureFile(FileName);
    const QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull()) {
        throw EInvalidGraphic(SInvalidBitmap);
    }
    TakeImage(image, BitmapFileDepth(bytes));
}

void TBitmap::LoadFromResourceName(const std::string& ResName) {
    const QByteArray bytes = ReadResource(ResName);
    // No format is forced, so any readable picture loads. BitmapFileDepth then gives 0 for files
    // that are not BMP.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        throw EInvalidGraphic(SInvalidBitmap);
    }
    int depth = BitmapFileDepth(bytes);
    // A 1-bit picture in another format still counts as pf1bit, so its two colours are kept.
    if (depth == 0 && image.depth() == 1) {
        depth = 1;
    }
    TakeImage(image, depth);
}

void TBitmap::SaveToFile(const std::string& FileName) const {
    QImage image = ToImage();
    if (image.isNull()) {
        throw EInvalidGraphic(SInvalidBitmap);
    }
    // 1-bit bitmaps are written with their own two colours. 4- and 8-bit bitmaps are both written
    // as 8-bit indexed. All others are written at 32 bits.
    if (FPixelFormat == pf1bit) {
        image = image.convertToFormat(QImage::Format_Mono, {FMonoColors[0], FMonoColors[1]},
                                      Qt::ThresholdDither);
    } else if (FPixelFormat == pf4bit || FPixelFormat == pf8bit) {
        image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    }
    QByteArray bytes;
    // Encoding into memory first means a failed write throws before the file is touched.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image)) {
        throw EInvalidGraphic(SInvalidBitmap);
    }
    WritePictureFile(FileName, bytes);
}
