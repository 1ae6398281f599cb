#pragma once
// TRecordOptionsForm: what the viewer's three option dialogs (print, export graph, export data)
// share. Each shows the model number and RPE number of the pattern concerned in its list view
// lvwRPE, one row while it is shown, and answers whether the person pressed OK; the caller then
// reads the dialog's radio buttons, which keep their choice from one use to the next.

#include "platform/forms/Form.h"
#include "rpeviewer/IndexRecord.h"

class QAbstractButton;
class QTreeWidget;

class TRecordOptionsForm : public TForm {
public:
    // Adds the record's row and shows the dialog modally; true when it was closed with OK, false
    // for Cancel or any other way of closing.
    bool Execute(const TIndexRecord& Rec);
    // Adds one row: the record's model number, then its RPE number.
    void AddRecordItem(const TIndexRecord& Rec);
    // Empties the list view, however the dialog closes.
    void FormClose(TCloseAction& Action);

protected:
    explicit TRecordOptionsForm(TComponent* AOwner);
    // The subclass hands over its controls once its window description is set up.
    void BindControls(QTreeWidget* List, QAbstractButton* OK, QAbstractButton* Cancel);

private:
    QTreeWidget* FList = nullptr;
};
