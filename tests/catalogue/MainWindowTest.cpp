// The main window's handlers through the seams: the details that follow the current antenna
// (status bar, picture, the three view actions), what an empty query and an empty refresh leave,
// the export and the shell's open, the two launchers with their search order, registry cases and
// failure messages, the grid's automatic width, the status panel after a resize, and the
// antenna's data sheet printed to PDF, also on the paper chosen in the print dialog.

#include "catalogue/StatusPanels.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uQuery.h"
#include "components/qdDBListView.h"
#include "components/uDBKvReporter.h"
#include "components/uExecuteApp.h"
#include "platform/db/Field.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/dbctrls/dxDBGrid.h"
#include "platform/dbctrls/dxDBGridModel.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Image.h"
#include "platform/forms/Screen.h"
#include "platform/graphics/Picture.h"
#include "platform/printers/PrintDialogs.h"
#include "platform/registry/Registry.h"
#include "platform/shell/ShellApi.h"
#include "platform/shell/ShellRecorder.h"
#include "tests/catalogue/TableDamage.h"
#include "tests/catalogue/WindowsFixture.h"
#include "tests/components/PrintCapture.h"
#include "tests/support/EncodedText.h"
#include "tests/support/RecordArgs.h"
#include "tests/support/WithoutRootAccess.h"
#include "texttable/uFilterDataSet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace catalogue_test {
namespace {

using TTexts = std::vector<std::string>;

// Expected message texts, compared whole against the logged box text, so the CR LF pair inside the
// first one must match as well.
constexpr char RPEFailure[] = "Could not successfully launch the RPE Viewer.\r\n"
                              "Download the latest version of the RPE Viewer from "
                              "www.varnok.example";
// Expected when the current antenna cannot get part number options; PNBFailure below is expected
// when the builder cannot be started, and it is logged as mtCustom.
constexpr char PNBUnavailable[] =
    "Part number options are currently unavailable for your antenna selection.";
constexpr char PNBFailure[] = "Could not successfully launch the Part Number Builder";

// Builds on TWindowsTest and adds readers that turn the window's current details into plain
// values, so that each test can compare them with a single EXPECT_EQ.
class MainWindow : public TWindowsTest {
public:
    // Collects the status bar's panel texts in panel order. With the three panels that the layout
    // test asserts, this order is part number, description and price, as the cases below show.
    TTexts StatusTexts() const {
        TTexts texts;
        for (int i = 0; i < frmAntCat->LOMStatus()->Count(); ++i) {
            texts.push_back(frmAntCat->LOMStatus()->Text(i));
        }
        return texts;
    }
    // The size of the picture shown, {0, 0} for none.
    static TSize Picture() {
        // Reads the picture held by the image control named AntennaImage. A width and a height of
        // zero mean that no picture is loaded.
        const TPicture* picture = frmAntCat->FindControl<TImage>("AntennaImage")->Picture();
        return {picture->Width(), picture->Height()};
    }
    // Holds the enabled state of the three view actions. The defaulted operator== lets EXPECT_EQ
    // compare them, and the operator<< below prints them when a check fails.
    struct TActions {
        bool Tower, Windload, RPE;
        friend bool operator==(const TActions&, const TActions&) = default;
    };
    static TActions Actions() {
        return {frmAntCat->ViewTower()->isEnabled(), frmAntCat->ViewWindload()->isEnabled(),
                frmAntCat->ViewRPE()->isEnabled()};
    }
    // The messages shown, as kind and text.
    static std::vector<std::pair<TMsgDlgType, std::string>> Messages() {
        std::vector<std::pair<TMsgDlgType, std::string>> messages;
        // Copies the kind and the text of every logged message and leaves out the other fields,
        // such as Buttons, so that whole lists can be compared against literals.
        for (const TMessageRecord& record : MessageLog()) {
            messages.emplace_back(record.Kind, record.Text);
        }
        return messages;
    }
};

// Gives gtest a readable form of TActions for its failure output. With default stream flags the
// booleans print as 1 or 0, for example "{tower 1, windload 0, rpe 1}".
std::ostream& operator<<(std::ostream& Stream, const MainWindow::TActions& Actions) {
    return Stream << "{tower " << Actions.Tower << ", windload " << Actions.Windload << ", rpe "
                  << Actions.RPE << "}";
}

// Checks the window as built, before any handler runs: the caption, the labels, the unchecked auto
// size box, the status panels, the grid columns, the view actions and their menu, the launchers'
// program names, the reporter's value column and the save dialog's filters.
TEST_F(MainWindow, IsLaidOutAsItsDescriptionSays) {
    EXPECT_EQ(frmAntCat->Caption(), "PYLORA\x99");
    EXPECT_EQ(frmAntCat->FindControl<QLabel>("lblHeader")->text().toStdString(),
              " Antenna Specifications:");
    EXPECT_EQ(frmAntCat->FindControl<QCheckBox>("cbAutowidth")->text().toStdString(), "Auto size");
    EXPECT_FALSE(frmAntCat->FindControl<QCheckBox>("cbAutowidth")->isChecked());
    // ASSERT, so that Width(0) and Width(2) are never read from a bar with fewer panels. Panel 1
    // has no fixed width; the resize tests derive it from the window's width.
    ASSERT_EQ(frmAntCat->LOMStatus()->Count(), 3);
    EXPECT_EQ(frmAntCat->LOMStatus()->Width(0), 150);
    EXPECT_EQ(frmAntCat->LOMStatus()->Width(2), 50);
    auto* grid = frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1");
    // ASSERT first, because Columns(19) below needs at least twenty columns.
    ASSERT_EQ(grid->ColumnCount(), 20);
    EXPECT_EQ(grid->Columns(1)->FieldName(), "PartNum");
    EXPECT_EQ(grid->Columns(1)->Caption(), "PartNum label");
    EXPECT_EQ(grid->Columns(19)->Width(), 100);
    // Pairs each view action with its expected text and tooltip, in that order.
    const std::vector<std::pair<QAction*, TTexts>> actions{
        {frmAntCat->ViewTower(), {"Tower", "View Antenna/Tower Interface Info."}},
        {frmAntCat->ViewWindload(), {"Windload", "View Windloading Info."}},
        {frmAntCat->ViewRPE(), {"RPE", "View RPE"}},
    };
    for (const auto& [action, texts] : actions) {
        EXPECT_EQ((TTexts{action->text().toStdString(), action->toolTip().toStdString()}), texts);
        // Each action must also belong to the view menu; it is not enough for it to exist.
        EXPECT_EQ(frmAntCat->AntViewMenu()->actions().contains(action), true);
    }
    EXPECT_EQ(frmAntCat->ExecuteApp1->AppName(), "QLX_RPE");
    EXPECT_EQ(frmAntCat->ExecuteApp2->AppName(), "QLX_PNB");
    EXPECT_EQ(frmAntCat->DBKvReporter1->ValueColumnLeft(), 460);
    // The export's file types, each with its pattern once.
    EXPECT_EQ(frmAntCat->SaveDialog1->FilterNames(),
              (TTexts{"Text File (*.txt)", "Excel File (*.xls)"}));
}

TEST_F(MainWindow, MovingTheCursorUpdatesStatusBarPictureAndActions) {
    // Describes one antenna: what the status bar, the picture and the three actions must show once
    // the cursor stands on it.
    struct TCase {
        const char* PartNumber;
        TTexts Status;
        TSize Picture;
        TActions Actions;
    };
    const TCase cases[] = {
        // Pricing with a picture, a tower record, a radome record only, a pattern.
        {"QPL3-59", {"QPL3-59", "3 ft dish", "$625.00"}, {90, 60}, {true, false, true}},
        // Pricing without a picture; nothing else.
        {"QPL4-59", {"QPL4-59", "4 ft dish", "$805.00"}, {0, 0}, {false, false, false}},
        {"QFP6-107", {"QFP6-107", "6 ft focal plane", "$2100.00"}, {120, 80}, {true, true, true}},
        // The pricing line writes blanks around its key: no pricing record.
        {"QHP6-107", {"", "", ""}, {0, 0}, {true, true, false}},
    };
    // Each move must update the status bar, the picture, the actions and the header label
    // together. SCOPED_TRACE makes every failure name the part number.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PartNumber);
        GoToAntenna(c.PartNumber);
        EXPECT_EQ(StatusTexts(), c.Status);
        EXPECT_EQ(Picture(), c.Picture);
        EXPECT_EQ(Actions(), c.Actions);
        EXPECT_EQ(frmAntCat->FindControl<QLabel>("DBText1")->text().toStdString(), c.PartNumber);
    }
    // No case may raise a box, not even the antenna that has no pricing record.
    EXPECT_TRUE(MessageLog().empty());
}

// A line of the antenna list cut short: moving to it shows one box that names the line, and the
// grid, the header, the property list and the status bar all show that antenna, its missing
// fields empty and no companion record; the next move finds everything in step again.
TEST_F(MainWindow, AnAntennaLineShortOfFieldsIsReportedOnceAndShownWithItsGaps) {
    // Takes the shared antenna table, finds the QHP6-107 line that AntennaLine builds from these
    // fields, and puts a four-field line in its place. The loader then meets a line that lacks
    // field 5 (Misc).
    std::string table = SharedTables().at("MWAnts.dat");
    const std::string line = AntennaLine({{"PartNum", "QHP6-107"},
                                          {"Type", "HP"},
                                          {"Diameter_Ft_M", "6 (1.8)"},
                                          {"Freq", "10.7-11.7"},
                                          {"Gain_Med", "44.1"},
                                          {"VSWR", "1.10"},
                                          {"F_B", "70"},
                                          {"X_pol", "35"}});
    // ASSERT, because replace below would be called with npos as its position if the line were
    // absent.
    ASSERT_NE(table.find(line), std::string::npos);
    table.replace(table.find(line), line.size(), "10.7-11.7|F|I|P\r\n");
    SetSharedTable("MWAnts.dat", table.c_str());
    // The refresh reloads the changed file. Moving to QFP6-107 and then clearing the log puts the
    // cursor just before the cut line, with no earlier messages counted.
    frmAntCat->FindControl<QAction>("tbRefresh")->trigger();
    GoToAntenna("QFP6-107");
    ClearMessageLog();

    auto* navigator = frmAntCat->FindControl<TDBNavigator>("dbnavAntennas");
    navigator->Buttons(nbNext)->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              std::pair(mtError, ErrorText("Line 7 of " + Shared.File("MWAnts.dat") +
                                               " has 4 fields; field 5 (Misc) is missing",
                                           "in loading Antenna data")));
    // RecNo 4 and grid row 3 name the same record, so the grid follows the data set onto the cut
    // line.
    EXPECT_EQ(DataMod->AntData->RecNo(), 4);
    EXPECT_EQ(frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1")->Model()->CurrentRow(), 3);
    // The short line has no part number, so the header label is empty. The property list still
    // shows the fields that are present: Freq, then an empty PartNum, then Flange.
    EXPECT_EQ(frmAntCat->FindControl<QLabel>("DBText1")->text().toStdString(), "");
    const auto* properties = frmAntCat->FindControl<TqdDBListView>("qdDBListView1");
    // ASSERT that all twenty rows exist before rows 0 to 2 are read.
    ASSERT_EQ(properties->topLevelItemCount(), 20);
    EXPECT_EQ(properties->topLevelItem(0)->text(1).toStdString(), "10.7-11.7"); // Freq
    EXPECT_EQ(properties->topLevelItem(1)->text(1).toStdString(), "");          // PartNum
    EXPECT_EQ(properties->topLevelItem(2)->text(1).toStdString(), "F");         // Flange
    // Without a part number no pricing, picture or companion record can be matched, so every
    // detail clears.
    EXPECT_EQ(StatusTexts(), (TTexts{"", "", ""}));
    EXPECT_EQ(Picture(), (TSize{0, 0}));
    EXPECT_EQ(Actions(), (TActions{false, false, false}));

    // Moving back must raise no box and must restore every detail of QFP6-107.
    ClearMessageLog();
    navigator->Buttons(nbPrior)->click();
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_EQ(frmAntCat->FindControl<QLabel>("DBText1")->text().toStdString(), "QFP6-107");
    EXPECT_EQ(properties->topLevelItem(1)->text(1).toStdString(), "QFP6-107");
    EXPECT_EQ(StatusTexts(), (TTexts{"QFP6-107", "6 ft focal plane", "$2100.00"}));
    EXPECT_EQ(Actions(), (TActions{true, true, true}));

    // Coming back to the line, and loading the unchanged file again, tell nothing new.
    navigator->Buttons(nbNext)->click();
    frmAntCat->FindControl<QAction>("tbRefresh")->trigger();
    GoToAntenna("QFP6-107");
    navigator->Buttons(nbNext)->click();
    // After the reload, Next from QFP6-107 again reaches record 4. Its actions are off as before,
    // and the log stays empty because the file's state has not changed.
    EXPECT_EQ(DataMod->AntData->RecNo(), 4);
    EXPECT_EQ(Actions(), (TActions{false, false, false}));
    EXPECT_TRUE(MessageLog().empty());
}

// A damaged companion table shows its box at the first move that reads it, and not again while
// the file stays as it is: its view stays off for every antenna. A repaired file is seen at the
// next move, and a file damaged anew shows its box again.
TEST_F(MainWindow, ADamagedCompanionTableIsReportedOnceForEachStateOfItsFile) {
    // Describes one companion table and how to damage it. Shared selects between the shared folder
    // and the program's Data folder. Context is the tail that the error text must end with.
    struct TTable {
        const char* File;
        bool Shared;
        const char* Context;
        // Whether the feature the table gives is on for the current antenna.
        std::function<bool(MainWindow&)> FeatureOn;
        // The table's lines cut short, where a cut line fails.
        std::function<std::string(const std::string&)> Short;
        // The table with no line that its lookup can use: the header or every line lacks a field
        // the lookup tests.
        std::function<std::string(const std::string&)> Unusable;
    };
    // only(Header) builds a replacement that ignores the table it is given and returns just the
    // header line.
    const auto only = [](const char* Header) {
        return [Header](const std::string&) { return std::string(Header); };
    };
    // FileIndx.txt has no short-line form, so the short kind is skipped for it. The pricing
    // feature is judged by a non-empty first status panel. Two of the contexts begin with a space,
    // and ends_with matches them exactly.
    const TTable tables[] = {
        {"Tower.dat", false, "loading Tower Interface data",
         [](MainWindow&) { return Actions().Tower; }, Cut(1, 5), Cut(1, 1)},
        {"Windload.dat", false, "loading Windload data",
         [](MainWindow&) { return Actions().Windload; }, Cut(1, 4), Cut(1, 2)},
        {"FileIndx.txt", false, " loading RPE data", [](MainWindow&) { return Actions().RPE; },
         nullptr, only("FileName,Ser,Sz\r\n")},
        {"M_LOM.dat", true, " loading Pricing data",
         [](MainWindow& t) { return !t.StatusTexts()[0].empty(); }, Cut(1, 2),
         only("Desc|USPrice\r\n")},
    };
    // Lists the kinds of damage in the order the loop runs them. kindNames is indexed by these
    // values, so both lists must keep the same order.
    enum TKind {
        dkShort,
        dkUnusable,
        dkEmpty,
        dkRandom,
        dkRandomCutByNul,
        dkFolder,
        dkUnreadable,
        dkMissing
    };
    const char* kindNames[] = {
        "short lines", "unusable",   "empty",  "random bytes", "random bytes cut by a NUL",
        "a folder",    "unreadable", "missing"};
    auto* navigator = frmAntCat->FindControl<TDBNavigator>("dbnavAntennas");
    for (const TTable& table : tables) {
        // The damage must land in the file the program reads: the shared folder for the shared
        // table, otherwise the Data folder beside the tests' program.
        const std::string file =
            table.Shared ? Shared.File(table.File) : ProgramFolderOfTests() + "Data/" + table.File;
        // Holds the sound content, which is written back later to mend the file.
        const std::string whole = (table.Shared ? SharedTables() : SideTables()).at(table.File);
        // Sends content to the shared or the side table setter, according to table.Shared.
        const auto write = [&](const std::string& Content) {
            if (table.Shared) {
                SetSharedTable(table.File, Content);
            } else {
                SetSideTable(table.File, Content);
            }
        };
        for (const TKind kind : {dkShort, dkUnusable, dkEmpty, dkRandom, dkRandomCutByNul, dkFolder,
                                 dkUnreadable, dkMissing}) {
            if (kind == dkShort && !table.Short) {
                continue;
            }
            SCOPED_TRACE(std::string(table.File) + ", " + kindNames[kind]);
            // Every kind starts with Install() and a move to QPL3-59 before the log is cleared, so
            // only the messages of this kind are counted.
            Install();
            GoToAntenna("QPL3-59");
            ClearMessageLog();
            // This is held only for the unreadable kind. That kind runs only when Active() reports
            // true; otherwise continue skips it before any move is made.
            std::optional<TWithoutRootAccess> withoutRoot;
            switch (kind) {
            case dkShort:
                write(table.Short(whole));
                break;
            case dkUnusable:
                write(table.Unusable(whole));
                break;
            case dkEmpty:
                write(NoBytes(whole));
                break;
            case dkRandom:
                write(RandomBytes(whole));
                break;
            case dkRandomCutByNul:
                write(RandomBytesCutByNul(whole));
                break;
            case dkFolder:
                // Puts a directory of the same name where the file was.
                fs::remove(file);
                fs::create_directory(file);
                break;
            case dkUnreadable:
                withoutRoot.emplace();
                if (!withoutRoot->Active()) {
                    continue;
                }
                fs::permissions(file, fs::perms::none);
                break;
            case dkMissing:
                fs::remove(file);
                break;
            }
            // Three moves after the one that met the damage.
            for (int step = 0; step < 4; ++step) {
                navigator->Buttons(nbNext)->click();
                EXPECT_FALSE(table.FeatureOn(*this)) << "step " << step;
            }
            EXPECT_EQ(DataMod->AntData->RecNo(), 5);
            ASSERT_EQ(MessageLog().size(), 1u);
            EXPECT_EQ(MessageLog()[0].Kind, mtError);
            EXPECT_TRUE(MessageLog()[0].Text.ends_with(std::string("\r\n") + table.Context))
                << MessageLog()[0].Text;

            // Mended, the table is read again at the next move.
            if (kind == dkUnreadable) {
                fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
                withoutRoot.reset();
            }
            if (kind == dkFolder) {
                fs::remove(file);
            }
            write(whole);
            // A move to QFP6-107 must read the mended file and switch the feature on, without a
            // new box.
            GoToAntenna("QFP6-107");
            EXPECT_TRUE(table.FeatureOn(*this));
            EXPECT_EQ(MessageLog().size(), 1u);

            // Damaged again, as before for a missing file: one box more.
            if (kind == dkMissing) {
                fs::remove(file);
            } else {
                // The other kinds are damaged again with short, unusable or random content, which
                // is a new state of the file. Two Prior moves from QFP6-107 back to QPL3-59 must
                // add exactly one box.
                write(kind == dkShort      ? table.Short(whole)
                      : kind == dkUnusable ? table.Unusable(whole)
                                           : RandomBytes(whole));
            }
            navigator->Buttons(nbPrior)->click();
            navigator->Buttons(nbPrior)->click();
            EXPECT_FALSE(table.FeatureOn(*this));
            EXPECT_EQ(MessageLog().size(), 2u);
        }
    }
}

// One companion line cut short touches only the antennas it serves: its box comes once while the
// file stays as it is, and every other antenna shows its companion data, after a refresh too.
TEST_F(MainWindow, ADamagedLineTouchesOnlyTheAntennasItServes) {
    // The line that begins with Kept, cut after it.
    const auto cut = [](std::string Table, const std::string& Kept) {
        // Keeps the table up to the end of Kept and drops the rest of that line, up to its CR LF.
        // For example, "A|B|C\r\n" cut after "A|B" becomes "A|B\r\n". EXPECT_NE is used because a
        // lambda that returns a string cannot use ASSERT.
        const size_t at = Table.find(Kept);
        EXPECT_NE(at, std::string::npos) << Kept;
        Table.erase(at + Kept.size(), Table.find("\r\n", at) - at - Kept.size());
        return Table;
    };
    // QPL3-59's lines: its pricing line, its tower line and its wind load with radome.
    const std::string pricing = cut(SharedTables().at("M_LOM.dat"), "QPL3-59|3 ft dish");
    // pricing is kept so that a changed file with the same cut line can be built later.
    SetSharedTable("M_LOM.dat", pricing);
    SetSideTable("Tower.dat", cut(SideTables().at("Tower.dat"), "PL,PLX|3 (0.9)|twr_pl_3.gif|1|2"));
    SetSideTable("Windload.dat",
                 cut(SideTables().at("Windload.dat"), "PL,PLX|3 (0.9)|Y|3 ft PL with radome"));
    ClearMessageLog();
    frmAntCat->FindControl<QAction>("tbRefresh")->trigger();
    const std::string data = ProgramFolderOfTests() + "Data/";
    EXPECT_EQ(
        Messages(),
        (std::vector<std::pair<TMsgDlgType, std::string>>{
            {mtError, ErrorText("Line 2 of " + Shared.File("M_LOM.dat") +
                                    " has 2 fields; field 3 (USPrice) is missing",
                                " loading Pricing data")},
            {mtError,
             ErrorText("Line 2 of " + data + "Tower.dat has 5 fields; field 6 (C) is missing",
                       "loading Tower Interface data")},
            {mtError, ErrorText("Line 2 of " + data +
                                    "Windload.dat has 4 fields; field 5 (FaMax_lb) is missing",
                                "loading Windload data")}}));
    // The cursor stands on QPL3-59, whose three lines are cut. It has no pricing, tower or wind
    // load data, but RPE comes from another table and stays on.
    EXPECT_EQ(StatusTexts(), (TTexts{"", "", ""}));
    EXPECT_EQ(Actions(), (TActions{false, false, true}));

    // Checks two antennas that the cut lines do not serve, including the builder's availability
    // for QFP6-107. It runs both before and after a refresh.
    const auto soundAntennasShowTheirData = [&] {
        GoToAntenna("QFP6-107");
        EXPECT_EQ(StatusTexts(), (TTexts{"QFP6-107", "6 ft focal plane", "$2100.00"}));
        EXPECT_EQ(Picture(), (TSize{120, 80}));
        EXPECT_EQ(Actions(), (TActions{true, true, true}));
        EXPECT_TRUE(DataMod->IsPartNumberBuilderAvailable());
        GoToAntenna("QPL4-59");
        EXPECT_EQ(StatusTexts(), (TTexts{"QPL4-59", "4 ft dish", "$805.00"}));
    };
    soundAntennasShowTheirData();
    // Back at the damaged lines, and after a refresh: nothing more is told.
    GoToAntenna("QPL3-59");
    EXPECT_EQ(Actions(), (TActions{false, false, true}));
    frmAntCat->FindControl<QAction>("tbRefresh")->trigger();
    soundAntennasShowTheirData();
    // Still three boxes: neither the moves nor the refresh of unchanged files adds one.
    EXPECT_EQ(MessageLog().size(), 3u);

    // The pricing file changed, its line still cut: told again once.
    SetSharedTable("M_LOM.dat", pricing + "QXX1-1|another|1.00|STOCK|\r\n");
    GoToAntenna("QPL3-59");
    GoToAntenna("QPL3-59");
    ASSERT_EQ(MessageLog().size(), 4u);
    EXPECT_TRUE(MessageLog()[3].Text.ends_with(" loading Pricing data"));
    soundAntennasShowTheirData();
    EXPECT_EQ(MessageLog().size(), 4u);
}

TEST_F(MainWindow, AQueryThatFindsNothingClearsTheDetails) {
    GoToAntenna("QFP6-107");
    // Drives the query form: third tab, a part number that matches nothing, a press on the query
    // button, then mrCancel if the form is modal and mrNone otherwise.
    Responder.OnModalForm = [](TForm& Form) {
        Form.FindControl<QTabWidget>("PageControl1")->setCurrentIndex(2);
        Form.FindControl<QLineEdit>("txtPartNumber")->setText("ZZZ");
        Form.FindControl<QPushButton>("btnQuery")->click();
        return Form.Modal() ? mrCancel : mrNone;
    };
    frmAntCat->btnQueryClick();

    // A query without results closes the data set. Every detail clears and exactly one message is
    // logged.
    EXPECT_FALSE(DataMod->AntData->Active());
    EXPECT_EQ(StatusTexts(), (TTexts{"", "", ""}));
    EXPECT_EQ(Picture(), (TSize{0, 0}));
    EXPECT_EQ(Actions(), (TActions{false, false, false}));
    ASSERT_EQ(MessageLog().size(), 1u);
    // The expected text is kept letter for letter as the program shows it.
    EXPECT_EQ(MessageLog()[0].Text, "Sorry, no antennas are availble for this query.");
    // The empty list keeps the column heads a filled list shows.
    const auto* grid = frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        EXPECT_EQ(grid->model()->headerData(i, Qt::Horizontal).toString().toStdString(),
                  LabelOf(grid->Columns(i)->FieldName()));
    }
}

TEST_F(MainWindow, ACancelledQueryStillReadsTheCurrentAntennasDetailsAgain) {
    GoToAntenna("QPL3-59");
    // A new price of 700.00 with GraphicFile ant_fp. Even with the form cancelled, the status bar
    // must show $700.00 and the picture must change from 90 x 60 to ant_fp's 120 x 80.
    SetSharedTable("M_LOM.dat", "PartNo|Desc|USPrice|Avail_Code|GraphicFile\r\n"
                                "QPL3-59|3 ft dish|700.00|STOCK|ant_fp\r\n");
    Responder.OnModalForm = [](TForm&) { return mrCancel; };
    frmAntCat->btnQueryClick();
    EXPECT_EQ(StatusTexts(), (TTexts{"QPL3-59", "3 ft dish", "$700.00"}));
    EXPECT_EQ(Picture(), (TSize{120, 80}));
}

TEST_F(MainWindow, ARefreshThatFindsNothingClearsTheDetails) {
    GoToAntenna("QFP6-107");
    // Keeps the table up to and including "units line\r\n" (find plus its 12 characters), so only
    // header lines remain and no antenna.
    const std::string header = SharedTables()["MWAnts.dat"].substr(
        0, SharedTables()["MWAnts.dat"].find("units line\r\n") + 12);
    SetSharedTable("MWAnts.dat", header.c_str());
    // The reload finds no record, so the data set closes and every detail clears.
    frmAntCat->btnAllClick();

    EXPECT_FALSE(DataMod->AntData->Active());
    EXPECT_EQ(StatusTexts(), (TTexts{"", "", ""}));
    EXPECT_EQ(Picture(), (TSize{0, 0}));
    EXPECT_EQ(Actions(), (TActions{false, false, false}));
}

TEST_F(MainWindow, APictureThatCannotBeReadIsReportedAndTheRestStillFollows) {
    // The image file holds no picture. The picture stays empty and the last message is an error,
    // while the status bar and the actions still follow the antenna.
    WriteImageFile("ant_fp.gif", "not a picture");
    GoToAntenna("QFP6-107");
    EXPECT_EQ(Picture(), (TSize{0, 0}));
    EXPECT_EQ(StatusTexts(), (TTexts{"QFP6-107", "6 ft focal plane", "$2100.00"}));
    EXPECT_EQ(Actions(), (TActions{true, true, true}));
    ASSERT_FALSE(MessageLog().empty());
    EXPECT_EQ(MessageLog().back().Kind, mtError);
}

TEST_F(MainWindow, ExportWritesTheCurrentAntennaAndOpensTheFile) {
    GoToAntenna("QFP6-107");
    struct TCase {
        const char* Chosen;
        const char* Written;
    };
    // A name chosen without an extension is written with .txt; report.xls keeps its own extension.
    for (const TCase c : {TCase{"report", "report.txt"}, TCase{"report.xls", "report.xls"}}) {
        SCOPED_TRACE(c.Chosen);
        TShellRecorder shell;
        // The responder checks that this is a save dialog titled Export Data and answers with the
        // chosen path.
        Responder.OnFileDialog = [&](TFileDialog& Dialog) {
            EXPECT_TRUE(Dialog.IsSaveDialog());
            EXPECT_EQ(Dialog.Title(), "Export Data");
            Dialog.SetFileName(Work.File(c.Chosen));
            return true;
        };
        frmAntCat->Export1Click();

        const std::string written = Work.File(c.Written);
        const std::string text = TempDir::Read(written);
        // The first two lines are label, tab, value and CR LF, for Freq and then Flange. Twenty
        // newlines in all means one line for each field.
        EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
                  "Freq label\t10.7-11.7\r\nFlange label\tFlange-QFP6-107\r\n");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
        // Exactly one shell request: open the written file with no parameters and no folder, run
        // as xdg-open with the file.
        ASSERT_EQ(shell.Requests().size(), 1u);
        const TShellRequest& open = shell.Requests()[0];
        EXPECT_EQ(open.Verb, "open");
        EXPECT_EQ(open.FileName, written);
        EXPECT_EQ(open.Parameters, "");
        EXPECT_EQ(open.Folder, "");
        EXPECT_EQ(open.Argv, (TTexts{"xdg-open", written}));
    }
}

// The box names the file and the system's reason.
TEST_F(MainWindow, AnExportThatCannotBeWrittenIsReportedAndNothingOpens) {
    TShellRecorder shell;
    const std::string locked = Work.File("locked");
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // A folder that does not exist, and a folder with read and execute rights only. The expected
    // text appends the system's reason and a full stop.
    const std::pair<std::string, std::string> cases[] = {
        {Work.File("no such folder/report.txt"), "No such file or directory"},
        {locked + "/report.txt", "Permission denied"},
    };
    for (const auto& [name, reason] : cases) {
        const std::string file = name;
        SCOPED_TRACE(file);
        ClearMessageLog();
        Responder.OnFileDialog = [&](TFileDialog& Dialog) {
            Dialog.SetFileName(file);
            return true;
        };
        const TWithoutRootAccess user;
        // ASSERT rather than a skip: the permission case only means something when
        // TWithoutRootAccess is active.
        ASSERT_TRUE(user.Active());
        // Triggering the action, rather than calling Export1Click, also checks that the action
        // reaches the handler.
        frmAntCat->FindControl<QAction>("Export1")->trigger();
        EXPECT_TRUE(shell.Requests().empty());
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_EQ(MessageLog()[0].Kind, mtError);
        EXPECT_EQ(MessageLog()[0].Text, "Cannot create file " + file + ": " + reason + ".");
    }
    // Gives the owner full rights over the locked folder again before the test ends.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(MainWindow, CancellingTheExportDialogWritesNothing) {
    TShellRecorder shell;
    // A cancelled dialog means no file is written, no shell request is made and no box is shown.
    Responder.OnFileDialog = [](TFileDialog&) { return false; };
    frmAntCat->Export1Click();
    EXPECT_TRUE(shell.Requests().empty());
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(MainWindow, TheViewerIsLookedForInTheCurrentFolderThenInTheRegisteredFolder) {
    GoToAntenna("QPL3-59");
    const std::string viewerFolder = Work.File("qlxrpe");
    // The viewer is installed and registered under QLXRPE. The first launch finds it through the
    // registry and starts it from its folder, with a trailing slash, passing the part number.
    const std::string registered = InstallProgram(viewerFolder, "QLX_RPE");
    SetProgramFolder("QLXRPE", viewerFolder);
    {
        TShellRecorder shell;
        frmAntCat->ViewRPEExecute();
        ASSERT_EQ(shell.Requests().size(), 1u);
        EXPECT_EQ(shell.Requests()[0].Argv, (TTexts{registered, "QPL3-59"}));
        EXPECT_EQ(shell.Requests()[0].Folder, viewerFolder + "/");
    }
    // A viewer in the current folder comes first, started from there.
    frmAntCat->ExecuteApp1->SetFilePath("");
    const std::string local = InstallProgram(Work.Path(), "QLX_RPE");
    {
        TShellRecorder shell;
        frmAntCat->ViewRPEExecute();
        ASSERT_EQ(shell.Requests().size(), 1u);
        EXPECT_EQ(shell.Requests()[0].Argv, (TTexts{local, "QPL3-59"}));
        EXPECT_EQ(shell.Requests()[0].Folder, "");
    }
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(MainWindow, ALaunchThatFailsShowsItsMessage) {
    GoToAntenna("QFP6-107");
    const std::string folder = Work.File("programs");
    struct TCase {
        const char* Name;
        std::function<void()> Arrange;
    };
    // Five cases: no key, a key without a value, a registered folder without the program, a value
    // of integer type, and a program that is found but that the shell refuses. Each gives the same
    // information box with OK only.
    const TCase cases[] = {
        {"no section", [] {}},
        {"no value", [] { TRegistry().CreateKey("\\Software\\Varnok\\QLXRPE"); }},
        {"program missing", [&] { SetProgramFolder("QLXRPE", folder); }},
        {"value of another type",
         [] {
             TRegistry registry;
             registry.OpenKey("\\Software\\Varnok\\QLXRPE", true);
             registry.WriteInteger("Path", 7);
         }},
        {"the shell refuses",
         [&] {
             SetProgramFolder("QLXRPE", folder);
             InstallProgram(folder, "QLX_RPE");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts without the key and with the path cleared, so no earlier case's
        // program can be reused.
        TRegistry().DeleteKey("\\Software\\Varnok\\QLXRPE");
        frmAntCat->ExecuteApp1->SetFilePath("");
        c.Arrange();
        ClearMessageLog();
        TShellRecorder shell;
        shell.SetShellResult(SE_ERR_ACCESSDENIED);
        frmAntCat->ViewRPEExecute();
        ASSERT_EQ(MessageLog().size(), 1u);
        EXPECT_EQ(MessageLog()[0].Kind, mtInformation);
        EXPECT_EQ(MessageLog()[0].Text, RPEFailure);
        EXPECT_EQ(MessageLog()[0].Buttons, TMsgDlgButtons(mbOK));
    }
}

TEST_F(MainWindow, ThePartNumberBuilderStartsOnlyForAnAvailableAntenna) {
    const std::string folder = Work.File("qlxpnb");
    const std::string builder = InstallProgram(folder, "QLX_PNB");
    SetProgramFolder("QLXPNB", folder);
    struct TCase {
        const char* PartNumber;
        std::vector<std::pair<TMsgDlgType, std::string>> Messages;
        bool Started;
    };
    // Only the antenna whose Avail_Code marks it starts the builder. The others show
    // PNBUnavailable and start nothing.
    const TCase cases[] = {
        {"QFP6-107", {}, true},                                 // Avail_Code "qlx_pnb"
        {"QPL4-59", {{mtInformation, PNBUnavailable}}, false},  // another code
        {"QHP6-107", {{mtInformation, PNBUnavailable}}, false}, // no pricing record
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PartNumber);
        GoToAntenna(c.PartNumber);
        ClearMessageLog();
        TShellRecorder shell;
        frmAntCat->FindControl<QAction>("BuildPartNumber1")->trigger();
        EXPECT_EQ(Messages(), c.Messages);
        ASSERT_EQ(shell.Requests().size(), c.Started ? 1u : 0u);
        if (c.Started) {
            EXPECT_EQ(shell.Requests()[0].Argv, (TTexts{builder, c.PartNumber}));
        }
    }

    // With the builder removed and the path cleared, the search fails, and an available antenna
    // gets PNBFailure as mtCustom.
    fs::remove(builder);
    frmAntCat->ExecuteApp2->SetFilePath("");
    GoToAntenna("QFP6-107");
    ClearMessageLog();
    frmAntCat->btnPNBClick();
    EXPECT_EQ(Messages(),
              (std::vector<std::pair<TMsgDlgType, std::string>>{{mtCustom, PNBFailure}}));
}

TEST_F(MainWindow, TheStartedProgramGetsThePartNumberAsItsOnlyParameter) {
    const std::string folder = Work.File("qlxpnb");
    InstallProgram(folder, "QLX_PNB");
    SetProgramFolder("QLXPNB", folder);
    const std::string record = Work.File("record.txt");
    // Gives the started program the file to record its arguments in; it is unset below so that
    // later tests start no recording.
    setenv("VARNOK_RECORD_ARGS", record.c_str(), 1);
    GoToAntenna("QFP6-107");
    frmAntCat->btnPNBClick();
    // The builder runs on its own; wait for it to write down what it got.
    std::string text;
    // Polls every 25 ms, up to 200 times (about five seconds), until the record holds a second
    // line break. The expected lines are the builder's folder and then the part number.
    for (int i = 0; i < 200 && text.find('\n', text.find('\n') + 1) == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        text = TempDir::Read(record);
    }
    unsetenv("VARNOK_RECORD_ARGS");
    EXPECT_EQ(RecordedLines(text), (TTexts{folder, "QFP6-107"}));
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(MainWindow, AutoSizeSwitchesOnlyTheGridsAutomaticWidth) {
    auto* grid = frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1");
    auto* autoSize = frmAntCat->FindControl<QCheckBox>("cbAutowidth");
    // Each click toggles egoAutoWidth and nothing else; the second click restores the original
    // options.
    const TdxDBGridOptions before = grid->Options();
    EXPECT_FALSE(before.Contains(egoAutoWidth));
    autoSize->click();
    EXPECT_EQ(grid->Options(), TdxDBGridOptions(before) << egoAutoWidth);
    autoSize->click();
    EXPECT_EQ(grid->Options(), before);
}

TEST_F(MainWindow, ResizingGivesTheDescriptionPanel65PercentOfTheWidth) {
    frmAntCat->Show();
    // Panel 1 takes 65% of the width, rounded. 1000 gives 650, and 1024 gives 665.6, which becomes
    // 666.
    for (const auto& [width, panel] : {std::pair{1000, 650}, std::pair{1024, 666}}) {
        frmAntCat->SetWidth(width);
        QApplication::processEvents();
        ASSERT_EQ(frmAntCat->Width(), width);
        EXPECT_EQ(frmAntCat->LOMStatus()->Width(1), panel) << width;
    }
}

// The status panels ask for their widths but hold the window to none of them: the window's least
// width comes from its contents and stays as it was after the window was made wide, so that it
// can be narrowed again.
TEST_F(MainWindow, TheWindowsLeastWidthDoesNotGrowWithTheWindow) {
    QWidget* window = frmAntCat->Widget();
    frmAntCat->Show();
    QSize least;
    QSize minimum;
    // 670 gives 436 (435.5 rounded up) and 1280 gives 832. The size hint and the minimum size are
    // taken on the first pass, must be below 600 and must not change.
    for (const auto& [width, panel] :
         {std::pair{670, 436}, std::pair{1280, 832}, std::pair{670, 436}}) {
        frmAntCat->SetWidth(width);
        QApplication::processEvents();
        ASSERT_EQ(frmAntCat->Width(), width);
        EXPECT_EQ(frmAntCat->LOMStatus()->Width(1), panel);
        if (least.isEmpty()) {
            least = window->minimumSizeHint();
            minimum = window->minimumSize();
            EXPECT_LT(least.width(), 600);
            EXPECT_LT(minimum.width(), 600);
        }
        EXPECT_EQ(window->minimumSizeHint(), least) << width;
        EXPECT_EQ(window->minimumSize(), minimum) << width;
    }
    // The panels stand at their widths; the price reaches the right edge.
    const QList<QLabel*> boxes = frmAntCat->LOMStatus()->findChildren<QLabel*>();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0]->width(), 150);
    EXPECT_EQ(boxes[1]->width(), 436);
    EXPECT_EQ(boxes[2]->geometry().right(), frmAntCat->LOMStatus()->width() - 1);
}

// The navigator keeps its designed size however large the window grows, and so does the row of
// the list panel's labels beside it; the grid takes the room.
TEST_F(MainWindow, TheNavigatorKeepsItsSizeWhenTheWindowGrows) {
    auto* navigator = frmAntCat->FindControl<TDBNavigator>("dbnavAntennas");
    const QLabel* label = frmAntCat->FindControl<QLabel>("Label2");
    const auto* grid = frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1");
    frmAntCat->Show();
    QApplication::processEvents();
    // Sizes are recorded after the first show. At 1000 x 800 the navigator, its four buttons and
    // the label keep their sizes, while the grid grows both ways.
    const QSize designed = navigator->sizeHint();
    const QSize button = navigator->Buttons(nbFirst)->size();
    const int labelHeight = label->height();
    const QSize gridBefore = grid->size();
    frmAntCat->SetWidth(1000);
    frmAntCat->SetHeight(800);
    QApplication::processEvents();
    EXPECT_EQ(navigator->size(), designed);
    for (const TNavigateBtn index : {nbFirst, nbPrior, nbNext, nbLast}) {
        EXPECT_EQ(navigator->Buttons(index)->size(), button) << index;
    }
    EXPECT_EQ(label->height(), labelHeight);
    EXPECT_GT(grid->width(), gridBefore.width());
    EXPECT_GT(grid->height(), gridBefore.height());
}

TEST_F(MainWindow, ThePricePanelReachesTheRightEdgeSoThePriceShowsWhole) {
    // The longest price of the catalogue's pricing table.
    SetSharedTable("M_LOM.dat", "PartNo|Desc|USPrice|Avail_Code|GraphicFile\r\n"
                                "QFP6-107|6 ft focal plane|12345.00|STOCK|ant_fp\r\n");
    // A price with five digits before the point. The third panel keeps its nominal width of 50,
    // yet its box must reach the right edge and be at least as wide as its text needs.
    GoToAntenna("QFP6-107");
    frmAntCat->Show();
    frmAntCat->SetWidth(1000);
    QApplication::processEvents();
    TStatusPanels* panels = frmAntCat->LOMStatus();
    const QList<QLabel*> boxes = panels->findChildren<QLabel*>();
    ASSERT_EQ(boxes.size(), 3);
    const QLabel* price = boxes[2];
    EXPECT_EQ(price->text().toStdString(), "$12345.00");
    EXPECT_EQ(price->geometry().right(), panels->width() - 1);
    EXPECT_GE(price->width(), price->sizeHint().width());
    EXPECT_EQ(panels->Width(2), 50);
    EXPECT_EQ(boxes[0]->width(), 150);
}

TEST_F(MainWindow, AnAntennasTextsShowAndPrintInTheCharactersOfTheirTables) {
    // For each encoding, the tables are written in that encoding. The grid cell, the property row
    // and the status description must show the characters, while Text(1) keeps the encoded bytes.
    const QString polarization = QString::fromUtf8("Dual \u00b1"
                                                   "45\u00b0 \u2013 slant");
    const QString description = QString::fromUtf8("6 ft dish \u2013 \u00d8 1.8 m");
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        // Appends antenna QDX6-59 with only PartNum and Polarization set; the pricing file holds
        // only its line.
        SetSharedTable("MWAnts.dat",
                       SharedTables().at("MWAnts.dat") +
                           AntennaLine({{"PartNum", "QDX6-59"},
                                        {"Polarization", Encoded(polarization, encoding)}}));
        SetSharedTable("M_LOM.dat", "PartNo|Desc|USPrice|Avail_Code|GraphicFile\r\nQDX6-59|" +
                                        Encoded(description, encoding) + "|100.00|STOCK|\r\n");
        frmAntCat->FindControl<QAction>("tbRefresh")->trigger();
        GoToAntenna("QDX6-59");

        // The grid's cell and the property list's row of the field.
        const TdxDBGridModel* grid = frmAntCat->FindControl<TdxDBGrid>("dxDBGrid1")->Model();
        QString cell;
        // The column is found by its header rather than by its index; the property row is found
        // the same way below.
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (grid->headerData(column, Qt::Horizontal).toString() == "Polarization label") {
                cell = grid->index(grid->CurrentRow(), column).data().toString();
            }
        }
        EXPECT_EQ(cell, polarization);
        const auto* properties = frmAntCat->FindControl<TqdDBListView>("qdDBListView1");
        QString value;
        for (int i = 0; i < properties->topLevelItemCount(); ++i) {
            if (properties->topLevelItem(i)->text(0) == "Polarization label") {
                value = properties->topLevelItem(i)->text(1);
            }
        }
        EXPECT_EQ(value, polarization);
        // The price line's description, shown as characters and kept as bytes.
        const QList<QLabel*> panels = frmAntCat->LOMStatus()->findChildren<QLabel*>();
        ASSERT_EQ(panels.size(), 3);
        EXPECT_EQ(panels[1]->text(), description);
        EXPECT_EQ(frmAntCat->LOMStatus()->Text(1), Encoded(description, encoding));

        // The captured print's shown texts must include the polarization exactly as characters.
        TPrintCapture capture;
        frmAntCat->FindControl<QAction>("tbPrint")->trigger();
        std::vector<QString> printed;
        for (const TCanvasRecord& text : capture.Recorder().Texts()) {
            printed.push_back(text.Shown);
        }
        EXPECT_THAT(printed, ::testing::Contains(polarization));
    }
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(MainWindow, PrintsTheAntennaDataSheetUnderTheHourglass) {
    GoToAntenna("QFP6-107");
    TPrintCapture capture;
    TTestResponder dialog;
    TCursor cursorInDialog = crDefault;
    // The responder records the screen cursor while the dialog is open: an hourglass there, and
    // the default cursor again afterwards.
    dialog.OnPrintDialog = [&](TPrintDialog&) {
        cursorInDialog = Screen->Cursor();
        return true;
    };
    frmAntCat->FindControl<QAction>("tbPrint")->trigger();

    EXPECT_EQ(cursorInDialog, crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    // One job file with one PDF page, and one captured page.
    ASSERT_EQ(Printer()->JobFiles().size(), 1u);
    EXPECT_EQ(TPrintCapture::PdfPages(Printer()->JobFiles()[0]), 1);
    const auto pages = capture.Pages();
    ASSERT_EQ(pages.size(), 1u);
    // Label, measured value, value: the twenty visible fields in field order, 21 units apart.
    const auto texts = OfKind(pages[0], TCanvasOp::DrawText);
    ASSERT_EQ(texts.size(), 60u);
    // ys scales device units to a page height of 1000. Row n's label top is 145 + 21n, so row 0 is
    // at 145 and row 19 at 544.
    const double ys = Printer()->PageHeight() / 1000.0;
    TTexts labels;
    for (size_t i = 0; i < texts.size(); i += 3) {
        labels.push_back(texts[i].Text);
        EXPECT_EQ(Units(texts[i].Rect.Top, ys), 145 + 21 * static_cast<int>(i / 3));
    }
    EXPECT_EQ(labels.front(), "Freq label");
    EXPECT_EQ(labels[2], "PartNum label");
    // texts[8] is the value of the third row (index 2 * 3 + 2), which is the part number.
    EXPECT_EQ(texts[8].Text, "QFP6-107");
    EXPECT_EQ(labels.back(), "Polarization label");
    EXPECT_TRUE(MessageLog().empty());
}

TEST_F(MainWindow, PrintsTheDataSheetOnThePaperChosenInThePrintDialog) {
    // Each of the four papers is printed with PrintOnPaper, which gives the captured pages.
    const TPaperChoice cases[] = {{"Letter", QPageSize::Letter, QPageLayout::Portrait},
                                  {"A3", QPageSize::A3, QPageLayout::Portrait},
                                  {"Legal", QPageSize::Legal, QPageLayout::Portrait},
                                  {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape}};
    GoToAntenna("QFP6-107");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto pages =
            PrintOnPaper(c, 1, [] { frmAntCat->FindControl<QAction>("tbPrint")->trigger(); });

        // The 1000 x 1000 page spans the printable area of the paper chosen, and everything
        // drawn lies on it.
        const int w = Printer()->PageWidth();
        const int h = Printer()->PageHeight();
        ASSERT_EQ(pages.size(), 1u);
        const auto border = OfKind(pages[0], TCanvasOp::Rectangle);
        ASSERT_EQ(border.size(), 1u);
        const TRect& r = border[0].Rect;
        // The border, scaled to 1000 units per page side, must be (29, 71, 963, 966) on every
        // paper. OffThePage returns an empty string when nothing lies outside w x h.
        EXPECT_EQ(Rect(Units(r.Left, w / 1000.0), Units(r.Top, h / 1000.0),
                       Units(r.Right, w / 1000.0), Units(r.Bottom, h / 1000.0)),
                  Rect(29, 71, 963, 966));
        EXPECT_EQ(OffThePage(pages[0], w, h), "") << "beyond the " << w << " x " << h << " page";
    }
}

} // namespace
} // namespace catalogue_test
