#pragma once
// TqdDBCombo: an editable combo box whose drop-down list holds the text of one field of a data
// source, one item per record of the dataset, refilled whenever the dataset opens, moves or
// changes. It never edits the dataset: the window that owns it reads its text. The items show
// their field's text in its own characters and keep its bytes. While the user types, it completes
// the text from its list (type-ahead), leaving the completed tail selected.
// Use it in a window description as a promoted QComboBox (header "components/qdDBCombo.h").

#include "platform/sysutils/StoredText.h"

#include <QComboBox>
#include <functional>
#include <memory>
#include <string>

class TDataSource;
class TFieldDataLink;

class TqdDBCombo : public QComboBox {
    Q_OBJECT

public:
    explicit TqdDBCombo(QWidget* Parent = nullptr);
    ~TqdDBCombo() override;

    // The field and data source of the link. Setting either while the dataset is open binds the
    // field at once; a field the dataset lacks fails with "Field '%s' not found" (preceded by
    // the dataset's name) and the items stay as they were.
    const std::string& DataField() const;
    void SetDataField(const std::string& Value);
    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* Value);

    // The text in the edit field: the bytes of the item it shows (the current one first), else
    // those SetText was given while the text it showed stands, else the characters typed in the
    // encoding of that text (TStoredText). SetText shows the bytes' characters.
    std::string Text() const;
    void SetText(const std::string& Value);
    // The items' bytes, in list order.
    int ItemCount() const { return count(); }
    std::string Items(int Index) const;

    // Takes a copy of another combo box's items; the text stays as it is.
    void AssignItems(const TqdDBCombo& Source);
    // Refills the list from the dataset, one item per record from the first; the dataset is left
    // at its end.
    void FillItems();
    // The type-ahead; runs after every edit of the text by the user and after a pick from the
    // list.
    virtual void Change();

    // The most recent key pressed in the combo box (Controls.h key codes; 0 for other keys).
    unsigned short LastKey() const { return FLastKey; }

    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void DataChange();

    std::unique_ptr<TFieldDataLink> FDataLink;
    bool FFilling = false;
    // What SetText was given.
    TStoredText FSetText;
    unsigned short FLastKey = 0;
    std::function<void()> FOnChange;
};
