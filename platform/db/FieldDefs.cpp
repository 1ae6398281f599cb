/*
 * Holds the field definitions a dataset describes, numbered from 1 in the order they are added,
 * and turns each one into a field object of its type. Lookup by name ignores case and returns the
 * first match.
 */
#include "platform/db/FieldDefs.h"

#include "platform/db/DBConsts.h"
#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/StrUtils.h"

TFieldDef::TFieldDef(std::string Name, TFieldType DataType, int Size, int FieldNo)
    : FName(std::move(Name))
    , FDataType(DataType)
    , FSize(Size)
    , FFieldNo(FieldNo) {}

std::unique_ptr<TField> TFieldDef::CreateField(TComponent* Owner) const {
    std::unique_ptr<TField> field;
    switch (FDataType) {
    case ftString:
        field = std::make_unique<TStringField>(Owner);
        break;
    case ftUnknown:
        // DatabaseError never returns, so an unknown type makes no field.
        DatabaseError(Format(SUnknownFieldType, FName.c_str()));
    }
    // The new field has no dataset yet, so SetFieldName and SetSize skip their open-dataset
    // checks.
    field->SetFieldName(FName);
    field->SetSize(FSize);
    return field;
}

TFieldDefs::TFieldDefs(TDataSet* DataSet)
    : FDataSet(DataSet) {}

void TFieldDefs::Add(const std::string& Name, TFieldType DataType, int Size) {
    // Names compare without regard to case, so adding "NAME" after "Name" fails. Empty names skip
    // the check.
    if (!Name.empty() && IndexOf(Name) >= 0) {
        throw EComponentError(Format(SDuplicateName, Name.c_str()));
    }
    // For example, the third definition added gets FieldNo 3.
    FItems.emplace_back(Name, DataType, Size, Count() + 1);
}

void TFieldDefs::Clear() {
    FItems.clear();
}

const TFieldDef& TFieldDefs::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FItems[static_cast<size_t>(Index)];
}

int TFieldDefs::IndexOf(const std::string& Name) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameText(FItems[static_cast<size_t>(i)].Name(), Name)) {
            return i;
        }
    }
    return -1;
}

const TFieldDef& TFieldDefs::Find(const std::string& Name) const {
    const int index = IndexOf(Name);
    if (index < 0) {
        // FieldNotFoundError never returns, so the lookup below always has a valid index.
        FieldNotFoundError(Name, FDataSet);
    }
    return FItems[static_cast<size_t>(index)];
}

void TFieldDefs::Update() {
    FDataSet->UpdateFieldDefs();
}
