#pragma once
// TJPEGImage: a JPEG picture. It reads any JPEG and writes baseline (not progressive) JPEG in
// 24-bit colour through libjpeg, at quality 90.

#include "platform/graphics/RasterGraphic.h"

class TJPEGImage : public TRasterGraphic {
public:
    TJPEGImage();
    std::unique_ptr<TGraphic> Clone() const override;
    void SaveToFile(const std::string& FileName) const override;
    // The JPEG file's bytes; fails with EInvalidGraphic carrying libjpeg's message.
    QByteArray SaveToBytes() const;
};
