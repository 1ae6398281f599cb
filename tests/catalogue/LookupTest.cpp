// The lookups that follow the current antenna: pricing, tower interface, wind loads and the
// pattern index, each with its hit, miss and failure; the picture's file name, the part number
// builder's availability, and the text export.

#include "catalogue/uDataMod.h"
#include "platform/db/Field.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "texttable/uFilterDataSet.h"

#include <filesystem>
#include <functional>

namespace catalogue_test {
namespace {

// Each test starts with the tables installed, the data module running and the whole antenna list
// loaded.
class Lookup : public TCatalogueTest {
public:
    Lookup() {
        Install();
        StartDataModule();
        LoadAll();
    }
    void LoadAll() {
        // LoadAll returns void because gtest's ASSERT macros can only be used in such a function;
        // qtAll is set before loading so that every antenna is in the list.
        DataMod->SetQueryType(qtAll);
        ASSERT_TRUE(DataMod->LoadAntennaList());
    }
    static std::string Column(TFilterDataSet* Table, const char* Name) {
        return Table->FieldByName(Name)->AsString();
    }
    // What a lookup left in its table: closed, open without a record, or open on one.
    static std::string StateOf(TFilterDataSet* Table) {
        // Some lookups close their table on a miss and others leave it open and empty; StateOf
        // tells these two apart, and tells both from a table holding a record.
        return !Table->Active() ? "closed" : Table->IsEmpty() ? "empty" : "record";
    }
};

using TTexts = std::vector<std::string>;

TEST_F(Lookup, PricingFindsTheFirstLineOfThePartNumber) {
    struct TCase {
        const char* PartNumber;
        bool Found;
        const char* Desc;
    };
    // Pricing filters on PartNo and takes only the first match, so QPL3-59, which has two lines,
    // gives a count of 1 and the first line's Desc.
    const TCase cases[] = {
        {"QPL3-59", true, "3 ft dish"}, // the first of two lines
        {"QFP6-107", true, "6 ft focal plane"},
        {"KZB6-64", false, ""},
        {"QHP6-107", false, ""}, // the file writes blanks around it
    };
    for (const TCase& c : cases) {
        GoToAntenna(c.PartNumber);
        EXPECT_EQ(DataMod->OpenPricing(), c.Found) << c.PartNumber;
        // A pricing miss leaves the table closed, not open and empty.
        EXPECT_EQ(StateOf(DataMod->LOMData), c.Found ? "record" : "closed") << c.PartNumber;
        if (c.Found) {
            EXPECT_EQ(Column(DataMod->LOMData, "Desc"), c.Desc);
            EXPECT_EQ(DataMod->LOMData->RecordCount(), 1);
        }
        // The filter is set from the part number whether or not a line matched.
        EXPECT_EQ(DataMod->LOMData->Filter(), std::string("PartNo='") + c.PartNumber + "'");
        EXPECT_TRUE(DataMod->LOMData->FirstMatchOnly());
    }
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(Lookup, TowerDataMatchesTheTypeInTheListAndTheSizeExactly) {
    GoToAntenna("QPL3-59");
    EXPECT_TRUE(DataMod->OpenTowerData());
    // The type from the list is matched with Contains, while the size must equal the Diameter_Ft_M
    // text, here 3 (0.9).
    EXPECT_EQ(DataMod->TowerData->Filter(), "Antenna_Type Contains 'PL' And Size_ft_m = '3 (0.9)'");
    EXPECT_EQ(DataMod->TowerDataGraphic->AsString(), "twr_pl_3.gif");
    EXPECT_EQ(DataMod->TowerDataDimensions[20]->AsString(), "21");
    GoToAntenna("QHP6-107");
    EXPECT_TRUE(DataMod->OpenTowerData());
    EXPECT_EQ(DataMod->TowerDataGraphic->AsString(), "twr_hp_6.gif"); // the first of two
    GoToAntenna("QPL4-59");
    // Unlike pricing, a tower miss leaves its table open and empty.
    EXPECT_FALSE(DataMod->OpenTowerData());
    EXPECT_EQ(StateOf(DataMod->TowerData), "empty");
    GoToAntenna("QOB2-59");
    EXPECT_FALSE(DataMod->OpenTowerData());
    // An apostrophe in the type is doubled inside the quoted filter value; the filter is built
    // that way even though nothing matches.
    EXPECT_EQ(DataMod->TowerData->Filter(),
              "Antenna_Type Contains 'O''B' And Size_ft_m = '2 (0.6)'");
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(Lookup, ThePatternIndexTellsWhetherTheViewerHasAPattern) {
    GoToAntenna("QFP6-107");
    EXPECT_TRUE(DataMod->OpenRPEIndex());
    // The pattern index filters on ModNum, the part number; a miss closes the table, and the
    // result tells whether the viewer has a pattern.
    EXPECT_EQ(DataMod->RPEData->Filter(), "ModNum='QFP6-107'");
    EXPECT_EQ(StateOf(DataMod->RPEData), "record");
    GoToAntenna("KZB6-64");
    EXPECT_FALSE(DataMod->OpenRPEIndex());
    EXPECT_EQ(StateOf(DataMod->RPEData), "closed");
}

TEST_F(Lookup, WindLoadsAreChosenByTheFirstCharactersOfTheType) {
    struct TCase {
        const char* PartNumber;
        bool Result;
        const char* Radome;   // state of WindData_Radome
        const char* NoRadome; // state of WindData_NoRadome
        const char* Key;      // the key of the radome table's filter, when opened
    };
    // The first characters of the antenna's type choose which tables open; where both are used,
    // the second is opened only after the first found a record, and true needs every opened table
    // to hold one. A closed table was never opened.
    const TCase cases[] = {
        {"QFP6-107", true, "record", "record", "FP"},       // F: both
        {"QPL3-59", false, "record", "empty", "PL"},        // P: the second finds nothing
        {"QPL4-59", false, "empty", "closed", "PL"},        // P: the second only after the first
        {"QZT12-47", true, "record", "record", "FPX"},      // F keeps the type as key
        {"QHP6-107", true, "record", "closed", "HP"},       // H: with radome only
        {"QZT10-47", true, "record", "closed", "QZT10-47"}, // H: the part number as key
        {"QUX6-64", true, "record", "closed", "UHX"},       // U: with radome only
        {"KZB6-64", true, "closed", "record", nullptr},     // K: without radome only
        {"QVH8-64", true, "record", "closed", "VHP"},       // VH: with radome only
        {"QVX8-64", true, "record", "record", "VLP"},       // other V: both
        {"QOB2-59", false, "closed", "closed", nullptr},    // any other letter
        {"AB12-34", false, "closed", "closed", nullptr},    // a small letter
    };
    for (const TCase& c : cases) {
        GoToAntenna(c.PartNumber);
        EXPECT_EQ(DataMod->OpenWindloadData(), c.Result) << c.PartNumber;
        EXPECT_EQ(StateOf(DataMod->WindData_Radome), c.Radome) << c.PartNumber;
        EXPECT_EQ(StateOf(DataMod->WindData_NoRadome), c.NoRadome) << c.PartNumber;
        if (c.Key != nullptr) {
            // The radome filter takes its size from the list's Diameter_Ft_M field and requires
            // Radome = 'Y'.
            EXPECT_EQ(DataMod->WindData_Radome->Filter(),
                      std::string("Antenna_Type Contains '") + c.Key + "' And Size_ft_m = '" +
                          DataMod->AntDataDiameter_Ft_M->AsString() + "' And Radome = 'Y'")
                << c.PartNumber;
        }
    }
    GoToAntenna("KZB6-64");
    DataMod->OpenWindloadData();
    // The table without radome requires Radome = 'N'; for KZB6-64 its key is KG.
    EXPECT_EQ(DataMod->WindData_NoRadome->Filter(),
              "Antenna_Type Contains 'KG' And Size_ft_m = '6 (1.8)' And Radome = 'N'");
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(Lookup, AFailureClosesItsTablesAndShowsItsContext) {
    struct TCase {
        const char* Name;
        std::function<void(Lookup&)> Break;
        std::function<bool()> Run;
        std::vector<TFilterDataSet*> Tables;
        std::string Message;
        std::string Context;
    };
    // Each case removes or rewrites one file after a successful lookup, then runs the lookup
    // again; Message is the failure and Context the data being loaded, and <shared> marks where
    // the shared folder's path goes.
    const TCase cases[] = {
        {"pricing",
         [](Lookup& l) { l.SetSharedTable("M_LOM.dat", nullptr); },
         [] { return DataMod->OpenPricing(); },
         {DataMod->LOMData},
         "<shared>/M_LOM.dat does not exist",
         " loading Pricing data"},
        {"pricing column",
         [](Lookup& l) { l.SetSharedTable("M_LOM.dat", "Part|Desc\r\nA|B\r\n"); },
         [] { return DataMod->OpenPricing(); },
         {DataMod->LOMData},
         "Field 'PartNo' not found in <shared>/M_LOM.dat.",
         " loading Pricing data"},
        {"tower",
         [](Lookup& l) { l.SetSideTable("Tower.dat", nullptr); },
         [] { return DataMod->OpenTowerData(); },
         {DataMod->TowerData},
         "Tower.dat does not exist",
         "loading Tower Interface data"},
        {"wind loads",
         [](Lookup& l) { l.SetSideTable("Windload.dat", nullptr); },
         [] { return DataMod->OpenWindloadData(); },
         {DataMod->WindData_Radome, DataMod->WindData_NoRadome},
         "Windload.dat does not exist",
         "loading Windload data"},
        {"pattern index",
         [](Lookup& l) { l.SetSideTable("FileIndx.txt", nullptr); },
         [] { return DataMod->OpenRPEIndex(); },
         {DataMod->RPEData},
         "FileIndx.txt does not exist",
         " loading RPE data"},
    };
    for (const TCase& c : cases) {
        // Install comes first in every round, before the lookup must succeed, so the file broken
        // by the case before does not carry over.
        Install();
        GoToAntenna("QFP6-107");
        // Each table first holds the answer for this antenna.
        ASSERT_TRUE(c.Run()) << c.Name;
        c.Break(*this);
        ClearMessageLog();
        EXPECT_FALSE(c.Run()) << c.Name;
        for (TFilterDataSet* table : c.Tables) {
            // Every table the lookup uses is closed after the failure, both wind tables included,
            // rather than left on the record found before.
            EXPECT_FALSE(table->Active()) << c.Name << " " << table->Name();
        }
        std::string message = c.Message;
        if (const size_t at = message.find("<shared>"); at != std::string::npos) {
            // 8 is the length of <shared>, which is replaced by the shared folder's path.
            message.replace(at, 8, Shared.Path());
        }
        ASSERT_EQ(MessageLog().size(), 1u) << c.Name;
        EXPECT_EQ(MessageLog()[0].Kind, mtError) << c.Name;
        // The text must equal ErrorText of the message and context exactly, spaces included.
        EXPECT_EQ(MessageLog()[0].Text, ErrorText(message, c.Context)) << c.Name;
    }
}

TEST_F(Lookup, WithTheAntennaListClosedEveryLookupAnswersFalseAndTouchesNothing) {
    GoToAntenna("QFP6-107");
    ASSERT_TRUE(DataMod->OpenPricing());
    ASSERT_TRUE(DataMod->OpenTowerData());
    ASSERT_TRUE(DataMod->OpenWindloadData());
    ASSERT_TRUE(DataMod->OpenRPEIndex());
    // Close on the list alone, unlike CloseAntennaData below, leaves the lookup tables open.
    DataMod->AntData->Close();
    // With no current antenna every lookup returns false and keeps the record it had, and the part
    // number reads as empty.
    EXPECT_FALSE(DataMod->OpenPricing());
    EXPECT_FALSE(DataMod->OpenTowerData());
    EXPECT_FALSE(DataMod->OpenWindloadData());
    EXPECT_FALSE(DataMod->OpenRPEIndex());
    for (TFilterDataSet* table : {DataMod->LOMData, DataMod->TowerData, DataMod->WindData_Radome,
                                  DataMod->WindData_NoRadome, DataMod->RPEData}) {
        EXPECT_EQ(StateOf(table), "record") << table->Name();
    }
    EXPECT_EQ(DataMod->GetPartNumber(), "");
    // Closing the list closes the tables that follow it, but the pattern index.
    DataMod->CloseAntennaData();
    for (TFilterDataSet* table : {DataMod->LOMData, DataMod->TowerData, DataMod->WindData_Radome,
                                  DataMod->WindData_NoRadome}) {
        EXPECT_FALSE(table->Active()) << table->Name();
    }
    EXPECT_TRUE(DataMod->RPEData->Active());
}

TEST_F(Lookup, ThePictureAndTheBuilderFollowThePricingRecord) {
    struct TCase {
        const char* PartNumber;
        std::string Picture; // below the program folder
        bool Builder;
    };
    // The picture name comes from the pricing record and is joined under Images with .gif; an
    // empty name still gives Images/.gif, and no pricing record gives no file name at all.
    const TCase cases[] = {
        {"QPL3-59", "Images/ant_pl.gif", false}, // the first line's STOCK
        {"QFP6-107", "Images/ant_fp.gif", true}, // qlx_pnb in small letters
        {"QPL4-59", "Images/.gif", false},       // no picture name
        {"KZB6-64", "", false},                  // no pricing record
    };
    for (const TCase& c : cases) {
        GoToAntenna(c.PartNumber);
        DataMod->OpenPricing();
        EXPECT_EQ(DataMod->GetAntennaImageFile(),
                  c.Picture.empty() ? "" : DataMod->AppPath() + c.Picture)
            << c.PartNumber;
        EXPECT_EQ(DataMod->IsPartNumberBuilderAvailable(), c.Builder) << c.PartNumber;
    }
    // A pricing table without those columns.
    SetSharedTable("M_LOM.dat", "PartNo|Desc|USPrice\r\nQFP6-107|6 ft|1.00\r\n");
    GoToAntenna("QFP6-107");
    ASSERT_TRUE(DataMod->OpenPricing());
    EXPECT_EQ(DataMod->GetAntennaImageFile(), DataMod->AppPath() + "Images/.gif");
    EXPECT_FALSE(DataMod->IsPartNumberBuilderAvailable());
}

TEST_F(Lookup, TheExportWritesTheVisibleFieldsUnderTheirLabels) {
    GoToAntenna("QPL3-59");
    // Each visible field is one line: its label, a tab, the value and CRLF, in the list's field
    // order.
    const std::string expected = "Freq label\t5.925-6.425\r\n"
                                 "Flange label\tFlange-QPL3-59\r\n"
                                 "PartNum label\tQPL3-59\r\n"
                                 "RPE label\tRPE-QPL3-59\r\n"
                                 "ETSI_GAIN label\tETSI_GAIN-QPL3-59\r\n"
                                 "FCC74 label\tFCC74-QPL3-59\r\n"
                                 "FCC78 label\tFCC78-QPL3-59\r\n"
                                 "FCC101 label\tFCC101-QPL3-59\r\n"
                                 "ETSI_CLASS label\tETSI_CLASS-QPL3-59\r\n"
                                 "Gain_Low label\tGain_Low-QPL3-59\r\n"
                                 "Gain_Med label\t32.9\r\n"
                                 "Gain_High label\tGain_High-QPL3-59\r\n"
                                 "BW_H label\tBW_H-QPL3-59\r\n"
                                 "BW_V label\tBW_V-QPL3-59\r\n"
                                 "X_pol label\t30\r\n"
                                 "F_B label\t42\r\n"
                                 "VSWR label\t1.22\r\n"
                                 "Return_Loss label\tReturn_Loss-QPL3-59\r\n"
                                 "Diameter_Ft_M label\t3 (0.9)\r\n"
                                 "Polarization label\tPolarization-QPL3-59\r\n";
    TempDir out;
    for (const char* name : {"report.txt", "report.xls"}) {
        // The file already holds a longer text, so equality shows the export replaces the whole
        // file rather than writing over its start; the .xls name gets the same plain text.
        const std::string file = out.Write(name, "an older and much longer export that goes\r\n");
        DataMod->ExportCurrentAntenna(file);
        EXPECT_EQ(TempDir::Read(file), expected) << name;
    }
}

TEST_F(Lookup, AnExportThatCannotBeWrittenFailsAndLeavesNothingBehind) {
    GoToAntenna("QPL3-59");
    TempDir out;
    // The folder named missing does not exist, so the file cannot be created there.
    const std::string file = out.File("missing/report.txt");
    try {
        DataMod->ExportCurrentAntenna(file);
        FAIL() << "no failure";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + file + ": No such file or directory");
    }
    // The failed export does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(out.File("missing")));
}

} // namespace
} // namespace catalogue_test
