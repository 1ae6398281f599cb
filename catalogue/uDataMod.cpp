#include "catalogue/uDataMod.h"

#include "catalogue/CatalogueConsts.h"
#include "components/uModTools.h"
#include "platform/classes/StringList.h"
#include "platform/db/Field.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "texttable/TableCache.h"
#include "texttable/uFilterDataSet.h"

TDataMod* DataMod = nullptr;

namespace {

constexpr const char* AntennaFile = "MWAnts.dat";
constexpr const char* PricingFile = "M_LOM.dat";
// The side tables' folder below the program folder.
constexpr const char* SideFolder = "Data/";

// The shared folder as the registry names it: the folder, with its "/", and whether the value
// named it relative to the program folder.
struct TCommonFiles {
    std::string Path;
    bool Relative = false;
};

TCommonFiles ReadCommonFiles() {
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey("\\Software\\Varnok\\Common Files", false)) {
        return {};
    }
    // A folder named relative to the program lies in the program folder, wherever the program
    // was started.
    const std::string value = registry.ReadString("Path");
    return {ExpandFileNameIn(ProgramFolder(), value) + "/", !value.empty() && value.front() != '/'};
}

// A persistent text field of a table, named after the table and the field.
TStringField* MakeField(TComponent* Owner, TFilterDataSet* Table, const std::string& Name,
                        bool Visible) {
    auto* field = new TStringField(Owner); // owned by the data module
    field->SetName(Table->Name() + Name);
    field->SetFieldName(Name);
    field->SetSize(TextFieldSize);
    field->SetVisible(Visible);
    field->SetDataSet(Table);
    return field;
}

} // namespace

TDataMod::TDataMod(TComponent* AOwner)
    : TDataModule(AOwner)
    , FCompanionTexts(std::make_unique<TTableCache>()) {
    SetName("DataMod");
    CreateTables();
    DataModuleCreate();
}

TDataMod::~TDataMod() {
    DataModuleDestroy();
    if (DataMod == this) {
        DataMod = nullptr;
    }
}

void TDataMod::CreateTables() {
    // table, file, in the side folder, delimiter, filtered
    const auto table = [this](const char* Name, const char* File, char Delimiter, bool Filtered) {
        auto* dataSet = new TFilterDataSet(this); // owned by the data module
        dataSet->SetName(Name);
        if (File != nullptr) {
            dataSet->SetFileName(File);
            dataSet->SetPath(SideFolder);
        }
        dataSet->SetDelimiter(Delimiter);
        dataSet->SetFiltered(Filtered);
        return dataSet;
    };
    // The two shared tables get their full file names at start-up.
    AntData = table("AntData", nullptr, '|', false);
    LOMData = table("LOMData", nullptr, '|', true);
    TowerData = table("TowerData", "Tower.dat", '|', false);
    FreqData = table("FreqData", "MWFreq.dat", '|', false);
    TypeData = table("TypeData", "MWAntTypes.dat", '|', false);
    AntSizeData = table("AntSizeData", "MWAntSizes.dat", '|', false);
    RPEData = table("RPEData", "FileIndx.txt", ',', true);
    WindData_Radome = table("WindData_Radome", "Windload.dat", '|', true);
    WindData_NoRadome = table("WindData_NoRadome", "Windload.dat", '|', true);
    // The lookups open these again at every move of the antenna list.
    for (TFilterDataSet* companion :
         {LOMData, TowerData, RPEData, WindData_Radome, WindData_NoRadome}) {
        companion->SetTextCache(FCompanionTexts.get());
    }

    const auto ant = [this](const char* Name, bool Visible) {
        return MakeField(this, AntData, Name, Visible);
    };
    AntDataFreq = ant("Freq", true);
    AntDataFlange = ant("Flange", true);
    AntDataID = ant("ID", false);
    AntDataPSI_MAX = ant("PSI_MAX", false);
    AntDataMisc = ant("Misc", false);
    AntDataSize_FT = ant("Size_FT", false);
    AntDataBegFreq = ant("BegFreq", false);
    AntDataCURRENT = ant("CURRENT", false);
    AntDataOldPartNum = ant("OldPartNum", false);
    AntDataPartNum = ant("PartNum", true);
    AntDataRPE = ant("RPE", true);
    AntDataETSI_GAIN = ant("ETSI_GAIN", true);
    AntDataFCC74 = ant("FCC74", true);
    AntDataFCC78 = ant("FCC78", true);
    AntDataFCC101 = ant("FCC101", true);
    AntDataETSI_CLASS = ant("ETSI_CLASS", true);
    AntDataGain_Low = ant("Gain_Low", true);
    AntDataGain_Med = ant("Gain_Med", true);
    AntDataGain_High = ant("Gain_High", true);
    AntDataBW_H = ant("BW_H", true);
    AntDataBW_V = ant("BW_V", true);
    AntDataX_pol = ant("X_pol", true);
    AntDataF_B = ant("F_B", true);
    AntDataVSWR = ant("VSWR", true);
    AntDataReturn_Loss = ant("Return_Loss", true);
    AntDataType = ant("Type", false);
    AntDataGroup = ant("Group", false);
    AntDataDiameter_Ft_M = ant("Diameter_Ft_M", true);
    AntDataPolarization = ant("Polarization", true);

    RPETool = new TModTools(this); // owned by the data module
    RPETool->SetName("RPETool");
    RPETool->SetRegistryPath("Software\\Varnok");
    RPETool->SetIniSection("RPE Tool");

    TowerDataAntenna_Type = MakeField(this, TowerData, "Antenna_Type", false);
    TowerDataSize_ft_m = MakeField(this, TowerData, "Size_ft_m", false);
    TowerDataGraphic = MakeField(this, TowerData, "Graphic", false);
    for (int i = 0; i < 21; ++i) {
        TowerDataDimensions[i] = MakeField(this, TowerData, std::string(1, char('A' + i)), true);
    }
}

void TDataMod::DataModuleCreate() {
    try {
        FFilterList = std::make_unique<TStringList>(true);
        SetAppPath(ProgramFolder());
        const TCommonFiles commonFiles = ReadCommonFiles();
        SetDataPath(commonFiles.Path);
        for (const char* shared : {AntennaFile, PricingFile}) {
            const std::string file = DataPath() + shared;
            if (FileExists(file)) {
                continue;
            }
            // A folder in the table's place is named, as the table itself would name it; so is
            // the file looked for where a relative shared folder led.
            throw Exception(DirectoryExists(file) || commonFiles.Relative
                                ? std::string(SFilesMissing) + "\r\n" +
                                      FileMissingMessage(file, file)
                                : std::string(SFilesMissing));
        }
        AntData->SetFileName(DataPath() + AntennaFile);
        LOMData->SetFileName(DataPath() + PricingFile);
        FreqData->Open();
        TypeData->Open();
        AntSizeData->Open();
    } catch (const std::exception& e) {
        ShowError(e.what(), "");
        // The program ends: no further window is made and the message loop does not run.
        if (Application != nullptr) {
            Application->Terminate();
        }
    }
}

void TDataMod::DataModuleDestroy() {
    try {
        FreqData->Close();
        TypeData->Close();
        AntSizeData->Close();
    } catch (const std::exception& e) {
        // A control that fails to follow cannot keep the data module from going.
        if (Application != nullptr) {
            Application->ShowException(e);
        }
    }
    FFilterList.reset();
}

std::string TDataMod::GetPartNumber() const {
    return AntDataPartNum->AsString();
}

void TDataMod::ShowError(const std::string& Message, const std::string& Context) {
    // append, not +: GCC 12 falsely reports -Warray-bounds on moving a joined string.
    MessageDlg(
        std::string(SErrorEncountered).append("\r").append(Message).append("\r\n").append(Context),
        mtError, mbOK);
}

void TDataMod::ShowInfo(const std::string& Message) {
    MessageDlg(Message, mtInformation, mbOK);
}

std::string GetCommonFilesPath() {
    return ReadCommonFiles().Path;
}
