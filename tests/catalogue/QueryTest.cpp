// The antenna queries: the query dialog's three pages turned into filter terms, the filter text
// the data module builds from them, the antennas the load keeps, and the boxes of an empty
// result and of a failed load.

#include "catalogue/uDataMod.h"
#include "catalogue/uQuery.h"
#include "components/FSpin.h"
#include "components/KvLabel.h"
#include "components/qdDBCombo.h"
#include "platform/classes/StringList.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/sysutils/FormatSettings.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/components/KeyEvents.h"
#include "tests/support/EncodedText.h"
#include "texttable/uFilterDataSet.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace catalogue_test {
namespace {

using TTexts = std::vector<std::string>;

class Query : public TCatalogueTest {
public:
    // Every test starts with the query form made and the whole list loaded under qtAll, so the
    // dialog's lists and the antenna table are already open when a test first touches a control or
    // counts antennas.
    Query() {
        Install();
        StartDataModule();
        App.CreateForm(frmQuery);
        DataMod->SetQueryType(qtAll);
        DataMod->LoadAntennaList();
    }

    // Finds a control of the dialog by its name, typed as T.
    template <class T>
    T* Control(const char* Name) {
        return frmQuery->FindControl<T>(Name);
    }
    void Page(int Index) { Control<QTabWidget>("PageControl1")->setCurrentIndex(Index); }
    // Only sets the combo's text; unlike the type test further down, it emits no activated signal,
    // so the query reads whatever text the combo holds.
    void Pick(const char* Combo, const std::string& Text) {
        Control<TqdDBCombo>(Combo)->SetText(Text);
    }
    // A criterion of the system page: its operator and the text of its spin edit.
    void Criterion(const char* Operator, const char* Spin, const char* Op, const char* Text) {
        auto* op = Control<QComboBox>(Operator);
        // An operator that is not among the combo's items makes findText return -1, which leaves
        // the combo with no current item.
        op->setCurrentIndex(op->findText(Op));
        Control<TFSpinEdit>(Spin)->SetText(Text);
    }

    // Empties every control, as a new dialog has them.
    void Reset() {
        // The fixture and its dialog live for a whole test, so loops that run several cases
        // through one dialog call this between cases; without it, picks and thresholds from an
        // earlier case would add terms to the next filter.
        for (const char* combo : {"cboFreqList", "cboTypeList", "cboAntSizeList", "cboFreqList2"}) {
            Pick(combo, "");
        }
        for (const char* op : {"cboMidGain", "cboVSWR", "cboFB", "cboXPol"}) {
            Control<QComboBox>(op)->setCurrentIndex(0);
        }
        for (const char* spin : {"spMidGain", "spVSWR", "spFB", "spXPol"}) {
            Control<TFSpinEdit>(spin)->SetText("0");
        }
        Control<QLineEdit>("txtPartNumber")->clear();
    }

    // Result is what Execute returned; StayedOpen is whether the form was still modal right after
    // OK was clicked.
    struct TRun {
        bool Result = false;
        bool StayedOpen = false;
    };
    // Opens the dialog, lets Fill set it up as a person would, presses OK; closes the dialog
    // with Cancel when OK left it open.
    TRun RunDialog(const std::function<void()>& Fill) {
        TRun run;
        // Runs while Execute shows the form. If OK already closed it, mrNone leaves OK's result in
        // place; if OK left it open, mrCancel ends the modal run so Execute returns instead of
        // waiting.
        Responder.OnModalForm = [&](TForm& Form) {
            Fill();
            Control<QPushButton>("btnQuery")->click();
            run.StayedOpen = Form.Modal();
            return run.StayedOpen ? mrCancel : mrNone;
        };
        run.Result = frmQuery->Execute();
        return run;
    }
};

TEST_F(Query, TheDialogIsLaidOutAsItsDescriptionSays) {
    EXPECT_EQ(frmQuery->Caption(), "Query Options");
    EXPECT_EQ(frmQuery->ClientWidth(), 432);
    EXPECT_EQ(frmQuery->ClientHeight(), 321);
    EXPECT_EQ(Control<QLabel>("pnlHeader")->text().toStdString(), " Query Types");
    auto* pages = Control<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0).toStdString(), "General Query");
    EXPECT_EQ(pages->tabText(1).toStdString(), "System Query");
    EXPECT_EQ(pages->tabText(2).toStdString(), "Part Number Query");
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(Control<TKvLabel>("KvLabel5")->Caption(), "Midband Gain Required ");
    EXPECT_EQ(Control<QPushButton>("btnQuery")->text().toStdString(), "OK");
    EXPECT_EQ(Control<QPushButton>("btnCancel")->text().toStdString(), "Cancel");

    // Both band lists are full although they share one table.
    const TTexts bands{"5.925-6.425", "6.425-7.125", "10.7-11.7", "Band 'A'"};
    // Both combos are expected to list the four bands in table order, with no band picked yet.
    for (const char* name : {"cboFreqList", "cboFreqList2"}) {
        auto* combo = Control<TqdDBCombo>(name);
        TTexts items;
        for (int i = 0; i < combo->ItemCount(); ++i) {
            items.push_back(combo->Items(i));
        }
        EXPECT_EQ(items, bands) << name;
        EXPECT_EQ(combo->Text(), "") << name;
    }
    EXPECT_EQ(Control<TqdDBCombo>("cboAntSizeList")->DataField(), "Diameter_FT_M");
    EXPECT_EQ(Control<TqdDBCombo>("cboTypeList")->ItemCount(), 4);

    struct TSpin {
        const char* Spin;
        const char* Operator;
        float Increment;
        int Precision;
    };
    // Each criterion's step and decimals; VSWR steps by 0.01 with two decimals, matching the
    // "1.10" a later case types.
    for (const TSpin& s : {TSpin{"spMidGain", "cboMidGain", 0.1f, 1},
                           {"spVSWR", "cboVSWR", 0.01f, 2},
                           {"spFB", "cboFB", 1, 0},
                           {"spXPol", "cboXPol", 1, 0}}) {
        auto* spin = Control<TFSpinEdit>(s.Spin);
        EXPECT_EQ(spin->Text(), "0") << s.Spin;
        EXPECT_EQ(spin->Increment(), s.Increment) << s.Spin;
        EXPECT_EQ(spin->Precision(), s.Precision) << s.Spin;
        EXPECT_EQ(spin->MinValue(), spin->MaxValue()) << s.Spin;
        auto* op = Control<QComboBox>(s.Operator);
        EXPECT_EQ(op->currentText().toStdString(), "=") << s.Operator;
        EXPECT_EQ(op->count(), 5) << s.Operator;
        EXPECT_EQ(op->itemText(4).toStdString(), "<=") << s.Operator;
    }
}

TEST_F(Query, EachPageBuildsItsFilterAndKeepsTheMatchingAntennas) {
    struct TCase {
        const char* Name;
        std::function<void(Query&)> Fill;
        TQueryType Kind;
        std::string Filter;
        TTexts Antennas;
    };
    // All 14 antennas in table order, the list a query with no terms keeps.
    const TTexts all{"QPL3-59",  "QPL4-59", "QFP6-107", "QHP6-107", "QZT10-47",
                     "QZT12-47", "KZB6-64", "QVH8-64",  "QVX8-64",  "QUX6-64",
                     "QOB2-59",  "AB12-34", "AB123",    "XAB12"};
    // Terms are joined by " And " in page order. Text values go in single quotes with any inner
    // quote doubled, so "Band 'A'" becomes 'Band ''A'''.
    const TCase cases[] = {
        {"general, all three",
         [](Query& q) {
             q.Page(0);
             q.Pick("cboFreqList", "5.925-6.425");
             q.Pick("cboTypeList", "PL");
             q.Pick("cboAntSizeList", "3 (0.9)");
         },
         qtGeneral,
         "Freq='5.925-6.425' And Type='PL' And Diameter_FT_M='3 (0.9)'",
         {"QPL3-59"}},
        {"general, band only",
         [](Query& q) {
             q.Page(0);
             q.Pick("cboFreqList", "10.7-11.7");
         },
         qtGeneral,
         "Freq='10.7-11.7'",
         {"QFP6-107", "QHP6-107", "QZT10-47", "QZT12-47"}},
        {"general, nothing picked", [](Query& q) { q.Page(0); }, qtGeneral, "", all},
        {"general, quotes in the texts",
         [](Query& q) {
             q.Page(0);
             q.Pick("cboFreqList", "Band 'A'");
             q.Pick("cboTypeList", "O'B");
         },
         qtGeneral,
         "Freq='Band ''A''' And Type='O''B'",
         {}},
        {"general, a quote in the type",
         [](Query& q) {
             q.Page(0);
             q.Pick("cboTypeList", "O'B");
         },
         qtGeneral,
         "Type='O''B'",
         {"QOB2-59"}},
        {"system, band and two thresholds",
         [](Query& q) {
             q.Page(1);
             q.Pick("cboFreqList2", "10.7-11.7");
             q.Criterion("cboMidGain", "spMidGain", ">=", "40.5");
             q.Criterion("cboVSWR", "spVSWR", "<=", "1.10");
         },
         qtSystem,
         "Freq='10.7-11.7' And Gain_Med>=40.5 And VSWR<=1.10",
         {"QHP6-107", "QZT10-47", "QZT12-47"}},
        {"system, every spin edit at 0",
         [](Query& q) {
             // Criteria left at "0" add no term, so only the band is filtered.
             q.Page(1);
             q.Pick("cboFreqList2", "6.425-7.125");
         },
         qtSystem,
         "Freq='6.425-7.125'",
         {"KZB6-64", "QVH8-64", "QVX8-64", "QUX6-64"}},
        {"system, whole numbers",
         [](Query& q) {
             q.Page(1);
             q.Criterion("cboFB", "spFB", ">", "60");
             q.Criterion("cboXPol", "spXPol", ">=", "33");
         },
         qtSystem,
         "F_B>60 And X_pol>=33",
         {"QHP6-107", "QZT10-47", "QZT12-47", "QVH8-64"}},
        {"system, gain above 0.5",
         [](Query& q) {
             q.Page(1);
             q.Criterion("cboMidGain", "spMidGain", ">", "0.5");
         },
         qtSystem, "Gain_Med>0.5", all},
        {"system, texts that are no numbers or not above 0",
         [](Query& q) {
             q.Page(1);
             q.Criterion("cboMidGain", "spMidGain", ">", "abc");
             q.Criterion("cboVSWR", "spVSWR", ">", "-1");
             q.Criterion("cboFB", "spFB", ">", "");
         },
         qtSystem, "", all},
        {"system, a number written as typed",
         [](Query& q) {
             // The typed "+.5e2" reaches the filter as 0.5e2: the plus is dropped, a zero goes
             // before the point and the exponent is kept.
             q.Page(1);
             q.Criterion("cboMidGain", "spMidGain", "<", "+.5e2");
         },
         qtSystem, "Gain_Med<0.5e2", all},
        {"part number, typed in small letters",
         [](Query& q) {
             q.Page(2);
             q.Control<QLineEdit>("txtPartNumber")->clear();
             TypeText(q.Control<QLineEdit>("txtPartNumber"), "ab12");
             EXPECT_EQ(q.Control<QLineEdit>("txtPartNumber")->text().toStdString(), "AB12");
         },
         qtPartNumber,
         "PartNum Like 'AB12*'",
         {"AB12-34", "AB123"}},
        {"part number with a quote",
         [](Query& q) {
             // The text is set directly rather than typed, yet the filter holds it in capitals
             // with its quotes doubled. The whole input stays one string literal, so no antenna
             // matches and the dialog stays open.
             q.Page(2);
             q.Control<QLineEdit>("txtPartNumber")->setText("Q' Or PartNum Like '");
         },
         qtPartNumber,
         "PartNum Like 'Q'' OR PARTNUM LIKE ''*'",
         {}},
    };
    // An empty Antennas list means the dialog stayed open, Execute returned false and one box was
    // shown; any match means OK closed it with no box.
    for (const TCase& c : cases) {
        ClearMessageLog();
        Reset();
        const TRun run = RunDialog([&] { c.Fill(*this); });
        EXPECT_EQ(DataMod->QueryType(), c.Kind) << c.Name;
        EXPECT_EQ(DataMod->AntData->Filter(), c.Filter) << c.Name;
        EXPECT_EQ(PartNumbers(), c.Antennas) << c.Name;
        EXPECT_EQ(run.Result, !c.Antennas.empty()) << c.Name;
        EXPECT_EQ(run.StayedOpen, c.Antennas.empty()) << c.Name;
        EXPECT_EQ(MessageLog().size(), c.Antennas.empty() ? 1u : 0u) << c.Name;
    }
}

// Two type rows that show alike but differ in bytes, each with its own antenna. Choosing either
// from the list must filter by that row's exact bytes, so each choice keeps only its own antenna.
TEST_F(Query, ATypeChosenInItsListFiltersByTheBytesOfItsTable) {
    // The same type in each encoding: two items that show alike, each with an antenna of its own.
    const QString type = QString::fromUtf8("H\u00dcP");
    struct TCase {
        TTextEncoding Encoding;
        const char* PartNum;
    };
    const TCase cases[] = {{TTextEncoding::Utf8, "QHU6-59"},
                           {TTextEncoding::Windows1252, "QHW6-59"}};
    std::string types = SideTables().at("MWAntTypes.dat");
    std::string antennas = SharedTables().at("MWAnts.dat");
    for (const TCase& c : cases) {
        types += Encoded(type, c.Encoding) + "\r\n";
        antennas += AntennaLine({{"PartNum", c.PartNum}, {"Type", Encoded(type, c.Encoding)}});
    }
    SetSideTable("MWAntTypes.dat", types);
    SetSharedTable("MWAnts.dat", antennas);
    // Reopening the type table lets the list pick up the two added rows.
    DataMod->TypeData->Close();
    DataMod->TypeData->Open();

    auto* combo = Control<TqdDBCombo>("cboTypeList");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(EncodingName(c.Encoding));
        // The added rows are the list's last two items: with n items, case 0 takes item n-2 and
        // case 1 takes item n-1.
        const int item = combo->count() - 2 + static_cast<int>(i);
        EXPECT_EQ(combo->itemText(item), type);
        Reset();
        RunDialog([&] {
            Page(0);
            // Setting the index and emitting activated imitates a choice made from the list,
            // unlike Pick, which only sets text.
            combo->setCurrentIndex(item);
            emit combo->activated(item);
        });
        EXPECT_EQ(DataMod->AntData->Filter(), "Type='" + Encoded(type, c.Encoding) + "'");
        EXPECT_EQ(PartNumbers(), TTexts{c.PartNum});
    }
}

// For each encoding the part-number table is installed again, and typed text must match by
// characters, not bytes. "?" stands for any one character, and the last case matches nothing, so
// it shows a box.
TEST_F(Query, APartNumberMatchesTheCharactersOfATableInEitherEncoding) {
    const auto u = [](const char* Utf8) { return QString::fromUtf8(Utf8); };
    const TPartNumbersBeyondAscii numbers;
    struct TCase {
        QString Typed;
        std::vector<QString> Antennas;
    };
    const TCase cases[] = {
        {u("QPL3\u2013"), {numbers.Dash}},
        {u("QPL4\u00b0"), {numbers.Degree}},
        {u("QPL?59"), {numbers.Eth}}, // one character, whatever its bytes
        {u("QPL\u2264"), {}},
    };
    // Each case runs through the dialog of the same fixture, so the message log is cleared and the
    // controls emptied before each one.
    for (const TTextEncoding encoding : TextEncodings) {
        InstallPartNumbersBeyondAscii(encoding);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ": " + c.Typed.toStdString());
            ClearMessageLog();
            Reset();
            RunDialog([&] {
                Page(2);
                TypeText(Control<QLineEdit>("txtPartNumber"), c.Typed);
            });
            EXPECT_EQ(ShownPartNumbers(), c.Antennas);
            EXPECT_EQ(MessageLog().size(), c.Antennas.empty() ? 1u : 0u);
        }
    }
    // The typed text goes into the filter in Windows-1252, as it always did, and in UTF-8 where
    // the code page lacks a character.
    EXPECT_EQ(DataMod->AntData->Filter(), "PartNum Like 'QPL\xe2\x89\xa4*'");
    Reset();
    RunDialog([&] {
        Page(2);
        TypeText(Control<QLineEdit>("txtPartNumber"), u("QPL3\u2013"));
    });
    // After the loop the filter is the one left by the last case of the last encoding; this run
    // checks the other branch, a character the code page has.
    EXPECT_EQ(DataMod->AntData->Filter(), "PartNum Like 'QPL3\x96*'");
}

// OK is clicked directly, without Execute. Each term is kept under its field name with a filter
// object holding field, operator and value. A text value keeps its quotes and a number has none.
TEST_F(Query, TheTermsAreKeptInTheOrderAddedWithTheirParts) {
    Page(1);
    Pick("cboFreqList2", "10.7-11.7");
    Criterion("cboVSWR", "spVSWR", "<", "1.2");
    frmQuery->btnQueryClick();
    TStringList* terms = DataMod->FilterList();
    ASSERT_EQ(terms->Count(), 2);
    EXPECT_EQ(terms->Strings(0), "Freq");
    const auto* first = static_cast<const TFilterObj*>(terms->Objects(0));
    EXPECT_EQ(first->FieldName, "Freq");
    EXPECT_EQ(first->Operator, "=");
    EXPECT_EQ(first->Value, "'10.7-11.7'");
    const auto* second = static_cast<const TFilterObj*>(terms->Objects(1));
    EXPECT_EQ(second->FieldName, "VSWR");
    EXPECT_EQ(second->Operator, "<");
    EXPECT_EQ(second->Value, "1.2");
    // After a query with terms the table is filtered and matches every record, not just the first.
    EXPECT_TRUE(DataMod->AntData->Filtered());
    EXPECT_FALSE(DataMod->AntData->FirstMatchOnly());
}

TEST_F(Query, UnderACommaSeparatorADecimalThresholdMeansWhatWasTyped) {
    const TDecimalSeparatorScope comma(',');
    Page(1);
    Pick("cboFreqList2", "10.7-11.7");
    Criterion("cboMidGain", "spMidGain", ">=", "41,5");
    frmQuery->btnQueryClick();
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_EQ(DataMod->AntData->Filter(), "Freq='10.7-11.7' And Gain_Med>=41.5");
    EXPECT_EQ(PartNumbers(), (TTexts{"QFP6-107", "QHP6-107", "QZT12-47"}));
    // The query leaves the separator the scope set.
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
}

// Pricing and tower data are opened first, so the check below can show that an empty result closes
// every table, not only the antennas.
TEST_F(Query, AQueryThatFindsNothingEmptiesTheListAndLeavesTheDialogOpen) {
    DataMod->OpenPricing();
    DataMod->OpenTowerData();
    const TRun run = RunDialog([&] {
        Page(0);
        Pick("cboFreqList", "10.7-11.7");
        Pick("cboTypeList", "PL");
    });
    EXPECT_FALSE(run.Result);
    EXPECT_TRUE(run.StayedOpen);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtInformation);
    EXPECT_EQ(MessageLog()[0].Text, "Sorry, no antennas are availble for this query.");
    for (TFilterDataSet* table : {DataMod->AntData, DataMod->LOMData, DataMod->TowerData,
                                  DataMod->WindData_Radome, DataMod->WindData_NoRadome}) {
        EXPECT_FALSE(table->Active()) << table->Name();
    }
    // The antenna table's controls are enabled again after the empty load.
    EXPECT_FALSE(DataMod->AntData->ControlsDisabled());
    // The query keeps its kind and terms.
    EXPECT_EQ(DataMod->QueryType(), TQueryType(qtGeneral));
    EXPECT_EQ(DataMod->FilterList()->Count(), 2);
    // Cancel leaves the list empty until the next load.
    Responder.OnModalForm = [](TForm&) { return mrCancel; };
    // Cancel after the empty result returns false and leaves the antenna table closed.
    EXPECT_FALSE(frmQuery->Execute());
    EXPECT_FALSE(DataMod->AntData->Active());
}

// Install gives each case fresh files before Break spoils the antenna table. Each failure shows
// one error box in the antenna load's context, leaves the dialog open, closes the table and
// enables its controls again.
TEST_F(Query, AFailedLoadShowsTheErrorBoxAndLeavesTheDialogOpen) {
    struct TCase {
        const char* Name;
        std::function<void(Query&)> Break;
        std::string Message;
    };
    const TCase cases[] = {
        {"no antenna table", [](Query& q) { q.SetSharedTable("MWAnts.dat", nullptr); },
         "<shared>/MWAnts.dat does not exist"},
        {"a column missing",
         [](Query& q) { q.SetSharedTable("MWAnts.dat", "Freq|Flange\r\nF|L\r\nx\r\nA|B\r\n"); },
         "AntData: Field 'ID' not found in <shared>/MWAnts.dat"},
    };
    for (const TCase& c : cases) {
        Install();
        c.Break(*this);
        ClearMessageLog();
        const TRun run = RunDialog([&] { Page(0); });
        EXPECT_FALSE(run.Result) << c.Name;
        EXPECT_TRUE(run.StayedOpen) << c.Name;
        ASSERT_EQ(MessageLog().size(), 1u) << c.Name;
        std::string message = c.Message;
        // "<shared>" is 8 characters long and stands for the shared folder's path in the expected
        // text.
        if (const size_t at = message.find("<shared>"); at != std::string::npos) {
            message.replace(at, 8, Shared.Path());
        }
        EXPECT_EQ(MessageLog()[0].Kind, mtError) << c.Name;
        EXPECT_EQ(MessageLog()[0].Text, ErrorText(message, "in loading Antenna data")) << c.Name;
        EXPECT_FALSE(DataMod->AntData->Active()) << c.Name;
        EXPECT_FALSE(DataMod->AntData->ControlsDisabled()) << c.Name;
    }
}

// A quoted value compared with ">" is rejected when the filter is applied. LoadAntennaList then
// returns false and shows the engine's message in an error box.
TEST_F(Query, AFilterTheEngineRejectsIsShownAsALoadFailure) {
    auto term = std::make_unique<TFilterObj>();
    term->FieldName = "Gain_Med";
    term->Operator = ">";
    term->Value = "'40'";
    DataMod->FilterList()->AddObject("Gain_Med", term.release());
    DataMod->SetQueryType(qtSystem);
    EXPECT_FALSE(DataMod->LoadAntennaList());
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text,
              ErrorText("String: Invalid operator", "in loading Antenna data"));
}

// An empty part number shows a custom box, yet Execute returns true with the kind set to part
// number and all 14 antennas loaded.
TEST_F(Query, AnEmptyPartNumberAsksForOneAndLoadsTheWholeList) {
    const TRun run = RunDialog([&] {
        Page(2);
        Control<QLineEdit>("txtPartNumber")->clear();
    });
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtCustom);
    EXPECT_EQ(MessageLog()[0].Text, "You must enter a part number to activate query");
    EXPECT_TRUE(run.Result);
    EXPECT_EQ(DataMod->QueryType(), TQueryType(qtPartNumber));
    EXPECT_EQ(PartNumbers().size(), 14u);
}

// The first query leaves the band filter with 4 antennas. The dialog run then changes the band and
// clicks Cancel, which must keep the filter, its one term and the 4 antennas.
TEST_F(Query, CancelChangesNothing) {
    Page(0);
    Pick("cboFreqList", "10.7-11.7");
    frmQuery->btnQueryClick();
    ASSERT_EQ(PartNumbers().size(), 4u);
    Responder.OnModalForm = [&](TForm&) {
        Pick("cboFreqList", "5.925-6.425");
        Control<QPushButton>("btnCancel")->click();
        return mrNone;
    };
    EXPECT_FALSE(frmQuery->Execute());
    EXPECT_EQ(DataMod->AntData->Filter(), "Freq='10.7-11.7'");
    EXPECT_EQ(DataMod->FilterList()->Count(), 1);
    EXPECT_EQ(PartNumbers().size(), 4u);
    // The dialog keeps what was typed for the next opening.
    EXPECT_EQ(Control<TqdDBCombo>("cboFreqList")->Text(), "5.925-6.425");
}

// A data source on the antenna table counts change notices. A stale term sits in the filter list
// to show that the whole-list load ignores it, clears the filter, goes to the first record and
// notifies the views once.
TEST_F(Query, TheWholeListLoadsWithItsLabelsAndTellsTheViewsOnce) {
    TDataSource source(nullptr);
    source.SetDataSet(DataMod->AntData);
    int changes = 0;
    source.SetOnDataChange([&](TDataSource*, TField*) { ++changes; });
    DataMod->SetQueryType(qtAll);
    auto stale = std::make_unique<TFilterObj>();
    stale->FieldName = "Freq";
    stale->Operator = "=";
    stale->Value = "'none'";
    // The filter object is released from the unique_ptr as it is added to the list.
    DataMod->FilterList()->AddObject("Freq", stale.release()); // not consulted for the whole list
    EXPECT_TRUE(DataMod->LoadAntennaList());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(DataMod->AntData->Filter(), "");
    EXPECT_FALSE(DataMod->AntData->Filtered());
    EXPECT_EQ(DataMod->AntData->RecNo(), 1);
    EXPECT_EQ(DataMod->GetPartNumber(), "QPL3-59");
    EXPECT_EQ(DataMod->AntDataGain_Med->DisplayLabel(), "Gain_Med label");
    EXPECT_EQ(DataMod->AntData->RecordCount(), 14);
    // An empty result tells the views nothing more.
    changes = 0;
    // A band no antenna has makes the result empty, and the count must stay at 0.
    Page(0);
    Pick("cboFreqList", "no such band");
    frmQuery->btnQueryClick();
    EXPECT_EQ(changes, 0);
}

// Return in either edit must act as OK: Execute returns true and the form is no longer modal. If
// it stays open, mrCancel ends the run so the check fails instead of hanging.
TEST_F(Query, EnterInAnEditRunsTheQueryAsOKDoes) {
    struct TCase {
        int Page;
        const char* Control;
        std::function<void(Query&)> Fill;
    };
    const TCase cases[] = {
        {2, "txtPartNumber",
         [](Query& q) { q.Control<QLineEdit>("txtPartNumber")->setText("AB"); }},
        {0, "cboFreqList", [](Query& q) { q.Pick("cboFreqList", "10.7-11.7"); }},
    };
    for (const TCase& c : cases) {
        Reset();
        bool closed = false;
        Responder.OnModalForm = [&](TForm& Form) {
            Page(c.Page);
            c.Fill(*this);
            PressKey(Control<QWidget>(c.Control), Qt::Key_Return, "\r");
            closed = !Form.Modal();
            return closed ? mrNone : mrCancel;
        };
        EXPECT_TRUE(frmQuery->Execute()) << c.Control;
        EXPECT_TRUE(closed) << c.Control;
    }
    // The filter left is that of the last case, the band picked on the general page.
    EXPECT_EQ(DataMod->AntData->Filter(), "Freq='10.7-11.7'");
}

} // namespace
} // namespace catalogue_test
