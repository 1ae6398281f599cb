// The lookups of the data module that follow the current antenna: pricing, tower interface,
// wind loads and the pattern index, each narrowing its companion table to the first matching
// line; the antenna's picture, the part number builder's availability and the text export.

#include "catalogue/CatalogueConsts.h"
#include "catalogue/FilterText.h"
#include "catalogue/WindloadColumns.h"
#include "catalogue/uDataMod.h"
#include "platform/classes/StringList.h"
#include "platform/db/Field.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StrUtils.h"
#include "texttable/uFilterDataSet.h"

#include <algorithm>
#include <array>

namespace {

// The part numbers whose wind loads the wind-load file lists under the part number itself.
constexpr std::array<const char*, 6> WindloadPartNumbers = {
    "QZT10-47", "QRV10-347", "QBN10-208", "QZT12-47", "QRV12-347", "QRV12-353",
};

// Narrows Table to the first line that passes Filter. Without a match the table is closed again
// when CloseWhenEmpty, else left open and empty; a table that no lookup can use fails. True when
// it holds a record.
bool NarrowTable(TFilterDataSet* Table, const std::string& Filter, bool CloseWhenEmpty) {
    Table->Close();
    Table->SetFilter(Filter);
    Table->SetFiltered(true);
    Table->SetFirstMatchOnly(true);
    Table->Open();
    if (Table->IsEmpty()) {
        Table->CheckFilterFields();
        if (CloseWhenEmpty) {
            Table->Close();
        }
        return false;
    }
    return true;
}

// A line of a companion table short of fields: it touches only the antennas it serves, while the
// rest of the file stays in use.
class EDamagedLine : public Exception {
public:
    using Exception::Exception;
};

// Reads every field of the table's current record, so that a line short of fields fails in the
// lookup that found it, not later in the window that shows it. Where every line of the file
// stops short, the failure is the whole file's.
void ReadWholeRecord(const TFilterDataSet* Table) {
    try {
        for (int i = 0; i < Table->FieldCount(); ++i) {
            Table->Fields()->Fields(i)->AsString();
        }
    } catch (const std::exception& e) {
        if (Table->SomeLineHolds(Table->FieldCount())) {
            throw EDamagedLine(e.what());
        }
        throw;
    }
}

// The text of a column of the table's current record; empty when the file has no such column.
std::string ColumnText(const TFilterDataSet* Table, const std::string& Column) {
    const TField* field = Table->FindField(Column);
    return field != nullptr ? field->AsString() : std::string();
}

} // namespace

bool TDataMod::RunLookup(std::initializer_list<TFilterDataSet*> Tables, const char* Context,
                         const std::function<bool()>& Narrow) {
    if (!AntData->Active()) {
        return false;
    }
    const auto closeTables = [&] {
        for (TFilterDataSet* table : Tables) {
            table->Close();
        }
    };
    // The state is taken before the file is read: a change while it is read counts as a change
    // after the failure, and is read again at the next move.
    const std::string file = (*Tables.begin())->ResolveFileName();
    const TDamagedFiles::TState state = TDamagedFiles::StateOf(file);
    if (FDamagedFiles.Unusable(file, state)) {
        closeTables();
        return false;
    }
    try {
        const bool found = Narrow();
        FDamagedFiles.Met(file, state);
        return found;
    } catch (const EDamagedLine& e) {
        // Only this antenna goes without; the message names the line, told once.
        closeTables();
        if (FDamagedFiles.Note(file, state, e.Message())) {
            ShowError(e.Message(), Context);
        }
        return false;
    } catch (const std::exception& e) {
        closeTables();
        if (FDamagedFiles.NoteUnusable(file, state)) {
            ShowError(e.what(), Context);
        }
        return false;
    }
}

bool TDataMod::OpenPricing() {
    return RunLookup({LOMData}, SContextPricing, [this] {
        const bool found = NarrowTable(LOMData, "PartNo=" + QuotedStr(GetPartNumber()), true);
        if (found) {
            ReadWholeRecord(LOMData);
        }
        return found;
    });
}

bool TDataMod::OpenTowerData() {
    return RunLookup({TowerData}, SContextTower, [this] {
        const std::string type = AntDataType->AsString();
        const std::string size = AntDataDiameter_Ft_M->AsString();
        const bool found = NarrowTable(TowerData,
                                       "Antenna_Type Contains " + QuotedStr(type) +
                                           " And Size_ft_m = " + QuotedStr(size),
                                       false);
        if (found) {
            ReadWholeRecord(TowerData);
        }
        return found;
    });
}

bool TDataMod::OpenWindData(TFilterDataSet* Table, const std::string& Key, const std::string& Size,
                            const std::string& Radome) {
    const bool found = NarrowTable(Table,
                                   "Antenna_Type Contains " + QuotedStr(Key) + " And Size_ft_m = " +
                                       QuotedStr(Size) + " And Radome = " + QuotedStr(Radome),
                                   false);
    // The wind-load window shows these columns: a file without one fails here, in the lookup,
    // and not when the window takes the table.
    Table->FieldByName(WindloadDescColumn);
    for (const char* column : WindloadLoadColumns) {
        Table->FieldByName(column);
    }
    if (found) {
        ReadWholeRecord(Table);
    }
    return found;
}

bool TDataMod::OpenWindloadData() {
    return RunLookup({WindData_Radome, WindData_NoRadome}, SContextWindload, [this] {
        const std::string type = AntDataType->AsString();
        const std::string size = AntDataDiameter_Ft_M->AsString();
        std::string key = type;
        WindData_NoRadome->Close();
        WindData_Radome->Close();
        if (type.empty()) {
            return false;
        }
        // With radome, and only when that found a record, without.
        const auto both = [&] {
            return OpenWindData(WindData_Radome, key, size, "Y") &&
                   OpenWindData(WindData_NoRadome, key, size, "N");
        };
        switch (type[0]) {
        case 'F':
        case 'P':
            return both();
        case 'H':
        case 'U': {
            const std::string partNumber = GetPartNumber();
            if (std::find(WindloadPartNumbers.begin(), WindloadPartNumbers.end(), partNumber) !=
                WindloadPartNumbers.end()) {
                key = partNumber;
            }
            return OpenWindData(WindData_Radome, key, size, "Y");
        }
        case 'K':
            return OpenWindData(WindData_NoRadome, key, size, "N");
        case 'V':
            if (type.size() > 1 && type[1] == 'H') {
                return OpenWindData(WindData_Radome, key, size, "Y");
            }
            return both();
        default:
            WindData_NoRadome->Close();
            WindData_Radome->Close();
            return false;
        }
    });
}

bool TDataMod::OpenRPEIndex() {
    return RunLookup({RPEData}, SContextRPE, [this] {
        return NarrowTable(RPEData, "ModNum=" + QuotedStr(GetPartNumber()), true);
    });
}

std::string TDataMod::GetAntennaImageFile() const {
    if (!LOMData->Active()) {
        return std::string();
    }
    return AppPath() + "Images/" + ColumnText(LOMData, "GraphicFile") + ".gif";
}

bool TDataMod::IsPartNumberBuilderAvailable() const {
    if (!LOMData->Active() || LOMData->FindField("Avail_Code") == nullptr) {
        return false;
    }
    return UpperCase(ColumnText(LOMData, "Avail_Code")) == "QLX_PNB";
}

void TDataMod::ExportCurrentAntenna(const std::string& FileName) const {
    TStringList lines;
    for (int i = 0; i < AntData->FieldCount(); ++i) {
        const TField* field = AntData->Fields()->Fields(i);
        if (field->Visible()) {
            lines.Add(field->DisplayLabel() + "\t" + field->AsString());
        }
    }
    lines.SaveToFile(FileName);
}
