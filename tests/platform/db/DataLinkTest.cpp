// Data sources and data links: what the controls hear of a dataset, and the rule by which they
// hear it once after DisableControls/EnableControls.

#include "tests/platform/db/ListDataSet.h"

#include "platform/db/DB.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The dataset is named People, which the field errors quote. Row i holds Ni and Ci, so with three
// rows Last reads N3.
std::unique_ptr<TListDataSet> MakeDataSet(int rows) {
    auto ds = std::make_unique<TListDataSet>();
    ds->SetName("People");
    ds->Names = {"Name", "City"};
    for (int i = 1; i <= rows; ++i) {
        ds->Rows.push_back({"N" + std::to_string(i), "C" + std::to_string(i)});
    }
    return ds;
}

// Logs every call a control could override.
class TRecordingLink : public TDataLink {
public:
    std::vector<std::string> Log;

protected:
    void ActiveChanged() override { Log.push_back(Active() ? "Active" : "Inactive"); }
    void DataSetChanged() override { Log.push_back("Changed"); }
    void DataSetScrolled(int) override { Log.push_back("Scrolled"); }
    void LayoutChanged() override { Log.push_back("Layout"); }
    void EditingChanged() override { Log.push_back(Editing() ? "Editing" : "NotEditing"); }
    void RecordChanged(TField* Field) override {
        Log.push_back("Record " + (Field != nullptr ? Field->FieldName() : std::string("-")));
    }
    void UpdateData() override { Log.push_back("UpdateData"); }
};

// Overrides only DataSetChanged, as the catalogue's property list does.
class TChangedOnlyLink : public TDataLink {
public:
    int Changes = 0;

protected:
    void DataSetChanged() override { ++Changes; }
};

// A data source over the dataset with a recording link and a count of its OnDataChange events.
struct TWatcher {
    // Sets the event before attaching the dataset and clears both logs after linking, so a watcher
    // over an open dataset starts empty and counts only what follows. The lambda keeps this, so a
    // watcher must stay where it was built.
    explicit TWatcher(TDataSet* DataSet) {
        Source.SetOnDataChange([this](TDataSource*, TField* Field) {
            DataChanges.push_back(Field != nullptr ? Field->FieldName() : "-");
        });
        Source.SetDataSet(DataSet);
        Link.SetDataSource(&Source);
        Link.Log.clear();
        DataChanges.clear();
    }
    // Declared before Link, so Link is destroyed first, while its source still exists.
    TDataSource Source{nullptr};
    TRecordingLink Link;
    std::vector<std::string> DataChanges;
};

// Returns the message of an Exception the action throws, or a fixed text when none is thrown;
// other exception types pass through.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

using TLog = std::vector<std::string>;

} // namespace

TEST(DataLink, HearsOpeningMovesEditsAndClosing) {
    auto ds = MakeDataSet(2);
    TWatcher w(ds.get());

    ds->Open();
    ds->Next();
    ds->Edit();
    ds->FieldByName("City")->SetAsString("Rome");
    ds->FieldByName("City")->SetVisible(false);
    ds->Post();
    ds->Close();

    // Edit gives Editing, then a record change with no field, and setting City gives a change
    // naming the field. Post asks the link for UpdateData before editing ends and the dataset
    // changes.
    EXPECT_EQ(w.Link.Log, (TLog{"Active", "Scrolled", "Editing", "Record -", "Record City",
                                "Layout", "UpdateData", "NotEditing", "Changed", "Inactive"}));
    EXPECT_EQ(w.DataChanges, (TLog{"-", "-", "-", "City", "-", "-"}))
        << "activation, scroll, edit, field, layout, post; nothing at closing";
}

TEST(DataLink, ScrollAndLayoutArriveAsDataSetChanged) {
    auto ds = MakeDataSet(2);
    ds->Open();
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TChangedOnlyLink link;
    link.SetDataSource(&source);
    ds->Next();
    ds->FieldByName("Name")->SetDisplayLabel("Person");
    // There is one change for the scroll and one for the label's layout change.
    EXPECT_EQ(link.Changes, 2);
}

TEST(DataLink, FollowsTheDataSourceAndItsDataSet) {
    auto ds = MakeDataSet(1);
    ds->Open();
    auto source = std::make_unique<TDataSource>(nullptr);
    TRecordingLink link;
    link.SetDataSource(source.get());
    // A source with no dataset leaves the link inactive, and linking to it logs nothing.
    EXPECT_FALSE(link.Active());
    source->SetDataSet(ds.get());
    EXPECT_TRUE(link.Active());
    source->SetEnabled(false);
    // Disabling the source makes it and its link inactive though the dataset stays open.
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(source->State(), dsInactive);
    source->SetEnabled(true);
    EXPECT_EQ(link.DataSet(), ds.get());

    ds.reset();
    EXPECT_FALSE(link.Active()) << "a freed dataset leaves its data sources inactive";
    EXPECT_EQ(source->DataSet(), nullptr);
    source.reset();
    // Freeing the source clears the link's pointer to it.
    EXPECT_EQ(link.DataSource(), nullptr);
    EXPECT_EQ(link.Log, (TLog{"Active", "Inactive", "Active", "Inactive"}));
}

TEST(DataLink, StateChangeEventFollowsTheDataSet) {
    auto ds = MakeDataSet(1);
    TDataSource source(nullptr);
    TLog states;
    source.SetOnStateChange([&](TDataSource* s) { states.push_back(std::to_string(s->State())); });
    // Attaching to a closed dataset raises no event; each of open, edit, cancel and close raises
    // one.
    source.SetDataSet(ds.get());
    ds->Open();
    ds->Edit();
    ds->Cancel();
    ds->Close();
    EXPECT_EQ(states, (TLog{"1", "2", "1", "0"}));
}

TEST(DataLink, EditThroughALinkHonoursAutoEditAndReadOnly) {
    auto ds = MakeDataSet(1);
    ds->Open();
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TRecordingLink link;
    link.SetDataSource(&source);
    link.SetReadOnly(true);
    // A read-only link refuses to edit, and the dataset stays in browse.
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(ds->State(), dsBrowse);
    link.SetReadOnly(false);
    source.SetAutoEdit(false);
    // With AutoEdit off, the link cannot start an edit either.
    EXPECT_FALSE(link.Edit());
    source.SetAutoEdit(true);
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(ds->State(), dsEdit);
}

TEST(FieldDataLink, BindsItsFieldAndRaisesDataChangeOnItsOccasions) {
    auto ds = MakeDataSet(2);
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TFieldDataLink link;
    TLog heard;
    link.SetOnDataChange([&](TFieldDataLink* l) {
        heard.push_back(l->Field() != nullptr ? l->Field()->AsString() : "(none)");
    });
    int activeChanges = 0;
    link.SetOnActiveChange([&](TFieldDataLink*) { ++activeChanges; });
    link.SetDataSource(&source);
    // Setting the name while the dataset is closed only stores it; the field is bound at open.
    link.SetFieldName("City");
    EXPECT_TRUE(heard.empty()) << "nothing to bind while the dataset is closed";

    ds->Open();
    ds->Next();
    ds->Edit();
    // A change to another field is not passed to this link's OnDataChange.
    ds->FieldByName("Name")->SetAsString("other field");
    ds->FieldByName("City")->SetAsString("Oslo");
    ds->Cancel();
    ds->Close();
    EXPECT_EQ(heard, (TLog{"C1", "C2", "C2", "Oslo", "Oslo", "(none)"}))
        << "bound, scrolled, edit began, own field, cancelled, closed";
    // There is one active change at open and one at close.
    EXPECT_EQ(activeChanges, 2);
}

TEST(FieldDataLink, UnknownFieldNameFailsAndBindsNothing) {
    auto ds = MakeDataSet(1);
    ds->Open();
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TFieldDataLink link;
    link.SetDataSource(&source);
    link.SetFieldName("Name");
    ASSERT_NE(link.Field(), nullptr);
    int heard = 0;
    link.SetOnDataChange([&](TFieldDataLink*) { ++heard; });
    // The message names the dataset and the field, and the old binding to Name is dropped.
    EXPECT_EQ(MessageOf([&] { link.SetFieldName("Street"); }), "People: Field 'Street' not found");
    EXPECT_EQ(link.Field(), nullptr);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(link.FieldName(), "Street") << "the name stays stored";
}

TEST(FieldDataLink, WritesTheControlsTextWhenThePostAsksForIt) {
    auto ds = MakeDataSet(1);
    ds->Open();
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TFieldDataLink link;
    link.SetDataSource(&source);
    link.SetFieldName("City");
    TLog heard;
    link.SetOnEditingChange([&](TFieldDataLink* l) { heard.push_back(l->Editing() ? "E" : "B"); });
    link.SetOnUpdateData([&](TFieldDataLink* l) {
        heard.push_back("update");
        l->Field()->SetAsString("typed");
    });
    link.SetOnDataChange([&](TFieldDataLink*) { heard.push_back("data"); });

    EXPECT_TRUE(link.Edit());
    // Modified marks the control's text as changed, so the coming Post calls OnUpdateData to write
    // it.
    link.Modified();
    ds->Post();
    EXPECT_EQ(ds->Rows[0][1], "typed");
    EXPECT_EQ(heard, (TLog{"E", "data", "update", "B", "data"}))
        << "its own write during the update is not echoed back";

    ds->Edit();
    // Clearing after the edit's own events leaves only what Post adds.
    heard.clear();
    ds->Post(); // nothing typed: nothing written
    EXPECT_EQ(heard, (TLog{"B", "data"}));
}

TEST(FieldDataLink, LetsGoOfAFieldFreedWhileControlsAreDisabled) {
    auto ds = MakeDataSet(1);
    ds->Open();
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TFieldDataLink link;
    link.SetDataSource(&source);
    link.SetFieldName("City");
    ds->DisableControls();
    ds->Close(); // frees the fields made at opening; the link hears nothing of the closing
    // The link has still dropped the freed field, so Field no longer points at it.
    EXPECT_EQ(link.Field(), nullptr);
    ds->EnableControls();
    // Enabling again finds the dataset closed, so the link is inactive.
    EXPECT_FALSE(link.Active());
}

// The class library's rule: after the disabled stretch the controls hear once that the state
// changed (when it differs from the state at DisableControls), and, when the dataset was open then
// and is open now, once that it changed (its layout, when it was closed in between).
TEST(EnableControls, ControlsHearOnceWhatTheDisabledStretchDid) {
    // Heard is the recording link's log after EnableControls, and DataChanges is the OnDataChange
    // log.
    struct TCase {
        const char* What;
        bool OpenBefore;
        std::function<void(TDataSet&)> Act;
        TLog Heard;
        TLog DataChanges;
    };
    const TCase cases[] = {
        {"closed, then loaded and moved to the first record",
         false,
         [](TDataSet& d) {
             d.Open();
             d.First();
         },
         {"Active"},
         {"-"}},
        {"open, walked through the records",
         true,
         [](TDataSet& d) {
             // Many scrolls while disabled come out as a single Changed.
             d.First();
             while (!d.Eof()) {
                 d.Next();
             }
         },
         {"Changed"},
         {"-"}},
        {"open, nothing done", true, [](TDataSet&) {}, {"Changed"}, {"-"}},
        {"open, then closed", true, [](TDataSet& d) { d.Close(); }, {"Inactive"}, {}},
        {"open, closed and opened again",
         true,
         [](TDataSet& d) {
             // The dataset is open at both ends but closed in between, so the one notice is a
             // layout change, not Changed.
             d.Close();
             d.Open();
         },
         {"Layout"},
         {"-"}},
        {"open, a field hidden",
         true,
         [](TDataSet& d) { d.FieldByName("City")->SetVisible(false); },
         {"Layout"},
         {"-"}},
        {"closed, opened and closed again",
         false,
         [](TDataSet& d) {
             // The dataset is closed at both ends, matching the starting state, so nothing is
             // heard though it was open in between.
             d.Open();
             d.Close();
         },
         {},
         {}},
        {"closed, nothing done", false, [](TDataSet&) {}, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto ds = MakeDataSet(3);
        if (c.OpenBefore) {
            ds->Open();
        }
        // Built after the optional Open so its setup notices are cleared and the log holds only
        // what EnableControls sends.
        TWatcher w(ds.get());
        ds->DisableControls();
        EXPECT_TRUE(ds->ControlsDisabled());
        c.Act(*ds);
        // Nothing reaches the controls while they are disabled.
        EXPECT_TRUE(w.Link.Log.empty());
        EXPECT_TRUE(w.DataChanges.empty());
        ds->EnableControls();
        EXPECT_FALSE(ds->ControlsDisabled());
        EXPECT_EQ(w.Link.Log, c.Heard);
        EXPECT_EQ(w.DataChanges, c.DataChanges);
    }
}

TEST(EnableControls, OnlyTheLastOfNestedCallsReleasesTheControls) {
    auto ds = MakeDataSet(3);
    ds->Open();
    TWatcher w(ds.get());
    ds->DisableControls();
    ds->DisableControls();
    ds->Next();
    ds->EnableControls();
    // One DisableControls is still in force.
    EXPECT_TRUE(w.Link.Log.empty());
    ds->EnableControls();
    ds->EnableControls(); // one too many changes nothing
    EXPECT_EQ(w.Link.Log, TLog{"Changed"});
}

TEST(EnableControls, AFieldLinkBindsOnceAfterALoad) {
    auto ds = MakeDataSet(3);
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    TFieldDataLink link;
    link.SetDataSource(&source);
    link.SetFieldName("Name");
    int heard = 0;
    link.SetOnDataChange([&](TFieldDataLink*) { ++heard; });
    ds->DisableControls();
    ds->Open();
    ds->Last();
    ds->EnableControls();
    // Opening and moving to the last record while disabled bind the field once, at EnableControls,
    // to the current record.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(link.Field()->AsString(), "N3");
}
