// The navigator: its four buttons move the cursor, are enabled where a move can go, carry their
// hints, show a failing move in the application's error box, and keep their size in a growing
// window.

#include "platform/dbctrls/DBNavigator.h"
#include "platform/dbctrls/DBText.h"
#include "platform/forms/Responder.h"
#include "tests/platform/dbctrls/DBTestTable.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Enabled and ButtonsCarryTheirHints index "FPNL" and the hint array by the button's value, so
// these four values are taken to run from 0 to 3 in this order.
constexpr TNavigateBtn AllButtons[] = {nbFirst, nbPrior, nbNext, nbLast};

// The enabled buttons as four letters, "FPNL", with "-" for a disabled one.
std::string Enabled(const TDBNavigator& Navigator) {
    std::string letters;
    for (TNavigateBtn button : AllButtons) {
        // A button's letter is its position in "FPNL"; with the table on its first record the
        // result is "--NL", and on its last record it is "FP--".
        letters += Navigator.Buttons(button)->isEnabled() ? "FPNL"[button] : '-';
    }
    return letters;
}

// The navigator and the PartNum label share Data.Source, so each click is checked through the
// label's caption. The table starts closed, and each test opens it itself.
class DBNavigator : public ::testing::Test {
protected:
    void SetUp() override {
        Navigator.SetDataSource(&Data.Source);
        PartNum.SetDataSource(&Data.Source);
        PartNum.SetDataField("PartNum");
    }

    TDBTestTable Data;
    TDBNavigator Navigator;
    TDBText PartNum;
};

TEST_F(DBNavigator, ButtonsMoveTheCursorAndAreEnabledWhereTheyCanGo) {
    Data.Table.Open();
    // Opening puts the cursor on the first record, where nothing lies before it, so First and
    // Prior are disabled.
    EXPECT_EQ(Enabled(Navigator), "--NL");
    struct TStep {
        TNavigateBtn Button;
        const char* PartNum;
        const char* Enabled;
    };
    // Each step gives the button to click, the part number the label then shows, and the enabled
    // letters. Prior from QZT02 onto QZT01 still leaves "FPNL", because the start is reported only
    // once a move tries to go past it. The final Prior stays on QZT01 and only then disables First
    // and Prior.
    const TStep steps[] = {
        {nbNext, "QZT02", "FPNL"},  {nbLast, "QZT05", "FP--"}, {nbPrior, "QZT04", "FPNL"},
        {nbFirst, "QZT01", "--NL"}, {nbNext, "QZT02", "FPNL"}, {nbPrior, "QZT01", "FPNL"},
        {nbPrior, "QZT01", "--NL"},
    };
    for (const TStep& step : steps) {
        // The hint names the clicked button in any failure message from this step.
        SCOPED_TRACE(Navigator.Hint(step.Button));
        Navigator.Buttons(step.Button)->click();
        EXPECT_EQ(PartNum.Caption(), step.PartNum);
        EXPECT_EQ(Enabled(Navigator), step.Enabled);
    }
    // A move by any other control updates the buttons too.
    Data.Table.Last();
    // The table is moved directly rather than through the navigator, and the change still reaches
    // the buttons through the data source.
    EXPECT_EQ(Enabled(Navigator), "FP--");
}

TEST_F(DBNavigator, EverythingIsDisabledWithoutRecordsToMoveTo) {
    EXPECT_EQ(Enabled(Navigator), "----") << "closed";
    Data.Table.Open();
    Data.Table.Close();
    EXPECT_EQ(Enabled(Navigator), "----") << "closed again";
    // The filter matches no part number, so the table opens with zero records.
    Data.Table.SetFilter("PartNum = 'QZT99'");
    Data.Table.SetFiltered(true);
    Data.Table.Open();
    EXPECT_EQ(Data.Table.RecordCount(), 0);
    EXPECT_EQ(Enabled(Navigator), "----") << "empty";
    Navigator.SetDataSource(nullptr);
    EXPECT_EQ(Enabled(Navigator), "----") << "no data source";
    // The test passes only if this call neither throws nor moves anything.
    Navigator.BtnClick(nbNext); // nothing to move: nothing happens
}

TEST_F(DBNavigator, ButtonsCarryTheirHints) {
    const char* hints[] = {"First record", "Prior record", "Next record", "Last record"};
    for (TNavigateBtn button : AllButtons) {
        EXPECT_EQ(Navigator.Hint(button), hints[button]);
        EXPECT_EQ(Navigator.Buttons(button)->toolTip().toStdString(), hints[button]);
        EXPECT_EQ(Navigator.Buttons(button)->statusTip().toStdString(), hints[button]);
    }
    // Turning hints off clears each tooltip but keeps every status tip.
    Navigator.SetShowHint(false);
    for (TNavigateBtn button : AllButtons) {
        EXPECT_TRUE(Navigator.Buttons(button)->toolTip().isEmpty());
        EXPECT_EQ(Navigator.Buttons(button)->statusTip().toStdString(), hints[button]);
    }
}

TEST_F(DBNavigator, AFailingMoveIsShownAndTheCursorStays) {
    Data.Table.Open();
    // The handler throws on every scroll, so each move is refused.
    Data.Table.SetBeforeScroll([](TDataSet*) { throw EDatabaseError("Cannot leave this record"); });
    Navigator.Buttons(nbLast)->click();
    EXPECT_EQ(PartNum.Caption(), "QZT01");
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Kind, mtError);
    // The message shown ends with a full stop that the thrown message lacked.
    EXPECT_EQ(MessageLog()[0].Text, "Cannot leave this record.");
}

} // namespace

TEST(DBNavigatorSize, KeepsItsOwnSizeWhenTheWindowAroundItGrows) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window); // owned by the window
    auto* navigator = new TDBNavigator();    // owned by the window once laid out
    layout->addWidget(navigator);
    // The filler has stretch 1 and takes the extra height. Keeping the hinted width is left to the
    // navigator's own sizing.
    layout->addWidget(new QWidget(), 1);
    const QSize size = navigator->sizeHint();
    // Both window sizes, 300x200 and 1000x800, must leave the navigator at its size hint.
    for (const QSize& windowSize : {QSize(300, 200), QSize(1000, 800)}) {
        window.resize(windowSize);
        window.show();
        // Activating the layout applies the geometry now rather than on a later event.
        layout->activate();
        EXPECT_EQ(navigator->size(), size);
        for (TNavigateBtn button : AllButtons) {
            // Each button gets a quarter of the hinted width by integer division; a hint 100 wide
            // gives 25 per button.
            EXPECT_EQ(navigator->Buttons(button)->width(), size.width() / 4);
            EXPECT_EQ(navigator->Buttons(button)->height(), size.height());
        }
    }
}
