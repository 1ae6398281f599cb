// The start-up of the program: the splash window while the data module and the windows are
// made in their order, the end of the run when the data module or a window cannot start, and
// damaged installations, each of which shows its box and none of which ends the program unasked.

#include "catalogue/PyloraMain.h"
#include "catalogue/StatusPanels.h"
#include "catalogue/uAbout.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "catalogue/uQuery.h"
#include "catalogue/uTower.h"
#include "catalogue/uWindload.h"
#include "platform/dbctrls/dxDBGrid.h"
#include "platform/dbctrls/dxDBGridModel.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/catalogue/TableDamage.h"
#include "texttable/uFilterDataSet.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

namespace catalogue_test {
namespace {

using TTexts = std::vector<std::string>;

// The names of the application's components, in the order made.
TTexts ComponentNames(const TApplication& App) {
    TTexts names;
    for (int i = 0; i < App.ComponentCount(); ++i) {
        names.push_back(App.Components(i)->Name());
    }
    return names;
}

class Startup : public TCatalogueTest {};

TEST_F(Startup, MakesTheDataModuleAndTheWindowsInOrderAndFreesTheSplashWindow) {
    Install();
    EXPECT_TRUE(CreateCatalogue());
    bool splashSeen = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        splashSeen |= window->windowFlags().testFlag(Qt::SplashScreen);
    }
    EXPECT_FALSE(splashSeen);
    EXPECT_EQ(ComponentNames(App), (TTexts{"DataMod", "frmAntCat", "frmQuery", "frmTower",
                                           "frmWindload", "AboutBox", "frmFindRecord"}));
    ASSERT_NE(DataMod, nullptr);
    ASSERT_NE(frmAntCat, nullptr);
    EXPECT_EQ(App.MainForm(), frmAntCat);
    EXPECT_EQ(frmAntCat->Caption(), "PYLORA\x99");
    EXPECT_EQ(frmQuery->Caption(), "Query Options");
    EXPECT_EQ(frmTower->Caption(), "Tower Interface");
    EXPECT_EQ(frmWindload->Caption(), "Windload");
    EXPECT_EQ(AboutBox->Caption(), "About");
    EXPECT_EQ(frmFindRecord->Caption(), "Find Text");
    // The main window's creation loaded the whole list.
    EXPECT_EQ(DataMod->QueryType(), TQueryType(qtAll));
    EXPECT_EQ(DataMod->AntData->RecordCount(), 14);
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_FALSE(App.Terminated());
}

TEST_F(Startup, AMissingSharedTableShowsOneBoxAndEndsTheRunWithoutAWindow) {
    Install();
    SetSharedTable("M_LOM.dat", nullptr);
    EXPECT_EQ(PyloraMain(), 1); // returns at once: the run has ended
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text,
              ErrorText("One or more files needed to run this application are missing.", ""));
    EXPECT_TRUE(App.Terminated());
    EXPECT_EQ(ComponentNames(App), TTexts{"DataMod"});
    EXPECT_EQ(frmAntCat, nullptr);
    EXPECT_EQ(frmQuery, nullptr);
    EXPECT_EQ(frmFindRecord, nullptr);
    EXPECT_FALSE(DataMod->AntData->Active());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST_F(Startup, AFolderInPlaceOfTheBandListIsNamedAsAFolder) {
    Install();
    SetSideTable("MWFreq.dat", nullptr);
    const std::string folder = ProgramFolderOfTests() + "Data/MWFreq.dat";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    EXPECT_EQ(PyloraMain(), 1);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text,
              ErrorText("MWFreq.dat does not exist (" + folder + " is a folder)", ""));
    EXPECT_TRUE(App.Terminated());
}

TEST_F(Startup, AWindowThatCannotBeMadeShowsItsFailureAndEndsTheRun) {
    Install();
    SetSideTable("MWAntTypes.dat", "Types\r\nPL\r\nFP\r\n");
    EXPECT_EQ(PyloraMain(), 1);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, ErrorText("TypeData: Field 'Type' not found in " +
                                                  ProgramFolderOfTests() + "Data/MWAntTypes.dat",
                                              ""));
    EXPECT_TRUE(App.Terminated());
    // The query dialog failed: nothing after it was made.
    EXPECT_EQ(ComponentNames(App), (TTexts{"DataMod", "frmAntCat"}));
    EXPECT_EQ(frmQuery, nullptr);
    EXPECT_EQ(frmFindRecord, nullptr);
}

// The antenna list that fails to load at start-up leaves the grid empty, its heads the labels of
// the file's label line as ever.
TEST_F(Startup, AnAntennaListThatFailsToLoadKeepsTheGridsHeads) {
    Install();
    std::string table = SharedTables().at("MWAnts.dat");
    table.replace(table.find("Freq"), 4, "Band");
    SetSharedTable("MWAnts.dat", table);
    ASSERT_TRUE(CreateCatalogue());
    ASSERT_EQ(MessageLog().size(), 1u);
    auto* grid = frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1");
    EXPECT_EQ(grid->Model()->rowCount(), 0);
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        const std::string& field = grid->Columns(i)->FieldName();
        EXPECT_EQ(grid->Model()->headerData(i, Qt::Horizontal).toString().toStdString(),
                  LabelOf(field));
    }
}

// One table of the installation damaged.
struct TDamage {
    std::string Name; // of the case
    std::string Table;
    std::function<std::string(const std::string&)> Damage;
    bool Runs;           // the program goes on; else it ends
    std::string Message; // of the one error box, with {data} and {shared} for the two folders;
                         // empty: one error box or more, whatever they say
    std::string Context = {};
};

std::ostream& operator<<(std::ostream& Stream, const TDamage& Damage) {
    return Stream << Damage.Name;
}

// The table with one column's name in its header changed.
std::function<std::string(const std::string&)> Renamed(const std::string& From,
                                                       const std::string& To) {
    return [=](const std::string& Table) {
        std::string damaged = Table;
        const size_t at = damaged.find(From);
        damaged.replace(at, From.size(), To);
        return damaged;
    };
}

const TDamage kDamages[] = {
    // The band, type and size lists fill the query dialog's combo boxes: without them the run
    // ends.
    {"FreqRenamed", "MWFreq.dat", Renamed("Freq", "Freqs"), false,
     "FreqData: Field 'Freq' not found in {data}MWFreq.dat", ""},
    {"TypesRenamed", "MWAntTypes.dat", Renamed("Type", "Types"), false,
     "TypeData: Field 'Type' not found in {data}MWAntTypes.dat", ""},
    {"SizesRenamed", "MWAntSizes.dat", Renamed("Diameter_FT_M", "Size"), false,
     "AntSizeData: Field 'Diameter_FT_M' not found in {data}MWAntSizes.dat", ""},
    {"FreqRandom", "MWFreq.dat", RandomBytes, false, ""},
    {"FreqEmpty", "MWFreq.dat", NoBytes, false, "Cannot Open Empty File {data}MWFreq.dat", ""},
    {"TypesRandom", "MWAntTypes.dat", RandomBytes, false, ""},
    {"SizesRandom", "MWAntSizes.dat", RandomBytes, false, ""},
    // The companion tables fail in the first antenna's lookups, which show their box and leave
    // the view without its command; the program goes on.
    {"TowerRenamed", "Tower.dat", Renamed("Antenna_Type", "Types"), true,
     "TowerData: Field 'Antenna_Type' not found in {data}Tower.dat",
     "loading Tower Interface data"},
    {"TowerRandom", "Tower.dat", RandomBytes, true, ""},
    {"TowerEmpty", "Tower.dat", NoBytes, true, "Cannot Open Empty File {data}Tower.dat",
     "loading Tower Interface data"},
    {"TowerShort", "Tower.dat", Cut(1, 5), true,
     "Line 2 of {data}Tower.dat has 5 fields; field 6 (C) is missing",
     "loading Tower Interface data"},
    {"WindloadRenamed", "Windload.dat", Renamed("Antenna_Type", "Types"), true,
     "Field 'Antenna_Type' not found in {data}Windload.dat.", "loading Windload data"},
    {"WindloadRandom", "Windload.dat", RandomBytes, true, ""},
    {"WindloadShort", "Windload.dat", Cut(1, 4), true,
     "Line 2 of {data}Windload.dat has 4 fields; field 5 (FaMax_lb) is missing",
     "loading Windload data"},
    {"IndexRenamed", "FileIndx.txt", Renamed("ModNum", "Model"), true,
     "Field 'ModNum' not found in {data}FileIndx.txt.", " loading RPE data"},
    {"IndexRandom", "FileIndx.txt", RandomBytes, true, ""},
    // A companion table that no lookup can use: its header lacks the field the lookup tests, or
    // every line stops short of it.
    {"WindloadCutTo2Fields", "Windload.dat", Cut(1, 2), true,
     "Every line of {data}Windload.dat after its header has at most 2 fields; field 3 (Radome) "
     "is missing",
     "loading Windload data"},
    {"TowerCutTo1Field", "Tower.dat", Cut(1, 1), true,
     "Every line of {data}Tower.dat after its header has at most 1 field; field 2 (Size_ft_m) is "
     "missing",
     "loading Tower Interface data"},
    {"IndexHeaderWithoutModNum", "FileIndx.txt",
     [](const std::string&) { return std::string("FileName,Ser,Sz\r\n"); }, true,
     "Field 'ModNum' not found in {data}FileIndx.txt.", " loading RPE data"},
    {"IndexRandomCutByNul", "FileIndx.txt", RandomBytesCutByNul, true,
     "Field 'ModNum' not found in {data}FileIndx.txt.", " loading RPE data"},
    {"WindloadRandomCutByNul", "Windload.dat", RandomBytesCutByNul, true,
     "Field 'Antenna_Type' not found in {data}Windload.dat.", "loading Windload data"},
    {"PricingHeaderWithoutPartNo", "M_LOM.dat",
     [](const std::string&) { return std::string("Desc|USPrice\r\n"); }, true,
     "Field 'PartNo' not found in {shared}M_LOM.dat.", " loading Pricing data"},
    {"PricingRenamed", "M_LOM.dat", Renamed("PartNo", "Part"), true,
     "Field 'PartNo' not found in {shared}M_LOM.dat.", " loading Pricing data"},
    {"PricingRandom", "M_LOM.dat", RandomBytes, true, ""},
    {"PricingEmpty", "M_LOM.dat", NoBytes, true, "Cannot Open Empty File {shared}M_LOM.dat",
     " loading Pricing data"},
    {"PricingShort", "M_LOM.dat", Cut(1, 2), true,
     "Line 2 of {shared}M_LOM.dat has 2 fields; field 3 (USPrice) is missing",
     " loading Pricing data"},
    // The antenna list: a failed load leaves the list empty; a short first antenna is shown
    // with its gaps.
    {"AntennasRenamed", "MWAnts.dat", Renamed("Freq", "Band"), true,
     "AntData: Field 'Freq' not found in {shared}MWAnts.dat", "in loading Antenna data"},
    {"AntennasRandom", "MWAnts.dat", RandomBytes, true, ""},
    {"AntennasEmpty", "MWAnts.dat", NoBytes, true, "Cannot Open Empty File {shared}MWAnts.dat",
     "in loading Antenna data"},
    {"AntennasShort", "MWAnts.dat", Cut(3, 4), true,
     "Line 4 of {shared}MWAnts.dat has 4 fields; field 5 (Misc) is missing",
     "in loading Antenna data"},
};

class DamagedInstallation : public TCatalogueTest, public ::testing::WithParamInterface<TDamage> {};

TEST_P(DamagedInstallation, ShowsABoxOnceAndEndsOrGoesOnWithoutAborting) {
    const TDamage& damage = GetParam();
    Install();
    const bool shared = SharedTables().count(damage.Table) != 0;
    const std::string content = (shared ? SharedTables() : SideTables()).at(damage.Table);
    const std::string damaged = damage.Damage(content);
    ASSERT_NE(damaged, content);
    if (shared) {
        SetSharedTable(damage.Table, damaged);
    } else {
        SetSideTable(damage.Table, damaged);
    }

    EXPECT_EQ(CreateCatalogue(), damage.Runs);
    EXPECT_EQ(App.Terminated(), !damage.Runs);
    ASSERT_FALSE(MessageLog().empty());
    for (const TMessageRecord& message : MessageLog()) {
        EXPECT_EQ(message.Kind, mtError) << message.Text;
    }
    if (!damage.Message.empty()) {
        std::string message = damage.Message;
        for (const auto& [name, folder] :
             {std::pair{std::string("{data}"), ProgramFolderOfTests() + "Data/"},
              std::pair{std::string("{shared}"), Shared.Path() + "/"}}) {
            if (const size_t at = message.find(name); at != std::string::npos) {
                message.replace(at, name.size(), folder);
            }
        }
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_EQ(MessageLog()[0].Text, ErrorText(message, damage.Context));
    }
    if (damage.Runs) {
        EXPECT_NE(frmFindRecord, nullptr) << "every window is made";
    }
    // A damaged companion table has had its box: walking on through the list shows no more.
    if (damage.Runs && damage.Table != "MWAnts.dat") {
        const size_t shown = MessageLog().size();
        for (int step = 0; step < 3; ++step) {
            DataMod->AntData->Next();
        }
        EXPECT_EQ(DataMod->AntData->RecNo(), 4);
        EXPECT_EQ(MessageLog().size(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedInstallation, ::testing::ValuesIn(kDamages),
                         [](const auto& Info) { return Info.param.Name; });

// The features the companion tables give the current antenna.
enum TFeature { ftPrice, ftTower, ftWindload, ftRPE };

bool FeatureOn(TFeature Feature) {
    switch (Feature) {
    case ftPrice:
        return !frmAntCat->LOMStatus()->Text(0).empty();
    case ftTower:
        return frmAntCat->ViewTower()->isEnabled();
    case ftWindload:
        return frmAntCat->ViewWindload()->isEnabled();
    case ftRPE:
        return frmAntCat->ViewRPE()->isEnabled();
    }
    return false;
}

// Columns of a companion table and what the lack of one of them does: the one box's message (with
// {column}, {data} and {shared}) and context, or no box and the feature still on.
struct TColumnRule {
    std::string Table;
    std::vector<std::string> Columns; // none: every column of the table's header
    TFeature Feature;
    std::string Message = {};
    std::string Context = {};
};

const TColumnRule kColumnRules[] = {
    {"M_LOM.dat",
     {"PartNo"},
     ftPrice,
     "Field '{column}' not found in {shared}M_LOM.dat.",
     " loading Pricing data"},
    // Read as empty text where the file lacks them.
    {"M_LOM.dat", {"Desc", "USPrice", "Avail_Code", "GraphicFile"}, ftPrice},
    {"Tower.dat",
     {},
     ftTower,
     "TowerData: Field '{column}' not found in {data}Tower.dat",
     "loading Tower Interface data"},
    // The columns the lookup tests, and those the wind-load window shows.
    {"Windload.dat",
     {"Antenna_Type", "Size_ft_m", "Radome"},
     ftWindload,
     "Field '{column}' not found in {data}Windload.dat.",
     "loading Windload data"},
    {"Windload.dat",
     {"AntennaType_Desc", "FaMax_lb", "FaMax_N", "FsMax_lb", "FsMax_N", "MtMax_lb-ft", "MtMax_m-m",
      "MtMax_Angle"},
     ftWindload,
     "WindData_Radome: Field '{column}' not found in {data}Windload.dat",
     "loading Windload data"},
    {"FileIndx.txt",
     {"ModNum"},
     ftRPE,
     "Field '{column}' not found in {data}FileIndx.txt.",
     " loading RPE data"},
    {"FileIndx.txt", {"FileName", "Ser", "Sz"}, ftRPE},
};

char DelimiterOf(const std::string& Table) {
    return Table == "FileIndx.txt" ? ',' : '|';
}

// The text of a companion table of the installation.
std::string TableText(const std::string& Table) {
    return (Table == "M_LOM.dat" ? SharedTables() : SideTables()).at(Table);
}

// The column names of a companion table's header, in order.
std::vector<std::string> HeaderOf(const std::string& Table) {
    const std::string text = TableText(Table);
    std::stringstream header(text.substr(0, text.find("\r\n")));
    std::vector<std::string> names;
    for (std::string name; std::getline(header, name, DelimiterOf(Table));) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> ColumnsOf(const TColumnRule& Rule) {
    return Rule.Columns.empty() ? HeaderOf(Rule.Table) : Rule.Columns;
}

// One column missing, from the start or from a change while the program runs.
struct TMissingColumn {
    const TColumnRule* Rule;
    std::string Column;
    bool AtStart;
};

std::ostream& operator<<(std::ostream& Stream, const TMissingColumn& Case) {
    return Stream << Case.Rule->Table << " without " << Case.Column
                  << (Case.AtStart ? " at start" : " while running");
}

std::vector<TMissingColumn> MissingColumns() {
    std::vector<TMissingColumn> cases;
    for (const bool atStart : {true, false}) {
        for (const TColumnRule& rule : kColumnRules) {
            for (const std::string& column : ColumnsOf(rule)) {
                cases.push_back({&rule, column, atStart});
            }
        }
    }
    return cases;
}

// The table with the header's column of that name renamed.
std::string WithoutColumn(const std::string& Table, const std::string& Column) {
    const std::vector<std::string> names = HeaderOf(Table);
    const std::string text = TableText(Table);
    std::string header;
    for (const std::string& name : names) {
        header += (header.empty() ? "" : std::string(1, DelimiterOf(Table))) +
                  (name == Column ? "Missing_" + name : name);
    }
    return header + text.substr(text.find("\r\n"));
}

TEST(CompanionColumns, EveryColumnOfEveryCompanionTableHasItsCase) {
    std::map<std::string, std::vector<std::string>> covered;
    for (const TColumnRule& rule : kColumnRules) {
        auto& columns = covered[rule.Table];
        for (const std::string& column : ColumnsOf(rule)) {
            columns.push_back(column);
        }
    }
    for (auto& [table, columns] : covered) {
        std::vector<std::string> header = HeaderOf(table);
        std::sort(header.begin(), header.end());
        std::sort(columns.begin(), columns.end());
        EXPECT_EQ(columns, header) << table;
    }
}

class CompanionColumn : public TCatalogueTest,
                        public ::testing::WithParamInterface<TMissingColumn> {};

// A companion table without one of its columns: the lookup that meets it shows one box and leaves
// its feature off for every antenna, and the program goes on, whether the file was so at start-up
// or became so while the program ran. A column the catalogue reads as empty text where it is
// missing, or never reads, shows nothing.
TEST_P(CompanionColumn, ShowsOneBoxAndTurnsOnlyItsFeatureOff) {
    const TMissingColumn& c = GetParam();
    const bool shared = c.Rule->Table == "M_LOM.dat";
    const std::string damaged = WithoutColumn(c.Rule->Table, c.Column);
    const auto damage = [&] {
        if (shared) {
            SetSharedTable(c.Rule->Table, damaged);
        } else {
            SetSideTable(c.Rule->Table, damaged);
        }
    };
    Install();
    if (c.AtStart) {
        damage();
    }
    ASSERT_TRUE(CreateCatalogue());
    EXPECT_NE(frmFindRecord, nullptr) << "every window is made";
    if (!c.AtStart) {
        GoToAntenna("QPL3-59");
        ClearMessageLog();
        damage();
    }
    GoToAntenna("QFP6-107"); // an antenna with every companion record
    if (c.Rule->Message.empty()) {
        EXPECT_TRUE(MessageLog().empty());
        EXPECT_TRUE(FeatureOn(c.Rule->Feature));
        return;
    }
    std::string message = c.Rule->Message;
    for (const auto& [name, text] :
         {std::pair{std::string("{column}"), c.Column},
          std::pair{std::string("{data}"), ProgramFolderOfTests() + "Data/"},
          std::pair{std::string("{shared}"), Shared.Path() + "/"}}) {
        if (const size_t at = message.find(name); at != std::string::npos) {
            message.replace(at, name.size(), text);
        }
    }
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, ErrorText(message, c.Rule->Context));
    EXPECT_FALSE(FeatureOn(c.Rule->Feature));
    // The other features follow the antenna; moving on tells nothing more.
    for (const TFeature other : {ftPrice, ftTower, ftWindload, ftRPE}) {
        if (other != c.Rule->Feature) {
            EXPECT_TRUE(FeatureOn(other)) << other;
        }
    }
    GoToAntenna("QPL3-59");
    GoToAntenna("QFP6-107");
    EXPECT_FALSE(FeatureOn(c.Rule->Feature));
    EXPECT_EQ(MessageLog().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CompanionColumn, ::testing::ValuesIn(MissingColumns()), [](const auto& Info) {
        std::string name = Info.param.Rule->Table + "_" + Info.param.Column +
                           (Info.param.AtStart ? "_AtStart" : "_Running");
        std::replace_if(
            name.begin(), name.end(),
            [](char C) { return !std::isalnum(static_cast<unsigned char>(C)); }, '_');
        return name;
    });

} // namespace
} // namespace catalogue_test
