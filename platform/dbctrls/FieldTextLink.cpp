/*
 * Connects a control, reached only through TControl's three callbacks, to one field through a
 * TFieldDataLink. Data changes refresh the control's text, editing and active changes recompute
 * read-only, and the link's update-data request writes the control's text into the field. Changed,
 * Reset and Exit are the control's entry points for typing, Escape and focus loss.
 */
#include "platform/dbctrls/FieldTextLink.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/forms/Application.h"

TFieldTextLink::TFieldTextLink(TControl Control)
    : FControl(std::move(Control)) {
    FDataLink.SetOnDataChange([this](TFieldDataLink*) { DataChange(); });
    FDataLink.SetOnEditingChange([this](TFieldDataLink*) { UpdateReadOnly(); });
    FDataLink.SetOnActiveChange([this](TFieldDataLink*) { UpdateReadOnly(); });
    FDataLink.SetOnUpdateData([this](TFieldDataLink*) { UpdateData(); });
    // The control stays read-only until a source and field allow typing.
    FControl.SetReadOnly(true);
}

void TFieldTextLink::SetDataSource(TDataSource* Value) {
    FDataLink.SetDataSource(Value);
    UpdateReadOnly();
}

void TFieldTextLink::SetDataField(const std::string& Value) {
    try {
        FDataLink.SetFieldName(Value);
    } catch (...) {
        // The link has let go of its field: the old value no longer belongs here.
        DataChange();
        // DataChange has already emptied the text and recomputed read-only, so skipping the
        // UpdateReadOnly below loses nothing.
        throw;
    }
    UpdateReadOnly();
}

std::string TFieldTextLink::FieldText() const {
    return ShownText(FDataLink.Field(), FDataLink.Editing());
}

std::string ShownText(const TField* Field, bool Editing) {
    if (Field == nullptr) {
        return {};
    }
    try {
        return Editing ? Field->Text() : Field->DisplayText();
    } catch (const std::exception&) {
        return {};
    }
}

void TFieldTextLink::DataChange() {
    // Edit may report a data change while Changed enters edit mode; refreshing then would replace
    // what the person typed with the field's old value.
    if (!FEntering) {
        const std::string text = FieldText();
        // Showing the same text again would move the person's caret to the end.
        if (FControl.Text() != text) {
            FControl.SetText(text);
        }
    }
    UpdateReadOnly();
}

void TFieldTextLink::UpdateData() {
    FDataLink.Field()->SetText(FControl.Text());
}

void TFieldTextLink::UpdateReadOnly() {
    const TDataSource* source = FDataLink.DataSource();
    const bool canType =
        FDataLink.CanModify() && (FDataLink.Editing() || (source != nullptr && source->AutoEdit()));
    FControl.SetReadOnly(!canType);
}

void TFieldTextLink::Changed() {
    if (!FDataLink.Editing()) {
        bool editing = false;
        {
            struct TEntering {
                bool& Flag;
                ~TEntering() { Flag = false; }
            } entering{FEntering};
            FEntering = true;
            RunGuarded([&] { editing = FDataLink.Edit(); });
        }
        // When edit mode was not entered, the typed text gives way to the field's value again.
        if (!editing) {
            DataChange();
            return;
        }
    }
    FDataLink.Modified();
}

bool TFieldTextLink::Reset() {
    // This is compared before the link resets, since the reset shows the field's value and would
    // make the two equal.
    const bool changed = FControl.Text() != FieldText();
    FDataLink.Reset();
    return changed;
}

void TFieldTextLink::Exit() {
    RunGuarded([this] {
        // A closed dataset has no record to write into.
        if (FDataLink.Active()) {
            FDataLink.UpdateRecord();
        }
    });
}
