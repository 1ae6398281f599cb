#pragma once
// TGraphic: the common face of the picture classes (bitmap, GIF, JPEG, PNG): size, pixels to
// draw, files and named resources.

#include <QImage>
#include <functional>
#include <memory>
#include <string>

class TGraphic {
public:
    TGraphic() = default;
    virtual ~TGraphic();
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // A picture without pixels.
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // The pixels to draw, with the picture's transparency where it has one.
    virtual QImage ToImage() const = 0;
    // Takes over the pixels of another picture of any kind.
    virtual void Assign(const TGraphic& Source) = 0;
    // A picture of the same kind with the same pixels.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Fails with EFOpenError "Cannot open file %s: reason" when the file cannot be read (or is
    // no regular file), and with
    // EInvalidGraphic when it holds no picture of this kind; the picture is then unchanged.
    virtual void LoadFromFile(const std::string& FileName) = 0;
    // Replaces the file in one step; fails with EFCreateError "Cannot create file %s" and leaves
    // any old file as it was.
    virtual void SaveToFile(const std::string& FileName) const = 0;
    // Loads the program's picture resource of that name, found without regard to case; fails
    // with EResNotFound when there is none.
    virtual void LoadFromResourceName(const std::string& ResName) = 0;

    // Called whenever the pixels change.
    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

protected:
    void Changed() const;

private:
    std::function<void()> FOnChange;
};
