#pragma once
// TGIFImage: a GIF picture. It reads any GIF (the first frame of an animation) and writes one
// frame through giflib: a picture of at most 256 colours keeps every colour exactly; a picture of
// more is reduced to a fixed colour cube (black and white among its colours), with diffusion.

#include "platform/graphics/RasterGraphic.h"

class TGIFImage : public TRasterGraphic {
public:
    TGIFImage();
    std::unique_ptr<TGraphic> Clone() const override;
    void SaveToFile(const std::string& FileName) const override;
    // The GIF file's bytes.
    QByteArray SaveToBytes() const;
};
