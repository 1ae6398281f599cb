#pragma once
// Where a picture has been drawn on: the bounding box of the pixels that differ from white.

#include <QImage>
#include <QRect>

inline QRect InkBounds(const QImage& Image, const QRect& Area = QRect()) {
    const QRect area = Area.isNull() ? Image.rect() : Area.intersected(Image.rect());
    int left = area.right() + 1, top = area.bottom() + 1, right = area.left() - 1,
        bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < left ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
