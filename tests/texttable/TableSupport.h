#pragma once
// Helpers of the text-table tests: a table over a file written into a temporary folder, the
// records of a table as texts, and the message of a failure.

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"
#include "texttable/uFilterDataSet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A table named "T" over the file "t.dat" of a temporary folder.
struct TTableFixture {
    explicit TTableFixture(const std::string& Content) {
        Table->SetName("T");
        Table->SetFileName(Dir.Write("t.dat", Content));
    }
    TempDir Dir;
    std::unique_ptr<TFilterDataSet> Table = std::make_unique<TFilterDataSet>(nullptr);
};

// The active record's field texts joined with "|".
inline std::string RecordText(TDataSet& DataSet) {
    std::string text;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        text += (i > 0 ? "|" : "") + DataSet.Fields()->Fields(i)->AsString();
    }
    return text;
}

// Every record from the first, as RecordText gives it.
inline std::vector<std::string> AllRecords(TDataSet& DataSet) {
    std::vector<std::string> records;
    DataSet.First();
    while (!DataSet.Eof()) {
        records.push_back(RecordText(DataSet));
        DataSet.Next();
    }
    return records;
}

// The field names joined with "|".
inline std::string FieldNames(TDataSet& DataSet) {
    std::string names;
    for (int i = 0; i < DataSet.FieldCount(); ++i) {
        names += (i > 0 ? "|" : "") + DataSet.Fields()->Fields(i)->FieldName();
    }
    return names;
}

inline std::string MessageOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

using TTexts = std::vector<std::string>;
