#pragma once
// TRasterGraphic: the common part of the compressed picture classes (GIF, JPEG, PNG): pixels read
// through Qt's image readers, each class writing its own format.

#include "platform/graphics/Graphic.h"

class TRasterGraphic : public TGraphic {
public:
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    QImage ToImage() const override { return FImage; }
    void Assign(const TGraphic& Source) override;
    void LoadFromFile(const std::string& FileName) override;
    void LoadFromResourceName(const std::string& ResName) override;

protected:
    // Format is the Qt reader's name of the format; Invalid the message for bytes it cannot read.
    TRasterGraphic(const char* Format, const char* Invalid)
        : FFormat(Format)
        , FInvalid(Invalid) {}
    void Load(const QByteArray& Bytes);
    // Fails with EInvalidGraphic for a picture without pixels.
    void CheckNotEmpty() const;

private:
    QImage FImage;
    const char* FFormat;
    const char* FInvalid;
};
