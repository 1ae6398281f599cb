/*
 * Writes a PNG by encoding the pixels with Qt's PNG writer into an in-memory buffer, then
 * replacing the file; reading comes from the raster base.
 */
#include "platform/graphics/PngImage.h"

#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/PictureFiles.h"
#include "platform/sysutils/Exceptions.h"

#include <QBuffer>
#include <QImageWriter>

TPngImage::TPngImage()
    : TRasterGraphic("PNG", SInvalidPNG) {}

std::unique_ptr<TGraphic> TPngImage::Clone() const {
    auto copy = std::make_unique<TPngImage>();
    copy->Assign(*this);
    return copy;
}

void TPngImage::SaveToFile(const std::string& FileName) const {
    CheckNotEmpty();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // A failed encode throws before any file is touched.
    if (!writer.write(ToImage())) {
        throw EInvalidGraphic(SInvalidPNG);
    }
    WritePictureFile(FileName, bytes);
}
