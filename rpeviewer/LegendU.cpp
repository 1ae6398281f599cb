/*
 * Sets up the legend dialog from its designer form and redraws the legend onto its image each time
 * the window is activated. The constructor binds the widgets, styles the description box and lays
 * the window out narrow. FormActivate then lays the window out for the pattern's feed orientation
 * and clears the picture. It draws the logo, the record's texts, any feed picture and, last, the
 * cut key, so the key's labels lie over everything before them.
 */
#include "rpeviewer/LegendU.h"

#include "platform/forms/Application.h"
#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Picture.h"
#include "platform/sysutils/CodePage.h"
#include "rpeviewer/PageStyle.h"

#include "ui_LegendU.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

TLegend* Legend = nullptr;

namespace {

// Client widths of the two layouts (outer widths 287 and 540 with the dialog's frame).
constexpr int NarrowClientWidth = 279;
constexpr int WideClientWidth = 532;
constexpr int LegendClientHeight = 395;
constexpr int NarrowPanelWidth = 249;
constexpr int WidePanelWidth = 500;
constexpr int PanelHeight = 280;
// The image fills the panel inside its bevels.
constexpr int PanelBevel = 4;
constexpr int MemoHeight = 65;
constexpr int ButtonTop = 363;

} // namespace

// Holds only a reference to Pattern and draws nothing here; the window starts in the narrow
// layout, as for foNone, until the first activation lays it out for the pattern.
TLegend::TLegend(TComponent* AOwner, const TPattern& Pattern)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TLegend>())
    , FPattern(Pattern) {
    QDialog* window = Dialog();
    FUi->setupUi(window);
    // The designer's widgets are copied into the public fields, which ApplyLayout and FormActivate
    // use from here on.
    Panel1 = FUi->Panel1;
    Image1 = FUi->Image1;
    Memo1 = FUi->Memo1;
    CancelBtn = FUi->CancelBtn;

    // A dialog border: title, system menu and close box, no sizing.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The description is set in Arial 13 pixels high.
    QFont font = Memo1->font();
    font.setPixelSize(13);
    Memo1->setFont(font);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, ToQColor(clBtnFace));
    Memo1->setPalette(palette);
    SetPosition(poScreenCenter);
    SetCancelButton(CancelBtn);
    ApplyLayout(foNone);

    // With window as the context object, the connection ends with the dialog; Guarded wraps the
    // handler.
    QObject::connect(CancelBtn, &QPushButton::clicked, window,
                     Guarded([this] { CancelBtnClick(); }));
    SetOnActivate([this] { FormActivate(); });
}

TLegend::~TLegend() = default;

void TLegend::ApplyLayout(TFeedOrientation Orientation) {
    // Only foNone gives the narrow layout; foLeft, for example, makes the client 532 by 395 with a
    // 500-wide panel.
    const bool wide = Orientation != foNone;
    const int panelWidth = wide ? WidePanelWidth : NarrowPanelWidth;
    Dialog()->setFixedSize(wide ? WideClientWidth : NarrowClientWidth, LegendClientHeight);
    Panel1->resize(panelWidth, PanelHeight);
    // Inside the bevels, a 500-wide panel gives a 492 by 272 image and a 249-wide one gives 241 by
    // 272.
    Image1->resize(panelWidth - 2 * PanelBevel, PanelHeight - 2 * PanelBevel);
    Memo1->resize(panelWidth, MemoHeight);
    CancelBtn->move(wide ? 231 : 101, ButtonTop);
}

void TLegend::FormActivate() {
    const TFeedOrientation orientation = FPattern.FeedOrientation;
    const TIndexRecord& rec = FPattern.IndexRec;
    const TStringList& labels = FPattern.CutLabels;

    Memo1->clear();
    // The layout comes before the picture is reset, so the blank picture takes the new image size.
    ApplyLayout(orientation);
    // A blank white picture of the image's size.
    Image1->Picture()->SetGraphic(nullptr);
    TCanvas* canvas = Image1->Canvas();
    // Attached on each activation, so a recorder set after construction still receives the whole
    // redraw.
    canvas->SetRecorder(FRecorder);

    TBitmap logo;
    logo.LoadFromResourceName("FLASH");
    canvas->Draw(20, 10, &logo);

    TFont* font = canvas->Font();
    font->SetName("Arial");
    font->SetSize(8);
    font->SetStyle({});
    font->SetColor(clBlack);
    canvas->Brush()->SetColor(clWhite);
    canvas->Brush()->SetStyle(bsSolid);
    // The width 2 is for the cut key's lines, which are drawn last.
    canvas->Pen()->SetWidth(2);

    canvas->TextOut(20, 90, "Antenna Type Number:  " + rec.ModNum.Str());
    canvas->TextOut(20, 110, "RPE:  " + rec.RpeNum.Str() + "   " + rec.Descr1.Str());
    canvas->TextOut(20, 130, rec.Size.Str() + " Foot Antenna  " + rec.FreqRange.Str() + " GHz");
    canvas->TextOut(20, 150, "Gain " + rec.Gain.Str() + " dBi at " + rec.MidFreq.Str() + " GHz");
    // The long description goes into the memo, converted for the screen, not onto the canvas.
    Memo1->setPlainText(ToScreenQString(rec.Descr2.Str()));

    if (orientation != foNone) {
        TBitmap feed;
        feed.LoadFromResourceName(FeedPictureName(orientation));
        canvas->StretchDraw(Rect(260, 15, 450, 145), &feed);
        // foRight and foKzbRight read as right; any other orientation that reaches here reads as
        // left.
        const bool right = orientation == foRight || orientation == foKzbRight;
        font->SetSize(10);
        font->SetStyle(fsBold);
        canvas->TextOut(240, 175,
                        right ? "Red Right Feed Orientation" : "Red Left Feed Orientation");
        font->SetSize(8);
        font->SetStyle({});
        canvas->TextOut(250, 195, "Feed is installed as illustrated");
        canvas->TextOut(250, 210, "with the RED indicator positioned");
        canvas->TextOut(
            250, 225, right ? "toward the RIGHT as viewed from" : "toward the LEFT as viewed from");
        canvas->TextOut(250, 240, "the back of the antenna.");
    }

    // The key of the four cuts; its labels lie on top of everything before them.
    for (int cut = 0; cut < CutCount; ++cut) {
        SetLegendPenColor(cut);
        // Cut 0's line lies at y 188 with its label's top at 180; each further cut is 20 pixels
        // lower, so cut 3's line is at 248.
        canvas->MoveTo(80, 188 + 20 * cut);
        canvas->LineTo(150, 188 + 20 * cut);
        font->SetSize(8);
        font->SetStyle({});
        // With fewer labels than CutCount, every line is still drawn but the later ones have no
        // text; labels beyond CutCount are not drawn.
        if (cut < labels.Count()) {
            canvas->TextOut(160, 180 + 20 * cut, labels[cut]);
        }
    }
}

void TLegend::SetLegendPenColor(int Cut) {
    if (Cut >= 0 && Cut < CutCount) {
        Image1->Canvas()->Pen()->SetColor(CutColors[static_cast<std::size_t>(Cut)]);
    }
}

void TLegend::CancelBtnClick() {
    Close();
}
