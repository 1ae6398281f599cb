/*
 * A QLabel that paints a 3D frame on top of its caption. It treats the horizontal and vertical
 * alignment flags as two settings that can be changed separately.
 */
#include "components/KvLabel.h"

#include "platform/graphics/Frame3D.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/sysutils/CodePage.h"

#include <QPainter>

TKvLabel::TKvLabel(QWidget* Parent)
    : QLabel(Parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void TKvLabel::SetTopColor(TColor Value) {
    FTopColor = Value;
    // Each frame setter repaints, so the change shows at once.
    update();
}

void TKvLabel::SetBottomColor(TColor Value) {
    FBottomColor = Value;
    update();
}

void TKvLabel::SetBorderWidth(int Value) {
    FBorderWidth = Value;
    update();
}

std::string TKvLabel::Caption() const {
    return FromQString(text());
}

void TKvLabel::SetCaption(const std::string& Value) {
    setText(ToQString(Value));
    if (FAutoSize) {
        adjustSize();
    }
}

void TKvLabel::SetAlignment(Qt::Alignment Value) {
    // This keeps the current vertical flags and replaces only the horizontal ones. SetLayOut does
    // the reverse, so setting one never resets the other.
    setAlignment((Value & Qt::AlignHorizontal_Mask) | LayOut());
}

void TKvLabel::SetLayOut(Qt::Alignment Value) {
    setAlignment(Alignment() | (Value & Qt::AlignVertical_Mask));
}

void TKvLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (FAutoSize) {
        adjustSize();
    }
}

void TKvLabel::paintEvent(QPaintEvent* Event) {
    // The frame is painted after the label's own painting, over the whole widget rectangle, so it
    // lies on top of the caption.
    QLabel::paintEvent(Event);
    QPainter painter(this);
    TPainterCanvas canvas(painter);
    TRect frame = Rect(0, 0, width(), height());
    Frame3D(&canvas, frame, FTopColor, FBottomColor, FBorderWidth);
}
