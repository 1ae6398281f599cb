/*
 * Resamples a picture to a new size by picking, for each target pixel, one pixel from the block of
 * source pixels it covers. Spans computes those blocks along each axis, the darkest opaque
 * candidate by Luminance wins, and negative sizes are handled by mirroring the finished result.
 */
#include "platform/graphics/Stretch.h"

#include <cstdlib>
#include <vector>

namespace {

int Luminance(QRgb Pixel) {
    // The weights sum to 100, so an opaque pixel scores from 0 to 25500.
    return qRed(Pixel) * 30 + qGreen(Pixel) * 59 + qBlue(Pixel) * 11;
}

// For every target index along one axis, the first and one-past-last source index it covers.
std::vector<std::pair<int, int>> Spans(int Source, int Target) {
    std::vector<std::pair<int, int>> spans(static_cast<size_t>(Target));
    for (int i = 0; i < Target; ++i) {
        // Products are taken in 64 bits so that large sizes do not overflow. Shrinking 4 to 2
        // gives spans 0..2 and 2..4; growing 2 to 4 gives 0..1, 0..1, 1..2, 1..2, since an empty
        // span is widened to one pixel.
        int first = static_cast<int>(static_cast<long long>(i) * Source / Target);
        int last = static_cast<int>(static_cast<long long>(i + 1) * Source / Target);
        if (last <= first) {
            last = first + 1;
        }
        spans[static_cast<size_t>(i)] = {first, std::min(last, Source)};
    }
    return spans;
}

} // namespace

QImage StretchImage(const QImage& Source, int Width, int Height) {
    const int width = std::abs(Width);
    const int height = std::abs(Height);
    if (Source.isNull() || width == 0 || height == 0) {
        return {};
    }
    const QImage source = Source.convertToFormat(QImage::Format_ARGB32);
    QImage target(width, height, QImage::Format_ARGB32);
    const auto columns = Spans(source.width(), width);
    const auto rows = Spans(source.height(), height);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto [rowFirst, rowLast] = rows[static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const auto [colFirst, colLast] = columns[static_cast<size_t>(x)];
            QRgb best = 0;
            int bestLuminance = -1;
            for (int sy = rowFirst; sy < rowLast; ++sy) {
                const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
                for (int sx = colFirst; sx < colLast; ++sx) {
                    const QRgb pixel = in[sx];
                    // Opaque dark pixels win over light or transparent ones.
                    const int luminance =
                        qAlpha(pixel) == 0 ? 1000000 : Luminance(pixel) + (255 - qAlpha(pixel));
                    if (bestLuminance < 0 || luminance < bestLuminance) {
                        best = pixel;
                        bestLuminance = luminance;
                    }
                }
            }
            out[x] = best;
        }
    }
    if (Width < 0 || Height < 0) {
        target = target.mirrored(Width < 0, Height < 0);
    }
    return target;
}
