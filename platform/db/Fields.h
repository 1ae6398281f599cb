#pragma once
// TFields: a dataset's fields in their order. The list does not own its fields: the dataset frees
// the fields it made at opening, and persistent fields belong to their owner.

#include <string>
#include <vector>

class TDataSet;
class TField;

class TFields {
public:
    explicit TFields(TDataSet* DataSet);
    TFields(const TFields&) = delete;
    TFields& operator=(const TFields&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    // Fails with "List index out of bounds (%d)".
    TField* Fields(int Index) const;
    // The field of that name, compared without regard to case, or nullptr.
    TField* FindField(const std::string& FieldName) const;
    // As FindField, but fails with "Field '%s' not found", preceded by the dataset's name.
    TField* FieldByName(const std::string& FieldName) const;
    int IndexOf(const TField* Field) const;

private:
    friend class TField;
    friend class TDataSet;

    void Add(TField* Field);
    void Remove(TField* Field);
    void SetFieldIndex(TField* Field, int Value);
    void Reindex();

    TDataSet* FDataSet;
    std::vector<TField*> FList;
};
