// The framed label: its caption centred both ways and the nested frame lines drawn over it.

#include "components/KvLabel.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Fills the label's background with one colour and writes its caption in another.
void SetColours(TKvLabel& Label, Qt::GlobalColor Background, Qt::GlobalColor Text) {
    // Setting WindowText to the background colour, as the first test does, hides the caption, so
    // pixel checks see only the frame and the background.
    QPalette palette = Label.palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, Text);
    Label.setPalette(palette);
    // In Qt a widget fills its background with the palette's Window colour only when
    // autoFillBackground is on, so without this call the background pixels would not be the colour
    // set here.
    Label.setAutoFillBackground(true);
}

// RGB32 stores every pixel with an opaque alpha, which is the same form qRgb builds, so pixel()
// results can be compared with qRgb values directly.
QImage Paint(TKvLabel& Label) {
    return Label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The caption is painted black on the black background, so only the frame differs. On the 120x21
// label, x 0, x 119 and y 20 are its outermost pixels and come out white, while x 1 is already
// background, so the frame is one pixel wide. AutoSize being off is why the size set by resize
// holds.
TEST(KvLabel, ANewLabelIsCentredBothWaysInAOnePixelWhiteFrame) {
    TKvLabel label;
    label.SetCaption("Antenna Type");
    EXPECT_EQ(label.Alignment(), Qt::AlignHCenter);
    EXPECT_EQ(label.LayOut(), Qt::AlignVCenter);
    EXPECT_FALSE(label.AutoSize());
    label.resize(120, 21);
    SetColours(label, Qt::black, Qt::black);
    const QImage image = Paint(label);
    EXPECT_EQ(image.pixel(0, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(60, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(119, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 10), qRgb(0, 0, 0));
    EXPECT_EQ(label.size(), QSize(120, 21)); // keeps its size
}

// The top colour paints the left and top lines and the bottom colour the right and bottom lines.
// With width 3 on the 40x20 label, x 0 to 2 are red and x 3 is background, while x 39 down to 37
// are blue and x 36 is background. The corner (39, 0) is blue, and widths 0 and -1 draw no line. A
// width of 1 leaves x 1 as background.
TEST(KvLabel, DrawsBorderWidthNestedLinesInTheTwoColours) {
    struct TCase {
        int BorderWidth;
        QPoint Point;
        QRgb Colour;
    };
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), back = qRgb(0, 0, 0);
    const TCase cases[] = {
        {3, {0, 10}, red},   {3, {10, 0}, red},   {3, {2, 10}, red},   {3, {3, 10}, back},
        {3, {39, 10}, blue}, {3, {10, 19}, blue}, {3, {37, 10}, blue}, {3, {36, 10}, back},
        {3, {39, 0}, blue},  {0, {0, 10}, back},  {-1, {0, 10}, back}, {1, {1, 10}, back},
    };
    // Each case builds a fresh label, so no border width carries over from the case before.
    for (const TCase& c : cases) {
        TKvLabel label;
        label.resize(40, 20);
        SetColours(label, Qt::black, Qt::black);
        label.SetTopColor(RGB(255, 0, 0));
        label.SetBottomColor(RGB(0, 0, 255));
        label.SetBorderWidth(c.BorderWidth);
        EXPECT_EQ(Paint(label).pixel(c.Point), c.Colour)
            << "border " << c.BorderWidth << " at " << c.Point.x() << "," << c.Point.y();
    }
}

// A 40-pixel caption on a 20x20 label aligned left runs past the edge. The green pixel at (0, 10)
// is neither the white background nor the black text, so the frame line is drawn over the caption.
TEST(KvLabel, TheFrameCoversACaptionThatReachesTheEdge) {
    TKvLabel label;
    label.resize(20, 20);
    label.SetAlignment(Qt::AlignLeft);
    SetColours(label, Qt::white, Qt::black);
    QFont font = label.font();
    font.setPixelSize(40);
    label.setFont(font);
    label.SetTopColor(RGB(0, 255, 0));
    label.SetCaption("WWW");
    EXPECT_EQ(Paint(label).pixel(0, 10), qRgb(0, 255, 0));
}

} // namespace
