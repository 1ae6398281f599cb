// The grid: its model over the dataset, the current row and the cursor moving together (with a
// navigator and a label on the same data source), the options it acts on, and its pop-up menu.

#include "platform/dbctrls/dxDBGrid.h"
#include "platform/dbctrls/DBEdit.h"
#include "platform/dbctrls/DBNavigator.h"
#include "platform/dbctrls/DBText.h"
#include "platform/dbctrls/dxDBGridIndicator.h"
#include "platform/dbctrls/dxDBGridModel.h"
#include "platform/forms/Responder.h"
#include "tests/platform/dbctrls/DBTestTable.h"
#include "tests/support/EncodedText.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// The offscreen platform cannot grab the keyboard for a pop-up menu; while one of these lives,
// that notice is no failure.
class TIgnoreKeyboardGrab {
public:
    // Previous is static so that the static Handler can reach it. The constructor stores the
    // handler that was in force, and the destructor puts it back.
    TIgnoreKeyboardGrab() { Previous = qInstallMessageHandler(Handler); }
    ~TIgnoreKeyboardGrab() { qInstallMessageHandler(Previous); }
    // Copies are deleted because each copy's destructor would restore the old handler again.
    TIgnoreKeyboardGrab(const TIgnoreKeyboardGrab&) = delete;
    TIgnoreKeyboardGrab& operator=(const TIgnoreKeyboardGrab&) = delete;

private:
    // Any message that mentions the keyboard grab is dropped, and every other message is passed on
    // unchanged.
    static void Handler(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
        if (!Text.contains(QStringLiteral("grabbing the keyboard"))) {
            Previous(Type, Context, Text);
        }
    }
    static inline QtMessageHandler Previous = nullptr;
};

// A grid of the three columns of the table (100 pixels wide) and one of a field the table lacks,
// shown at a size that leaves room for every row.
class DxDBGrid : public ::testing::Test {
protected:
    // The grid has four columns, each 100 pixels wide: the three fields of the table and "Gain",
    // which the table lacks. A size of 480x260 fits 400 pixels of columns plus the indicator, and
    // all five rows below the header.
    void SetUp() override {
        Grid.SetDataSource(&Data.Source);
        for (const char* name : {"PartNum", "Freq", "Desc", "Gain"}) {
            TdxDBGridColumn* column = Grid.CreateColumn();
            column->SetFieldName(name);
            column->SetWidth(100);
        }
        Grid.resize(480, 260);
        Grid.show();
        PartNum.SetDataSource(&Data.Source);
        PartNum.SetDataField("PartNum");
    }

    // Cell reads the model's display data for a row, and the ShowsTheFieldsUnderTheirDisplayLabels
    // test checks that doing so leaves the cursor where it was.
    QString Cell(int Row, int Column) const {
        return Grid.model()->index(Row, Column).data().toString();
    }
    QString Head(int Column) const {
        return Grid.model()->headerData(Column, Qt::Horizontal).toString();
    }
    // The grid's current row, checked against its selection.
    int CurrentRow() const {
        // The result is -1 when there is no current index. The test also fails if the current row
        // is not selected, or if there is a selection without a current row.
        const QModelIndex current = Grid.currentIndex();
        if (current.isValid()) {
            EXPECT_TRUE(Grid.selectionModel()->isRowSelected(current.row()));
        } else {
            EXPECT_FALSE(Grid.selectionModel()->hasSelection());
        }
        return current.isValid() ? current.row() : -1;
    }
    QPoint CellCentre(int Row, int Column) const {
        // The centre of a cell is given in viewport coordinates and is used as the point for mouse
        // events.
        return Grid.visualRect(Grid.model()->index(Row, Column)).center();
    }
    // The indicator column, which marks the current row.
    const TdxDBGridIndicator& Indicator() const {
        // A dynamic_cast to a reference throws std::bad_cast if the vertical header is of another
        // class.
        return dynamic_cast<const TdxDBGridIndicator&>(*Grid.verticalHeader());
    }
    // The pixels of the indicator's mark colour in the section of a row.
    int MarkPixels(int Row) const {
        const TdxDBGridIndicator& indicator = Indicator();
        // grab is not const, so the indicator's constness is cast away in order to render it into
        // an image.
        const QImage image = const_cast<TdxDBGridIndicator&>(indicator).grab().toImage();
        // The row's section spans the indicator's full width, from the row's viewport position
        // down through its size.
        const QRect section(0, indicator.sectionViewportPosition(Row), indicator.width(),
                            indicator.sectionSize(Row));
        const QColor mark = indicator.palette().color(QPalette::ButtonText);
        int count = 0;
        for (int y = section.top(); y <= section.bottom(); ++y) {
            for (int x = section.left(); x <= section.right(); ++x) {
                // Only exact matches with the mark colour are counted, so the tests compare counts
                // only as zero against more than zero.
                count += image.pixelColor(x, y) == mark ? 1 : 0;
            }
        }
        return count;
    }
    std::vector<int> Widths() const {
        std::vector<int> widths;
        for (int i = 0; i < Grid.ColumnCount(); ++i) {
            widths.push_back(Grid.columnWidth(i));
        }
        return widths;
    }

    TDBTestTable Data;
    TdxDBGrid Grid;
    TDBText PartNum;
};

TEST_F(DxDBGrid, ModelPassesTheModelTesterThroughEveryChange) {
    // In Warning mode the tester reports a broken model through qWarning instead of stopping the
    // test.
    QAbstractItemModelTester tester(Grid.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    Data.Table.Open();
    Data.Table.Next();
    Data.Change("Freq", "9 GHz");
    Data.Table.Delete();
    Data.Table.Append();
    Data.Table.FieldByName("PartNum")->SetAsString("QZT06");
    Data.Table.Post();
    // While controls are disabled the grid gets no notice of the change, so the model has to catch
    // up at EnableControls.
    Data.Table.DisableControls();
    Data.Table.First();
    Data.Table.Delete();
    Data.Table.EnableControls();
    // This adds a fifth column at index 4, which is then switched to another field.
    Grid.CreateColumn()->SetFieldName("Freq");
    Grid.Columns(4)->SetFieldName("Desc");
    Data.Table.Close();
    Data.Table.SetFilter("Freq = '8 GHz'");
    Data.Table.SetFiltered(true);
    Data.Table.Open();
    // Only QZT03 has the frequency 8 GHz.
    EXPECT_EQ(Grid.model()->rowCount(), 1);
    // Detaching the data source empties the model.
    Grid.SetDataSource(nullptr);
    EXPECT_EQ(Grid.model()->rowCount(), 0);
}

TEST_F(DxDBGrid, ShowsCellsAndHeadsInTheCharactersOfTheirFile) {
    const QString label = QString::fromUtf8("Description \u2013 \u00b0C");
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        Data.Table.Close();
        // The table is closed before the same file is rewritten in the next encoding, so Open
        // reads the new contents.
        Data.Table.SetFileName(Data.Dir.Write("ants.dat", "PartNum|Freq|Desc\r\n"
                                                          "Part Number|Frequency|" +
                                                              Encoded(label, encoding) +
                                                              "\r\n"
                                                              "QZT01|6 GHz|" +
                                                              Encoded(DescrCharacters(), encoding) +
                                                              "\r\n"));
        Data.Table.Open();
        EXPECT_EQ(Head(2), label);
        EXPECT_EQ(Cell(0, 2), DescrCharacters());
        // The field keeps the file's bytes as they are, while the grid shows them decoded into
        // characters.
        EXPECT_EQ(Data.Value("Desc"), Encoded(DescrCharacters(), encoding));
    }
}

TEST_F(DxDBGrid, ShowsTheFieldsUnderTheirDisplayLabels) {
    EXPECT_EQ(Grid.model()->rowCount(), 0) << "closed";
    EXPECT_EQ(Grid.model()->columnCount(), 4);
    // While the table is closed there are no fields, so the head falls back to the column's field
    // name.
    EXPECT_EQ(Head(0), "PartNum") << "closed: the field name";

    Data.Table.Open();
    EXPECT_EQ(Grid.model()->rowCount(), 5);
    EXPECT_EQ(Head(0), "Part Number");
    EXPECT_EQ(Head(1), "Frequency");
    EXPECT_EQ(Head(2), "Description");
    // A column whose field is missing shows its field name as the head and an empty cell.
    EXPECT_EQ(Head(3), "Gain") << "no such field";
    EXPECT_EQ(Cell(0, 0), "QZT01");
    EXPECT_EQ(Cell(4, 1), "13 GHz");
    EXPECT_EQ(Cell(1, 2), "High performance dish");
    EXPECT_EQ(Cell(2, 3), "");
    EXPECT_EQ(Grid.Columns(0)->Field(), Data.Table.FieldByName("PartNum"));
    EXPECT_EQ(Grid.Columns(3)->Field(), nullptr);
    EXPECT_EQ(Widths(), (std::vector<int>{100, 100, 100, 100}));
    // The model offers no editable flag, so cells cannot be edited in the grid.
    EXPECT_FALSE(Grid.model()->flags(Grid.model()->index(0, 0)) & Qt::ItemIsEditable);

    // Reading a row leaves the cursor alone.
    EXPECT_EQ(Data.Table.RecNo(), 1);

    // RecNo counts from 1 and rows count from 0, so record 4 is row 3.
    Data.Table.SetRecNo(4);
    Data.Change("Freq", "12 GHz");
    // A posted change shows in the cell without reopening the table.
    EXPECT_EQ(Cell(3, 1), "12 GHz");

    // Closed again, the grid keeps the heads it showed; a column given another field shows that
    // field's name until the table opens.
    Data.Table.Close();
    EXPECT_EQ(Grid.model()->rowCount(), 0);
    // Once the table is closed, a column is no longer bound to a field.
    EXPECT_EQ(Grid.Columns(0)->Field(), nullptr);
    EXPECT_EQ(Head(0), "Part Number");
    EXPECT_EQ(Head(1), "Frequency");
    EXPECT_EQ(Head(3), "Gain");
    EXPECT_EQ(CurrentRow(), -1);
    Grid.Columns(2)->SetFieldName("Gain");
    EXPECT_EQ(Head(2), "Gain");
    Data.Table.Open();
    // This time the table is open, and it still lacks a field named "Band".
    Grid.Columns(1)->SetFieldName("Band");
    EXPECT_EQ(Head(1), "Band") << "no such field";
}

TEST_F(DxDBGrid, CurrentRowFollowsTheCursor) {
    EXPECT_EQ(CurrentRow(), -1);
    Data.Table.Open();
    EXPECT_EQ(CurrentRow(), 0);
    Data.Table.Next();
    EXPECT_EQ(CurrentRow(), 1);
    Data.Table.Last();
    EXPECT_EQ(CurrentRow(), 4);
    Data.Table.SetRecNo(3);
    // SetRecNo(3) makes row 2 current.
    EXPECT_EQ(CurrentRow(), 2);
    Data.Table.Delete();
    EXPECT_EQ(Grid.model()->rowCount(), 4);
    // Deleting record 3 (QZT03) leaves the cursor on QZT04, which is now at row 2 of 4.
    EXPECT_EQ(CurrentRow(), 2);
    EXPECT_EQ(Cell(2, 0), "QZT04");
    EXPECT_EQ(Indicator().Row(), 2);
    // The mark is drawn only in the current row's section.
    EXPECT_GT(MarkPixels(2), 0);
    EXPECT_EQ(MarkPixels(1), 0);
    Data.Table.Close();
    EXPECT_EQ(CurrentRow(), -1);
    // With the table closed the indicator marks no row.
    EXPECT_EQ(Indicator().Row(), -1);
}

TEST_F(DxDBGrid, KeysAndTheMouseMoveTheCursor) {
    Data.Table.Open();
    struct TStep {
        const char* What;
        std::function<void()> Act;
        int RecNo;
    };
    // Each step gives an action and the RecNo expected after it. The grid's row must be RecNo - 1,
    // and the label must show that row's column 0. The grid shows all five rows, so one Page Down
    // from record 1 reaches record 5.
    const TStep steps[] = {
        {"Down", [&] { QTest::keyClick(&Grid, Qt::Key_Down); }, 2},
        {"Down", [&] { QTest::keyClick(&Grid, Qt::Key_Down); }, 3},
        {"Up", [&] { QTest::keyClick(&Grid, Qt::Key_Up); }, 2},
        {"Ctrl+End", [&] { QTest::keyClick(&Grid, Qt::Key_End, Qt::ControlModifier); }, 5},
        {"Ctrl+Home", [&] { QTest::keyClick(&Grid, Qt::Key_Home, Qt::ControlModifier); }, 1},
        {"Page Down", [&] { QTest::keyClick(&Grid, Qt::Key_PageDown); }, 5},
        {"Page Up", [&] { QTest::keyClick(&Grid, Qt::Key_PageUp); }, 1},
        {"click on row 4",
         [&] { QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 1)); }, 4},
        {"Up at row 4", [&] { QTest::keyClick(&Grid, Qt::Key_Up); }, 3},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.What);
        step.Act();
        EXPECT_EQ(Data.Table.RecNo(), step.RecNo);
        EXPECT_EQ(CurrentRow(), step.RecNo - 1);
        EXPECT_EQ(PartNum.Caption(), Cell(step.RecNo - 1, 0).toStdString());
    }
}

TEST_F(DxDBGrid, GridAndNavigatorMoveTheSameCursor) {
    TDBNavigator navigator;
    navigator.SetDataSource(&Data.Source);
    Data.Table.Open();

    // Next moves to record 2 (row 1), and Down in the grid then moves from there to record 3.
    navigator.Buttons(nbNext)->click();
    EXPECT_EQ(CurrentRow(), 1);
    QTest::keyClick(&Grid, Qt::Key_Down);
    EXPECT_EQ(Data.Table.RecNo(), 3);
    navigator.Buttons(nbLast)->click();
    EXPECT_EQ(CurrentRow(), 4);
    EXPECT_FALSE(navigator.Buttons(nbNext)->isEnabled());
    // Choosing the first row in the grid is going to the first record.
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 0));
    EXPECT_EQ(PartNum.Caption(), "QZT01");
    // Clicking row 0 disables First here, whereas in the navigator test a Prior onto record 1 left
    // First enabled.
    EXPECT_FALSE(navigator.Buttons(nbFirst)->isEnabled());
    EXPECT_TRUE(navigator.Buttons(nbNext)->isEnabled());
}

TEST_F(DxDBGrid, ChoosingARowPostsWhatWasTypedInAnEdit) {
    TDBEdit edit;
    edit.SetDataSource(&Data.Source);
    edit.SetDataField("Freq");
    Data.Table.Open();
    edit.show();
    // Typing into the edit appends "z" to the Freq of record 1 and puts the table into edit state.
    QTest::keyClicks(&edit, QStringLiteral("z"));
    EXPECT_EQ(Data.Table.State(), dsEdit);
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 0));
    // Choosing another row posts the pending edit before the cursor moves.
    EXPECT_EQ(Data.Table.State(), dsBrowse);
    EXPECT_EQ(PartNum.Caption(), "QZT04");
    EXPECT_EQ(Cell(0, 1), "6 GHzz");
}

TEST_F(DxDBGrid, AFailingMoveIsShownAndTheRowGoesBackToTheCursor) {
    Data.Table.Open();
    Data.Table.SetBeforeScroll([](TDataSet*) { throw EDatabaseError("Cannot leave this record"); });
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 0));
    // Processing events lets anything queued by the refused move run before the checks.
    QApplication::processEvents();
    // The cursor stays on record 1, and the grid's row returns to 0 instead of the clicked row 2.
    EXPECT_EQ(Data.Table.RecNo(), 1);
    EXPECT_EQ(CurrentRow(), 0);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text, "Cannot leave this record.");
}

TEST_F(DxDBGrid, AutoWidthFitsTheColumnsToTheGridAndBack) {
    Data.Table.Open();
    Grid.Columns(0)->SetWidth(50);
    Grid.Columns(2)->SetWidth(150);
    EXPECT_EQ(Widths(), (std::vector<int>{50, 100, 150, 100}));
    const TdxDBGridOptions before = Grid.Options();

    // Using << on the options adds one option, and >> removes one.
    Grid.SetOptions(Grid.Options() << egoAutoWidth);
    TdxDBGridOptions expected = before;
    EXPECT_EQ(Grid.Options(), expected << egoAutoWidth) << "no other option changes";
    // The widths must fill the viewport exactly, and columns 0 to 2 must keep their 1:2:3 ratio
    // within 2 pixels of rounding; an 800-pixel viewport would give 100, 200, 300 and 200.
    auto fits = [&] {
        const std::vector<int> widths = Widths();
        const int viewport = Grid.viewport()->width();
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), viewport);
        EXPECT_NEAR(widths[0] * 2.0, widths[1], 2);
        EXPECT_NEAR(widths[0] * 3.0, widths[2], 2);
        EXPECT_FALSE(Grid.horizontalScrollBar()->isVisible());
    };
    fits();
    Grid.resize(700, 260);
    // Processing events lets the grid handle its new size before the widths are checked again.
    QApplication::processEvents();
    fits();

    Grid.SetOptions(Grid.Options() >> egoAutoWidth);
    EXPECT_EQ(Grid.Options(), before);
    // The fitted widths did not overwrite the widths stored in the columns, so turning auto width
    // off restores 50, 100, 150 and 100.
    EXPECT_EQ(Widths(), (std::vector<int>{50, 100, 150, 100}));
}

TEST_F(DxDBGrid, SizingAColumnKeepsItsWidthOrGivesItToItsNeighbour) {
    Data.Table.Open();
    QHeaderView* header = Grid.horizontalHeader();
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Interactive);
    // The width set on the header section is stored back into the column.
    header->resizeSection(1, 140); // as a person dragging the border does
    EXPECT_EQ(Grid.Columns(1)->Width(), 140);

    Grid.SetOptions(Grid.Options() << egoAutoWidth);
    const std::vector<int> fitted = Widths();
    // Under auto width, 20 pixels added to column 1 are taken from its right neighbour, column 2,
    // so the total width stays the same.
    header->resizeSection(1, fitted[1] + 20);
    std::vector<int> widths = Widths();
    EXPECT_EQ(widths[0], fitted[0]);
    EXPECT_EQ(widths[1], fitted[1] + 20);
    EXPECT_EQ(widths[2], fitted[2] - 20);
    EXPECT_EQ(widths[3], fitted[3]);
    header->resizeSection(3, fitted[3] + 30); // the last column stays fitted
    EXPECT_EQ(Widths(), widths);

    // Without column sizing, every section becomes fixed.
    Grid.SetOptions(Grid.Options() >> egoColumnSizing);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(DxDBGrid, OptionsAndLookTakeEffectAtOnce) {
    // These three options are the grid's default set.
    EXPECT_EQ(Grid.Options(),
              (TdxDBGridOptions{egoColumnSizing, egoDrawEndEllipsis, egoIndicator}));
    EXPECT_FALSE(Grid.verticalHeader()->isHidden());
    EXPECT_EQ(Grid.textElideMode(), Qt::ElideRight);
    EXPECT_FALSE(Grid.tabKeyNavigation());
    // SetOptions replaces the whole set. Dropping the indicator and the end ellipsis hides the
    // indicator column and turns off eliding, and egoTabThrough turns on tab navigation.
    Grid.SetOptions({egoColumnSizing, egoTabThrough});
    EXPECT_TRUE(Grid.verticalHeader()->isHidden());
    EXPECT_EQ(Grid.textElideMode(), Qt::ElideNone);
    EXPECT_TRUE(Grid.tabKeyNavigation());

    Grid.SetLookAndFeel(lfFlat);
    EXPECT_EQ(Grid.frameShape(), QFrame::Panel);
    EXPECT_EQ(Grid.frameShadow(), QFrame::Plain);
    Grid.SetLookAndFeel(lfStandard);
    EXPECT_EQ(Grid.frameShadow(), QFrame::Sunken);
}

TEST_F(DxDBGrid, RightClickChoosesTheRowAndPopsUpTheMenu) {
    TIgnoreKeyboardGrab offscreen;
    Data.Table.Open();
    QMenu menu;
    menu.addAction(QStringLiteral("Tower"));
    Grid.SetPopupMenu(&menu);
    const QPoint point = CellCentre(2, 1);
    // The press and release choose the row, and the context-menu event is then sent by hand at the
    // same point in viewport and global coordinates.
    QTest::mousePress(Grid.viewport(), Qt::RightButton, {}, point);
    QTest::mouseRelease(Grid.viewport(), Qt::RightButton, {}, point);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, Grid.viewport()->mapToGlobal(point));
    QApplication::sendEvent(Grid.viewport(), &event);
    // Row 2 holds QZT03, so the right click made it the current record.
    EXPECT_EQ(PartNum.Caption(), "QZT03");
    EXPECT_TRUE(menu.isVisible());
    // The menu is hidden before it is destroyed at the end of the test.
    menu.hide();
}

TEST(DxDBGridLifetime, GridOutlivesItsDataSourceAndTheReverse) {
    TdxDBGrid grid;
    grid.CreateColumn()->SetFieldName("PartNum");
    {
        TDBTestTable data;
        grid.SetDataSource(&data.Source);
        data.Table.Open();
        EXPECT_EQ(grid.model()->rowCount(), 5);
    }
    // Destroying the data source detaches the grid, which clears its data source and empties its
    // model.
    EXPECT_EQ(grid.DataSource(), nullptr);
    EXPECT_EQ(grid.model()->rowCount(), 0);

    TDBTestTable data;
    data.Table.Open();
    {
        TdxDBGrid shortLived;
        shortLived.SetDataSource(&data.Source);
    }
    data.Table.Next(); // the data source no longer knows the grid
    EXPECT_EQ(data.Value("PartNum"), "QZT02");
}

} // namespace
