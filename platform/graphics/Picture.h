#pragma once
// TPicture: holds one picture of any kind, or none. Loading from a file chooses the kind by the
// file's extension: .bmp bitmap, .gif GIF, .jpg/.jpeg JPEG, .png PNG.

#include "platform/graphics/Graphic.h"

#include <functional>
#include <memory>
#include <string>

class TBitmap;

class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // The picture held, or nullptr.
    TGraphic* Graphic() const { return FGraphic.get(); }
    // Holds a copy of the given picture; nullptr empties the picture.
    void SetGraphic(const TGraphic* Value);
    // The picture as a bitmap: a picture of another kind is turned into a bitmap with the same
    // pixels; an empty picture becomes an empty bitmap.
    TBitmap* Bitmap();

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }
    // No picture, or one without pixels.
    bool Empty() const { return !FGraphic || FGraphic->Empty(); }

    // Fails with EInvalidGraphic "Unknown picture file extension (.%s)" for another extension,
    // and as the picture class does for a file it cannot read; the old picture then stays.
    void LoadFromFile(const std::string& FileName);

    // Called whenever the picture or its pixels change.
    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

private:
    void Take(std::unique_ptr<TGraphic> Graphic);
    void Changed() const;

    std::unique_ptr<TGraphic> FGraphic;
    std::function<void()> FOnChange;
};
