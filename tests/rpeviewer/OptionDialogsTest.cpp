// The print, export graph and export data option dialogs.

#include "platform/forms/Form.h"
#include "rpeviewer/ExportDataForm.h"
#include "rpeviewer/ExportOptionsForm.h"
#include "rpeviewer/PrintOptionsForm.h"
#include "rpeviewer/RecordOptionsForm.h"
#include "tests/rpeviewer/ViewerFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Fills only the two fields the dialogs list; everything else stays at its default.
TIndexRecord Pattern(const std::string& Model, const std::string& Rpe) {
    TIndexRecord rec;
    rec.ModNum = Model;
    rec.RpeNum = Rpe;
    return rec;
}

class OptionDialogs : public ViewerTest {
protected:
    void SetUp() override { MakeWindows(); }

    // Shows the dialog for the record; Action acts on it and returns how it closes.
    bool Execute(TRecordOptionsForm& Dialog, const TIndexRecord& Rec,
                 const std::function<TModalResult(TRecordOptionsForm&)>& Action) {
        // The responder runs while the dialog is shown modally. The list rows are copied here
        // because Execute empties the list before it returns, as the check below expects.
        Responder.OnModalForm = [&](TForm&) {
            auto* list = Dialog.FindControl<QTreeWidget>("lvwRPE");
            Rows.clear();
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                Rows.push_back(list->topLevelItem(i)->text(0).toStdString() + " " +
                               list->topLevelItem(i)->text(1).toStdString());
            }
            return Action(Dialog);
        };
        const bool ok = Dialog.Execute(Rec);
        EXPECT_EQ(Dialog.FindControl<QTreeWidget>("lvwRPE")->topLevelItemCount(), 0)
            << "the list is empty between uses";
        return ok;
    }
    // Returns mrNone so that the result comes from the button's own handling and not from the
    // test.
    static TModalResult Press(TRecordOptionsForm& Dialog, const char* Button) {
        Dialog.FindControl<QPushButton>(Button)->click();
        return mrNone;
    }

    // The list view's rows while the dialog was last shown: model number and RPE number.
    std::vector<std::string> Rows;
};

TEST_F(OptionDialogs, EachShowsItsCaptionAndChoicesWithTheFirstChecked) {
    struct TCase {
        TRecordOptionsForm* Dialog;
        const char* Caption;
        std::vector<std::string> Radios;
    };
    const TCase cases[] = {
        {PrintOptionsForm, "Print Options", {"Print Graph Only", "Print Data Only", "Print Both"}},
        {ExportOptionsForm,
         "Export Graph Options",
         {"Export to .pdf", "Export to .gif", "Export to .jpg"}},
        {ExportDataForm, "Export Data Options", {"Export to .pdf", "Export to .txt"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(c.Dialog->Caption(), c.Caption);
        std::vector<std::string> radios;
        std::vector<bool> checked;
        for (QRadioButton* radio : c.Dialog->Widget()->findChildren<QRadioButton*>()) {
            radios.push_back(radio->text().toStdString());
            checked.push_back(radio->isChecked());
        }
        EXPECT_EQ(radios, c.Radios);
        std::vector<bool> first(c.Radios.size(), false);
        // Only the first radio button is checked when a dialog is first shown.
        first[0] = true;
        EXPECT_EQ(checked, first);
    }
}

TEST_F(OptionDialogs, OKAnswersTrueAndEveryOtherWayOfClosingFalse) {
    const TIndexRecord rec = Pattern("QZT10-47", "5189");
    for (TRecordOptionsForm* dialog :
         std::vector<TRecordOptionsForm*>{PrintOptionsForm, ExportOptionsForm, ExportDataForm}) {
        SCOPED_TRACE(dialog->Caption());
        EXPECT_TRUE(Execute(*dialog, rec, [](auto& D) { return Press(D, "btnOK"); }));
        EXPECT_EQ(Rows, std::vector<std::string>{"QZT10-47 5189"});
        EXPECT_FALSE(Execute(*dialog, rec, [](auto& D) { return Press(D, "btnCancel"); }));
        // Closing through the close box, with no button pressed, also answers false.
        EXPECT_FALSE(Execute(*dialog, rec, [](TRecordOptionsForm& D) {
            D.Close(); // the close box
            return mrNone;
        }));
    }
}

TEST_F(OptionDialogs, EveryUseListsItsOwnPatternAndFindsTheChoiceOfTheUseBefore) {
    EXPECT_TRUE(Execute(*PrintOptionsForm, Pattern("QZT10-47", "5189"), [](auto& D) {
        // The Both choice made in this use must still be checked when the next use opens.
        PrintOptionsForm->rbBoth->click();
        return Press(D, "btnOK");
    }));
    EXPECT_EQ(Rows, std::vector<std::string>{"QZT10-47 5189"});

    bool both = false;
    EXPECT_TRUE(Execute(*PrintOptionsForm, Pattern("QFP6-59", "5126"), [&](auto& D) {
        both = PrintOptionsForm->rbBoth->isChecked();
        return Press(D, "btnOK");
    }));
    EXPECT_EQ(Rows, std::vector<std::string>{"QFP6-59 5126"});
    EXPECT_TRUE(both);
    // The earlier choice is carried over as it was and not reset to the first button, so Graph
    // stays unchecked.
    EXPECT_FALSE(PrintOptionsForm->rbGraph->isChecked());
}

TEST_F(OptionDialogs, PrinterSetupOpensThePrinterSetUpDialog) {
    int setups = 0;
    Responder.OnPrinterSetupDialog = [&](TPrinterSetupDialog&) {
        ++setups;
        // The setup dialog answers false, as if cancelled, yet the print dialog still closes with
        // OK and answers true.
        return false;
    };
    EXPECT_TRUE(Execute(*PrintOptionsForm, Pattern("QZT10-47", "5189"), [](auto& D) {
        PrintOptionsForm->Button3->click();
        return Press(D, "btnOK");
    }));
    EXPECT_EQ(setups, 1);
}

} // namespace
