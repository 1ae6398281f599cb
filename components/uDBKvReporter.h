#pragma once
// TDBKvReporter: prints the current record of a data source as a two-column list, the bold
// display label on the left and the word-wrapped value on the right, under the maker's letterhead
// frame on a 1000 x 1000 page, continuing on further pages when the rows do not fit. DataFields
// names the fields to print in order; left empty, it is filled once with every field of the data
// set and the visible ones are printed.

#include "platform/classes/Component.h"
#include "platform/graphics/Types.h"

#include <memory>
#include <string>

class TDataSet;
class TDataSource;
class TEZPrint;
class TField;
class TFieldDataLink;
class TStringList;

class TDBKvReporter : public TComponent {
public:
    explicit TDBKvReporter(TComponent* AOwner);
    ~TDBKvReporter() override;

    // Centred above the frame; empty for none.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    // Font cell height of labels and values and the nominal row height, in page units.
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    int NameColumnLeft() const { return FNameColumnLeft; }
    void SetNameColumnLeft(int Value) { FNameColumnLeft = Value; }
    // The label column ends 10 units before it.
    int ValueColumnLeft() const { return FValueColumnLeft; }
    void SetValueColumnLeft(int Value) { FValueColumnLeft = Value; }
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* Value);
    // The component's own list; setting it copies the lines.
    TStringList* DataFields() const { return FDataFields.get(); }
    void SetDataFields(const TStringList& Value);

    // Lets the user choose a printer and prints the current record as one job; does nothing when
    // the print dialog is cancelled. An error while printing aborts the job and goes on.
    void Print();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void PrintReport(TEZPrint& Print);
    void PrintFields(TEZPrint& Print, TStringList& Fields, const std::string& ATitle);
    void DrawPageFrame(TEZPrint& Print, const std::string& ATitle);
    void StartPage(TEZPrint& Print, const std::string& ATitle);
    void EnsureFieldList(TStringList& Fields);
    void PrintField(TEZPrint& Print, const TField& Field);
    void NextRow();
    TDataSet* DataSet() const;

    std::string FTitle;
    std::unique_ptr<TStringList> FDataFields;
    int FTextHeight = 16;
    int FNameColumnLeft = 60;
    int FValueColumnLeft = 460;
    std::unique_ptr<TFieldDataLink> FDataLink;
    // The current row's rectangles during a run, in page units.
    TRect FLabelRect;
    TRect FValueRect;
};
