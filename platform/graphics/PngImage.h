#pragma once
// TPngImage: a PNG picture, read and written through Qt.

#include "platform/graphics/RasterGraphic.h"

class TPngImage : public TRasterGraphic {
public:
    TPngImage();
    std::unique_ptr<TGraphic> Clone() const override;
    void SaveToFile(const std::string& FileName) const override;
};
