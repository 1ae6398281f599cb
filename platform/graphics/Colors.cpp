/*
 * Resolves TColor values to real colours. A value with the system bit set is looked up in the
 * application's current palette, and any other keeps its low 24 bits; ToQColor and FromQColor
 * convert between the $00BBGGRR layout and Qt's separate channels.
 */
#include "platform/graphics/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The platform's colour for a system colour index, from the application's palette.
QColor SystemColor(int Index) {
    // Read fresh on each call, so a palette change shows at the next draw.
    const QPalette palette = QGuiApplication::palette();
    switch (Index) {
    case 5:
        return palette.color(QPalette::Active, QPalette::Base);
    case 8:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case 13:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 14:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Active, QPalette::Button);
    case 16:
        return palette.color(QPalette::Active, QPalette::Dark);
    case 17:
        // clGrayText is the only one taken from the Disabled group.
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case 20:
        return palette.color(QPalette::Active, QPalette::Light);
    case 21:
        return palette.color(QPalette::Active, QPalette::Shadow);
    case 22:
        return palette.color(QPalette::Active, QPalette::Midlight);
    case 23:
        return palette.color(QPalette::Active, QPalette::ToolTipText);
    case 24:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    // Any index not listed gets the window background colour.
    default:
        return palette.color(QPalette::Active, QPalette::Window);
    }
}

} // namespace

TColor ColorToRGB(TColor Color) {
    if ((Color & clSystemColor) != 0) {
        return FromQColor(SystemColor(Color & 0xFF));
    }
    // Drops the high byte: 0x12345678, which lacks the system bit, becomes 0x345678.
    return Color & 0xFFFFFF;
}

QColor ToQColor(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    // Red sits in the low byte: clRed, 0x0000FF, becomes QColor(255, 0, 0).
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor& Color) {
    return RGB(Color.red(), Color.green(), Color.blue());
}
