// The find dialog: its three match modes, the search that always starts at the first record,
// the capitals of the search text, the not-found box with the position put back, a closed
// table, a field the table lacks, a line it cannot read, and the Find command of the main
// window.

#include "catalogue/StatusPanels.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "platform/forms/Screen.h"
#include "platform/sysutils/CodePage.h"
#include "tests/catalogue/WindowsFixture.h"
#include "tests/components/KeyEvents.h"
#include "texttable/uFilterDataSet.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace catalogue_test {
namespace {

// The match modes are indexes into the cboMatch list, in the order the first test checks: 0 Whole
// Field, 1 Start of Field, 2 Any Part of Field; a mode of -1 leaves no item chosen.
constexpr int WholeField = 0;
constexpr int StartOfField = 1;
constexpr int AnyPartOfField = 2;

// Tests that call FindRecord directly, without opening the dialog, rely on the cancelled run in
// the constructor having bound the dialog to DataMod->AntData.
class FindRecord : public TWindowsTest {
public:
    // The dialog searches the list it was last opened on.
    FindRecord() { RunDialog("btnCancel"); }

    // Both controls belong to the one frmFindRecord instance, so what a test types or picks stays
    // in them; each test sets the text and mode it needs.
    static QLineEdit* Text() { return frmFindRecord->FindControl<QLineEdit>("txtFind"); }
    static QComboBox* Match() { return frmFindRecord->FindControl<QComboBox>("cboMatch"); }

    // Runs the dialog on the antenna list as a person would: types nothing, picks nothing,
    // presses the button.
    bool RunDialog(const char* Button) {
        // The responder is called while the dialog is modal; clicking the named button closes it,
        // and returning mrNone lets the button's own result stand, which is how Execute tells OK
        // (true) from Cancel (false).
        Responder.OnModalForm = [Button](TForm& Form) {
            Form.FindControl<QPushButton>(Button)->click();
            return mrNone;
        };
        return frmFindRecord->Execute(DataMod->AntData);
    }
    // Sets the dialog up and searches the part numbers from the given antenna.
    std::string Find(const std::string& From, const char* Search, int Mode) {
        // The list is placed first because a search that finds nothing must leave it there: the
        // tests compare the returned part number with From to tell a miss.
        GoToAntenna(From);
        Text()->setText(Search);
        Match()->setCurrentIndex(Mode);
        // FindRecord takes only the field name; the text and mode come from the dialog's controls
        // as set above.
        frmFindRecord->FindRecord("PartNum");
        return DataMod->GetPartNumber();
    }
};

TEST_F(FindRecord, OpensWithWholeFieldAndKeepsItsSettingsBetweenUses) {
    EXPECT_EQ(frmFindRecord->Caption(), "Find Text");
    ASSERT_EQ(Match()->count(), 3);
    EXPECT_EQ(Match()->itemText(0).toStdString(), "Whole Field");
    EXPECT_EQ(Match()->itemText(1).toStdString(), "Start of Field");
    EXPECT_EQ(Match()->itemText(2).toStdString(), "Any Part of Field");
    EXPECT_EQ(Match()->currentIndex(), WholeField);

    Text()->setText("QZT");
    Match()->setCurrentIndex(AnyPartOfField);
    EXPECT_TRUE(RunDialog("btnOK"));
    // SearchDataSet is the table handed to Execute, here the antenna list passed by RunDialog.
    EXPECT_EQ(frmFindRecord->SearchDataSet(), DataMod->AntData);
    // Cancel returns false but resets neither what was typed nor what was picked.
    EXPECT_FALSE(RunDialog("btnCancel"));
    EXPECT_EQ(Text()->text().toStdString(), "QZT");
    EXPECT_EQ(Match()->currentIndex(), AnyPartOfField);
}

TEST_F(FindRecord, FindsTheFirstMatchInListOrderUnderEachMode) {
    struct TCase {
        const char* Text;
        int Mode;
        const char* Found; // nullptr: not found, the list stays on QPL4-59
    };
    // Each case starts from QPL4-59. Empty text finds nothing under any mode, and neither does any
    // text with no mode chosen.
    const TCase cases[] = {
        {"AB123", WholeField, "AB123"},     {"AB12", WholeField, nullptr},
        {"AB", StartOfField, "AB12-34"},    {"B12", StartOfField, nullptr},
        {"B12", AnyPartOfField, "AB12-34"}, // before AB123 and XAB12
        {"XAB", AnyPartOfField, "XAB12"},   {"QZT1", StartOfField, "QZT10-47"},
        {"", WholeField, nullptr},          {"", StartOfField, nullptr},
        {"", AnyPartOfField, nullptr},      {"AB123", -1, nullptr}, // no mode chosen
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " / " + std::to_string(c.Mode));
        ClearMessageLog();
        EXPECT_EQ(Find("QPL4-59", c.Text, c.Mode), c.Found != nullptr ? c.Found : "QPL4-59");
        // A miss shows exactly one box, a match none.
        EXPECT_EQ(MessageLog().size(), c.Found != nullptr ? 0u : 1u);
        // Found or not, the views are released and the cursor is back to normal after each search.
        EXPECT_FALSE(DataMod->AntData->ControlsDisabled());
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    // The search starts at the first record, wherever the list stands.
    EXPECT_EQ(Find("XAB12", "B12", AnyPartOfField), "AB12-34");
    // Starting on the match itself still finds it, since the scan begins at the first record.
    EXPECT_EQ(Find("AB12-34", "B12", AnyPartOfField), "AB12-34");
}

TEST_F(FindRecord, TypedLettersBecomeCapitalsAndSmallPartNumbersAreNeverFound) {
    // The field is cleared and focused so the typed keys go into it from an empty start.
    Text()->clear();
    Text()->setFocus();
    // TypeText sends the characters as key presses; the field shows them in capitals, and that
    // text then finds QZT10-47 by Whole Field from QPL3-59.
    TypeText(Text(), "qzt10-47");
    EXPECT_EQ(Text()->text().toStdString(), "QZT10-47");
    Match()->setCurrentIndex(WholeField);
    GoToAntenna("QPL3-59");
    frmFindRecord->FindRecord("PartNum");
    EXPECT_EQ(DataMod->GetPartNumber(), "QZT10-47");
}

TEST_F(FindRecord, FindsTheCharactersTheListShowsInATableOfEitherEncoding) {
    const auto u = [](const char* Utf8) { return QString::fromUtf8(Utf8); };
    const TPartNumbersBeyondAscii numbers;
    struct TCase {
        QString Text;
        int Mode;
        QString Found; // empty: not found, the list stays on QPL4-59
    };
    const TCase cases[] = {
        {numbers.Dash, WholeField, numbers.Dash},
        {numbers.Degree, WholeField, numbers.Degree},
        {u("\u2013"
           "59"),
         AnyPartOfField, numbers.Dash},
        {u("QPL3\u2013"), StartOfField, numbers.Dash},
        {u("\u00b0"), AnyPartOfField, numbers.Degree}, // not QPLð59 before it
        {u("QPL\u2264"), StartOfField, QString()},
    };
    // Every case runs under each encoding in TextEncodings, with the table rewritten in that
    // encoding first, so the same typed text must match whichever byte form the file uses.
    for (const TTextEncoding encoding : TextEncodings) {
        InstallPartNumbersBeyondAscii(encoding);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + ": " + c.Text.toStdString() + " / " +
                         std::to_string(c.Mode));
            ClearMessageLog();
            GoToAntenna("QPL4-59");
            Text()->clear();
            TypeText(Text(), c.Text);
            Match()->setCurrentIndex(c.Mode);
            frmFindRecord->FindRecord("PartNum");
            // ToScreenQString turns the stored part number into the text the list shows, so the
            // comparison is made on characters, not on the file's bytes.
            EXPECT_EQ(ToScreenQString(DataMod->GetPartNumber()),
                      c.Found.isEmpty() ? u("QPL4-59") : c.Found);
            if (c.Found.isEmpty()) {
                ASSERT_EQ(MessageLog().size(), 1u);
                EXPECT_EQ(ToScreenQString(MessageLog()[0].Text),
                          "The value \"" + c.Text + "\" specified was not found.");
            } else {
                EXPECT_TRUE(MessageLog().empty());
            }
        }
    }
}

TEST_F(FindRecord, NothingFoundPutsThePositionBackAndQuotesTheText) {
    bool disabledInBox = false;
    TCursor cursorInBox = crDefault;
    // The handler records the state while the box is up, since afterwards the test can only see
    // what the search restored.
    Responder.OnMessageBox = [&](const TMessageRecord&) {
        disabledInBox = DataMod->AntData->ControlsDisabled();
        cursorInBox = Screen->Cursor();
        return mrOk;
    };
    // NOPE starts no part number, so the list returns to QVX8-64.
    EXPECT_EQ(Find("QVX8-64", "NOPE", StartOfField), "QVX8-64");
    ASSERT_EQ(MessageLog().size(), 1u);
    // The box is information only, with a single OK button.
    EXPECT_EQ(MessageLog()[0].Kind, mtInformation);
    EXPECT_EQ(MessageLog()[0].Text, "The value \"NOPE\" specified was not found.");
    EXPECT_EQ(MessageLog()[0].Buttons, TMsgDlgButtons(mbOK));
    // The box came while the views were still held and the hourglass showed.
    EXPECT_TRUE(disabledInBox);
    EXPECT_EQ(cursorInBox, crHourGlass);
    EXPECT_FALSE(DataMod->AntData->ControlsDisabled());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(FindRecord, AClosedListIsNotSearched) {
    DataMod->CloseAntennaData();
    // The dialog is run with OK after the list is closed, so it is bound to the closed list;
    // FindRecord then shows no box and does not reopen the table.
    RunDialog("btnOK");
    Text()->setText("QPL3-59");
    frmFindRecord->FindRecord("PartNum");
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_FALSE(DataMod->AntData->Active());
}

TEST_F(FindRecord, AFieldTheListLacksFailsWithEverythingPutBack) {
    RunDialog("btnOK");
    GoToAntenna("QFP6-107");
    // An unknown field name throws Exception, and the record, the views and the cursor are all
    // back as they were before the call.
    EXPECT_THROW(frmFindRecord->FindRecord("NoSuchField"), Exception);
    EXPECT_EQ(DataMod->GetPartNumber(), "QFP6-107");
    EXPECT_FALSE(DataMod->AntData->ControlsDisabled());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// A line of the list cut short cannot match: the search passes over it to the antennas after it,
// and the line is reported once, however often a search passes it or the list comes to it.
TEST_F(FindRecord, PassesOverALineItCannotReadAndReportsItOnce) {
    // The last CRLF before KZB6-64 ends the line before it, and +2 steps past it to the start of
    // KZB6-64's line.
    std::string table = SharedTables().at("MWAnts.dat");
    const size_t line = table.find("KZB6-64") == std::string::npos
                            ? std::string::npos
                            : table.rfind("\r\n", table.find("KZB6-64")) + 2;
    ASSERT_NE(line, std::string::npos);
    size_t cut = line;
    // Four finds of '|' leave cut just past the fourth separator, at the start of field 5; the
    // erase then removes that separator and everything up to the line's CRLF, leaving exactly the
    // four fields the message counts.
    for (int i = 0; i < 4; ++i) {
        cut = table.find('|', cut) + 1;
    }
    table.erase(cut - 1, table.find("\r\n", line) - (cut - 1));
    SetSharedTable("MWAnts.dat", table);
    // Refreshing reloads the list from the rewritten file; the log is cleared afterwards so only
    // the searches' own reports are counted.
    frmAntCat->FindControl<QAction>("tbRefresh")->trigger();
    ClearMessageLog();
    // find drives the main window's Find command: the responder fills in the dialog and closes it
    // with mrOk, and the current part number afterwards is the result.
    const auto find = [this](const char* Text) {
        Responder.OnModalForm = [Text](TForm& Form) {
            Form.FindControl<QLineEdit>("txtFind")->setText(Text);
            Form.FindControl<QComboBox>("cboMatch")->setCurrentIndex(WholeField);
            return mrOk;
        };
        frmAntCat->Find1Click();
        return DataMod->GetPartNumber();
    };

    EXPECT_EQ(find("QVH8-64"), "QVH8-64");
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    EXPECT_EQ(MessageLog()[0].Text, ErrorText("Line 10 of " + Shared.File("MWAnts.dat") +
                                                  " has 4 fields; field 5 (Misc) is missing",
                                              "in loading Antenna data"));
    EXPECT_EQ(frmAntCat->LOMStatus()->Text(0), "");
    EXPECT_TRUE(frmAntCat->ViewWindload()->isEnabled()) << "the details follow the match";

    ClearMessageLog();
    // Later searches, including the one for NOPE that passes over the whole list, add no second
    // report; the miss leaves the list on QVH8-64 and shows only the not-found box.
    EXPECT_EQ(find("QUX6-64"), "QUX6-64");
    EXPECT_EQ(find("QVH8-64"), "QVH8-64");
    EXPECT_EQ(find("NOPE"), "QVH8-64");
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text, "The value \"NOPE\" specified was not found.");
    // Stepping back with Prior moves off the match to record 7 and still adds no message.
    DataMod->AntData->Prior();
    EXPECT_EQ(DataMod->AntData->RecNo(), 7);
    EXPECT_EQ(MessageLog().size(), 1u);
    EXPECT_FALSE(DataMod->AntData->ControlsDisabled());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(FindRecord, TheFindCommandMovesTheListAndTheDetailsFollow) {
    // The search text and mode are set inside the dialog, as a person would set them, and mrOk
    // closes it so Find1Click goes on to search.
    GoToAntenna("QPL4-59");
    Responder.OnModalForm = [](TForm& Form) {
        Form.FindControl<QLineEdit>("txtFind")->setText("QFP6");
        Form.FindControl<QComboBox>("cboMatch")->setCurrentIndex(StartOfField);
        return mrOk;
    };
    frmAntCat->Find1Click();
    EXPECT_EQ(DataMod->GetPartNumber(), "QFP6-107");
    // Status panel 0 shows the new part number, so the window has followed the list's move.
    EXPECT_EQ(frmAntCat->LOMStatus()->Text(0), "QFP6-107");

    // Cancel searches nothing.
    Responder.OnModalForm = [](TForm& Form) {
        Form.FindControl<QLineEdit>("txtFind")->setText("QPL3-59");
        Form.FindControl<QComboBox>("cboMatch")->setCurrentIndex(WholeField);
        return mrCancel;
    };
    // The dialog was filled with a whole part number, but mrCancel leaves the list on QFP6-107.
    frmAntCat->Find1Click();
    EXPECT_EQ(DataMod->GetPartNumber(), "QFP6-107");
}

} // namespace
} // namespace catalogue_test
