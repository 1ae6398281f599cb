// The record-list base: the cursor, record numbers, bookmarks and the record count, through the
// delimited text table that builds on it.

#include "tests/texttable/TableSupport.h"

#include "platform/db/DataSource.h"
#include "platform/db/FieldDataLink.h"
#include "platform/forms/Responder.h"

#include <gtest/gtest.h>

TEST(CustDataSet, EmptyTableHasNoRecordNumberAndIsAtBothEnds) {
    TTableFixture f("Key|Value\r\n");
    f.Table->Open();
    EXPECT_EQ(f.Table->RecordCount(), 0);
    EXPECT_EQ(f.Table->RecNo(), 0);
    f.Table->First();
    // With no records, First and Last both leave the cursor at Bof and Eof together.
    EXPECT_TRUE(f.Table->Bof() && f.Table->Eof());
    f.Table->Last();
    EXPECT_TRUE(f.Table->Bof() && f.Table->Eof());
    EXPECT_TRUE(f.Table->IsEmpty());
    EXPECT_EQ(f.Table->RecordSize(), 4);
}

TEST(CustDataSet, WalksThreeRecordsByRecordNumber) {
    TTableFixture f("Key\na\nb\nc\n");
    f.Table->Open();
    EXPECT_EQ(f.Table->RecNo(), 1);
    f.Table->Next();
    f.Table->Next();
    EXPECT_EQ(f.Table->RecNo(), 3);
    // Next past the last record sets Eof but keeps RecNo at 3.
    f.Table->Next();
    EXPECT_TRUE(f.Table->Eof());
    EXPECT_EQ(f.Table->RecNo(), 3);
    f.Table->Last();
    f.Table->Prior();
    EXPECT_EQ(f.Table->RecNo(), 2);
    f.Table->First();
    // Prior on the first record only sets Bof; the cursor stays on "a".
    f.Table->Prior();
    EXPECT_TRUE(f.Table->Bof());
    EXPECT_EQ(f.Table->RecNo(), 1);
    EXPECT_EQ(RecordText(*f.Table), "a");
}

TEST(CustDataSet, SetRecNoAcceptsOnlyExistingRecords) {
    TTableFixture f("Key\na\nb\nc\n");
    f.Table->Open();
    f.Table->Next();
    // 0, -1 and one past the count (4 of 3 records) are each refused, and every refusal leaves the
    // cursor on record 2.
    for (int bad : {0, -1, 4}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(MessageOf([&] { f.Table->SetRecNo(bad); }), "SetRecNo: out of range");
        EXPECT_EQ(f.Table->RecNo(), 2);
        EXPECT_EQ(RecordText(*f.Table), "b");
    }
    f.Table->SetRecNo(3);
    EXPECT_EQ(RecordText(*f.Table), "c");
    f.Table->SetRecNo(1);
    EXPECT_EQ(RecordText(*f.Table), "a");

    // A closed table holds no records, so even record 1 is out of range.
    f.Table->Close();
    EXPECT_EQ(MessageOf([&] { f.Table->SetRecNo(1); }), "SetRecNo: out of range");
}

TEST(CustDataSet, DeletingTheOnlyRecordLeavesNoRow) {
    TTableFixture f("Key\nonly\n");
    f.Table->Open();
    // Deleting the only record leaves RecNo at 0 and the field reading as empty text.
    f.Table->Delete();
    EXPECT_TRUE(f.Table->IsEmpty());
    EXPECT_EQ(f.Table->RecordCount(), 0);
    EXPECT_EQ(f.Table->RecNo(), 0);
    EXPECT_EQ(f.Table->FieldByName("Key")->AsString(), "");
}

TEST(CustDataSet, BookmarkIsARecordIndexThatDeletionsShift) {
    TTableFixture f("Key\na\nb\nc\n");
    f.Table->Open();
    f.Table->Next();
    TBookmark onB = f.Table->GetBookmark();
    // The 4-byte bookmark is a record index, not a record identity: after "a" is deleted, index 1
    // names "c", and once "c" is deleted too, the index lies past the end.
    EXPECT_EQ(onB.size(), 4u);
    f.Table->First();
    f.Table->Delete();
    f.Table->GotoBookmark(onB);
    EXPECT_EQ(RecordText(*f.Table), "c") << "index 1 now names the record that was third";

    f.Table->Delete();
    EXPECT_EQ(MessageOf([&] { f.Table->GotoBookmark(onB); }), "T: Record not found");
    // The bookmark is freed even after GotoBookmark failed on it.
    f.Table->FreeBookmark(onB);
}

TEST(CustDataSet, ClosingEmptiesAndReopeningReloads) {
    TTableFixture f("Key\na\nb\n");
    f.Table->Open();
    f.Table->Delete();
    EXPECT_EQ(f.Table->RecordCount(), 1);
    // The deletion lives only in the open table: closing drops the records, and reopening brings
    // both back.
    f.Table->Close();
    EXPECT_EQ(f.Table->RecordCount(), 0);
    EXPECT_EQ(f.Table->RecNo(), 0);
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"a", "b"}));
}

TEST(CustDataSet, ReadRecordAtServesAnyRecordByNumber) {
    TTableFixture f("Key|Value\na|1\nb|2\nc|3\n");
    f.Table->Open();
    std::string seen;
    // Reading backwards from 3 to 1 shows that each callback sees its own record. Afterwards the
    // cursor is back on record 1, where it started. A number past the end returns false without
    // calling the callback.
    for (int recNo = 3; recNo >= 1; --recNo) {
        EXPECT_TRUE(f.Table->ReadRecordAt(recNo, [&] { seen += RecordText(*f.Table) + ";"; }));
    }
    EXPECT_EQ(seen, "c|3;b|2;a|1;");
    EXPECT_EQ(f.Table->RecNo(), 1);
    EXPECT_FALSE(f.Table->ReadRecordAt(4, [] {}));
}

TEST(CustDataSet, FailureWhileTheTableIsFreedShowsInTheErrorBox) {
    ClearMessageLog();
    TDataSource source(nullptr);
    TFieldDataLink link;
    {
        TTableFixture f("Key\na\n");
        f.Table->Open();
        source.SetDataSet(f.Table.get());
        link.SetDataSource(&source);
        link.SetOnActiveChange([](TFieldDataLink* l) {
            if (!l->Active()) {
                throw EDatabaseError("cannot follow");
            }
        });
    }
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].Text, "cannot follow.");
    // The destroyed table has detached itself from the source.
    EXPECT_EQ(source.DataSet(), nullptr);
}
