#pragma once
// TDataMod: the catalogue's data module, the one non-visual container that owns every table.
// It decides where the tables live (the program folder and the shared data folder named in the
// registry), checks at start-up that the two shared tables exist, opens the band, type and size
// lists that feed the query dialog, and shows the error and notice boxes of every data operation.
// It also holds the antenna query (QueryType, FilterList) with the load of the antenna list, and
// the lookups that narrow the companion tables to the current antenna. Every window reaches the
// tables through the single instance DataMod.

#include "catalogue/DamagedFiles.h"
#include "catalogue/uQueryTypes.h"
#include "platform/forms/DataModule.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class TFilterDataSet;
class TModTools;
class TStringField;
class TStringList;
class TTableCache;

class TDataMod : public TDataModule {
public:
    // Makes the tables as the data module's description gives them, then runs DataModuleCreate.
    explicit TDataMod(TComponent* AOwner);
    ~TDataMod() override;

    // The tables; owned by the data module.
    TFilterDataSet* AntData;
    TFilterDataSet* LOMData;
    TFilterDataSet* TowerData;
    TFilterDataSet* FreqData;
    TFilterDataSet* TypeData;
    TFilterDataSet* AntSizeData;
    TFilterDataSet* RPEData;
    TFilterDataSet* WindData_Radome;
    TFilterDataSet* WindData_NoRadome;

    // The persistent fields of AntData, in file order; owned by the data module.
    TStringField* AntDataFreq;
    TStringField* AntDataFlange;
    TStringField* AntDataID;
    TStringField* AntDataPSI_MAX;
    TStringField* AntDataMisc;
    TStringField* AntDataSize_FT;
    TStringField* AntDataBegFreq;
    TStringField* AntDataCURRENT;
    TStringField* AntDataOldPartNum;
    TStringField* AntDataPartNum;
    TStringField* AntDataRPE;
    TStringField* AntDataETSI_GAIN;
    TStringField* AntDataFCC74;
    TStringField* AntDataFCC78;
    TStringField* AntDataFCC101;
    TStringField* AntDataETSI_CLASS;
    TStringField* AntDataGain_Low;
    TStringField* AntDataGain_Med;
    TStringField* AntDataGain_High;
    TStringField* AntDataBW_H;
    TStringField* AntDataBW_V;
    TStringField* AntDataX_pol;
    TStringField* AntDataF_B;
    TStringField* AntDataVSWR;
    TStringField* AntDataReturn_Loss;
    TStringField* AntDataType;
    TStringField* AntDataGroup;
    TStringField* AntDataDiameter_Ft_M;
    TStringField* AntDataPolarization;

    // The persistent fields of TowerData, in file order; owned by the data module.
    TStringField* TowerDataAntenna_Type;
    TStringField* TowerDataSize_ft_m;
    TStringField* TowerDataGraphic;
    TStringField* TowerDataDimensions[21]; // A to U

    // The tool-list component with RegistryPath "Software\Varnok" and IniSection "RPE Tool";
    // owned by the data module. Nothing in the catalogue reads it.
    TModTools* RPETool;

    // The program folder, with its trailing "/"; "Images/" lies below it.
    const std::string& AppPath() const { return FAppPath; }
    void SetAppPath(const std::string& Value) { FAppPath = Value; }
    // The shared folder of MWAnts.dat and M_LOM.dat, with its trailing "/", or empty for the
    // current folder.
    const std::string& DataPath() const { return FDataPath; }
    void SetDataPath(const std::string& Value) { FDataPath = Value; }

    // The part number of the current antenna; empty while the antenna list is closed.
    std::string GetPartNumber() const;

    // The error box of every data operation: "The following error was encountered:", a carriage
    // return, the message, a carriage return and line feed, the context.
    void ShowError(const std::string& Message, const std::string& Context);
    // The notice box with the message and an OK button.
    void ShowInfo(const std::string& Message);

    // The antenna query: the kind of the last query and its terms, field name with a TFilterObj
    // each, in the order added; the list owns its terms.
    TQueryType QueryType() const { return FQueryType; }
    void SetQueryType(TQueryType Value) { FQueryType = Value; }
    TStringList* FilterList() const { return FFilterList.get(); }

    // Loads the antenna list under the current query; true when it holds at least one antenna.
    // An empty result and a failure close the list and its lookups and tell the user.
    bool LoadAntennaList();
    // Closes the antenna list and sets its reading switches for a fresh load.
    void ResetAntennaData();
    // Writes the terms of FilterList into the antenna list's filter.
    void ApplyQueryFilter();
    // Closes the antenna list and the tables that follow the current antenna.
    void CloseAntennaData();
    // Whether every field of the current antenna can be read. When its line is short of fields,
    // closes the tables that follow the current antenna and returns false, having told the user
    // as CurrentAntennaReadable does. True while the antenna list is closed.
    bool CheckCurrentAntenna();
    // Whether every field of the current antenna can be read. When its line is short of fields,
    // shows the error box with the antenna list's context, once for each damaged line of the
    // antenna file as it stood when the list was loaded, and returns false.
    bool CurrentAntennaReadable();

    // The lookups that follow the current antenna: each narrows its companion table to the
    // current antenna and tells whether it holds a record. With the antenna list closed each
    // returns false without touching its table; a failure, a record whose line is short of fields
    // and a table whose header or every line lacks a field the lookup tests among them, closes
    // the table, shows the error box with the lookup's context, and returns false. The box comes
    // once for a file in a given state. A file of no use to any antenna (a missing column, every
    // line short, unreadable) is then skipped: while it stays as it stood when it failed, the
    // lookup returns false at once, for every antenna, and shows nothing; once it has changed it
    // is read again. A damaged line touches only the antennas it serves: the box for it comes once
    // while the file stays as it is, and every other antenna is looked up as before.
    bool OpenPricing();
    bool OpenTowerData();
    bool OpenWindloadData();
    bool OpenRPEIndex();
    // The full name of the current antenna's picture below "Images/", or empty without a
    // pricing record.
    std::string GetAntennaImageFile() const;
    // Whether the part number builder knows the current antenna.
    bool IsPartNumberBuilderAvailable() const;
    // Writes the visible fields of the current antenna, display label, tab and text per line,
    // replacing FileName in one step; a failure leaves an old file as it was and reaches the
    // caller.
    void ExportCurrentAntenna(const std::string& FileName) const;

private:
    void CreateTables();
    void DataModuleCreate();
    void DataModuleDestroy();
    bool OpenWindData(TFilterDataSet* Table, const std::string& Key, const std::string& Size,
                      const std::string& Radome);
    // The frame of a lookup over the file of Tables (the first one's): runs Narrow unless the
    // antenna list is closed or the file stands as it stood when it was found of no use; on a
    // failure closes Tables and tells the user once for the damage and the file's state.
    bool RunLookup(std::initializer_list<TFilterDataSet*> Tables, const char* Context,
                   const std::function<bool()>& Narrow);

    std::string FAppPath;
    std::string FDataPath;
    TQueryType FQueryType;
    std::unique_ptr<TStringList> FFilterList;
    // The texts of the companion tables that the lookups narrow at every move, read again only
    // when their files change. The tables' records hold the texts they read, so the tables may
    // outlive it: they only close once it has gone.
    std::unique_ptr<TTableCache> FCompanionTexts;
    // The table files found damaged, and what has been told of them.
    TDamagedFiles FDamagedFiles;
    // The antenna file as it stood when the list was last loaded.
    TDamagedFiles::TState FAntennaFileState;
};

// The shared folder named by the registry value "Path" of "Software\Varnok\Common Files", with a
// "/" appended ("/" when the value is missing or empty), or empty when the key is missing. A
// relative value names a folder in the program folder. A value of another type fails with the
// registry's message.
std::string GetCommonFilesPath();

// The catalogue's data module.
extern TDataMod* DataMod;
