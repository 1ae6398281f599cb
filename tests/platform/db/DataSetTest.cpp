// The dataset framework's own behaviour: opening and closing, the cursor, bookmarks, fields,
// editing, and reading other records for views, through a small dataset over rows in memory.

#include "tests/platform/db/ListDataSet.h"

#include "platform/db/DB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds an unopened dataset with columns Name and City, where row i holds "Ni" and "Ci";
// MakeDataSet(3) gives N1/C1, N2/C2 and N3/C3. The name is the prefix of the framework's error
// messages, as in "People: Record not found".
std::unique_ptr<TListDataSet> MakeDataSet(int rows, const std::string& name = "People") {
    auto ds = std::make_unique<TListDataSet>();
    ds->SetName(name);
    ds->Names = {"Name", "City"};
    for (int i = 1; i <= rows; ++i) {
        ds->Rows.push_back({"N" + std::to_string(i), "C" + std::to_string(i)});
    }
    return ds;
}

// Reads the Name field of whichever record is active, so a test can tell where the cursor stands.
std::string CurrentName(TDataSet& ds) {
    return ds.FieldByName("Name")->AsString();
}

// Runs the action and returns the message of the Exception it throws, or "(no exception)" if it
// returns normally. A test can then compare one string whether or not the call failed. Exceptions
// not derived from Exception pass through.
template <typename F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

} // namespace

// The expected list fixes the order of events. AfterOpen already sees the first record, and a
// scroll event follows it. BeforeClose still sees the dataset active, and AfterClose sees it
// inactive.
TEST(DataSetOpenClose, OpensWithFirstRecordActiveAndFiresEventsInOrder) {
    auto ds = MakeDataSet(2);
    std::vector<std::string> events;
    ds->SetBeforeOpen([&](TDataSet*) { events.push_back("BeforeOpen"); });
    ds->SetAfterOpen([&](TDataSet* d) { events.push_back("AfterOpen " + CurrentName(*d)); });
    ds->SetAfterScroll([&](TDataSet*) { events.push_back("AfterScroll"); });
    ds->SetBeforeClose([&](TDataSet* d) {
        events.push_back(std::string("BeforeClose ") + (d->Active() ? "active" : "inactive"));
    });
    ds->SetAfterClose([&](TDataSet* d) {
        events.push_back(std::string("AfterClose ") + (d->Active() ? "active" : "inactive"));
    });

    ds->Open();
    EXPECT_EQ(ds->State(), dsBrowse);
    // With rows present, opening lands on the first record, which counts as Bof but not as Eof.
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldCount(), 2);
    ds->Close();
    EXPECT_EQ(ds->State(), dsInactive);
    EXPECT_EQ(ds->FieldCount(), 0) << "fields made at opening go at closing";
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeOpen", "AfterOpen N1", "AfterScroll",
                                                "BeforeClose active", "AfterClose inactive"}));
}

// FailOpen makes InternalOpen throw after the fields were made and bound. The framework must then
// run InternalClose to undo them, skip AfterOpen and pass the same error on. Opening again with
// the flag cleared must work.
TEST(DataSetOpenClose, FailedOpenClosesAgainAndPassesTheExceptionOn) {
    auto ds = MakeDataSet(2);
    ds->FailOpen = true;
    bool afterOpen = false;
    ds->SetAfterOpen([&](TDataSet*) { afterOpen = true; });

    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the exception.
    EXPECT_THROW(
        {
            try {
                ds->Open();
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Message(), "open failed");
                throw;
            }
        },
        EDatabaseError);
    EXPECT_FALSE(ds->Active());
    EXPECT_FALSE(afterOpen);
    EXPECT_EQ(ds->FieldCount(), 0);
    EXPECT_EQ(ds->Log.back(), "InternalClose");

    ds->FailOpen = false;
    ds->Open();
    EXPECT_EQ(CurrentName(*ds), "N1");
}

// The source's state handler throws when told the dataset went inactive. Close must still finish,
// with the fields gone and InternalClose logged last, and then hand the handler's error to the
// caller.
TEST(DataSetOpenClose, CloseFinishesWhenAControlFailsToFollow) {
    auto ds = MakeDataSet(2);
    ds->Open();
    TDataSource source(nullptr);
    source.SetOnStateChange([](TDataSource* s) {
        if (s->State() == dsInactive) {
            throw EDatabaseError("control failed");
        }
    });
    source.SetDataSet(ds.get());
    EXPECT_EQ(MessageOf([&] { ds->Close(); }), "control failed");
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(ds->FieldCount(), 0);
    EXPECT_EQ(ds->Log.back(), "InternalClose");
    source.SetOnStateChange(nullptr);
    ds->Open();
    EXPECT_EQ(CurrentName(*ds), "N1");
}

// A closed dataset refuses to move, with the name-prefixed message, yet IsEmpty answers true
// rather than throwing.
TEST(DataSetOpenClose, ClosedDatasetRefusesToMove) {
    auto ds = MakeDataSet(2);
    EXPECT_EQ(MessageOf([&] { ds->Next(); }),
              "People: Cannot perform this operation on a closed dataset");
    EXPECT_TRUE(ds->IsEmpty());
}

// With three rows, two Next calls reach RecNo 3 without Eof. The third Next finds no record, so it
// sets Eof and leaves the cursor on N3.
TEST(DataSetCursor, WalksThreeRecordsAndStopsAtBothEnds) {
    auto ds = MakeDataSet(3);
    ds->Open();
    EXPECT_EQ(ds->RecNo(), 1);
    ds->Next();
    ds->Next();
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(ds->Eof());
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(CurrentName(*ds), "N3");

    ds->Last();
    EXPECT_TRUE(ds->Eof());
    EXPECT_FALSE(ds->Bof());
    ds->Prior();
    EXPECT_EQ(CurrentName(*ds), "N2");
    ds->First();
    EXPECT_TRUE(ds->Bof());
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);

    // MoveBy returns how far it actually moved. From record 1, asking for 5 stops at record 3
    // after 2 steps and returns 2; -1 goes back one.
    EXPECT_EQ(ds->MoveBy(5), 2);
    EXPECT_EQ(CurrentName(*ds), "N3");
    EXPECT_EQ(ds->MoveBy(-1), -1);
    EXPECT_EQ(CurrentName(*ds), "N2");
}

// With no rows, First and Last (each called through a member pointer) both leave Bof and Eof set.
TEST(DataSetCursor, EmptyDatasetIsAtBothEndsAfterFirstAndLast) {
    auto ds = MakeDataSet(0);
    ds->Open();
    for (auto move : {&TDataSet::First, &TDataSet::Last}) {
        (ds.get()->*move)();
        EXPECT_TRUE(ds->Bof());
        EXPECT_TRUE(ds->Eof());
        EXPECT_TRUE(ds->IsEmpty());
    }
    // GetData with a null buffer only asks whether a value exists. Without an active record it
    // answers false, and AsString gives "".
    EXPECT_FALSE(ds->FieldByName("Name")->GetData(nullptr)) << "no record, no value";
    EXPECT_EQ(ds->FieldByName("Name")->AsString(), "");
}

// The log is cleared after Open so that only one step's calls remain. Next first puts the list's
// cursor back on the active record and then fetches the next one. Delete does the same before
// InternalDelete and then rereads the current row. Deleting N2 from N1, N2, N3 leaves index 1 on
// N3.
TEST(DataSetCursor, PutsTheCursorOnTheActiveRecordBeforeEachStep) {
    auto ds = MakeDataSet(3);
    ds->Open();
    ds->Log.clear();
    ds->Next();
    EXPECT_EQ(ds->Log, (std::vector<std::string>{"InternalSetToRecord", "GetRecord Next"}));
    ds->Log.clear();
    ds->Delete();
    EXPECT_EQ(ds->Log, (std::vector<std::string>{"InternalSetToRecord", "InternalDelete",
                                                 "GetRecord Current"}));
    EXPECT_EQ(CurrentName(*ds), "N3");
}

// Before handlers see the record being left, and After handlers see the record reached. N1 to N2
// gives Before N1 and After N2. Next on the last record still fires both with N2 and sets Eof.
// Once at Eof, Next fires only BeforeScroll.
TEST(DataSetCursor, ScrollEventsSurroundEveryMove) {
    auto ds = MakeDataSet(2);
    ds->Open();
    std::vector<std::string> events;
    ds->SetBeforeScroll([&](TDataSet* d) { events.push_back("Before " + CurrentName(*d)); });
    ds->SetAfterScroll([&](TDataSet* d) { events.push_back("After " + CurrentName(*d)); });
    ds->Next();
    ds->Next(); // past the end: still a scroll, to the same record
    ds->Next(); // at the end already: only the request
    EXPECT_EQ(events, (std::vector<std::string>{"Before N1", "After N2", "Before N2", "After N2",
                                                "Before N2"}));
}

// The list's bookmark is the row's zero-based index in sizeof(int) bytes, so the bookmark of N3
// holds index 2.
TEST(DataSetBookmarks, GoesBackToTheMarkedRecordOrFailsWhenItIsGone) {
    auto ds = MakeDataSet(3);
    ds->Open();
    ds->Next();
    ds->Next();
    TBookmark mark = ds->GetBookmark();
    ASSERT_EQ(mark.size(), sizeof(int));
    ds->First();
    ds->GotoBookmark(mark);
    EXPECT_EQ(CurrentName(*ds), "N3");

    // Deleting N3 leaves two rows, so index 2 no longer names a row. GotoBookmark therefore throws
    // "Record not found", and the cursor stays on N2, record 2.
    ds->Delete(); // the marked record itself goes; its index now lies beyond the end
    EXPECT_EQ(MessageOf([&] { ds->GotoBookmark(mark); }), "People: Record not found");
    EXPECT_EQ(CurrentName(*ds), "N2") << "the active record stays";
    EXPECT_EQ(ds->RecNo(), 2);

    // FreeBookmark empties the bookmark. Going to an empty bookmark neither moves nor throws.
    ds->FreeBookmark(mark);
    EXPECT_TRUE(mark.empty());
    ds->GotoBookmark(mark); // an empty bookmark goes nowhere
    EXPECT_EQ(CurrentName(*ds), "N2");
}

TEST(DataSetBookmarks, EmptyDatasetGivesNoBookmark) {
    auto ds = MakeDataSet(0);
    ds->Open();
    EXPECT_TRUE(ds->GetBookmark().empty());
}

// Each name in Names becomes a field, and the list defines each one as a string of size 20. Index
// is the zero-based place in the field list, while FieldNo is the one-based place among the
// definitions. So City has index 1 and field number 2, and its label defaults to its name.
TEST(DataSetFields, MakesOneFieldPerDefinitionWithItsNameAsLabel) {
    auto ds = MakeDataSet(1);
    ds->Open();
    ASSERT_EQ(ds->FieldCount(), 2);
    TField* city = ds->Fields()->Fields(1);
    EXPECT_EQ(city->FieldName(), "City");
    EXPECT_EQ(city->DisplayLabel(), "City");
    EXPECT_EQ(city->Index(), 1);
    EXPECT_EQ(city->FieldNo(), 2);
    EXPECT_EQ(city->Size(), 20);
    EXPECT_TRUE(city->Visible());
    // FieldByName ignores case. For an unknown name FindField returns null, while FieldByName
    // throws.
    EXPECT_EQ(ds->FieldByName("cITY"), city) << "names compare without regard to case";
    EXPECT_EQ(ds->FindField("Street"), nullptr);
    EXPECT_EQ(MessageOf([&] { ds->FieldByName("Street"); }), "People: Field 'Street' not found");
    EXPECT_EQ(city->AsString(), "C1");
}

// The persistent field CITY matches the definition City (FieldNo 2), so no default fields are made
// and the list holds only CITY. The list reads a value by the field's Index, which here is 0, so
// CITY reads the Name column and gives "N1".
TEST(DataSetFields, BindsPersistentFieldsByNameAndReadsThemByPosition) {
    TComponent owner(nullptr);
    auto ds = MakeDataSet(1);
    auto* city = new TStringField(&owner); // owned by the window that declares it
    city->SetFieldName("CITY");
    city->SetDataSet(ds.get());
    ds->Open();
    EXPECT_FALSE(ds->DefaultFields());
    EXPECT_EQ(ds->FieldCount(), 1);
    EXPECT_EQ(city->FieldNo(), 2);
    EXPECT_EQ(city->AsString(), "N1") << "the first field reads the first column";
    // Closing unbinds the field (FieldNo 0) but keeps it, since InternalClose destroys only
    // default fields.
    ds->Close();
    EXPECT_EQ(ds->FieldCount(), 1) << "persistent fields stay";
    EXPECT_EQ(city->FieldNo(), 0);
}

// Each case opens a fresh dataset and expects Open to fail with the framework's message. The
// dataset must stay closed and keep only the persistent field, if one was attached. The cases are:
// a persistent field with no matching definition; a size of 50 against the definition's 20; an
// empty definition name when fields are made by default; and two names differing only in case,
// whose message has no dataset prefix.
TEST(DataSetFields, BindingAndMakingFieldsFailWithTheFrameworksMessages) {
    struct TCase {
        const char* What;
        std::vector<std::string> Names;
        std::string Persistent;
        int PersistentSize;
        std::string Message;
    };
    const TCase cases[] = {
        {"persistent field not offered",
         {"Name"},
         "Street",
         20,
         "People: Field 'Street' not found"},
        {"persistent field of another size",
         {"Name"},
         "Name",
         50,
         "People: Size mismatch for field 'Name', expecting: 50 actual: 20"},
        {"empty name without persistent fields", {"Name", ""}, "", 0, "People: Field name missing"},
        {"repeated name", {"Name", "NAME"}, "", 0, "A component named NAME already exists"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The owner is declared before the dataset, so the dataset goes first and the field is
        // freed later with its owner.
        TComponent owner(nullptr);
        auto ds = MakeDataSet(1);
        ds->Names = c.Names;
        if (!c.Persistent.empty()) {
            auto* field = new TStringField(&owner);
            field->SetFieldName(c.Persistent);
            field->SetSize(c.PersistentSize);
            field->SetDataSet(ds.get());
        }
        EXPECT_EQ(MessageOf([&] { ds->Open(); }), c.Message);
        EXPECT_FALSE(ds->Active());
        EXPECT_EQ(ds->FieldCount(), c.Persistent.empty() ? 0 : 1);
    }
}

// While the dataset is open, attaching a field or renaming one throws. After closing, attaching a
// field whose name equals an attached one apart from case throws "Duplicate field name".
TEST(DataSetFields, FieldsCannotJoinOrChangeWhileTheDatasetIsOpen) {
    TComponent owner(nullptr);
    auto ds = MakeDataSet(1);
    ds->Open();
    auto* field = new TStringField(&owner);
    field->SetFieldName("Extra");
    EXPECT_EQ(MessageOf([&] { field->SetDataSet(ds.get()); }),
              "People: Cannot perform this operation on an open dataset");
    EXPECT_EQ(MessageOf([&] { ds->Fields()->Fields(0)->SetFieldName("Other"); }),
              "People: Cannot perform this operation on an open dataset");
    ds->Close();
    auto* duplicate = new TStringField(&owner);
    duplicate->SetFieldName("name");
    auto* first = new TStringField(&owner);
    first->SetFieldName("Name");
    first->SetDataSet(ds.get());
    EXPECT_EQ(MessageOf([&] { duplicate->SetDataSet(ds.get()); }),
              "People: Duplicate field name 'name'");
}

// The field has no owner and lives in a unique_ptr. Resetting it while the dataset is open closes
// the dataset, which the data source then reports as inactive.
TEST(DataSetFields, FreeingAFieldOfAnOpenDatasetClosesIt) {
    auto ds = MakeDataSet(1);
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    auto name = std::make_unique<TStringField>(nullptr);
    name->SetFieldName("Name");
    name->SetDataSet(ds.get());
    ds->Open();
    name.reset();
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(source.State(), dsInactive);
    EXPECT_EQ(ds->FieldCount(), 0);
}

// One owner holds both the dataset and its field. Destroying the owner must close the dataset
// before the field goes. The link, which outlives the owner, then has no field, and the source has
// no dataset.
TEST(DataSetFields, FreeingTheOwnerOfDatasetAndFieldsClosesBeforeTheFieldsGo) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* ds = new TListDataSet(owner.get()); // owned by the data module, as in a window
    ds->Names = {"Name"};
    ds->Rows = {{"x"}};
    auto* name = new TStringField(owner.get());
    name->SetFieldName("Name");
    name->SetDataSet(ds);
    ds->Open();
    TDataSource source(nullptr);
    source.SetDataSet(ds);
    TFieldDataLink link;
    link.SetDataSource(&source);
    link.SetFieldName("Name");
    ASSERT_EQ(link.Field(), name);
    owner.reset();
    EXPECT_EQ(link.Field(), nullptr);
    EXPECT_EQ(source.DataSet(), nullptr);
}

// The dataset dies at the end of the inner block while the field lives on with its owner. The
// field is left without a dataset, and reading it throws.
TEST(DataSetFields, FreeingTheDatasetLeavesPersistentFieldsWithoutOne) {
    TComponent owner(nullptr);
    auto* name = new TStringField(&owner);
    name->SetFieldName("Name");
    {
        auto ds = MakeDataSet(1);
        name->SetDataSet(ds.get());
        ds->Open();
    }
    EXPECT_EQ(name->DataSet(), nullptr);
    EXPECT_EQ(MessageOf([&] { name->AsString(); }), "Field 'Name' has no dataset");
}

// SetIndex(0) moves C to the front and shifts A to index 1. Because the list reads the column at
// the field's own index, C now reads column 0 and gives "1". An index past the end puts the field
// last, so 99 gives 2.
TEST(DataSetFields, SetIndexMovesTheFieldWithinTheList) {
    auto ds = MakeDataSet(1);
    ds->Names = {"A", "B", "C"};
    ds->Rows = {{"1", "2", "3"}};
    ds->Open();
    TField* c = ds->FieldByName("C");
    c->SetIndex(0);
    EXPECT_EQ(ds->Fields()->Fields(0), c);
    EXPECT_EQ(ds->FieldByName("A")->Index(), 1);
    EXPECT_EQ(c->AsString(), "1") << "a field reads the column at its own position";
    c->SetIndex(99);
    EXPECT_EQ(c->Index(), 2);
}

// The loop installs four handlers through member pointers, and each records its own name. The name
// is copied into a string held by the lambda.
TEST(DataSetEditing, EditWritesAndPostReturnsToBrowse) {
    auto ds = MakeDataSet(2);
    ds->Open();
    std::vector<std::string> events;
    for (auto [setter, name] : {std::pair{&TDataSet::SetBeforeEdit, "BeforeEdit"},
                                {&TDataSet::SetAfterEdit, "AfterEdit"},
                                {&TDataSet::SetBeforePost, "BeforePost"},
                                {&TDataSet::SetAfterPost, "AfterPost"}}) {
        (ds.get()->*setter)(
            [&events, name = std::string(name)](TDataSet*) { events.push_back(name); });
    }
    // Writing a field in browse state throws. Edit enters dsEdit with Modified false, and the
    // write sets it. Post leaves the value in Rows at row 0, column 1, and returns to browse. A
    // second Post throws because nothing is being edited.
    EXPECT_EQ(MessageOf([&] { ds->FieldByName("City")->SetAsString("X"); }),
              "People: Dataset not in edit or insert mode");
    ds->Edit();
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_FALSE(ds->Modified());
    ds->FieldByName("City")->SetAsString("Paris");
    EXPECT_TRUE(ds->Modified());
    ds->Post();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->Rows[0][1], "Paris");
    EXPECT_EQ(events,
              (std::vector<std::string>{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}));
    EXPECT_EQ(MessageOf([&] { ds->Post(); }), "People: Dataset not in edit or insert mode");
}

// Moving off an unchanged edit on N1 cancels it. Moving off the changed edit on N2 posts it. That
// gives one cancel and one post, ending in browse on N3.
TEST(DataSetEditing, MovingPostsAModifiedRecordAndCancelsAnUnmodifiedOne) {
    auto ds = MakeDataSet(3);
    ds->Open();
    int posts = 0;
    int cancels = 0;
    ds->SetAfterPost([&](TDataSet*) { ++posts; });
    ds->SetAfterCancel([&](TDataSet*) { ++cancels; });
    ds->Edit();
    ds->Next();
    ds->Edit();
    ds->FieldByName("Name")->SetAsString("Changed");
    ds->Next();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(CurrentName(*ds), "N3");
}

// A read-only field answers CanModify false even in edit state. Writing it throws a message
// without the dataset prefix.
TEST(DataSetEditing, ReadOnlyFieldRefusesWrites) {
    auto ds = MakeDataSet(1);
    ds->Open();
    TField* name = ds->FieldByName("Name");
    name->SetReadOnly(true);
    ds->Edit();
    EXPECT_FALSE(name->CanModify());
    EXPECT_EQ(MessageOf([&] { name->SetAsString("x"); }), "Field 'Name' cannot be modified");
}

// Deleting the only row leaves the dataset empty and at Eof. Deleting again throws.
TEST(DataSetEditing, DeleteOnEmptyDatasetFails) {
    auto ds = MakeDataSet(1);
    ds->Open();
    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(MessageOf([&] { ds->Delete(); }),
              "People: Cannot perform this operation on an empty dataset");
}

// FailPosts makes that many calls to InternalPost throw. The handler records each error, asks for
// a retry the first time and for failure after that. The first Post fails once, retries and
// succeeds. In the second Post, the handler's second call chooses daFail, so "post failed" reaches
// the caller and the dataset stays in edit.
TEST(DataSetEditing, PostErrorEventDecidesBetweenRetryAndFailure) {
    auto ds = MakeDataSet(1);
    ds->Open();
    std::vector<std::string> seen;
    ds->SetOnPostError([&](TDataSet*, EDatabaseError& e, TDataAction& action) {
        seen.push_back(e.Message());
        action = seen.size() < 2 ? daRetry : daFail;
    });
    ds->Edit();
    ds->FailPosts = 1;
    ds->Post();
    EXPECT_EQ(ds->State(), dsBrowse) << "the retry succeeded";

    ds->Edit();
    ds->FailPosts = 5;
    EXPECT_EQ(MessageOf([&] { ds->Post(); }), "post failed");
    EXPECT_EQ(ds->State(), dsEdit) << "a failed post leaves the edit pending";
    EXPECT_EQ(seen.size(), 2u);
}

// Insert from N2 starts a new row. OnNewRecord already sees dsInsert, and AfterInsert follows it.
// The new row has no bookmark. Cancel drops the row and returns to N2, and so does deleting a row
// started by Append.
TEST(DataSetEditing, InsertStartsANewRowThatCancelLeavesBehind) {
    auto ds = MakeDataSet(2);
    ds->Open();
    ds->Next();
    std::vector<std::string> events;
    ds->SetOnNewRecord([&](TDataSet* d) {
        events.push_back(std::string("NewRecord ") + (d->State() == dsInsert ? "insert" : "?"));
    });
    ds->SetAfterInsert([&](TDataSet*) { events.push_back("AfterInsert"); });
    ds->Insert();
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_FALSE(ds->IsEmpty());
    EXPECT_TRUE(ds->GetBookmark().empty()) << "a row being inserted has no bookmark yet";
    ds->Cancel();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(CurrentName(*ds), "N2") << "back on the record the insert started at";
    EXPECT_EQ(events, (std::vector<std::string>{"NewRecord insert", "AfterInsert"}));

    ds->Append();
    EXPECT_EQ(ds->State(), dsInsert);
    ds->Delete(); // deleting the new row cancels it
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(CurrentName(*ds), "N2");
}

// Edit on a dataset with no rows switches to insert instead.
TEST(DataSetEditing, EditOnAnEmptyDatasetInserts) {
    auto ds = MakeDataSet(0);
    ds->Open();
    ds->Edit();
    EXPECT_EQ(ds->State(), dsInsert);
}

// ReadRecordAt makes record 3 (one-based) active only while the callback runs, then brings back
// N2. Nothing is fetched through GetRecord, and the source gets no data-change notice.
TEST(DataSetReadRecordAt, ReadsAnotherRecordWithoutMovingOrNotifying) {
    auto ds = MakeDataSet(3);
    ds->Open();
    ds->Next();
    TDataSource source(nullptr);
    source.SetDataSet(ds.get());
    int notices = 0;
    source.SetOnDataChange([&](TDataSource*, TField*) { ++notices; });
    ds->Log.clear();

    std::string name;
    EXPECT_TRUE(ds->ReadRecordAt(3, [&] { name = CurrentName(*ds); }));
    EXPECT_EQ(name, "N3");
    EXPECT_EQ(CurrentName(*ds), "N2");
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(std::none_of(ds->Log.begin(), ds->Log.end(),
                             [](const std::string& s) { return s.rfind("GetRecord", 0) == 0; }));

    // Record numbers outside 1 to 3 return false without calling the callback.
    EXPECT_FALSE(ds->ReadRecordAt(4, [&] { ADD_FAILURE() << "no record 4"; }));
    EXPECT_FALSE(ds->ReadRecordAt(0, [&] { ADD_FAILURE() << "no record 0"; }));

    // While N2 is being edited, writing inside a read of record 1 throws as if not in edit mode.
    // Row 0 keeps N1, and N2 is active again although the callback threw.
    ds->Edit();
    EXPECT_EQ(
        MessageOf([&] { ds->ReadRecordAt(1, [&] { ds->FieldByName("Name")->SetAsString("x"); }); }),
        "People: Dataset not in edit or insert mode");
    EXPECT_EQ(ds->Rows[0][0], "N1");
    EXPECT_EQ(CurrentName(*ds), "N2") << "the active record is back after a failed read";
}

// A closed dataset returns false and never calls the callback.
TEST(DataSetReadRecordAt, ClosedDatasetReadsNothing) {
    auto ds = MakeDataSet(3);
    EXPECT_FALSE(ds->ReadRecordAt(1, [] { ADD_FAILURE(); }));
}

// Update fills the definitions from InternalInitFieldDefs without opening the dataset. Find
// ignores case and throws for unknown names, and Items throws with the index when it is out of
// range.
TEST(DataSetFieldDefs, UpdateAsksTheClosedDatasetForItsFields) {
    auto ds = MakeDataSet(0);
    ds->FieldDefs()->Update();
    ASSERT_EQ(ds->FieldDefs()->Count(), 2);
    EXPECT_EQ(ds->FieldDefs()->Items(1).Name(), "City");
    EXPECT_EQ(ds->FieldDefs()->Find("city").FieldNo(), 2);
    EXPECT_EQ(MessageOf([&] { ds->FieldDefs()->Find("Street"); }),
              "People: Field 'Street' not found");
    EXPECT_EQ(MessageOf([&] { ds->FieldDefs()->Items(2); }), "List index out of bounds (2)");
}
