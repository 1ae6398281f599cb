/*
 * Keeps the pixels of the compressed picture kinds in one QImage. Load fills it from file or
 * resource bytes through Qt's reader named by FFormat, and Assign copies it from any other
 * picture; each change calls Changed.
 */
#include "platform/graphics/RasterGraphic.h"

#include "platform/graphics/PictureFiles.h"
#include "platform/graphics/Resources.h"
#include "platform/sysutils/Exceptions.h"

void TRasterGraphic::Assign(const TGraphic& Source) {
    if (&Source == this) {
        return;
    }
    FImage = Source.ToImage();
    Changed();
}

void TRasterGraphic::Load(const QByteArray& Bytes) {
    const QImage image = QImage::fromData(Bytes, FFormat);
    if (image.isNull()) {
        throw EInvalidGraphic(FInvalid);
    }
    // Pixels are kept as 32-bit, with alpha only where the source had it.
    FImage = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                     : image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void TRasterGraphic::LoadFromFile(const std::string& FileName) {
    Load(ReadPictureFile(FileName));
}

void TRasterGraphic::LoadFromResourceName(const std::string& ResName) {
    Load(ReadResource(ResName));
}

void TRasterGraphic::CheckNotEmpty() const {
    if (Empty()) {
        throw EInvalidGraphic(FInvalid);
    }
}
