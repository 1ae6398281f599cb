// The index display and the FileIndx.txt it writes when it closes.

#include "platform/classes/Streams.h"
#include "platform/forms/Form.h"
#include "platform/sysutils/Exceptions.h"
#include "rpeviewer/IndexFileForm.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/MainUnit.h"
#include "tests/rpeviewer/ViewerFixture.h"
#include "tests/support/EncodedText.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

TIndexRecord Record(const std::string& FileName, const std::string& Descr1,
                    const std::string& Feed) {
    TIndexRecord rec;
    rec.FileName = FileName;
    rec.ModNum = "QZT10-47";
    rec.Series = "QZT";
    rec.Size = "10";
    rec.Polar = "Single";
    rec.Date = "17 March 2020";
    rec.RpeNum = "5189";
    rec.LowFreq = 5.925;
    rec.HighFreq = 6.425;
    rec.FreqRange = " 5.925-6.425";
    rec.MidFreq = "6.175";
    rec.Gain = "43.2";
    rec.Feed = Feed;
    rec.Descr1 = Descr1;
    rec.Descr2 = "not shown";
    return rec;
}

// What a grid's cell shows, and its other roles.
std::string CellText(const QTableView& Grid, int Row, int Column) {
    return Grid.model()->index(Row, Column).data().toString().toStdString();
}
bool CellBold(const QTableView& Grid, int Row, int Column) {
    return Grid.model()->index(Row, Column).data(Qt::FontRole).value<QFont>().bold();
}
bool CellEditable(const QTableView& Grid, int Row, int Column) {
    return (Grid.model()->flags(Grid.model()->index(Row, Column)) & Qt::ItemIsEditable) != 0;
}
std::string TitleText(const QTableView& Grid, int Column) {
    return Grid.model()->headerData(Column, Qt::Horizontal).toString().toStdString();
}

constexpr const char* SHeader =
    "FileName,ModNum,Ser,Sz,Polar,Date,RPE#,LowFreq,HighFreq,FreqRange,MidF,Gain,Feed,Rev.\r\n";

class IndexDisplay : public ViewerTest {
protected:
    void SetUp() override { MakeWindows(); }

    // Creates FileIndx.dat in the executable's folder, replacing any earlier one, and writes the
    // records in the order given; an empty vector leaves an index with no records, as the test of
    // an empty index needs.
    void WriteIndex(const std::vector<TIndexRecord>& Records) const {
        TFileStream stream(ExeDir() + "FileIndx.dat", fmCreate);
        for (const TIndexRecord& rec : Records) {
            WriteIndexRecord(stream, rec);
        }
    }
    // Three records that each hit a comma-text case in the file written on close: a revision with
    // a comma and spaces, one with embedded double quotes, and one with an empty feed field.
    void WriteThreeRecords() const {
        WriteIndex({Record("QZT10-47A.zpt", "Rev. E, 2020", "RIGHT"),
                    Record("QZT10-47B.zpt", "Say \"hi\"", "LEFT"),
                    Record("QZT10-47C.zpt", "RevA", "")});
    }
    // Shows the index display; Action acts on its grid, then the display is closed.
    void Show(const std::function<void(QTableView&)>& Action) {
        // Runs when ShowIndex shows the form modally: it checks that the form is the index
        // display, hands its grid to Action, then clicks Button1 only if the form is still modal,
        // since Action may already have closed it.
        Responder.OnModalForm = [&](TForm& Form) {
            EXPECT_EQ(&Form, IndexFileForm);
            Action(*IndexFileForm->StringGrid1);
            if (IndexFileForm->Modal()) {
                IndexFileForm->FindControl<QPushButton>("Button1")->click();
            }
            return mrNone;
        };
        IndexFileForm->ShowIndex();
    }
};

// The written text comes from the grid, so these checks on titles, widths, roles and cells also
// decide the bytes checked after the window closes.
TEST_F(IndexDisplay, ShowsEveryRecordAndWritesTheGridAsCommaTextWhenItCloses) {
    WriteThreeRecords();
    Show([](QTableView& grid) {
        // Checks the grid's model for consistency while the action runs, reporting problems as Qt
        // warnings rather than aborting the test.
        const QAbstractItemModelTester tester(
            grid.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_EQ(grid.model()->rowCount(), 3);
        ASSERT_EQ(grid.model()->columnCount(), 14);
        std::vector<std::string> titles;
        for (int col = 0; col < 14; ++col) {
            titles.push_back(TitleText(grid, col));
            EXPECT_EQ(grid.columnWidth(col), IndexColumnWidths[static_cast<size_t>(col)]);
        }
        EXPECT_EQ(titles,
                  (std::vector<std::string>{"File Name", "Mod Num", "Ser", "Sz", "Polar", "Date",
                                            "RPE#", "Low Freq", "High Freq", "Freq Range", "Mid F",
                                            "Gain", "Feed", "Rev."}));
        // The last column, Rev., is expected at 150 pixels; the loop above compares every width
        // with IndexColumnWidths, so this pins that table's last entry too.
        EXPECT_EQ(grid.columnWidth(13), 150);
        EXPECT_EQ(grid.rowHeight(0), 24);
        EXPECT_EQ(CellText(grid, 0, 7), "5.925");
        EXPECT_EQ(CellText(grid, 2, 13), "RevA");
        // Column 0 is the fixed file-name column: its cells are bold and refuse edits, while
        // column 1 is plain and editable.
        EXPECT_TRUE(CellBold(grid, 0, 0)) << "the file name column is fixed";
        EXPECT_FALSE(CellEditable(grid, 0, 0));
        EXPECT_FALSE(CellBold(grid, 0, 1));
        EXPECT_TRUE(CellEditable(grid, 0, 1));
        EXPECT_TRUE(
            grid.model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    });
    // Fields with spaces or commas are quoted and embedded quotes doubled: Say "hi" becomes "Say
    // ""hi""", the leading space of " 5.925-6.425" forces quotes, and the empty feed of the third
    // record leaves ",," with nothing between.
    EXPECT_EQ(TextIndexBytes(),
              std::string(SHeader) +
                  "QZT10-47A.zpt,QZT10-47,QZT,10,Single,\"17 March 2020\",5189,5.925,6.425,"
                  "\" 5.925-6.425\",6.175,43.2,RIGHT,\"Rev. E, 2020\"\r\n"
                  "QZT10-47B.zpt,QZT10-47,QZT,10,Single,\"17 March 2020\",5189,5.925,6.425,"
                  "\" 5.925-6.425\",6.175,43.2,LEFT,\"Say \"\"hi\"\"\"\r\n"
                  "QZT10-47C.zpt,QZT10-47,QZT,10,Single,\"17 March 2020\",5189,5.925,6.425,"
                  "\" 5.925-6.425\",6.175,43.2,,RevA\r\n");
}

TEST_F(IndexDisplay, EditsAndMovedColumnsReachTheTextFileButNotTheIndex) {
    WriteThreeRecords();
    // The binary index as written, kept to show that grid edits never reach FileIndx.dat.
    const std::string index = IndexBytes();
    Responder.OnModalForm = [&](TForm& Form) {
        QTableView& grid = *IndexFileForm->StringGrid1;
        const QAbstractItemModelTester tester(
            grid.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_TRUE(grid.model()->setData(grid.model()->index(0, 1), "EDITED"));
        // The fixed column must refuse the edit, so setData reports false.
        EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 0), "FIXED"));
        // Section moves act on the header's visual order; the text file's title line at the end
        // shows Mod Num last and FileName still first, so the second move has no effect.
        grid.horizontalHeader()->moveSection(1, 13); // "Mod Num" to the end
        grid.horizontalHeader()->moveSection(0, 4);  // the fixed column does not move
        const QModelIndex typing = grid.model()->index(1, 1);
        grid.setCurrentIndex(typing);
        grid.edit(typing);
        auto* editor = grid.findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        if (editor != nullptr) {
            editor->setText("TYPED");
        }
        // Closing with the editor still open must still commit TYPED, which the check on row 1
        // below relies on.
        Form.Close(); // the close box, with the cell still being edited
        return mrNone;
    };
    IndexFileForm->ShowIndex();

    const std::string text = TextIndexBytes();
    // Only the title line is compared: with Mod Num moved, every row's fields follow the visual
    // column order, so row 0 ends with its revision and then EDITED.
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "FileName,Ser,Sz,Polar,Date,RPE#,LowFreq,HighFreq,FreqRange,MidF,Gain,Feed,Rev.,"
              "ModNum");
    EXPECT_NE(text.find(",\"Rev. E, 2020\",EDITED\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(",TYPED\r\n"), std::string::npos) << text;
    // The binary index must come out byte for byte as before the showing.
    EXPECT_EQ(IndexBytes(), index);
}

TEST_F(IndexDisplay, ACellShowsItsOwnCharactersAndKeepsItsBytesUnlessThePersonChangesIt) {
    const QString rev = QString::fromUtf8("Rev. C \u2013 20 \u00b0C");
    const QString changed = QString::fromUtf8("Rev. D \u2013 21 \u00b0C");
    const QString lacking = QString::fromUtf8("Rev. C \u2264 5");
    // Each pass rewrites the index with the revision stored as raw bytes in one encoding, then
    // checks both the display and the bytes written back.
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        const std::string bytes = Encoded(rev, encoding);
        WriteIndex({Record("QZT10-47A.zpt", bytes, "RIGHT"), Record("QZT10-47B.zpt", bytes, "LEFT"),
                    Record("QZT10-47C.zpt", "Rev. C", "NONE"),
                    Record("QZT10-47D.zpt", bytes, "DUAL")});
        Responder.OnModalForm = [&](TForm& Form) {
            QTableView& grid = *IndexFileForm->StringGrid1;
            // The cell shows the decoded characters, not the raw bytes that were stored.
            EXPECT_EQ(grid.model()->index(0, 13).data().toString(), rev);
            EXPECT_TRUE(grid.model()->setData(grid.model()->index(1, 13), changed));
            // A character Windows-1252 lacks, typed into a text of ASCII and into one of either
            // encoding.
            EXPECT_TRUE(grid.model()->setData(grid.model()->index(2, 13), lacking));
            EXPECT_TRUE(grid.model()->setData(grid.model()->index(3, 13), rev + lacking));
            // The first row's cell opened in its editor and closed as it was.
            const QModelIndex kept = grid.model()->index(0, 13);
            grid.setCurrentIndex(kept);
            grid.edit(kept);
            auto* editor = grid.findChild<QLineEdit*>();
            EXPECT_NE(editor, nullptr);
            if (editor != nullptr) {
                EXPECT_EQ(editor->text(), rev);
            }
            Form.Close();
            return mrNone;
        };
        IndexFileForm->ShowIndex();

        const std::string text = TextIndexBytes();
        // The untouched cell is written with exactly the bytes it was read with, quoted because it
        // contains spaces.
        EXPECT_NE(text.find(",RIGHT,\"" + bytes + "\"\r\n"), std::string::npos) << text;
        // A changed cell in the encoding of the text it replaced.
        EXPECT_NE(text.find(",LEFT,\"" + Encoded(changed, encoding) + "\"\r\n"), std::string::npos)
            << text;
        // Never "?": in UTF-8, so that it shows as typed.
        EXPECT_NE(text.find(",NONE,\"" + lacking.toStdString() + "\"\r\n"), std::string::npos)
            << text;
        // A cell mixing a character Windows-1252 has with one it lacks is written wholly in UTF-8,
        // like the cell of plain ASCII above.
        EXPECT_NE(text.find(",DUAL,\"" + (rev + lacking).toStdString() + "\"\r\n"),
                  std::string::npos)
            << text;
    }
}

// An edit in one showing must be gone by the next, because each showing reads the index again; an
// empty index still yields the fourteen titles and a text file holding only the title line.
TEST_F(IndexDisplay, EachShowingStartsAfreshAndAnEmptyIndexShowsTheTitlesAlone) {
    WriteThreeRecords();
    Show([](QTableView& grid) { grid.model()->setData(grid.model()->index(0, 1), "EDITED"); });
    Show([](QTableView& grid) {
        EXPECT_EQ(grid.model()->rowCount(), 3);
        EXPECT_EQ(CellText(grid, 0, 1), "QZT10-47") << "no edit is left from the showing before";
    });
    WriteIndex({});
    Show([](QTableView& grid) {
        EXPECT_EQ(grid.model()->rowCount(), 0) << "no row is left from the showing before";
        EXPECT_EQ(TitleText(grid, 1), "Mod Num");
    });
    // With no records the text file is exactly SHeader, title line and CR LF.
    EXPECT_EQ(TextIndexBytes(), SHeader);
}

// A width the user sets in one showing is still there when the window is shown again in the same
// run.
TEST_F(IndexDisplay, ColumnWidthsThePersonSetStayForTheRun) {
    WriteThreeRecords();
    Show([](QTableView& grid) { grid.setColumnWidth(3, 80); });
    Show([](QTableView& grid) { EXPECT_EQ(grid.columnWidth(3), 80); });
}

// Forty rows and fourteen columns force scrolling both ways, so a file-name column that stays in
// view has to be drawn over the grid's own column 0.
TEST_F(IndexDisplay, TheFileNameColumnStaysInViewWhenTheGridScrollsAcross) {
    std::vector<TIndexRecord> records;
    for (int i = 0; i < 40; ++i) {
        records.push_back(Record("QZT10-47-" + std::to_string(i) + ".zpt", "RevA", "RIGHT"));
    }
    WriteIndex(records);
    Show([](QTableView& grid) {
        // What the grid shows at the left edge of its cells, at the height of a cell.
        const auto shownAtLeftEdge = [&grid](const QModelIndex& Cell) {
            // A point two pixels inside the viewport's left edge at the cell's vertical centre,
            // mapped to grid coordinates so childAt finds whichever widget is on top there.
            const QPoint point =
                grid.viewport()->mapTo(&grid, QPoint(2, grid.visualRect(Cell).center().y()));
            QWidget* shown = grid.childAt(point);
            // The widget found is a viewport, so its parent is the item view, either the fixed
            // column or the grid, which is asked for the cell under the point.
            auto* view = shown != nullptr ? qobject_cast<QAbstractItemView*>(shown->parentWidget())
                                          : nullptr;
            const QModelIndex cell =
                view != nullptr ? view->indexAt(shown->mapFrom(&grid, point)) : QModelIndex();
            return std::pair(cell.row(), cell.column());
        };
        // Ctrl+End moves to the last cell, row 39, column 13, which can only come into view if the
        // grid scrolls right.
        QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
        const QModelIndex last = grid.currentIndex();
        EXPECT_EQ(last.row(), 39);
        EXPECT_EQ(last.column(), 13);
        EXPECT_GT(grid.horizontalScrollBar()->value(), 0) << "the last column is scrolled in";
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(last)));
        // Even scrolled to the far right, the left edge of row 39 shows row 39's file name, column
        // 0.
        EXPECT_EQ(shownAtLeftEdge(last), std::pair(39, 0));

        // Back to the first row: the columns stay where they are, the file names too.
        QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_End);
        EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 13));
        EXPECT_EQ(shownAtLeftEdge(grid.currentIndex()), std::pair(0, 0));
        // A cell moved to on the left comes out from behind the file names.
        for (int column = 13; column > 5; --column) {
            QTest::keyClick(&grid, Qt::Key_Left);
        }
        const QModelIndex left = grid.currentIndex();
        EXPECT_EQ(left, grid.model()->index(0, 5));
        EXPECT_EQ(shownAtLeftEdge(left), std::pair(0, 0));
        // The grid scrolls so that column 5 starts at or beyond the fixed column's width rather
        // than being hidden under it.
        EXPECT_GE(grid.visualRect(left).left(), grid.columnWidth(0));
    });
}

TEST_F(IndexDisplay, TheFileNameColumnShowsANameOnOneLineClippedAsTheOtherColumnsAre) {
    // A name that a word-wrapping cell breaks after its hyphen, and one wider than the column.
    WriteIndex({Record("ZZ252-XB.zpt", "RevA", "RIGHT"), Record("QZT10-47ABCDEF.", "RevA", "")});
    Show([](QTableView& grid) {
        auto* fixed = grid.findChild<QTableView*>("FixedColumn");
        ASSERT_NE(fixed, nullptr);
        // The title row stands as high as the grid's rows, in the fixed column too.
        EXPECT_EQ(grid.horizontalHeader()->height(), 24);
        EXPECT_EQ(fixed->horizontalHeader()->height(), 24);
        // Without a selection, highlighting cannot make the two renderings differ.
        grid.selectionModel()->clear(); // no cell marked as chosen
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(CellText(grid, row, 0));
            // The fixed column draws its cell as the grid draws it beneath: on one line, cut at
            // the cell's edge, never shortened with an ellipsis.
            const QModelIndex cell = grid.model()->index(row, 0);
            // The fixed column's rendering of the cell is compared pixel for pixel with the grid's
            // own rendering of the same cell beneath it.
            const QImage shown = fixed->viewport()->grab(fixed->visualRect(cell)).toImage();
            const QImage beneath = grid.viewport()->grab(grid.visualRect(cell)).toImage();
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(shown, beneath);
        }
    });
}

// Each case blocks FileIndx.txt in a different way; each showing must report exactly one message
// and leave the window hidden.
TEST_F(IndexDisplay, ATextFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    WriteThreeRecords();
    const std::string text = ExeDir() + "FileIndx.txt";
    struct {
        const char* Label;
        std::function<void()> Make;
        std::string Message;
    } const cases[] = {
        {"a folder at its name", [&] { std::filesystem::create_directories(text); },
         "Cannot create file " + text + ": Is a directory."},
        // A link in a circle stays a link.
        {"links in a circle",
         [&] {
             // FileIndx.txt links to FileIndx.lnk, which links back to FileIndx.txt, so resolving
             // either never ends.
             std::filesystem::create_symlink("FileIndx.lnk", text);
             std::filesystem::create_symlink("FileIndx.txt", ExeDir() + "FileIndx.lnk");
         },
         "Cannot create file " + text + ": Too many levels of symbolic links."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        c.Make();
        // Cleared before every case so each case sees only its own message.
        ClearMessageLog();
        Show([](QTableView&) {});
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Message});
        EXPECT_FALSE(IndexFileForm->Visible());
        // Removes the folder in the first case and only the link at FileIndx.txt in the second, so
        // the next case starts without that path.
        std::filesystem::remove_all(text);
    }
    // Writing must not have replaced FileIndx.lnk, which still points to FileIndx.txt.
    EXPECT_EQ(std::filesystem::read_symlink(ExeDir() + "FileIndx.lnk"), "FileIndx.txt");
}

TEST_F(IndexDisplay, AnIndexThatCannotBeOpenedKeepsTheWindowHidden) {
    // With no index written by this test, ShowIndex throws EFOpenError before any modal form is
    // recorded.
    EXPECT_THROW(IndexFileForm->ShowIndex(), EFOpenError);
    EXPECT_EQ(ModalCaptions, std::vector<std::string>{});
}

} // namespace
