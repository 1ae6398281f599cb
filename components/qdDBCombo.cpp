#include "components/qdDBCombo.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDataLink.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"

#include <QByteArray>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QVariant>
#include <vector>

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

// The role under which an item keeps the bytes of its field, which its shown characters may not
// give back (a UTF-8 text).
constexpr int BytesRole = Qt::UserRole;

QChar AsciiUpper(QChar C) {
    return C >= QLatin1Char('a') && C <= QLatin1Char('z') ? QChar(C.unicode() - 'a' + 'A') : C;
}

// Whether Text begins with Start, the letters a to z matching either case, as UpperCase matches
// them.
bool BeginsWith(const QString& Text, const QString& Start) {
    if (Text.size() < Start.size()) {
        return false;
    }
    for (qsizetype i = 0; i < Start.size(); ++i) {
        if (AsciiUpper(Text[i]) != AsciiUpper(Start[i])) {
            return false;
        }
    }
    return true;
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
    const QString shown = currentText();
    int item = currentIndex();
    if (item < 0 || itemText(item) != shown) {
        item = findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    if (item >= 0) {
        return Items(item);
    }
    return FSetText.BytesFor(shown);
}

void TqdDBCombo::SetText(const std::string& Value) {
    FSetText = TStoredText(Value);
    setEditText(FSetText.Shown());
}

std::string TqdDBCombo::Items(int Index) const {
    const QVariant bytes = itemData(Index, BytesRole);
    return bytes.isValid() ? bytes.toByteArray().toStdString() : TypedBytes(itemText(Index));
}

void TqdDBCombo::AssignItems(const TqdDBCombo& Source) {
    const QString text = currentText();
    const QSignalBlocker blocker(this);
    clear();
    for (int i = 0; i < Source.count(); ++i) {
        addItem(Source.itemText(i), Source.itemData(i, BytesRole));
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
    std::vector<std::string> items;
    struct TEndUpdate {
        TqdDBCombo& Combo;
        std::vector<std::string>& Items;
        ~TEndUpdate() {
            QStringList shown;
            shown.reserve(static_cast<qsizetype>(Items.size()));
            for (const std::string& item : Items) {
                shown.append(TStoredText(item).Shown());
            }
            Combo.addItems(shown);
            for (size_t i = 0; i < Items.size(); ++i) {
                Combo.setItemData(static_cast<int>(i), QByteArray::fromStdString(Items[i]),
                                  BytesRole);
            }
            // Filling the list leaves the edit field as a cleared list has it: empty.
            Combo.setCurrentIndex(-1);
            Combo.setEditText(QString());
            Combo.FFilling = false;
        }
    } endUpdate{*this, items};
    dataSet->First();
    while (!dataSet->Eof()) {
        items.push_back(dataSet->FieldByName(DataField())->AsString());
        dataSet->Next();
    }
}

void TqdDBCombo::Change() {
    if (FOnChange) {
        FOnChange();
    }
    QLineEdit* edit = lineEdit();
    const QString typed = currentText();
    if (FLastKey == VK_DELETE || FLastKey == VK_BACK) {
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        return;
    }
    // The characters typed against the characters shown, whatever bytes the items hold. Of items
    // that show alike but hold other bytes (one text in two encodings) the one picked stays.
    const int picked = currentIndex();
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (BeginsWith(item, typed)) {
            const bool keepPicked = picked >= 0 && itemText(picked) == item;
            const QSignalBlocker blocker(this);
            setCurrentIndex(keepPicked ? picked : i);
            setEditText(item);
            const int start = static_cast<int>(typed.size());
            edit->setSelection(start, static_cast<int>(item.size()) - start);
            return;
        }
    }
}

void TqdDBCombo::keyPressEvent(QKeyEvent* Event) {
    FLastKey = KeyCodeOf(Event->key());
    QComboBox::keyPressEvent(Event);
}
