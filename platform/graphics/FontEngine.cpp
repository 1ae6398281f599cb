/*
 * Builds the Qt font that draws a TFont on one device at one vertical scale, plus the character
 * height, ascent and cell in device pixels that the canvas places text by. Each face's design
 * ascent and descent, per pixel of character height, are measured once and cached. They turn a
 * positive (cell) height into a character height.
 */
#include "platform/graphics/FontEngine.h"

#include "platform/sysutils/CodePage.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRawFont>
#include <cmath>
#include <map>
#include <tuple>

namespace {

struct TFaceMetrics {
    double Ascent = 0.905; // per pixel of character height
    double Descent = 0.212;
};

// The face's design ascent and descent, per pixel of character height; read once per face.
TFaceMetrics FaceMetrics(const QFont& Face) {
    using TKey = std::tuple<QString, bool, bool>;
    // Lives for the whole program; lower-casing the family lets differently cased names share one
    // entry.
    static std::map<TKey, TFaceMetrics> cache;
    const TKey key(Face.family().toLower(), Face.bold(), Face.italic());
    const auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    QFont probe(Face);
    constexpr int probeSize = 1000;
    probe.setPixelSize(probeSize);
    TFaceMetrics metrics;
    const QRawFont raw = QRawFont::fromFont(probe);
    if (raw.isValid() && raw.ascent() + raw.descent() > 0) {
        metrics.Ascent = raw.ascent() / raw.pixelSize();
        metrics.Descent = raw.descent() / raw.pixelSize();
    } else {
        const QFontMetricsF fm(probe);
        if (fm.ascent() + fm.descent() > 0) {
            metrics.Ascent = fm.ascent() / probeSize;
            metrics.Descent = fm.descent() / probeSize;
        }
    }
    cache.emplace(key, metrics);
    return metrics;
}

} // namespace

TDeviceFont MakeDeviceFont(const TFont& Font, double ScaleY, const QPaintDevice* Device,
                           bool Aliased) {
    TDeviceFont result;
    QFont font(ToQString(Font.Name()));
    font.setBold(Font.Style().Contains(fsBold));
    font.setItalic(Font.Style().Contains(fsItalic));
    font.setUnderline(Font.Style().Contains(fsUnderline));
    font.setStrikeOut(Font.Style().Contains(fsStrikeOut));
    if (Aliased) {
        font.setStyleStrategy(QFont::NoAntialias);
    }
    const TFaceMetrics face = FaceMetrics(font);
    // Takes the absolute scale, so a mapping that flips y still gives a positive size.
    const double scale = std::fabs(ScaleY);
    double height = Font.Height();
    if (height == 0) {
        // A height of 0 stands for 8 points at the font's resolution, which is -11 at 96 ppi.
        height = -MulDiv(8, Font.PixelsPerInch(), 72);
    }
    // A positive height is the cell; the character height is what remains of it.
    const double em = height > 0 ? height / (face.Ascent + face.Descent) : -height;
    result.Em = em * scale;
    result.Ascent = result.Em * face.Ascent;
    result.Cell = result.Em * (face.Ascent + face.Descent);
    const int dpi = Device != nullptr && Device->logicalDpiY() > 0 ? Device->logicalDpiY() : 96;
    // Qt turns points back into pixels at this dpi, so the font's pixel size equals Em; the floor
    // keeps the size positive.
    font.setPointSizeF(std::max(result.Em, 0.01) * 72.0 / dpi);
    result.Font = font;
    return result;
}
