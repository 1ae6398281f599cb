// TqdDBListView: the rows it shows as its data source opens, scrolls, changes and closes, with and
// without DataFields; records short of fields; the field-name check of TDataField; copied
// collections; and letting go of a data source that is freed. Every case runs under Qt's item
// model tester.

#include "components/qdDBListView.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/components/TableFixture.h"
#include "tests/support/EncodedText.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using TRows = std::vector<std::pair<std::string, std::string>>;

// Each test gets a fresh view and a table of two records and four fields whose display labels
// differ from their names. A row's label therefore shows which of the two the view used.
class qdDBListView : public ::testing::Test {
protected:
    // Reads the view back as (label, value) pairs, one per top-level item, from its first two
    // columns. An empty view gives an empty vector, which the tests read as no rows.
    TRows Rows() const {
        TRows rows;
        for (int i = 0; i < FView.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = FView.topLevelItem(i);
            rows.emplace_back(FromQString(item->text(0)), FromQString(item->text(1)));
        }
        return rows;
    }

    // Clears before adding, so the view's DataFields become exactly Names in that order. An empty
    // Names leaves none.
    void SetFields(TqdDBListView& View, const std::vector<std::string>& Names) {
        View.DataFields()->Clear();
        for (const std::string& name : Names) {
            View.DataFields()->Add()->SetFieldName(name);
        }
    }

    // The three lists are the field names, the records and the display labels the rows show. With
    // these, the first record lists as Frequency 6 GHz, Part Number VHP2-060, and so on.
    TTableFixture FTable{
        {"Freq", "PartNum", "Gain", "VSWR"},
        {{"6 GHz", "VHP2-060", "33.1", "1.15"}, {"11 GHz", "VHP4-107", "39.8", "1.2"}},
        {"Frequency", "Part Number", "Gain (dBi)", "VSWR"}};
    TqdDBListView FView;
    // Declared after FView, so it is built once the view's model exists and, since members are
    // destroyed in reverse order, it goes before the view. In Warning mode a model breach is
    // reported as a Qt warning, not as a test failure.
    QAbstractItemModelTester FTester{FView.model(),
                                     QAbstractItemModelTester::FailureReportingMode::Warning};
};

// A new view has two headed columns, no expand decoration at the root, no rows, no data source and
// no DataFields.
TEST_F(qdDBListView, IsAReportOfTwoColumns) {
    EXPECT_EQ(FView.columnCount(), 2);
    EXPECT_EQ(FView.headerItem()->text(0), "Property Name");
    EXPECT_EQ(FView.headerItem()->text(1), "Property Value");
    EXPECT_FALSE(FView.rootIsDecorated());
    EXPECT_EQ(FView.topLevelItemCount(), 0);
    EXPECT_EQ(FView.DataSource(), nullptr);
    EXPECT_EQ(FView.DataFields()->Count(), 0);
}

// Each encoding builds its own table. The row at index 1 is the Desc field, whose label and value
// must come back as the same characters after decoding.
TEST_F(qdDBListView, ShowsLabelsAndValuesInTheCharactersOfTheirFile) {
    const QString label = QString::fromUtf8("Description \u2013 \u00b0C");
    for (const TTextEncoding encoding : TextEncodings) {
        SCOPED_TRACE(EncodingName(encoding));
        TTableFixture table({"PartNum", "Desc"},
                            {{"VHP2-060", Encoded(DescrCharacters(), encoding)}},
                            {"Part Number", Encoded(label, encoding)});
        FView.SetDataSource(table.Source.get());
        table.Table->Open();
        ASSERT_EQ(FView.topLevelItemCount(), 2);
        EXPECT_EQ(FView.topLevelItem(1)->text(0), label);
        EXPECT_EQ(FView.topLevelItem(1)->text(1), DescrCharacters());
        // Detaches before table is destroyed at the end of the pass, so the view does not keep a
        // pointer to a freed source.
        FView.SetDataSource(nullptr);
    }
}

// A record whose line is short of fields lists the values it has and leaves the others empty.
TEST_F(qdDBListView, ListsAFieldItsRecordsLineLacksAsEmpty) {
    // The second record has one value for three fields. With no labels given, the rows show the
    // field names.
    TTableFixture table({"Freq", "PartNum", "Gain"}, {{"6 GHz", "VHP2-060", "33.1"}, {"11 GHz"}});
    FView.SetDataSource(table.Source.get());
    table.Table->Open();
    table.Table->Next();
    EXPECT_EQ(Rows(), (TRows{{"Freq", "11 GHz"}, {"PartNum", ""}, {"Gain", ""}}));
    table.Table->Prior();
    EXPECT_EQ(Rows(), (TRows{{"Freq", "6 GHz"}, {"PartNum", "VHP2-060"}, {"Gain", "33.1"}}));
}

TEST_F(qdDBListView, FollowsTheDatasetThroughOpenScrollEditAndClose) {
    FView.SetDataSource(FTable.Source.get());
    // A data source over a closed table gives no rows.
    EXPECT_TRUE(Rows().empty());

    FTable.Table->Open();
    EXPECT_EQ(Rows(), (TRows{{"Frequency", "6 GHz"},
                             {"Part Number", "VHP2-060"},
                             {"Gain (dBi)", "33.1"},
                             {"VSWR", "1.15"}}));

    // Hidden fields leave the list with the layout change.
    FTable.Table->FieldByName("Gain")->SetVisible(false);
    EXPECT_EQ(Rows(),
              (TRows{{"Frequency", "6 GHz"}, {"Part Number", "VHP2-060"}, {"VSWR", "1.15"}}));

    FTable.Table->Next();
    EXPECT_EQ(Rows(),
              (TRows{{"Frequency", "11 GHz"}, {"Part Number", "VHP4-107"}, {"VSWR", "1.2"}}));

    // A changed value shows from the next scroll.
    FTable.Table->Edit();
    FTable.Table->FieldByName("VSWR")->SetAsString("1.3");
    // While editing, the list still shows the value loaded at the last scroll.
    EXPECT_EQ(Rows()[2].second, "1.2");
    FTable.Table->Post();
    // With two records, First then Last lands back on the edited record through two scrolls. The
    // second scroll reloads it with the posted value.
    FTable.Table->First();
    FTable.Table->Last();
    EXPECT_EQ(Rows()[2].second, "1.3");

    FTable.Table->Close();
    EXPECT_TRUE(Rows().empty());
    // Reopening gives four rows again, Gain included, though it was hidden before the close.
    FTable.Table->Open();
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(qdDBListView, DataFieldsChooseTheRowsHiddenFieldsIncluded) {
    // Names are matched without regard to case, so gain finds Gain. Missing, which is not in the
    // table, yields no row. It is accepted here because the table is still closed.
    SetFields(FView, {"VSWR", "Missing", "gain", "PartNum"});
    // A caption does not replace the row label: the VSWR row below still shows the field's display
    // label.
    FView.DataFields()->Items(0)->SetCaption("Shown nowhere");
    FView.SetDataSource(FTable.Source.get());
    FTable.Table->Open();
    FTable.Table->FieldByName("Gain")->SetVisible(false);
    EXPECT_EQ(Rows(),
              (TRows{{"VSWR", "1.15"}, {"Gain (dBi)", "33.1"}, {"Part Number", "VHP2-060"}}));

    // A new choice shows from the next scroll.
    SetFields(FView, {"Freq"});
    // The three rows of the old choice stay until the table scrolls.
    EXPECT_EQ(Rows().size(), 3u);
    FTable.Table->Next();
    EXPECT_EQ(Rows(), (TRows{{"Frequency", "11 GHz"}}));
}

TEST_F(qdDBListView, AFieldNameIsCheckedAgainstTheOpenDataset) {
    TDataField* item = FView.DataFields()->Add();
    FView.SetDataSource(FTable.Source.get());
    // With the table closed the name is stored unchecked, and an empty name is accepted too.
    item->SetFieldName("Nope"); // closed: no check
    item->SetFieldName("");
    FTable.Table->Open();
    try {
        item->SetFieldName("Nope");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Ants: Field 'Nope' not found in " + FTable.Table->FullFileName());
    }
    // The rejected name stays stored although setting it raised the error.
    EXPECT_EQ(item->FieldName(), "Nope");
    item->SetFieldName("freq");
    // Without a caption the display name is the class name; a caption then replaces it.
    EXPECT_EQ(item->DisplayName(), "TDataField");
    item->SetCaption("Frequency row");
    EXPECT_EQ(item->DisplayName(), "Frequency row");
    EXPECT_EQ(FView.DataFields()->View(), &FView);
}

TEST_F(qdDBListView, SettingDataFieldsCopiesTheItems) {
    auto other = std::make_unique<TqdDBListView>();
    SetFields(*other, {"Freq", "VSWR"});
    other->DataFields()->Items(1)->SetCaption("Match");
    // Copies the items, so the later change to other and its freeing must not reach this view's
    // DataFields.
    FView.SetDataFields(*other->DataFields());
    other->DataFields()->Items(0)->SetFieldName("Gain");
    other.reset();

    ASSERT_EQ(FView.DataFields()->Count(), 2);
    EXPECT_EQ(FView.DataFields()->Items(0)->FieldName(), "Freq");
    EXPECT_EQ(FView.DataFields()->Items(1)->FieldName(), "VSWR");
    EXPECT_EQ(FView.DataFields()->Items(1)->Caption(), "Match");
    FView.SetDataSource(FTable.Source.get());
    FTable.Table->Open();
    // The VSWR row shows its display label, not the Match caption.
    EXPECT_EQ(Rows(), (TRows{{"Frequency", "6 GHz"}, {"VSWR", "1.15"}}));
}

TEST_F(qdDBListView, ShowsNothingWithoutAnOpenDataset) {
    FTable.Table->Open();
    // A source set over an already open table loads the current record at once.
    FView.SetDataSource(FTable.Source.get());
    EXPECT_EQ(Rows().size(), 4u);
    // A data source with no dataset shows nothing, even when asked to load explicitly.
    TDataSource withoutDataSet(nullptr);
    FView.SetDataSource(&withoutDataSet);
    EXPECT_TRUE(Rows().empty());
    FView.LoadRecord();
    EXPECT_TRUE(Rows().empty());

    TTableFixture closed(2);
    FView.SetDataSource(closed.Source.get());
    FView.LoadRecord();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(qdDBListView, LetsGoOfADataSourceThatIsFreed) {
    FTable.Table->Open();
    {
        TComponent owner(nullptr);
        // Owned by owner, so it is deleted when owner leaves this block, and the view must hear of
        // that and drop it.
        auto* source = new TDataSource(&owner); // freed by its owner
        source->SetDataSet(FTable.Table.get());
        FView.SetDataSource(source);
        EXPECT_EQ(Rows().size(), 4u);
        TComponent other(nullptr);
        // A removal notice for a component that is not its data source leaves the source in place.
        FView.Notification(&other, TOperation::opRemove);
        EXPECT_EQ(FView.DataSource(), source);
    }
    // Once the owner has freed the source, the view has no source and has cleared its rows.
    EXPECT_EQ(FView.DataSource(), nullptr);
    EXPECT_TRUE(Rows().empty());
    // The table's notices no longer reach the list.
    FTable.Table->Next();
    EXPECT_TRUE(Rows().empty());

    FView.SetDataSource(FTable.Source.get());
    EXPECT_EQ(Rows().size(), 4u);
    // A removal notice naming the current source detaches it at once.
    FView.Notification(FTable.Source.get(), TOperation::opRemove);
    EXPECT_EQ(FView.DataSource(), nullptr);
    EXPECT_TRUE(Rows().empty());
}

} // namespace
