/*
 * Holds one picture of any kind behind a TGraphic pointer and passes on its change notifications.
 * Take is the one place where the held picture is replaced: it points the new picture's callback
 * at Changed and then notifies. LoadFromFile picks a class from the extension via Extension and
 * GraphicFor, loads into a fresh object, and only then takes it.
 */
#include "platform/graphics/Picture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GIFImage.h"
#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/JPEGImage.h"
#include "platform/graphics/PngImage.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StrUtils.h"

namespace {

// The extension of the file name, without its full stop, in small letters.
std::string Extension(const std::string& FileName) {
    const size_t slash = FileName.find_last_of('/');
    const size_t dot = FileName.find_last_of('.');
    // A full stop before the last slash belongs to a folder: "dir.v/file" gives no extension,
    // while "a/b.PNG" gives "png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return LowerCase(FileName.substr(dot + 1));
}

std::unique_ptr<TGraphic> GraphicFor(const std::string& Extension) {
    if (Extension == "bmp") {
        return std::make_unique<TBitmap>();
    }
    if (Extension == "gif") {
        return std::make_unique<TGIFImage>();
    }
    if (Extension == "jpg" || Extension == "jpeg") {
        return std::make_unique<TJPEGImage>();
    }
    if (Extension == "png") {
        return std::make_unique<TPngImage>();
    }
    // An empty extension reaches here too and is shown as "(.)".
    throw EInvalidGraphic(Format(SUnknownExtension, Extension.c_str()));
}

} // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::Changed() const {
    if (FOnChange) {
        FOnChange();
    }
}

void TPicture::Take(std::unique_ptr<TGraphic> Graphic) {
    FGraphic = std::move(Graphic);
    if (FGraphic) {
        FGraphic->SetOnChange([this] { Changed(); });
    }
    Changed();
}

void TPicture::SetGraphic(const TGraphic* Value) {
    // Setting the picture already held does nothing; nullptr always clears and notifies, even when
    // the picture is already empty.
    if (Value == FGraphic.get() && Value != nullptr) {
        return;
    }
    Take(Value != nullptr ? Value->Clone() : nullptr);
}

TBitmap* TPicture::Bitmap() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get())) {
        return bitmap;
    }
    auto bitmap = std::make_unique<TBitmap>();
    if (FGraphic) {
        // The pixels are copied before Take replaces and destroys the old picture.
        bitmap->Assign(*FGraphic);
    }
    TBitmap* result = bitmap.get();
    Take(std::move(bitmap));
    return result;
}

void TPicture::LoadFromFile(const std::string& FileName) {
    std::unique_ptr<TGraphic> graphic = GraphicFor(Extension(FileName));
    graphic->LoadFromFile(FileName);
    Take(std::move(graphic));
}
