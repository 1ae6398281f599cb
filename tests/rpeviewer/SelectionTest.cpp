// The selection window: the index opened and listed in three cascading lists, models opened in
// the graph window (through the choice dialog when several files share one), the command line,
// and the Refresh and Location commands.

#include "platform/classes/Streams.h"
#include "platform/forms/DirectoryListBox.h"
#include "platform/forms/Form.h"
#include "platform/sysutils/FileUtils.h"
#include "rpeviewer/ChooseDlg.h"
#include "rpeviewer/DirectorySelect.h"
#include "rpeviewer/GraphUnit.h"
#include "rpeviewer/MainUnit.h"
#include "rpeviewer/RefreshForm.h"
#include "tests/rpeviewer/ViewerFixture.h"
#include "tests/support/EncodedText.h"

#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Drives the selection window through a fixture that writes six pattern files, makes the windows
// and answers every modal form. The graph window logs the file it was given and closes itself. The
// choice dialog goes to Choose when a test set it; any other form goes to AnswerModal. Tests call
// LoadIndex first, because the three lists are filled only from the index it opens or rebuilds.
// Pick sets the current item directly, while Drag, Click and key presses go through the window's
// own input, so both paths into the list handlers are exercised. Items and Chosen read back, top
// to bottom, what each list shows.
std::vector<std::string> Items(const QListWidget* List) {
    std::vector<std::string> items;
    for (int i = 0; i < List->count(); ++i) {
        items.push_back(List->item(i)->text().toStdString());
    }
    return items;
}

// Adds the low and high frequency fields that the range list is built from. For example, QFP6-64's
// 6425 and 7125 show as " 6.425-7.125" in ListBox1, and QWD6-59's 5925 and 7125 show as "
// 5.925-7.125".
THeader Band(THeader Header, const char* Low, const char* High) {
    return With(With(std::move(Header), "LOWFRQ", Low), "HGHFRQ", High);
}

class Selection : public ViewerTest {
protected:
    void SetUp() override {
        // The two QZT10-47 files share one model but differ in feed, which makes the choice dialog
        // appear. Every other model has one file.
        WritePattern("QZT10-47A.zpt", TypicalHeader("QZT10-47", "5189", "RIGHT"));
        WritePattern("QZT10-47B.zpt", TypicalHeader("QZT10-47", "5190", "LEFT"));
        WritePattern("QFP6-59.zpt", TypicalHeader("QFP6-59", "5126", ""));
        WritePattern("QFP6-64.zpt", Band(TypicalHeader("QFP6-64", "5462", ""), "6425", "7125"));
        WritePattern("QKG8-107.zpt", Band(TypicalHeader("QKG8-107", "6190"), "10700", "11700"));
        WritePattern("QWD6-59.zpt", Band(TypicalHeader("QWD6-59", "5300"), "5925", "7125"));
        MakeWindows();
        // Returns mrNone for the graph window after Select1Click has closed it. This keeps a test
        // running straight on after each opened pattern, and Opened records each one in order.
        Responder.OnModalForm = [this](TForm& Form) {
            if (&Form == GraphForm) {
                Opened.push_back(GraphForm->Pattern().IndexRec.FileName);
                GraphForm->Select1Click();
                return mrNone;
            }
            // The choice dialog's caption is logged only when Choose answers it, so tests that
            // leave Choose unset see only the other forms in ModalCaptions.
            if (&Form == ChooseDlg && Choose) {
                ModalCaptions.push_back(Form.Caption());
                return Choose();
            }
            return AnswerModal(Form);
        };
    }

    QListWidget* List(const char* Name) const { return Select->FindControl<QListWidget>(Name); }
    // Chooses the item of that text in the list box as a person would.
    void Pick(const char* ListName, const std::string& Text) {
        QListWidget* list = List(ListName);
        const auto found = list->findItems(QString::fromStdString(Text), Qt::MatchExactly);
        // Requires exactly one match, so a text listed twice fails here instead of picking either
        // item.
        ASSERT_EQ(found.size(), 1) << Text;
        // Changes the current item without input events; the tests below rely on this still
        // running the list's change handler.
        list->setCurrentItem(found.first());
    }

    // A press on the item From and a release on the item To of the list box, with the mouse
    // moved between them, as the window receives them from the screen; a click when they are
    // the same item.
    void Drag(const char* ListName, const std::string& From, const std::string& To) {
        QListWidget* list = List(ListName);
        QMainWindow* window = Select->MainWindow();
        // windowHandle is set only once the window has been created, and showing it does that; the
        // mouse events below are sent to that handle.
        if (!window->isVisible()) {
            window->show();
        }
        const auto at = [&](const std::string& Text) {
            const auto found = list->findItems(QString::fromStdString(Text), Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << Text;
            // If the text is missing, value(0) gives a null item rather than throwing, after the
            // EXPECT above has already logged the failure.
            const QRect item = list->visualItemRect(found.value(0));
            // Item rectangles are in viewport coordinates, but the events go to the top-level
            // window, so each centre is mapped into window coordinates.
            return list->viewport()->mapTo(window, item.center());
        };
        QWindow* screen = window->windowHandle();
        // Press, move and release arrive in this order, as a real drag would. When From equals To,
        // the move stays in place and the sequence is a plain click.
        QTest::mousePress(screen, Qt::LeftButton, {}, at(From));
        QTest::mouseMove(screen, at(To));
        QTest::mouseRelease(screen, Qt::LeftButton, {}, at(To));
    }
    void Click(const char* ListName, const std::string& Text) { Drag(ListName, Text, Text); }
    // Empty when nothing or more than one item is selected, so a comparison with a real text fails
    // in both cases.
    std::string Chosen(const char* ListName) const {
        const QList<QListWidgetItem*> items = List(ListName)->selectedItems();
        return items.size() == 1 ? items[0]->text().toStdString() : std::string();
    }

    // The file names the graph window was opened with.
    std::vector<std::string> Opened;
    // Answers the choice dialog; unset, it is cancelled.
    std::function<TModalResult()> Choose;
};

TEST_F(Selection, AFirstStartBuildsTheIndexShowsItAndFillsTheLists) {
    // With no index in the program folder, LoadIndex builds one from the pattern files and shows
    // the index display form once.
    Select->LoadIndex();

    EXPECT_EQ(ModalCaptions, std::vector<std::string>{"File Index Display"});
    // One fixed-size record per pattern file written in SetUp: six files of 380 bytes each.
    EXPECT_EQ(IndexBytes().size(), 6 * 380u);
    EXPECT_NE(TextIndexBytes(), "") << "FileIndx.txt lands in the program folder";
    // ALL comes first, then each distinct range once. The leading space pads " 5.925" to the width
    // of "10.700", so the text sort places it first.
    EXPECT_EQ(Items(List("ListBox1")),
              (std::vector<std::string>{"   ALL   ", " 5.925-6.425", " 5.925-7.125", " 6.425-7.125",
                                        "10.700-11.700"}));
    EXPECT_EQ(Items(List("ListBox2")), (std::vector<std::string>{"QFP", "QKG", "QWD", "QZT"}));
    // Five models from six files: the two QZT10-47 files list their model once.
    EXPECT_EQ(Items(List("ListBox3")),
              (std::vector<std::string>{"QFP6-59", "QFP6-64", "QKG8-107", "QWD6-59", "QZT10-47"}));
    ASSERT_NE(Select->IndexStream, nullptr);

    ModalCaptions.clear();
    // The index now exists, so this load only opens it and shows no form.
    Select->LoadIndex();
    EXPECT_EQ(ModalCaptions, std::vector<std::string>{}) << "an index that opens is not rebuilt";
}

TEST_F(Selection, APipeAtTheIndexNameIsNotWaitedOnButBuiltAnew) {
    // A named pipe in place of the index would block a plain open for reading until a writer
    // appeared. The test finishes only if LoadIndex does not read it that way.
    ASSERT_EQ(mkfifo((ExeDir() + "FileIndx.dat").c_str(), 0600), 0);
    Select->LoadIndex();

    EXPECT_EQ(ModalCaptions, std::vector<std::string>{"File Index Display"});
    // The pipe raises no message box: it is handled like a missing index and replaced by a regular
    // file.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(IndexBytes().size(), 6 * 380u) << "a file in place of the pipe";
    EXPECT_EQ(Items(List("ListBox3")),
              (std::vector<std::string>{"QFP6-59", "QFP6-64", "QKG8-107", "QWD6-59", "QZT10-47"}));
}

TEST_F(Selection, TheListsHoldEachTextOnceSortedWithoutRegardToCase) {
    // An index written by hand: models that descend as the file names ascend, texts that differ
    // only in case (the one indexed first is listed), a record without a range.
    struct {
        const char* Model;
        const char* Series;
        const char* Range;
    } const records[] = {
        {"QZT10-47", "QZT", "10.700-11.700"},
        {"qfp6-59", "qfp", " 5.925-6.425"},
        {"QKG8-107", "QKG", " 5.925-6.425"},
        {"QFP6-59", "QFP", "10.700-11.700"},
        {"QFP6-59", "QFP", ""},
        {"AAA1-1", "AAA", " 6.425-7.125"},
    };
    {
        // The block ends the stream's life, so the file is complete before LoadIndex reads it.
        TFileStream index(ExeDir() + "FileIndx.dat", fmCreate);
        for (const auto& r : records) {
            TIndexRecord rec;
            rec.ModNum = r.Model;
            rec.Series = r.Series;
            rec.FreqRange = r.Range;
            WriteIndexRecord(index, rec);
        }
    }
    Select->LoadIndex();
    // The empty range adds no entry, and the repeated " 5.925-6.425" and "10.700-11.700" each
    // appear once.
    EXPECT_EQ(Items(List("ListBox1")), (std::vector<std::string>{"   ALL   ", " 5.925-6.425",
                                                                 " 6.425-7.125", "10.700-11.700"}));
    // qfp, written second, comes before QKG because the sort ignores case. The later QFP matches
    // it and adds nothing.
    EXPECT_EQ(Items(List("ListBox2")), (std::vector<std::string>{"AAA", "qfp", "QKG", "QZT"}));
    // Both QFP6-59 records fold into qfp6-59, so six records give four models.
    EXPECT_EQ(Items(List("ListBox3")),
              (std::vector<std::string>{"AAA1-1", "qfp6-59", "QKG8-107", "QZT10-47"}));
    // Choosing a range or a type lists in the same way.
    Pick("ListBox1", "   ALL   ");
    EXPECT_EQ(Items(List("ListBox3")),
              (std::vector<std::string>{"AAA1-1", "qfp6-59", "QKG8-107", "QZT10-47"}));
    Pick("ListBox2", "qfp");
    // The model list again holds each text once, so only qfp6-59 remains.
    EXPECT_EQ(Items(List("ListBox3")), (std::vector<std::string>{"qfp6-59"}));
}

TEST_F(Selection, RangesAndTypesNarrowTheListsToTheRecordsThatCoverThem) {
    Select->LoadIndex();

    // A range lists the records whose band contains it. QFP6-64's band is exactly " 6.425-7.125",
    // and QWD6-59's band, " 5.925-7.125", contains it. QZT's and QKG's bands do not.
    Pick("ListBox1", " 6.425-7.125");
    EXPECT_EQ(Items(List("ListBox2")), (std::vector<std::string>{"QFP", "QWD"}));
    EXPECT_EQ(Items(List("ListBox3")), (std::vector<std::string>{"QFP6-64", "QWD6-59"}));

    // Range and type narrow together: within " 6.425-7.125", only QFP6-64 is of type QFP.
    Pick("ListBox2", "QFP");
    EXPECT_EQ(Items(List("ListBox3")), std::vector<std::string>{"QFP6-64"});

    // A new range rebuilds the type list. QZT returns because its files list under " 5.925-6.425",
    // as does QFP6-59.
    Pick("ListBox1", " 5.925-6.425");
    EXPECT_EQ(Items(List("ListBox2")), (std::vector<std::string>{"QFP", "QWD", "QZT"}));
    Pick("ListBox2", "QZT");
    EXPECT_EQ(Items(List("ListBox3")), std::vector<std::string>{"QZT10-47"});

    // ALL lifts the range filter, bringing back all four types and all five models.
    Pick("ListBox1", "   ALL   ");
    EXPECT_EQ(Items(List("ListBox2")), (std::vector<std::string>{"QFP", "QKG", "QWD", "QZT"}));
    EXPECT_EQ(List("ListBox3")->count(), 5);
    Pick("ListBox2", "QFP");
    // Under ALL, the type alone decides, so both QFP models show whatever their bands.
    EXPECT_EQ(Items(List("ListBox3")), (std::vector<std::string>{"QFP6-59", "QFP6-64"}));
    // Choosing ranges and types never opens a pattern; only ListBox3 does.
    EXPECT_EQ(Opened, std::vector<std::string>{});
}

TEST_F(Selection, EveryChangeOfTheChosenItemRunsItsHandlerOnceHoweverItComes) {
    Select->LoadIndex();
    const std::vector<std::string> allModels = {"QFP6-59", "QFP6-64", "QKG8-107", "QWD6-59",
                                                "QZT10-47"};

    // A press on one range and a release on another chooses the second.
    Drag("ListBox1", " 5.925-6.425", "10.700-11.700");
    EXPECT_EQ(Chosen("ListBox1"), "10.700-11.700");
    // "10.700-11.700" is covered only by QKG8-107's band, so one type and one model remain.
    EXPECT_EQ(Items(List("ListBox2")), std::vector<std::string>{"QKG"});
    EXPECT_EQ(Items(List("ListBox3")), std::vector<std::string>{"QKG8-107"});
    // A click back on " 5.925-6.425" restores its three types.
    Click("ListBox1", " 5.925-6.425");
    EXPECT_EQ(Items(List("ListBox2")), (std::vector<std::string>{"QFP", "QWD", "QZT"}));
    // The keyboard chooses as well.
    QTest::keyClick(List("ListBox1"), Qt::Key_Up);
    EXPECT_EQ(Chosen("ListBox1"), "   ALL   ");
    EXPECT_EQ(Items(List("ListBox3")), allModels);
    // The drag ends on QFP, so QFP's two models are listed, not QWD's.
    Drag("ListBox2", "QWD", "QFP");
    EXPECT_EQ(Items(List("ListBox3")), (std::vector<std::string>{"QFP6-59", "QFP6-64"}));
    EXPECT_EQ(Opened, std::vector<std::string>{});

    // A model: dragged to, clicked, clicked again when chosen, moved to by keyboard: each opens
    // its pattern once.
    Click("ListBox1", "   ALL   ");
    // Only the item under the release opens; the press on QFP6-59 opens nothing.
    Drag("ListBox3", "QFP6-59", "QFP6-64");
    EXPECT_EQ(Opened, std::vector<std::string>{"QFP6-64.zpt"});
    Click("ListBox3", "QKG8-107");
    // A second click on the model already chosen opens it again, so the log holds QKG8-107.zpt
    // twice.
    Click("ListBox3", "QKG8-107");
    // Key_Down from QKG8-107 reaches QWD6-59 and opens it.
    QTest::keyClick(List("ListBox3"), Qt::Key_Down);
    EXPECT_EQ(Opened, (std::vector<std::string>{"QFP6-64.zpt", "QKG8-107.zpt", "QKG8-107.zpt",
                                                "QWD6-59.zpt"}));
    // A press on the chosen model and a release off the list's items chooses nothing new.
    QListWidget* models = List("ListBox3");
    QWindow* screen = Select->MainWindow()->windowHandle();
    const QPoint chosen = models->viewport()->mapTo(
        Select->MainWindow(), models->visualItemRect(models->currentItem()).center());
    // A point two pixels above the viewport's bottom edge, meant to fall below the last of the
    // five items.
    const QPoint below = models->viewport()->mapTo(Select->MainWindow(),
                                                   QPoint(5, models->viewport()->height() - 2));
    QTest::mousePress(screen, Qt::LeftButton, {}, chosen);
    QTest::mouseMove(screen, below);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, below);
    // Still four: a release away from any item neither changes the current model nor reopens it.
    EXPECT_EQ(Opened.size(), 4u);
}

TEST_F(Selection, AModelWithOneFileOpensItAndOneWithSeveralAsksWhichFirst) {
    Select->LoadIndex();
    // QFP6-64 has one file, so it opens with no dialog, and SelectedModel holds its model number.
    Pick("ListBox3", "QFP6-64");
    EXPECT_EQ(Opened, std::vector<std::string>{"QFP6-64.zpt"});
    EXPECT_EQ(Select->SelectedModel, "QFP6-64");

    std::vector<std::string> lines;
    int preselected = -1;
    // Captures the dialog's lines and preselected row before pressing BitBtn1 as a person would.
    // The returned mrNone leaves the outcome to the button.
    Choose = [&] {
        lines = Items(ChooseDlg->ListBox1);
        preselected = ChooseDlg->ListBox1->currentRow();
        ChooseDlg->BitBtn1->click();
        return mrNone;
    };
    Opened.clear();
    Pick("ListBox3", "QZT10-47");
    // Row 0 is a title line, and each file follows with its range and feed, so QZT10-47's two
    // files give three lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"RPE File   Frequency Range  Orientation",
                                               "QZT10-47A.zpt   5.925-6.425 GHz      RIGHT FEED",
                                               "QZT10-47B.zpt   5.925-6.425 GHz      LEFT FEED"}));
    // Row 1, the first file, is current when the dialog opens, so pressing the button at once
    // opens QZT10-47A.zpt.
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(Opened, std::vector<std::string>{"QZT10-47A.zpt"});

    Choose = [] {
        ChooseDlg->ListBox1->setCurrentRow(2);
        ChooseDlg->BitBtn1->click();
        return mrNone;
    };
    Click("ListBox3", "QZT10-47"); // the same model again
    EXPECT_EQ(Opened, (std::vector<std::string>{"QZT10-47A.zpt", "QZT10-47B.zpt"}));
    // Row 2 opened the second file and Choice reads 1, one less than the row, so it counts files,
    // not dialog lines.
    EXPECT_EQ(Select->Choice, 1);
}

TEST_F(Selection, ListsShowTheirTextsInTheirOwnCharactersAndOpenTheRecordChosen) {
    // Ü lies outside ASCII, so each encoding gives the model and series different bytes.
    const QString model = QString::fromUtf8("Q\u00dcT10-47");
    const QString series = QString::fromUtf8("Q\u00dcT");
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        const std::string modelBytes = Encoded(model, encoding);
        {
            TFileStream index(ExeDir() + "FileIndx.dat", fmCreate);
            for (const auto& [letter, feed] : {std::pair{"A", "RIGHT"}, std::pair{"B", "LEFT"}}) {
                // File names are built from the encoded bytes, matching the FileName the index
                // records.
                const std::string file = modelBytes + letter + ".zpt";
                WritePattern(file, TypicalHeader(modelBytes, "5189", feed));
                TIndexRecord rec;
                rec.FileName = file;
                rec.ModNum = modelBytes;
                rec.Series = Encoded(series, encoding);
                rec.FreqRange = " 5.925-6.425";
                rec.LowFreq = 5.925;
                rec.HighFreq = 6.425;
                rec.Feed = feed;
                WriteIndexRecord(index, rec);
            }
        }
        Select->LoadIndex();
        // The lists show the texts decoded to Unicode, whatever bytes the index holds.
        EXPECT_EQ(Items(List("ListBox2")), std::vector<std::string>{series.toStdString()});
        EXPECT_EQ(Items(List("ListBox3")), std::vector<std::string>{model.toStdString()});

        // The type and the model chosen find their records by the index's own bytes.
        std::vector<std::string> lines;
        Choose = [&] {
            lines = Items(ChooseDlg->ListBox1);
            ChooseDlg->ListBox1->setCurrentRow(2);
            ChooseDlg->BitBtn1->click();
            return mrNone;
        };
        Opened.clear();
        Pick("ListBox1", " 5.925-6.425");
        Pick("ListBox2", series.toStdString());
        Pick("ListBox3", model.toStdString());
        ASSERT_EQ(lines.size(), 3u);
        // The dialog line is decoded like the lists, while SelectedModel and the opened file name
        // keep the encoded bytes.
        EXPECT_EQ(lines[2], (model + "B.zpt   5.925-6.425 GHz      LEFT FEED").toStdString());
        EXPECT_EQ(Select->SelectedModel, modelBytes);
        EXPECT_EQ(Opened, std::vector<std::string>{modelBytes + "B.zpt"});
    }
}

TEST_F(Selection, AChoiceDialogClosedWithoutACandidateOpensNothing) {
    Select->LoadIndex();
    // Gives Choice a value that neither of the two files can produce, so an unchanged 4 later
    // shows that nothing was stored.
    Select->SetChoice(4);
    // Cancelling the dialog opens nothing.
    Choose = [] { return mrCancel; };
    Pick("ListBox3", "QZT10-47");
    EXPECT_EQ(Opened, std::vector<std::string>{});

    Choose = [] {
        // Row 0 is the title line, not a file, so the button answers with a message instead of
        // opening a pattern.
        ChooseDlg->ListBox1->setCurrentRow(0);
        EXPECT_TRUE(ChooseDlg->Modal()) << "the title line keeps the dialog open";
        ChooseDlg->BitBtn1->click();
        return mrNone;
    };
    Click("ListBox3", "QZT10-47"); // the same model again
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please select an antenna"});
    EXPECT_EQ(Opened, std::vector<std::string>{});
    // The refused title row leaves Choice as it was.
    EXPECT_EQ(Select->Choice, 4);
}

TEST_F(Selection, TheCommandLineNamesAPatternFileOrAPartNumber) {
    Select->LoadIndex();
    // Every dialog below is confirmed on its preselected first file.
    Choose = [] {
        ChooseDlg->BitBtn1->click();
        return mrNone;
    };
    struct TCase {
        const char* Param;
        std::vector<std::string> Opened;
        std::vector<std::string> Messages;
    };
    // qzt10-47-b finds QZT10-47 without regard to case, and the confirmed dialog opens A despite
    // the trailing b. QKG8-107-XY-Z matches on its leading part. A name ending in .zpt, in either
    // case and any folder, is looked up by its file name. QFP6 is not a whole model number, so it
    // matches nothing.
    const TCase cases[] = {
        {"QFP6-59", {"QFP6-59.zpt"}, {}},
        {"qzt10-47-b", {"QZT10-47A.zpt"}, {}},
        {"QKG8-107-XY-Z", {"QKG8-107.zpt"}, {}},
        {"/home/user/patterns/qfp6-64.zpt", {"QFP6-64.zpt"}, {}},
        {"QWD6-59.ZPT", {"QWD6-59.zpt"}, {}},
        {"/home/user/patterns/QNONE-1.zpt", {}, {"The specified file could not be found"}},
        {"QFP6", {}, {"Sorry, that model number was not found"}},
        {"QNONE-1", {}, {"Sorry, that model number was not found"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Param);
        Opened.clear();
        // Each case starts with empty logs, so messages from one parameter cannot count toward the
        // next.
        ClearMessageLog();
        Select->OpenParameter(c.Param);
        EXPECT_EQ(Opened, c.Opened);
        EXPECT_EQ(Messages(), c.Messages);
    }
}

TEST_F(Selection, AModelThatLeftTheIndexIsReported) {
    Select->LoadIndex();
    // The index is emptied after the lists were filled, so the model still listed has no record
    // left to open.
    Dir.Write("exe/FileIndx.dat", "");
    Pick("ListBox3", "QKG8-107");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The file was not found!!!"});
    EXPECT_EQ(Opened, std::vector<std::string>{});
}

TEST_F(Selection, AnIndexThatCannotBeMadeAsksForAnotherLocationAndListsNothing) {
    // The program folder now names a folder that does not exist, so creating the index there
    // fails.
    Settings.ExeDir = Dir.File("missing/");
    Select->LoadIndex();
    // Two messages: the stream's own error for the create, then the request to pick another
    // location.
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Cannot create file " + Dir.File("missing/FileIndx.dat") +
                                            ": No such file or directory.",
                                        "To recover you must select a valid file location"}));
    // Without an index, the range list keeps only ALL, and the types stay empty.
    EXPECT_EQ(Items(List("ListBox1")), std::vector<std::string>{"   ALL   "});
    EXPECT_EQ(List("ListBox2")->count(), 0);

    ClearMessageLog();
    Pick("ListBox1", "   ALL   ");
    EXPECT_EQ(List("ListBox3")->count(), 0);
    // With no index open, the command line finds no model either.
    Select->OpenParameter("QFP6-59");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Sorry, that model number was not found"});
}

TEST_F(Selection, RefreshRebuildsOnlyWhenThePersonProceeds) {
    Select->LoadIndex();
    // A new file after the index exists lifts the model count from 5 to 6 only if a rebuild
    // happens.
    WritePattern("QNEW1-59.zpt", TypicalHeader("QNEW1-59", "9999"));
    struct TCase {
        const char* Button;
        std::vector<std::string> Captions;
        int Models;
    };
    // Button3 leaves without rebuilding; Button2 proceeds, and the index display follows.
    const TCase cases[] = {
        {"Button3", {"RefreshForm"}, 5},
        {"Button2", {"RefreshForm", "File Index Display"}, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        ModalCaptions.clear();
        // The refresh form is answered with the case's button; any other form, here the index
        // display, is closed directly.
        Responder.OnModalForm = [&](TForm& Form) {
            ModalCaptions.push_back(Form.Caption());
            if (&Form == RefreshForm) {
                RefreshForm->FindControl<QPushButton>(c.Button)->click();
                EXPECT_FALSE(RefreshForm->Modal()) << "the button closes the window";
                return mrNone;
            }
            Form.Close();
            return mrNone;
        };
        Select->Refresh1Click();
        EXPECT_EQ(ModalCaptions, c.Captions);
        EXPECT_EQ(List("ListBox3")->count(), c.Models);
        // The index stream stays open after either answer.
        ASSERT_NE(Select->IndexStream, nullptr);
    }
}

TEST_F(Selection, LocationRebuildsFromTheChosenFolderAndAlsoAfterCancel) {
    Select->LoadIndex();
    // A folder with one model that the data folder lacks, so the model count shows which folder
    // was indexed.
    Dir.Write("other/QOTHER8-71.zpt", PatternText(TypicalHeader("QOTHER8-71", "7000")));
    const std::string other = Dir.File("other");
    // Cancel runs first, so the data folder is still the original one when OK is tried.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        ModalCaptions.clear();
        Responder.OnModalForm = [&](TForm& Form) {
            if (&Form == DirectorySelect) {
                ModalCaptions.push_back(Form.Caption());
                // The folder is set before either button, so Cancel has to discard it.
                DirectorySelect->DirectoryListBox1->SetDirectory(other);
                (confirm ? DirectorySelect->OKBtn : DirectorySelect->CancelBtn)->click();
                return mrNone;
            }
            return AnswerModal(Form);
        };
        Select->Location1Click();
        // The index display follows both answers: after Cancel, the index is rebuilt from the
        // unchanged folder.
        EXPECT_EQ(ModalCaptions,
                  (std::vector<std::string>{"Select Location", "File Index Display"}));
        EXPECT_EQ(Settings.SourceDir, confirm ? other : DataDir());
        // Five models from the old folder after Cancel, one from the chosen folder after OK.
        EXPECT_EQ(Items(List("ListBox3")).size(), confirm ? 1u : 5u);
    }
    // The folder list makes the folder it opens current; the index files stay in the program
    // folder all the same.
    EXPECT_EQ(GetCurrentDir(), other);
    EXPECT_NE(TextIndexBytes().find("QOTHER8-71"), std::string::npos);
    // No text index is written beside the patterns in the chosen folder.
    EXPECT_FALSE(std::filesystem::exists(other + "/FileIndx.txt"));
}

} // namespace
