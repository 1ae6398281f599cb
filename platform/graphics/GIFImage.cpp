/*
 * Writes a picture as a single-frame GIF through giflib into memory, then to a file; reading comes
 * from the shared raster base. SaveToBytes turns the pixels into palette indices with ToIndexed
 * and builds a giflib colour map of a power-of-two size from that palette. It then streams the
 * screen and image descriptors and each row through WriteToBytes into a QByteArray. Fail turns
 * giflib errors into EInvalidGraphic.
 */
#include "platform/graphics/GIFImage.h"

#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/PictureFiles.h"
#include "platform/sysutils/Exceptions.h"

#include <gif_lib.h>
#include <unordered_map>
#include <vector>

namespace {

// The picture as palette indices, one byte a pixel, with its palette.
struct TIndexedPicture {
    std::vector<GifByteType> Pixels;
    std::vector<QRgb> Palette;
};

// Gives each distinct colour the next free index in order of first appearance while the palette
// holds at most 256. On the 257th colour it drops the exact table and lets Qt reduce the image to
// 8-bit indexed with diffusion, copying that colour table and its rows instead.
TIndexedPicture ToIndexed(const QImage& Image) {
    TIndexedPicture result;
    const QImage rgb = Image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    result.Pixels.resize(static_cast<size_t>(width) * height);
    std::unordered_map<QRgb, GifByteType> index;
    bool exact = true;
    for (int y = 0; y < height && exact; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Alpha is forced to full, so colours that differ only in transparency share one
            // entry; the written GIF carries no transparent index.
            const QRgb color = line[x] | 0xFF000000;
            auto found = index.find(color);
            if (found == index.end()) {
                if (result.Palette.size() == 256) {
                    exact = false;
                    break;
                }
                found = index.emplace(color, static_cast<GifByteType>(result.Palette.size())).first;
                result.Palette.push_back(color);
            }
            result.Pixels[static_cast<size_t>(y) * width + x] = found->second;
        }
    }
    if (exact) {
        return result;
    }
    // Too many colours for one palette.
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    const QList<QRgb> table = indexed.colorTable();
    result.Palette.assign(table.begin(), table.end());
    for (int y = 0; y < height; ++y) {
        const uchar* line = indexed.constScanLine(y);
        std::copy(line, line + width, result.Pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    return result;
}

// giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning Length
// tells giflib every byte was taken.
int WriteToBytes(GifFileType* File, const GifByteType* Data, int Length) {
    static_cast<QByteArray*>(File->UserData)->append(reinterpret_cast<const char*>(Data), Length);
    return Length;
}

struct TColorMapDeleter {
    void operator()(ColorMapObject* Map) const { GifFreeMapObject(Map); }
};

[[noreturn]] void Fail(int Error) {
    const char* text = GifErrorString(Error);
    throw EInvalidGraphic(text != nullptr ? std::string(SInvalidGIF) + ": " + text : SInvalidGIF);
}

} // namespace

TGIFImage::TGIFImage()
    : TRasterGraphic("GIF", SInvalidGIF) {}

std::unique_ptr<TGraphic> TGIFImage::Clone() const {
    auto copy = std::make_unique<TGIFImage>();
    copy->Assign(*this);
    return copy;
}

QByteArray TGIFImage::SaveToBytes() const {
    CheckNotEmpty();
    const QImage image = ToImage();
    const TIndexedPicture picture = ToIndexed(image);
    // GIF colour maps hold a power of two entries, at least two: 5 colours give 8, 256 give 256, 1
    // gives 2; the unused entries stay black.
    int mapSize = 2;
    while (mapSize < static_cast<int>(picture.Palette.size())) {
        mapSize *= 2;
    }
    std::vector<GifColorType> colors(static_cast<size_t>(mapSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < picture.Palette.size(); ++i) {
        colors[i] = GifColorType{static_cast<GifByteType>(qRed(picture.Palette[i])),
                                 static_cast<GifByteType>(qGreen(picture.Palette[i])),
                                 static_cast<GifByteType>(qBlue(picture.Palette[i]))};
    }
    const std::unique_ptr<ColorMapObject, TColorMapDeleter> map(
        GifMakeMapObject(mapSize, colors.data()));
    if (!map) {
        Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    }

    QByteArray bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, WriteToBytes, &error);
    if (file == nullptr) {
        Fail(error);
    }
    const int width = image.width();
    bool ok = EGifPutScreenDesc(file, width, image.height(), 8, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(file, 0, 0, width, image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y) {
        auto* line =
            const_cast<GifByteType*>(picture.Pixels.data() + static_cast<size_t>(y) * width);
        ok = EGifPutLine(file, line, width) == GIF_OK;
    }
    // Read before closing, since EGifCloseFile releases the file record.
    const int writeError = file->Error;
    int closeError = 0;
    // A close failure is reported only when every write succeeded; otherwise the earlier write
    // error is the one thrown.
    if (EGifCloseFile(file, &closeError) != GIF_OK && ok) {
        Fail(closeError);
    }
    if (!ok) {
        Fail(writeError);
    }
    return bytes;
}

void TGIFImage::SaveToFile(const std::string& FileName) const {
    WritePictureFile(FileName, SaveToBytes());
}
