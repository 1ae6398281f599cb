// The data module's start-up: the program and shared folders from the registry, the check of
// the shared tables, the three lists, the error box that ends the run, and the notice box.

#include "catalogue/uDataMod.h"
#include "components/uModTools.h"
#include "platform/classes/StringList.h"
#include "platform/db/Field.h"
#include "platform/db/Fields.h"
#include "platform/forms/Responder.h"
#include "platform/registry/Registry.h"
#include "platform/sysutils/FileUtils.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "texttable/uFilterDataSet.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace catalogue_test {
namespace {

using TTexts = std::vector<std::string>;

// The first field of every record from First to Eof. The table must be open, and its cursor is
// left at Eof.
std::vector<std::string> ColumnValues(TDataSet* Table) {
    std::vector<std::string> values;
    Table->First();
    while (!Table->Eof()) {
        values.push_back(Table->Fields()->Fields(0)->AsString());
        Table->Next();
    }
    return values;
}

// Runs the test in another current folder and comes back.
class TCurrentFolder {
public:
    // Saves the current folder before changing it. A failed change is marked with EXPECT, and the
    // test goes on.
    explicit TCurrentFolder(const std::string& Folder)
        : FSaved(GetCurrentDir()) {
        EXPECT_TRUE(SetCurrentDir(Folder));
    }
    // Restores the saved folder when the scope ends, also when an ASSERT leaves the test early.
    // The next test therefore starts in the usual folder.
    ~TCurrentFolder() { SetCurrentDir(FSaved); }

private:
    std::string FSaved;
};

// Adds nothing to TCatalogueTest. Each test calls Install itself, or changes the registry in
// between, before the module starts.
class DataModStartup : public TCatalogueTest {};

// After start-up the antenna and pricing tables are named but not opened. The three side lists are
// open, with rows in file order. DataPath is the registry value with "/" appended.
TEST_F(DataModStartup, FindsTheSharedTablesInTheRegisteredFolderAndOpensTheThreeLists) {
    Install();
    StartDataModule();
    ASSERT_NE(DataMod, nullptr);
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_FALSE(App.Terminated());
    EXPECT_EQ(DataMod->AppPath(), ProgramFolder());
    EXPECT_EQ(DataMod->DataPath(), Shared.Path() + "/");
    EXPECT_EQ(DataMod->AntData->FileName(), Shared.Path() + "/MWAnts.dat");
    EXPECT_EQ(DataMod->LOMData->FileName(), Shared.Path() + "/M_LOM.dat");
    EXPECT_FALSE(DataMod->AntData->Active());
    EXPECT_FALSE(DataMod->LOMData->Active());
    EXPECT_EQ(ColumnValues(DataMod->FreqData),
              (TTexts{"5.925-6.425", "6.425-7.125", "10.7-11.7", "Band 'A'"}));
    EXPECT_EQ(ColumnValues(DataMod->TypeData), (TTexts{"PL", "FP", "HP", "O'B"}));
    EXPECT_EQ(ColumnValues(DataMod->AntSizeData),
              (TTexts{"2 (0.6)", "3 (0.9)", "4 (1.2)", "6 (1.8)"}));
    EXPECT_TRUE(DataMod->QueryType().Empty());
    EXPECT_EQ(DataMod->FilterList()->Count(), 0);
    EXPECT_EQ(DataMod->GetPartNumber(), "");
}

// Side tables are described with the relative path "Data/" and bare file names. The two shared
// tables have an empty Path, and their full file names are checked in the first test. Only RPEData
// is separated by commas.
TEST_F(DataModStartup, DescribesEveryTableAsTheCatalogueReadsIt) {
    Install();
    StartDataModule();
    struct TCase {
        TFilterDataSet* Table;
        const char* File;
        const char* Path;
        char Delimiter;
        bool Filtered;
    };
    const TCase cases[] = {
        {DataMod->TowerData, "Tower.dat", "Data/", '|', false},
        {DataMod->FreqData, "MWFreq.dat", "Data/", '|', false},
        {DataMod->TypeData, "MWAntTypes.dat", "Data/", '|', false},
        {DataMod->AntSizeData, "MWAntSizes.dat", "Data/", '|', false},
        {DataMod->RPEData, "FileIndx.txt", "Data/", ',', true},
        {DataMod->WindData_Radome, "Windload.dat", "Data/", '|', true},
        {DataMod->WindData_NoRadome, "Windload.dat", "Data/", '|', true},
        {DataMod->LOMData, nullptr, "", '|', true},
        {DataMod->AntData, nullptr, "", '|', false},
    };
    for (const TCase& c : cases) {
        if (c.File != nullptr) {
            EXPECT_EQ(c.Table->FileName(), c.File) << c.Table->Name();
        }
        EXPECT_EQ(c.Table->Path(), c.Path) << c.Table->Name();
        EXPECT_EQ(c.Table->Delimiter(), c.Delimiter) << c.Table->Name();
        EXPECT_EQ(c.Table->Filtered(), c.Filtered) << c.Table->Name();
    }
    // The antenna table's 29 persistent fields, nine of them hidden, named after the table.
    TDataSet* ants = DataMod->AntData;
    ASSERT_EQ(ants->FieldCount(), 29);
    int visible = 0;
    for (int i = 0; i < 29; ++i) {
        const TField* field = ants->Fields()->Fields(i);
        EXPECT_EQ(field->FieldName(), AntennaColumns()[static_cast<size_t>(i)]);
        EXPECT_EQ(field->Name(), "AntData" + field->FieldName());
        EXPECT_EQ(field->Size(), 50);
        visible += field->Visible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 20);
    EXPECT_FALSE(DataMod->AntDataType->Visible());
    EXPECT_TRUE(DataMod->AntDataDiameter_Ft_M->Visible());
    ASSERT_EQ(DataMod->TowerData->FieldCount(), 24);
    EXPECT_EQ(DataMod->TowerData->Fields()->Fields(23)->Name(), "TowerDataU");
    EXPECT_FALSE(DataMod->TowerDataGraphic->Visible());
    EXPECT_EQ(DataMod->RPETool->RegistryPath(), "Software\\Varnok");
    EXPECT_EQ(DataMod->RPETool->IniSection(), "RPE Tool");
    EXPECT_TRUE(DataMod->RPETool->UseRegistry());
}

TEST_F(DataModStartup, WithoutTheRegistryKeyTheSharedTablesComeFromTheCurrentFolder) {
    Install();
    // With the key gone, DataPath is "", and the shared file names stay bare.
    TRegistry().DeleteKey("\\Software\\Varnok\\Common Files");
    // The current folder has the shared tables and side lists of its own, which are not read.
    TempDir current;
    current.Write("MWAnts.dat", SharedTables()["MWAnts.dat"]);
    current.Write("M_LOM.dat", SharedTables()["M_LOM.dat"]);
    current.Write("Data/MWFreq.dat", "Freq\r\nnot this band\r\n");
    // The current folder holds its own MWAnts.dat, M_LOM.dat and Data/MWFreq.dat. Only the shared
    // tables are taken from it: the band list still starts with the fixture's first band, not "not
    // this band".
    TCurrentFolder inside(current.Path());
    StartDataModule();
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_EQ(DataMod->DataPath(), "");
    EXPECT_EQ(DataMod->AntData->FileName(), "MWAnts.dat");
    EXPECT_EQ(ColumnValues(DataMod->FreqData).front(), "5.925-6.425");
    DataMod->SetQueryType(qtAll);
    EXPECT_TRUE(DataMod->LoadAntennaList());
}

// A shared folder named relative to the program lies in the program folder, whatever folder the
// program was started from.
TEST_F(DataModStartup, ARelativeSharedFolderLiesInTheProgramFolder) {
    // The shared tables are copied into program/common, the registry names "common", and the run
    // starts from an unrelated folder. DataPath then lies under the program folder, not the
    // current one.
    Install();
    for (const auto& [name, content] : SharedTables()) {
        Program.Write("common/" + name, content);
    }
    SetCommonFilesPath("common");
    TempDir elsewhere;
    TCurrentFolder inside(elsewhere.Path());
    StartDataModule();
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_FALSE(App.Terminated());
    EXPECT_EQ(DataMod->DataPath(), ProgramFolderOfTests() + "common/");
    EXPECT_EQ(DataMod->AntData->FileName(), ProgramFolderOfTests() + "common/MWAnts.dat");
    DataMod->SetQueryType(qtAll);
    EXPECT_TRUE(DataMod->LoadAntennaList());
}

TEST_F(DataModStartup, ASharedFolderValueIsTakenAsItStandsWithASlashAppended) {
    struct TCase {
        const char* Name;
        std::function<void(const std::string&)> Registry;
        std::string DataPath; // "<shared>" for the fixture's folder
        bool Starts;
    };
    // "<shared>" stands for the fixture's folder. A key without a value and an empty value both
    // give DataPath "/", and start-up fails with one message. A value already ending in "/" gets
    // another appended, giving "<shared>//".
    const TCase cases[] = {
        {"key without value", [](const std::string&) { CreateCommonFilesKey(); }, "/", false},
        {"empty value", [](const std::string&) { SetCommonFilesPath(""); }, "/", false},
        {"value with its slash", [](const std::string& s) { SetCommonFilesPath(s + "/"); },
         "<shared>//", true},
    };
    for (const TCase& c : cases) {
        // A fresh application per case, so Terminated reflects this case alone.
        TApplication app;
        Install();
        // Install writes the Path value again. Deleting the key lets each case build the registry
        // state it describes from nothing.
        TRegistry().DeleteKey("\\Software\\Varnok\\Common Files");
        c.Registry(Shared.Path());
        ClearMessageLog();
        app.CreateForm(DataMod);
        // rfind(...,0)==0 tests for the prefix, and substr(8) drops the eight characters of
        // "<shared>": "<shared>//" becomes Shared.Path()+"//".
        const std::string expected = c.DataPath.rfind("<shared>", 0) == 0
                                         ? Shared.Path() + c.DataPath.substr(8)
                                         : c.DataPath;
        EXPECT_EQ(DataMod->DataPath(), expected) << c.Name;
        EXPECT_EQ(!app.Terminated(), c.Starts) << c.Name;
        EXPECT_EQ(MessageLog().size(), c.Starts ? 0u : 1u) << c.Name;
    }
}

TEST_F(DataModStartup, AFailureShowsOneErrorBoxAndEndsTheRun) {
    struct TCase {
        const char* Name;
        std::function<void(TCatalogueTest&)> Break;
        std::string Message;
    };
    // Each case breaks one thing after a full Install. Each must produce exactly one error box of
    // kind mtError with only OK, and leave the run terminated.
    const TCase cases[] = {
        {"no antenna table", [](auto& t) { t.SetSharedTable("MWAnts.dat", nullptr); },
         "One or more files needed to run this application are missing."},
        {"no pricing table", [](auto& t) { t.SetSharedTable("M_LOM.dat", nullptr); },
         "One or more files needed to run this application are missing."},
        // A folder in place of a shared table is named as a folder.
        {"antenna table a folder",
         [](auto& t) {
             // The file is removed first so a folder can take its name.
             t.SetSharedTable("MWAnts.dat", nullptr);
             std::filesystem::create_directory(t.Shared.File("MWAnts.dat"));
         },
         "One or more files needed to run this application are missing.\r\n<shared>/MWAnts.dat "
         "does not exist (it is a folder)"},
        {"pricing table a folder",
         [](auto& t) {
             t.SetSharedTable("M_LOM.dat", nullptr);
             std::filesystem::create_directory(t.Shared.File("M_LOM.dat"));
         },
         "One or more files needed to run this application are missing.\r\n<shared>/M_LOM.dat "
         "does not exist (it is a folder)"},
        {"no band list", [](auto& t) { t.SetSideTable("MWFreq.dat", nullptr); },
         "MWFreq.dat does not exist"},
        {"no size list", [](auto& t) { t.SetSideTable("MWAntSizes.dat", nullptr); },
         "MWAntSizes.dat does not exist"},
        {"registry value of another type", [](auto&) { SetCommonFilesPathAsNumber(7); },
         "Invalid data type for 'Path'"},
        // Where a relative shared folder led is named.
        {"relative shared folder that leads nowhere",
         [](auto&) { SetCommonFilesPath("../nowhere"); },
         "One or more files needed to run this application are missing.\r\n"
         "<program>../nowhere/MWAnts.dat does not exist"},
        {"relative shared folder without the pricing table",
         [](auto& t) {
             // Only MWAnts.dat is copied to program/common, so the check reaches M_LOM.dat and
             // names it under the program folder.
             t.Program.Write("common/MWAnts.dat", SharedTables()["MWAnts.dat"]);
             SetCommonFilesPath("common");
         },
         "One or more files needed to run this application are missing.\r\n"
         "<program>common/M_LOM.dat does not exist"},
    };
    for (const TCase& c : cases) {
        TApplication app;
        Install();
        c.Break(*this);
        ClearMessageLog();
        app.CreateForm(DataMod);
        ASSERT_EQ(MessageLog().size(), 1u) << c.Name;
        EXPECT_EQ(MessageLog()[0].Kind, mtError) << c.Name;
        EXPECT_EQ(MessageLog()[0].Buttons, TMsgDlgButtons(mbOK)) << c.Name;
        std::string message = c.Message;
        // Replaces the first occurrence of each placeholder, and every message has at most one.
        // ProgramFolderOfTests ends in "/", so "<program>common/" becomes "<folder>/common/".
        for (const auto& [name, folder] :
             {std::pair{std::string("<shared>"), Shared.Path()},
              std::pair{std::string("<program>"), ProgramFolderOfTests()}}) {
            if (const size_t at = message.find(name); at != std::string::npos) {
                message.replace(at, name.size(), folder);
            }
        }
        // The context is empty, so the expected text ends in "\r\n".
        EXPECT_EQ(MessageLog()[0].Text, ErrorText(message, "")) << c.Name;
        EXPECT_TRUE(app.Terminated()) << c.Name;
        // Removes whatever stands in place of the shared tables, empty folders included. The next
        // case's Install can then write the files again.
        std::filesystem::remove(Shared.File("MWAnts.dat"));
        std::filesystem::remove(Shared.File("M_LOM.dat"));
    }
}

TEST_F(DataModStartup, ClosesTheListsWhenItGoes) {
    Install();
    // Built directly rather than through App, with the global pointed at it by hand. After reset
    // the global is expected back at nullptr.
    auto dataModule = std::make_unique<TDataMod>(nullptr);
    DataMod = dataModule.get();
    std::vector<std::string> closed;
    for (TFilterDataSet* list : {DataMod->FreqData, DataMod->TypeData, DataMod->AntSizeData}) {
        // Records the order in which the three side lists close while the module is destroyed.
        // `closed` outlives the module, because reset happens inside the test.
        list->SetAfterClose([&closed](TDataSet* Table) { closed.push_back(Table->Name()); });
    }
    dataModule.reset();
    EXPECT_EQ(closed, (TTexts{"FreqData", "TypeData", "AntSizeData"}));
    EXPECT_EQ(DataMod, nullptr);
}

// ShowError wraps its texts as ErrorText does, and ShowInfo passes its text unchanged as an
// information box with OK. Each call adds one entry to the message log, in call order.
TEST_F(DataModStartup, TheErrorAndNoticeBoxesShowTheirTextsAsTheyStand) {
    Install();
    StartDataModule();
    DataMod->ShowError("Stream read error", " loading Pricing data");
    DataMod->ShowError("Stream read error", "");
    DataMod->ShowInfo("Sorry, no antennas are availble for this query.");
    ASSERT_EQ(MessageLog().size(), 3u);
    EXPECT_EQ(MessageLog()[0].Text,
              "The following error was encountered:\rStream read error\r\n loading Pricing data");
    EXPECT_EQ(MessageLog()[1].Text, "The following error was encountered:\rStream read error\r\n");
    EXPECT_EQ(MessageLog()[2].Kind, mtInformation);
    EXPECT_EQ(MessageLog()[2].Buttons, TMsgDlgButtons(mbOK));
    EXPECT_EQ(MessageLog()[2].Text, "Sorry, no antennas are availble for this query.");
}

} // namespace
} // namespace catalogue_test
