#include "components/qdDBCombo.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDataLink.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/StrUtils.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace {

// The key codes the type-ahead tells apart, with letters and digits for the record.
unsigned short KeyCodeOf(int Key) {
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9)) {
        return static_cast<unsigned short>(Key);
    }
    switch (Key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    default:
        return 0;
    }
}

} // namespace

TqdDBCombo::TqdDBCombo(QWidget* Parent)
    : QComboBox(Parent)
    , FDataLink(std::make_unique<TFieldDataLink>()) {
    setEditable(true);
    // The type-ahead below completes the text; typed texts never join the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    FDataLink->SetOnDataChange([this](TFieldDataLink*) { DataChange(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, Guarded([this] { Change(); }));
    connect(this, qOverload<int>(&QComboBox::activated), this, Guarded([this] { Change(); }));
}

TqdDBCombo::~TqdDBCombo() {
    FDataLink->SetOnDataChange(nullptr);
    FDataLink.reset();
}

const std::string& TqdDBCombo::DataField() const {
    return FDataLink->FieldName();
}

void TqdDBCombo::SetDataField(const std::string& Value) {
    FDataLink->SetFieldName(Value);
}

TDataSource* TqdDBCombo::DataSource() const {
    return FDataLink->DataSource();
}

void TqdDBCombo::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

std::string TqdDBCombo::Text() const {
    return FromQString(currentText());
}

void TqdDBCombo::SetText(const std::string& Value) {
    setEditText(ToQString(Value));
}

std::string TqdDBCombo::Items(int Index) const {
    return FromQString(itemText(Index));
}

void TqdDBCombo::AssignItems(const TqdDBCombo& Source) {
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    clear();
    for (int i = 0; i < Source.count(); ++i) {
        addItem(Source.itemText(i));
    }
    setCurrentIndex(-1);
    setEditText(text);
}

void TqdDBCombo::DataChange() {
    if (FDataLink->Field() == nullptr) {
        clear();
        return;
    }
    if (!FFilling) {
        FillItems();
    }
}

void TqdDBCombo::FillItems() {
    TDataSource* source = FDataLink->DataSource();
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active()) {
        return;
    }
    TDataSet* dataSet = source->DataSet();
    FFilling = true;
    clear();
    // The items are added in one step at the end, also when the walk fails part way.
    QStringList items;
    struct TEndUpdate {
        TqdDBCombo& Combo;
        QStringList& Items;
        ~TEndUpdate() {
            Combo.addItems(Items);
            // Filling the list leaves the edit field as a cleared list has it: empty.
            Combo.setCurrentIndex(-1);
            Combo.setEditText(QString());
            Combo.FFilling = false;
        }
    } endUpdate{*this, items};
    dataSet->First();
    while (!dataSet->Eof()) {
        items.append(ToQString(dataSet->FieldByName(DataField())->AsString()));
        dataSet->Next();
    }
}

void TqdDBCombo::Change() {
    if (FOnChange) {
        FOnChange();
    }
    QLineEdit* edit = lineEdit();
    const std::string typed = Text();
    if (FLastKey == VK_DELETE || FLastKey == VK_BACK) {
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        return;
    }
    const std::string key = UpperCase(typed);
    for (int i = 0; i < count(); ++i) {
        const std::string item = Items(i);
        if (item.size() >= key.size() && UpperCase(item).compare(0, key.size(), key) == 0) {
            const QSignalBlocker blocker(this);
            setCurrentIndex(i);
            setEditText(itemText(i));
            // One character of 8-bit text is one character on the screen.
            const int start = static_cast<int>(key.size());
            edit->setSelection(start, static_cast<int>(item.size()) - start);
            return;
        }
    }
}

void TqdDBCombo::keyPressEvent(QKeyEvent* Event) {
    FLastKey = KeyCodeOf(Event->key());
    QComboBox::keyPressEvent(Event);
}
