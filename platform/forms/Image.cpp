/*
 * A widget that paints its TPicture and lets code draw on it through a bitmap canvas. The
 * picture's change callback schedules a repaint. Canvas first turns an empty picture into a bitmap
 * of the widget's current size.
 */
#include "platform/forms/Image.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicsConsts.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/Exceptions.h"

#include <QPainter>

TImage::TImage(QWidget* Parent)
    : QWidget(Parent)
    , FPicture(std::make_unique<TPicture>()) {
    FPicture->SetOnChange([this] { update(); });
}

TImage::~TImage() {
    // Clearing the callback keeps a change raised while the picture is destroyed from calling
    // update on this widget.
    FPicture->SetOnChange(nullptr);
}

TCanvas* TImage::Canvas() {
    if (FPicture->Graphic() == nullptr) {
        TBitmap bitmap;
        bitmap.SetSize(width(), height());
        FPicture->SetGraphic(&bitmap);
    }
    auto* bitmap = dynamic_cast<TBitmap*>(FPicture->Graphic());
    if (bitmap == nullptr) {
        throw EInvalidOperation(SImageCanvasNeedsBitmap);
    }
    return bitmap->Canvas();
}

void TImage::SetStretch(bool Value) {
    FStretch = Value;
    update();
}

QSize TImage::sizeHint() const {
    // An empty picture keeps QWidget's default hint; otherwise the widget asks for the picture's
    // own size.
    if (FPicture->Empty()) {
        return QWidget::sizeHint();
    }
    return {FPicture->Width(), FPicture->Height()};
}

void TImage::paintEvent(QPaintEvent*) {
    if (FPicture->Empty()) {
        return;
    }
    const QImage image = FPicture->Graphic()->ToImage();
    QPainter painter(this);
    // With stretch, the image is scaled, smoothed, into the whole rectangle. Without it, the image
    // is drawn at its own size from the top left and clipped by the widget.
    if (FStretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image);
    } else {
        painter.drawImage(0, 0, image);
    }
}
