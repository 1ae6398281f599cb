#pragma once
// TFieldDefs: the dataset's description of the fields its source offers (name, type, size), from
// which the framework makes the fields of a dataset without persistent fields and against which it
// binds persistent ones.

#include "platform/db/DBTypes.h"

#include <memory>
#include <string>
#include <vector>

class TComponent;

// One field the source offers. FieldNo is its 1-based position among the definitions.
class TFieldDef {
public:
    TFieldDef(std::string Name, TFieldType DataType, int Size, int FieldNo);

    const std::string& Name() const { return FName; }
    TFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }
    int FieldNo() const { return FFieldNo; }

    // A new field of this definition's type, name and size, owned by Owner (or by nobody).
    std::unique_ptr<TField> CreateField(TComponent* Owner) const;

private:
    std::string FName;
    TFieldType FDataType;
    int FSize;
    int FFieldNo;
};

class TFieldDefs {
public:
    explicit TFieldDefs(TDataSet* DataSet);
    TFieldDefs(const TFieldDefs&) = delete;
    TFieldDefs& operator=(const TFieldDefs&) = delete;

    // Adds a definition. Names compare without regard to case: a second definition of a non-empty
    // name fails with "A component named %s already exists".
    void Add(const std::string& Name, TFieldType DataType, int Size = 0);
    void Clear();

    int Count() const { return static_cast<int>(FItems.size()); }
    // Fails with "List index out of bounds (%d)".
    const TFieldDef& Items(int Index) const;
    // The position of the definition of that name, compared without regard to case, or -1.
    int IndexOf(const std::string& Name) const;
    // The definition of that name; fails with "Field '%s' not found", preceded by the dataset's
    // name.
    const TFieldDef& Find(const std::string& Name) const;

    // Asks a closed dataset to describe its fields again.
    void Update();

private:
    TDataSet* FDataSet;
    std::vector<TFieldDef> FItems;
};
