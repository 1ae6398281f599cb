/*
 * Prints a record's fields as labelled rows on printer pages measured in a 1000-unit grid. Print
 * runs the dialog, scales the grid to the page and runs PrintReport inside one print job.
 * PrintFields then draws the frame and fills an empty field list from the dataset. For each
 * visible named field it draws the label and value, advances the row, and starts a new page once
 * the next row would end below 900. FLabelRect and FValueRect carry the current row between
 * StartPage, PrintField and NextRow, so those calls depend on each other's order.
 */
#include "components/uDBKvReporter.h"

#include "components/EZPrint.h"
#include "components/Letterhead.h"
#include "components/PrintJob.h"
#include "platform/classes/StringList.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDataLink.h"
#include "platform/db/Fields.h"
#include "platform/graphics/Canvas.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/printers/Printers.h"

namespace {

// The page grid and where rows start, end and break.
constexpr int PageUnits = 1000;
constexpr int FirstRowTop = 145;
constexpr int ValueColumnRight = 950;
constexpr int ColumnGap = 10;
constexpr int RowGap = 5;
constexpr int PageBreakBottom = 900;

} // namespace

TDBKvReporter::TDBKvReporter(TComponent* AOwner)
    : TComponent(AOwner)
    , FDataFields(std::make_unique<TStringList>())
    , FDataLink(std::make_unique<TFieldDataLink>()) {}

TDBKvReporter::~TDBKvReporter() {
    FDataLink.reset();
    FDataFields.reset();
}

TDataSource* TDBKvReporter::DataSource() const {
    return FDataLink->DataSource();
}

void TDBKvReporter::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

void TDBKvReporter::SetDataFields(const TStringList& Value) {
    FDataFields->Assign(Value);
}

TDataSet* TDBKvReporter::DataSet() const {
    return FDataLink->DataSet();
}

void TDBKvReporter::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && FDataLink && AComponent != nullptr &&
        AComponent == DataSource()) {
        SetDataSource(nullptr);
    }
}

void TDBKvReporter::Print() {
    TEZPrint print;
    TPrinter* printer = Printer();
    print.SetCanvas(printer->Canvas());
    TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) {
        return;
    }
    // Device units per grid unit; for example, a page 4800 pixels wide gives 4.8, which puts the
    // value column at 460 on pixel 2208.
    print.SetXScale(printer->PageWidth() / static_cast<double>(PageUnits));
    print.SetYScale(printer->PageHeight() / static_cast<double>(PageUnits));
    RunPrintJob(*printer, [&] { PrintReport(print); });
}

void TDBKvReporter::PrintReport(TEZPrint& Print) {
    PrintFields(Print, *FDataFields, FTitle);
}

void TDBKvReporter::PrintFields(TEZPrint& Print, TStringList& Fields, const std::string& ATitle) {
    // The first page's frame is drawn before the dataset check, so a reporter without a dataset
    // still prints a framed, empty page.
    StartPage(Print, ATitle);
    EnsureFieldList(Fields);
    TDataSet* dataSet = DataSet();
    if (dataSet == nullptr) {
        return;
    }
    for (int i = 0; i < Fields.Count(); ++i) {
        const TField* field = dataSet->FindField(Fields[i]);
        if (field == nullptr || !field->Visible()) {
            continue;
        }
        PrintField(Print, *field);
        NextRow();
        // The test is made on the next row's nominal rectangle. For example, a value ending at 885
        // gives a next row of 890 to 906, which exceeds 900 and so starts a new page.
        if (FValueRect.Bottom > PageBreakBottom) {
            Printer()->NewPage();
            StartPage(Print, ATitle);
        }
    }
}

void TDBKvReporter::DrawPageFrame(TEZPrint& Print, const std::string& ATitle) {
    DrawLetterhead(Print, LetterheadPage1000, ATitle);
}

void TDBKvReporter::StartPage(TEZPrint& Print, const std::string& ATitle) {
    DrawPageFrame(Print, ATitle);
    TCanvas* canvas = Print.Canvas();
    // A clear brush keeps the text from painting a background, and the font height is converted
    // from page units to device units.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetHeight(Print.ScaleY(FTextHeight));
    // With the defaults the label spans 60 to 450 and the value 460 to 950, and both rows span 145
    // to 161.
    FLabelRect =
        Rect(FNameColumnLeft, FirstRowTop, FValueColumnLeft - ColumnGap, FirstRowTop + FTextHeight);
    FValueRect = Rect(FValueColumnLeft, FirstRowTop, ValueColumnRight, FirstRowTop + FTextHeight);
}

void TDBKvReporter::EnsureFieldList(TStringList& Fields) {
    TDataSet* dataSet = DataSet();
    // Names are added to the list passed in, which for Print is the component's own DataFields.
    // Later prints reuse those names, so fields the dataset gains afterwards are not printed.
    if (dataSet == nullptr || Fields.Count() != 0) {
        return;
    }
    const TFields& fields = *dataSet->Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        Fields.Add(fields.Fields(i)->FieldName());
    }
}

void TDBKvReporter::PrintField(TEZPrint& Print, const TField& Field) {
    TFont* font = Print.Canvas()->Font();
    font->SetStyle(fsBold);
    Print.DrawText(FLabelRect, Field.DisplayLabel(), DT_WORDBREAK);
    const std::string value = Field.AsString();
    // DT_CALCRECT measures without drawing. The word-wrapped height, converted back to page units,
    // becomes the row's bottom, so a long value pushes the next row down.
    const int height = Print.DrawText(FValueRect, value + " ", DT_CALCRECT | DT_WORDBREAK);
    FValueRect.Bottom = FValueRect.Top + Print.UnscaleY(height);
    font->SetStyle({});
    Print.DrawText(FValueRect, value, DT_WORDBREAK);
}

void TDBKvReporter::NextRow() {
    // The next row starts 5 units below the value's real bottom at the nominal height; for
    // example, a bottom of 161 gives 166 to 182.
    const int top = FValueRect.Bottom + RowGap;
    FLabelRect.Top = top;
    FLabelRect.Bottom = top + FTextHeight;
    FValueRect.Top = top;
    FValueRect.Bottom = top + FTextHeight;
}
