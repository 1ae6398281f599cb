/*
 * Prints a picture on one page and the dataset's visible fields on the next, both under the
 * letterhead frame, as a single print job. Print shows the dialog first, sets the square grid for
 * the page size, then draws frame and picture, starts a new page, and draws frame and fields. In
 * the shown code, FReportValues only decides where the picture sits: a non-empty list moves it to
 * a fixed top.
 */
#include "components/uKvReporterImage.h"

#include "components/EZPrint.h"
#include "components/Letterhead.h"
#include "components/PrintJob.h"
#include "components/SquareGrid.h"
#include "platform/classes/StringList.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDataLink.h"
#include "platform/db/Fields.h"
#include "platform/forms/Image.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"

namespace {

// The centre of the picture when it stands alone, and the top of the picture that stands
// above report values.
constexpr int PictureCentreX = 425;
constexpr int PictureCentreY = 550;
constexpr int PictureTopWithValues = 130;
// Page 2: the first row, the font cell height and the step from row to row.
constexpr int FirstRowY = 145;
constexpr int FieldTextHeight = 15;
constexpr int RowStep = 14;

} // namespace

TKvReporterImage::TKvReporterImage(TComponent* AOwner)
    : TComponent(AOwner)
    , FReportValues(std::make_unique<TStringList>())
    , FDataLink(std::make_unique<TFieldDataLink>()) {}

TKvReporterImage::~TKvReporterImage() {
    FReportValues.reset();
    FDataLink.reset();
}

void TKvReporterImage::SetReportValues(const TStringList& Value) {
    FReportValues->Assign(Value);
}

TDataSource* TKvReporterImage::DataSource() const {
    return FDataLink->DataSource();
}

void TKvReporterImage::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

TDataSet* TKvReporterImage::DataSet() const {
    return FDataLink->DataSet();
}

void TKvReporterImage::Print() {
    TEZPrint print;
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) {
        return;
    }
    TPrinter* printer = Printer();
    print.SetCanvas(printer->Canvas());
    SetSquareGrid(print, printer->PageWidth(), printer->PageHeight());
    RunPrintJob(*printer, [&] {
        DrawPageFrame(print);
        DrawImage(print);
        // The second page always follows, even with no picture or dataset, so the job prints two
        // framed pages.
        printer->NewPage();
        DrawPageFrame(print);
        DrawFields(print);
    });
}

void TKvReporterImage::DrawPageFrame(TEZPrint& Print) {
    DrawLetterhead(Print, LetterheadPage850, FTitle);
}

void TKvReporterImage::DrawImage(TEZPrint& Print) {
    if (FImage == nullptr || FImage->Picture()->Empty()) {
        return;
    }
    TBitmap bitmap;
    bitmap.Assign(*FImage->Picture()->Graphic());
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    // The picture is centred on (425, 550) at its pixel size, taken as page units. For example,
    // 200 x 100 gives 325,500 to 525,600. An odd size loses one unit, because w / 2 truncates: a
    // width of 201 still spans 325 to 525.
    TRect target = Rect(PictureCentreX - w / 2, PictureCentreY - h / 2, PictureCentreX + w / 2,
                        PictureCentreY + h / 2);
    if (FReportValues->Count() != 0) {
        // Above the values the picture keeps its height, from a fixed top.
        target.Top = PictureTopWithValues;
        // For example, a height of 100 spans 130 to 230.
        target.Bottom = PictureTopWithValues + h;
    }
    Print.StretchDrawBitmap(target, bitmap);
}

void TKvReporterImage::DrawFields(TEZPrint& Print) {
    // Fields follow the dataset's own order; ReportValues plays no part in choosing them.
    TDataSet* dataSet = DataSet();
    if (dataSet == nullptr) {
        return;
    }
    TFont* font = Print.Canvas()->Font();
    font->SetHeight(Print.ScaleY(FieldTextHeight));
    int y = FirstRowY;
    const TFields& fields = *dataSet->Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        const TField* field = fields.Fields(i);
        if (!field->Visible()) {
            continue;
        }
        font->SetStyle(fsBold);
        Print.TextOut(FNameColumnLeft, y, field->DisplayLabel());
        font->SetStyle({});
        Print.TextOut(FValueColumnLeft, y, field->AsString());
        // Each visible field moves down 14 units from 145, one unit less than the font height; the
        // third visible field lands at 173.
        y += RowStep;
    }
}
