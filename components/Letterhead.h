#pragma once
// The maker's letterhead frame of the catalogue's printed pages: the page border, the footer band
// with the maker's name, postal address, web address and telephone lines, an optional title
// centred above the border, and the logo at the top. One routine draws it on either page grid:
// the 1000 x 1000 grid of the field report and the wind-load printout, and the 850-unit grid of
// the picture report, each described by its layout below.

#include <string>

class TEZPrint;

struct TLetterheadLayout {
    // The title: its centre x, its top and its font height.
    int TitleX;
    int TitleY;
    int TitleHeight;
    // True: the frame's face is set first and the title drawn bold, with the style set back to
    // regular after it and again after the letterhead lines. False: the title shows in whatever
    // face and style the canvas holds, and the letterhead lines leave the style bold.
    bool OwnTitleFont;
    int PenWidth;
    // The border, the top of the footer band and the x of the line that divides the band.
    int BorderLeft;
    int BorderTop;
    int BorderRight;
    int BorderBottom;
    int FooterTop;
    int FooterDivider;
    // The five letterhead lines: font height, the x of the left and right halves and the y of
    // each line (name, street, city; web site, customer service).
    int LineHeight;
    int LeftX;
    int NameY;
    int StreetY;
    int CityY;
    int RightX;
    int WebY;
    int ServiceY;
    // Where the logo is stretched to.
    int LogoLeft;
    int LogoTop;
    int LogoRight;
    int LogoBottom;
};

// The frame of the field report and the wind-load printout, on a 1000 x 1000 page.
inline constexpr TLetterheadLayout LetterheadPage1000{.TitleX = 500,
                                                      .TitleY = 100,
                                                      .TitleHeight = 22,
                                                      .OwnTitleFont = false,
                                                      .PenWidth = 3,
                                                      .BorderLeft = 29,
                                                      .BorderTop = 71,
                                                      .BorderRight = 963,
                                                      .BorderBottom = 966,
                                                      .FooterTop = 923,
                                                      .FooterDivider = 496,
                                                      .LineHeight = 10,
                                                      .LeftX = 167,
                                                      .NameY = 926,
                                                      .StreetY = 939,
                                                      .CityY = 951,
                                                      .RightX = 585,
                                                      .WebY = 930,
                                                      .ServiceY = 945,
                                                      .LogoLeft = 407,
                                                      .LogoTop = 21,
                                                      .LogoRight = 565,
                                                      .LogoBottom = 60};

// The frame of the picture report, on a page 850 units wide with square units.
inline constexpr TLetterheadLayout LetterheadPage850{.TitleX = 425,
                                                     .TitleY = 100,
                                                     .TitleHeight = 22,
                                                     .OwnTitleFont = true,
                                                     .PenWidth = 2,
                                                     .BorderLeft = 10,
                                                     .BorderTop = 60,
                                                     .BorderRight = 840,
                                                     .BorderBottom = 1090,
                                                     .FooterTop = 1040,
                                                     .FooterDivider = 425,
                                                     .LineHeight = 12,
                                                     .LeftX = 100,
                                                     .NameY = 1045,
                                                     .StreetY = 1057,
                                                     .CityY = 1069,
                                                     .RightX = 500,
                                                     .WebY = 1050,
                                                     .ServiceY = 1062,
                                                     .LogoLeft = 350,
                                                     .LogoTop = 10,
                                                     .LogoRight = 500,
                                                     .LogoBottom = 55};

// The name of the logo bitmap resource of the reports; the wind-load printout uses "VARNOK2".
inline constexpr char LetterheadLogo[] = "VARNOK";

// The right-hand letterhead lines as printed.
std::string LetterheadWebLine();
std::string LetterheadServiceLine();

// Draws the frame with Print's current scale factors on its canvas; an empty Title draws no
// title. The logo is the bitmap resource LogoName; a missing resource fails with EResNotFound
// after everything else is drawn.
void DrawLetterhead(TEZPrint& Print, const TLetterheadLayout& Layout, const std::string& Title,
                    const std::string& LogoName = LetterheadLogo);
