#pragma once
// The table the data-aware control tests run on: five antennas with display labels, read by a
// TFilterDataSet named "Ants" from a file of the test's own, and a data source over it. Both
// start closed.

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"
#include "texttable/uFilterDataSet.h"

#include <functional>
#include <string>

inline constexpr const char* AntennaTable = "PartNum|Freq|Desc\r\n"
                                            "Part Number|Frequency|Description\r\n"
                                            "QZT01|6 GHz|Standard dish\r\n"
                                            "QZT02|7 GHz|High performance dish\r\n"
                                            "QZT03|8 GHz|Shielded\r\n"
                                            "QZT04|11 GHz|Dual polarized\r\n"
                                            "QZT05|13 GHz|Compact\r\n";

struct TDBTestTable {
    TDBTestTable() {
        Table.SetName("Ants");
        Table.SetFileName(Dir.Write("ants.dat", AntennaTable));
        Table.SetHasDisplayLabels(true);
        Source.SetDataSet(&Table);
    }

    // The value of a field in the current record.
    std::string Value(const std::string& FieldName) const {
        return Table.FieldByName(FieldName)->AsString();
    }
    // Writes a value into the current record as a program would.
    void Change(const std::string& FieldName, const std::string& Value) {
        Table.Edit();
        Table.FieldByName(FieldName)->SetAsString(Value);
        Table.Post();
    }

    TempDir Dir;
    TFilterDataSet Table{nullptr};
    TDataSource Source{nullptr};
};

inline std::string MessageOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}
