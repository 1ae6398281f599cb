// The antenna query of the data module: loading the antenna list under the current query's
// filter, closing it with the tables that follow the current antenna, and checking that the
// current antenna's line holds every field.

#include "catalogue/CatalogueConsts.h"
#include "catalogue/uDataMod.h"
#include "platform/classes/StringList.h"
#include "platform/db/Field.h"
#include "platform/db/Fields.h"
#include "platform/sysutils/FormatSettings.h"
#include "texttable/uFilterDataSet.h"

bool TDataMod::LoadAntennaList() {
    try {
        ResetAntennaData();
        if (!(FQueryType == TQueryType(qtAll))) {
            ApplyQueryFilter();
        }
        FAntennaFileState = TDamagedFiles::StateOf(AntData->ResolveFileName());
        {
            // The tables write their numbers with a full stop, and so does the query (see
            // FilterNumber): numbers compare as written, whatever the user's separator.
            const TDecimalSeparatorScope tableNumbers('.');
            AntData->Open();
        }
        if (AntData->IsEmpty()) {
            CloseAntennaData();
            ShowInfo(SNoAntennas);
            return false;
        }
        AntData->First();
        AntData->EnableControls();
        return true;
    } catch (const std::exception& e) {
        CloseAntennaData();
        ShowError(e.what(), SContextAntennaData);
        return false;
    }
}

void TDataMod::ResetAntennaData() {
    AntData->Close();
    AntData->DisableControls();
    AntData->SetFilter(std::string());
    AntData->SetFiltered(false);
    AntData->SetIgnoreLine(1);
    AntData->SetHasDisplayLabels(true);
    AntData->SetFirstMatchOnly(false);
}

void TDataMod::ApplyQueryFilter() {
    for (int i = 0; i < FFilterList->Count(); ++i) {
        const auto* term = static_cast<const TFilterObj*>(FFilterList->Objects(i));
        const std::string text = term->FieldName + term->Operator + term->Value;
        AntData->SetFilter(AntData->Filter().empty() ? text : AntData->Filter() + " And " + text);
    }
    AntData->SetFiltered(true);
    AntData->SetFirstMatchOnly(false);
}

void TDataMod::CloseAntennaData() {
    AntData->Close();
    LOMData->Close();
    TowerData->Close();
    WindData_NoRadome->Close();
    WindData_Radome->Close();
    AntData->EnableControls();
}

bool TDataMod::CheckCurrentAntenna() {
    if (CurrentAntennaReadable()) {
        return true;
    }
    LOMData->Close();
    TowerData->Close();
    WindData_NoRadome->Close();
    WindData_Radome->Close();
    RPEData->Close();
    return false;
}

bool TDataMod::CurrentAntennaReadable() {
    if (!AntData->Active() || AntData->IsEmpty()) {
        return true;
    }
    try {
        for (int i = 0; i < AntData->FieldCount(); ++i) {
            AntData->Fields()->Fields(i)->AsString();
        }
        return true;
    } catch (const std::exception& e) {
        // The message names the line and its first missing field: one message for each line.
        if (FDamagedFiles.Note(AntData->ResolveFileName(), FAntennaFileState, e.what())) {
            ShowError(e.what(), SContextAntennaData);
        }
        return false;
    }
}
