/*
 * Keeps a dataset's fields as an ordered list of pointers and keeps each field's FIndex and
 * FDataSet in step with its place in the list. Add appends a field and sets both. Remove takes a
 * field out, clears both, renumbers the rest and tells the dataset. SetFieldIndex moves a field
 * and renumbers. Lookups go by position, by pointer, or by name compared without regard to case.
 */
#include "platform/db/Fields.h"

#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/StrUtils.h"

#include <algorithm>

TFields::TFields(TDataSet* DataSet)
    : FDataSet(DataSet) {}

TField* TFields::Fields(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FList[static_cast<size_t>(Index)];
}

TField* TFields::FindField(const std::string& FieldName) const {
    for (TField* field : FList) {
        // The first match wins, so a later field whose name differs only in case is never found by
        // name.
        if (SameText(field->FieldName(), FieldName)) {
            return field;
        }
    }
    return nullptr;
}

TField* TFields::FieldByName(const std::string& FieldName) const {
    TField* field = FindField(FieldName);
    if (field == nullptr) {
        FieldNotFoundError(FieldName, FDataSet);
    }
    return field;
}

int TFields::IndexOf(const TField* Field) const {
    const auto it = std::find(FList.begin(), FList.end(), Field);
    return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

void TFields::Add(TField* Field) {
    FList.push_back(Field);
    Field->FDataSet = FDataSet;
    // Count() already includes the new field, so the first field added gets index 0.
    Field->FIndex = Count() - 1;
}

void TFields::Remove(TField* Field) {
    const int index = IndexOf(Field);
    if (index < 0) {
        return;
    }
    FList.erase(FList.begin() + index);
    Field->FDataSet = nullptr;
    Field->FIndex = -1;
    Field->FFieldNo = 0;
    // Every field after the removed one moved up by one, and Reindex brings their FIndex back in
    // line with their places.
    Reindex();
    FDataSet->FieldRemoved(Field);
}

void TFields::SetFieldIndex(TField* Field, int Value) {
    const int current = IndexOf(Field);
    if (current < 0) {
        return;
    }
    // A target outside the list is pinned to its ends: with 5 fields, -3 becomes 0 and 9 becomes
    // 4.
    Value = std::clamp(Value, 0, Count() - 1);
    if (Value == current) {
        return;
    }
    FList.erase(FList.begin() + current);
    FList.insert(FList.begin() + Value, Field);
    Reindex();
    Field->PropertyChanged(true);
}

void TFields::Reindex() {
    for (int i = 0; i < Count(); ++i) {
        FList[static_cast<size_t>(i)]->FIndex = i;
    }
}
