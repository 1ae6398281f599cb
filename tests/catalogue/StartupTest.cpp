// The start-up of the program: the splash window while the data module and the windows are
// made in their order, and the end of the run when the data module cannot start.

#include "catalogue/PyloraMain.h"
#include "catalogue/uAbout.h"
#include "catalogue/uAntCat.h"
#include "catalogue/uDataMod.h"
#include "catalogue/uFindRecord.h"
#include "catalogue/uQuery.h"
#include "catalogue/uTower.h"
#include "catalogue/uWindload.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "texttable/uFilterDataSet.h"

#include <QApplication>
#include <QWidget>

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
    CreateCatalogue();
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
    EXPECT_EQ(PyloraMain(), 0); // returns at once: the run has ended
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

} // namespace
} // namespace catalogue_test
