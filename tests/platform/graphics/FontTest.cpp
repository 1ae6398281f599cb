// Fonts: a positive height is the cell height, sizes in points follow the resolution, and the
// faces the programs name find faces of this system.

#include "platform/graphics/Font.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/platform/graphics/Ink.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(FontHeight, APositiveHeightIsTheCellHeight) {
    for (const char* face : {"Arial", "TIMES NEW ROMAN", "MS Sans Serif", "Verdana"}) {
        for (int height : {10, 16, 112}) {
            TBitmap page;
            page.SetSize(10, 10);
            page.Canvas()->Font()->SetName(face);
            page.Canvas()->Font()->SetHeight(height);
            EXPECT_EQ(page.Canvas()->TextHeight("Ag"), height) << face << " " << height;
        }
    }
}

TEST(FontHeight, LettersSitInTheCellAsTheFaceDesignsThem) {
    // Arial's twin Liberation Sans has a cell of 1.1172 em, an ascent of 0.905 em and capitals
    // of 0.688 em: a cell of 112 pixels has an em of 100 pixels and holds an "H" 69 pixels high
    // standing on the baseline 91 pixels down.
    TBitmap page;
    page.SetSize(200, 150);
    page.Canvas()->Font()->SetName("Arial");
    page.Canvas()->Font()->SetHeight(112);
    page.Canvas()->TextOut(10, 0, "H");
    const QRect ink = InkBounds(page.ToImage());
    EXPECT_NEAR(ink.height(), 69, 1);
    EXPECT_NEAR(ink.bottom() + 1, 91, 1);

    // A negative height is the character height alone: 100 pixels, a cell of 112.
    TBitmap em;
    em.SetSize(200, 150);
    em.Canvas()->Font()->SetName("Arial");
    em.Canvas()->Font()->SetHeight(-100);
    EXPECT_EQ(em.Canvas()->TextHeight("H"), 112);
}

TEST(FontSize, PointsTurnIntoHeightsAtTheFontsResolution) {
    struct TCase {
        int PixelsPerInch;
        int Size;
        int Height;
    };
    for (const TCase c :
         {TCase{96, 8, -11}, TCase{96, 10, -13}, TCase{600, 8, -67}, TCase{600, 12, -100}}) {
        TFont font;
        font.SetPixelsPerInch(c.PixelsPerInch);
        font.SetSize(c.Size);
        EXPECT_EQ(font.Height(), c.Height);
        EXPECT_EQ(font.Size(), c.Size);
    }
    TFont screen;
    EXPECT_EQ(screen.Size(), 8);
    EXPECT_EQ(screen.Height(), -11);
    TFont printer;
    printer.SetPixelsPerInch(600);
    printer.Assign(screen);
    EXPECT_EQ(printer.Size(), 8);
    EXPECT_EQ(printer.Height(), -67);
}

TEST(FontSubstitutes, TheProgramsFacesFindFacesOfThisSystem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Arial", "Liberation Sans"},         {"TIMES NEW ROMAN", "Liberation Serif"},
        {"MS Sans Serif", "Liberation Sans"}, {"MS Shell Dlg", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},        {"Verdana", "DejaVu Sans"},
        {"8514oem", "DejaVu Sans Mono"},
    };
    for (const auto& [face, family] : cases) {
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(face))).family().toStdString(), family)
            << face;
    }
}

} // namespace
