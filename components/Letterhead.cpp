/*
 * Draws the printed letterhead frame from a layout's coordinates. It draws, in order, the optional
 * title, the border with its footer band and divider, the five letterhead lines, and the logo.
 * Positions go to Print in grid units. Font heights and the pen width are set on the canvas
 * directly, so they are converted first with Print's ScaleY and ScaleX.
 */
#include "components/Letterhead.h"

#include "components/EZPrint.h"
#include "components/MakerDetails.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace {

constexpr char LetterheadFace[] = "TIMES NEW ROMAN";

} // namespace

std::string LetterheadWebLine() {
    return std::string("Corporate Web Site:  ") + MakerDetails::WebAddress;
}

std::string LetterheadServiceLine() {
    return std::string("Customer Service Center: ") + MakerDetails::CustomerServicePhone;
}

void DrawLetterhead(TEZPrint& Print, const TLetterheadLayout& Layout, const std::string& Title,
                    const std::string& LogoName) {
    TCanvas* canvas = Print.Canvas();
    TFont* font = canvas->Font();
    if (Layout.OwnTitleFont) {
        font->SetName(LetterheadFace);
    }
    if (!Title.empty()) {
        if (Layout.OwnTitleFont) {
            font->SetStyle(fsBold);
        }
        font->SetHeight(Print.ScaleY(Layout.TitleHeight));
        Print.TextOutCentered(Layout.TitleX, Layout.TitleY, Title);
        if (Layout.OwnTitleFont) {
            font->SetStyle({});
        }
    }

    // The brush is cleared so the rectangle outlines the border without filling over its inside.
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Pen()->SetWidth(Print.ScaleX(Layout.PenWidth));
    Print.Rectangle(
        Rect(Layout.BorderLeft, Layout.BorderTop, Layout.BorderRight, Layout.BorderBottom));
    // The footer line runs across the border at FooterTop. The divider then drops from it to the
    // border's bottom, which on the 1000 grid is at x 496 from y 923 to 966.
    Print.MoveTo(Layout.BorderLeft, Layout.FooterTop);
    Print.LineTo(Layout.BorderRight, Layout.FooterTop);
    Print.MoveTo(Layout.FooterDivider, Layout.FooterTop);
    Print.LineTo(Layout.FooterDivider, Layout.BorderBottom);

    // The letterhead lines always use the frame's face in bold, whatever OwnTitleFont says.
    font->SetName(LetterheadFace);
    font->SetStyle(fsBold);
    font->SetHeight(Print.ScaleY(Layout.LineHeight));
    Print.TextOut(Layout.LeftX, Layout.NameY, MakerDetails::MakerName);
    Print.TextOut(Layout.LeftX, Layout.StreetY, MakerDetails::Street);
    Print.TextOut(Layout.LeftX, Layout.CityY, MakerDetails::CityLine);
    Print.TextOut(Layout.RightX, Layout.WebY, LetterheadWebLine());
    Print.TextOut(Layout.RightX, Layout.ServiceY, LetterheadServiceLine());
    if (Layout.OwnTitleFont) {
        font->SetStyle({});
    }

    // The bitmap is stretched to the layout's box whatever its own proportions, which is 158 x 39
    // units on the 1000 grid.
    TBitmap logo;
    logo.LoadFromResourceName(LogoName);
    Print.StretchDrawBitmap(
        Rect(Layout.LogoLeft, Layout.LogoTop, Layout.LogoRight, Layout.LogoBottom), logo);
}
