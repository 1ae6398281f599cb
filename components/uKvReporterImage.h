#pragma once
// TKvReporterImage: prints a two-page report under the maker's letterhead frame on a page 850
// units wide with square units: page 1 carries the picture of an image control, one picture pixel
// to one unit, page 2 the visible fields of the current record of a data source as a plain list
// of bold labels and their values. The page is fitted to the paper as SquareGrid.h says.

#include "platform/classes/Component.h"

#include <QPointer>
#include <memory>
#include <string>

class TDataSet;
class TDataSource;
class TEZPrint;
class TFieldDataLink;
class TImage;
class TStringList;

class TKvReporterImage : public TComponent {
public:
    explicit TKvReporterImage(TComponent* AOwner);
    ~TKvReporterImage() override;

    // Centred above the frame on both pages; empty for none.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    // Only its emptiness counts: with lines, the picture sits near the top of page 1; empty, in
    // the middle. Its lines are never printed. Setting it copies the lines.
    TStringList* ReportValues() const { return FReportValues.get(); }
    void SetReportValues(const TStringList& Value);
    // x of the labels and of the values on page 2.
    int NameColumnLeft() const { return FNameColumnLeft; }
    void SetNameColumnLeft(int Value) { FNameColumnLeft = Value; }
    int ValueColumnLeft() const { return FValueColumnLeft; }
    void SetValueColumnLeft(int Value) { FValueColumnLeft = Value; }
    // The control whose picture page 1 prints; not owned, forgotten when it is destroyed.
    TImage* Image() const { return FImage; }
    void SetImage(TImage* Value) { FImage = Value; }
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* Value);

    // Lets the user choose a printer and prints both pages as one job; does nothing when the
    // print dialog is cancelled. An error while printing aborts the job and goes on.
    void Print();

private:
    void DrawPageFrame(TEZPrint& Print);
    void DrawImage(TEZPrint& Print);
    void DrawFields(TEZPrint& Print);
    TDataSet* DataSet() const;

    std::string FTitle;
    std::unique_ptr<TStringList> FReportValues;
    int FNameColumnLeft = 75;
    int FValueColumnLeft = 200;
    QPointer<TImage> FImage;
    std::unique_ptr<TFieldDataLink> FDataLink;
};
