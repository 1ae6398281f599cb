#pragma once
// TDBText: a label showing the value of one field of the current record, in the characters of its
// file (the display conversion: the text is only shown, Caption keeps its bytes). It follows its
// data source: every record move and data change shows the new value, and it is empty while it has
// no field (no data source, a closed dataset) or its value cannot be read. Use it in a window
// description as a promoted QLabel (header "platform/dbctrls/DBText.h") and bind it in the window's
// constructor:
//
//     FUi->DBText1->SetDataSource(dsAntData);
//     FUi->DBText1->SetDataField("PartNum");

#include "platform/db/FieldDataLink.h"
#include "platform/sysutils/StoredText.h"

#include <QLabel>
#include <string>

class TDataSource;
class TField;

class TDBText : public QLabel {
    Q_OBJECT

public:
    explicit TDBText(QWidget* Parent = nullptr);
    ~TDBText() override;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* Value) { FDataLink.SetDataSource(Value); }
    const std::string& DataField() const { return FDataLink.FieldName(); }
    // Fails with "Field '%s' not found" (preceded by the dataset's name) when the open dataset has
    // no such field; the label then shows nothing.
    void SetDataField(const std::string& Value);
    TField* Field() const { return FDataLink.Field(); }

    // The text shown, as the field gives it.
    const std::string& Caption() const { return FCaption.Bytes(); }

private:
    void DataChange();

    TFieldDataLink FDataLink;
    TStoredText FCaption;
};
