#pragma once
// TImage: a control that shows a picture, unscaled at its top left or stretched to fill it; and
// that can be drawn on through the canvas of its picture's bitmap. Use it in a window
// description as a promoted QWidget (header "platform/forms/Image.h").

#include <QWidget>
#include <memory>

class TCanvas;
class TPicture;

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* Parent = nullptr);
    ~TImage() override;

    // The picture shown; the control repaints whenever it changes.
    TPicture* Picture() const { return FPicture.get(); }
    // The canvas of the picture's bitmap. An empty picture first becomes a white bitmap of the
    // control's size; a picture of another kind fails with EInvalidOperation "Can only modify an
    // image if it contains a bitmap".
    TCanvas* Canvas();

    void SetStretch(bool Value);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::unique_ptr<TPicture> FPicture;
    bool FStretch = false;
};
