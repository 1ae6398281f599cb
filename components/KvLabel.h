#pragma once
// TKvLabel: the catalogue's caption label with a 3D frame. A label whose caption is centred both
// ways by default, with BorderWidth nested one-pixel frame lines drawn over it, their top and
// left edges in TopColor and their bottom and right edges in BottomColor. Use it in a window
// description as a promoted QLabel (header "components/KvLabel.h"); the three frame settings are
// properties a description may set (stdset="0").

#include "platform/graphics/Colors.h"

#include <QLabel>

class TKvLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int TopColor READ TopColor WRITE SetTopColor)
    Q_PROPERTY(int BottomColor READ BottomColor WRITE SetBottomColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)

public:
    // White frame colours, one frame line, the caption centred both ways, no automatic size.
    explicit TKvLabel(QWidget* Parent = nullptr);

    TColor TopColor() const { return FTopColor; }
    void SetTopColor(TColor Value);
    TColor BottomColor() const { return FBottomColor; }
    void SetBottomColor(TColor Value);
    // Zero or less draws no frame.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);

    std::string Caption() const;
    void SetCaption(const std::string& Value);
    // The caption's horizontal place (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter) and
    // vertical place (LayOut: Qt::AlignTop, Qt::AlignVCenter or Qt::AlignBottom).
    Qt::Alignment Alignment() const { return alignment() & Qt::AlignHorizontal_Mask; }
    void SetAlignment(Qt::Alignment Value);
    Qt::Alignment LayOut() const { return alignment() & Qt::AlignVertical_Mask; }
    void SetLayOut(Qt::Alignment Value);
    // With AutoSize the label takes the size of its caption whenever the caption changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TColor FTopColor = clWhite;
    TColor FBottomColor = clWhite;
    int FBorderWidth = 1;
    bool FAutoSize = false;
};
