// The delimited text table: the file rules, the reading switches, the failures with their
// messages, and changes that stay in memory.

#include "tests/texttable/TableSupport.h"

#include "platform/db/FieldDefs.h"
#include "platform/sysutils/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The reading switches of one load.
struct TSwitches {
    char Delimiter = '|';
    bool HasDisplayLabels = false;
    int IgnoreLine = 0;
    bool FirstMatchOnly = false;
    bool Filtered = false;
    std::string Filter;
};

// Sets every switch, defaults included, so a case's load depends only on its TSwitches and not on
// what an earlier case set. Call it before Open, which reads the switches as they stand at that
// moment.
void Apply(TFilterDataSet& Table, const TSwitches& S) {
    Table.SetDelimiter(S.Delimiter);
    Table.SetHasDisplayLabels(S.HasDisplayLabels);
    Table.SetIgnoreLine(S.IgnoreLine);
    Table.SetFirstMatchOnly(S.FirstMatchOnly);
    Table.SetFiltered(S.Filtered);
    Table.SetFilter(S.Filter);
}

// A folder below the program's folder, removed with what it holds.
class TProgramSubFolder {
public:
    // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern's own buffer is
    // passed. The folder sits under ProgramFolder() because SetPath names folders relative to it,
    // as the PathNames test shows.
    TProgramSubFolder() {
        std::string pattern = ProgramFolder() + "texttable-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder beside the program");
        }
        FPath = pattern;
    }
    ~TProgramSubFolder() {
        // The error code swallows failures, so the destructor never throws while a failing test is
        // unwinding.
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    // The folder's name below the program's folder, with its trailing "/".
    std::string Name() const { return ExtractFileName(FPath) + "/"; }
    // Binary mode writes "\r\n" and "\r" exactly as given, so the line-break cases see the bytes
    // they name.
    void Write(const std::string& Name, const std::string& Content) const {
        std::ofstream out(FPath + "/" + Name, std::ios::binary);
        out << Content;
    }

private:
    // The full path of the folder, without the trailing "/" that Name adds.
    std::string FPath;
};

} // namespace

TEST(FilterDataSet, ReadsRecordsByTheFileRules) {
    struct TCase {
        const char* What;
        std::string Content;
        TSwitches Switches;
        std::string Fields;
        TTexts Records;
    };
    TSwitches labels;
    labels.HasDisplayLabels = true;
    labels.IgnoreLine = 1;
    TSwitches comma;
    comma.Delimiter = ',';
    TSwitches first;
    first.FirstMatchOnly = true;
    // Lines starting with #, *, ;, [, ^, `, { or ~ are comments. A blank in front keeps " #x" as
    // data, trimmed to "#x". Of the empty line and the three-blank line, only one becomes a
    // record, and its text is empty. Records are rejoined with "|" whatever the delimiter, so the
    // quoted "a,b" splits into two pieces. Pieces beyond the header's field count are dropped, so
    // "1|2|3|4" becomes "1|2". The NUL after "2" cuts off everything after it.
    const TCase cases[] = {
        {"only a header", "A|B", {}, "A|B", {}},
        {"trailing delimiter gives empty pieces", "W|X|Y|Z\nA|B||\n", {}, "W|X|Y|Z", {"A|B||"}},
        {"comments, empty and blank lines",
         "K\n #x\n#c\n*c\n;c\n[c\n^c\n`c\n{c\n~c\n\n   \nlast",
         {},
         "K",
         {"#x", "", "last"}},
        {"label line and dropped line",
         "A|B\nLabel A|Label B\nlooks|like data\n1|2\n",
         labels,
         "A|B",
         {"1|2"}},
        {"line breaks of every kind, none at the end",
         "A\r\n1\r2\n3\r\n\r\n4",
         {},
         "A",
         {"1", "2", "3", "4"}},
        {"a NUL byte ends the text", std::string("A\n1\n2\0\n3\n", 9), {}, "A", {"1", "2"}},
        {"quotes are ordinary characters",
         "A,B,C,D\n\"a,b\",\"c\",\"d\"\n",
         comma,
         "A|B|C|D",
         {"\"a|b\"|\"c\"|\"d\""}},
        {"more pieces than fields", "A|B\n1|2|3|4\n", {}, "A|B", {"1|2"}},
        {"first match only", "A\n#skip\n1\n2\n", first, "A", {"1"}},
        {"trimmed names and texts", " A \t| B\n  x |\ty\x01\n", {}, "A|B", {"x|y"}},
    };
    // Each case gets a fresh fixture, so no file or switch carries over from the case before it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTableFixture f(c.Content);
        Apply(*f.Table, c.Switches);
        f.Table->Open();
        EXPECT_EQ(FieldNames(*f.Table), c.Fields);
        EXPECT_EQ(AllRecords(*f.Table), c.Records);
        // RecordCount must agree with the records the walk saw.
        EXPECT_EQ(f.Table->RecordCount(), static_cast<int>(c.Records.size()));
    }
}

// Messages that tell of the file name it as "{file}", its resolved path.
TEST(FilterDataSet, OpeningFailsWithTheTablesMessages) {
    struct TCase {
        const char* What;
        std::string Content;
        TSwitches Switches;
        std::string Message;
    };
    TSwitches labels;
    labels.HasDisplayLabels = true;
    TSwitches ignore2;
    ignore2.IgnoreLine = 2;
    TSwitches badFilter;
    badFilter.Filtered = true;
    badFilter.Filter = "Q = 1";
    // Index errors count from 0. With three fields and two labels, the label for field 2 is
    // missing, giving (2). With IgnoreLine 2 and only one line after the header, index 1 is out of
    // range. The empty header name fails here only at Open; the next test shows that FieldDefs
    // alone accepts it.
    const TCase cases[] = {
        {"zero bytes", "", {}, "Cannot Open Empty File {file}"},
        {"NUL first", std::string("\0A\n1\n", 5), {}, "Cannot Open Empty File {file}"},
        {"empty header name", " A | B |\n1|2|3\n", {}, "T: Field name missing"},
        {"repeated header name", "Key|KEY\n", {}, "A component named KEY already exists"},
        {"no label line", "A|B", labels, "List index out of bounds (0)"},
        {"fewer labels than fields", "A|B|C\nLa|Lb\n", labels, "List index out of bounds (2)"},
        {"dropped line beyond the file", "A\n1\n", ignore2, "List index out of bounds (1)"},
        {"filter on a column not in the header", "A\n1\n", badFilter,
         "Field 'Q' not found in {file}."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTableFixture f(c.Content);
        Apply(*f.Table, c.Switches);
        std::string message = c.Message;
        // The "{file}" placeholder is 6 characters long and is replaced by the table's FileName,
        // so the expected text follows wherever the fixture put the file.
        if (const size_t at = message.find("{file}"); at != std::string::npos) {
            message.replace(at, 6, f.Table->FileName());
        }
        EXPECT_EQ(MessageOf([&] { f.Table->Open(); }), message);
        // A failed Open must leave nothing behind: the table is inactive, with no fields and no
        // records.
        EXPECT_FALSE(f.Table->Active());
        EXPECT_EQ(f.Table->RecordCount(), 0);
        EXPECT_EQ(f.Table->FieldCount(), 0);
    }
}

TEST(FilterDataSet, HeaderWithBlanksAndATrailingDelimiterDefinesAnEmptyName) {
    TTableFixture f(" A | B |\n");
    // Update reads only the header, without opening the table. The trailing "|" yields a third
    // definition with an empty name, while trimming turns " A " into "A".
    f.Table->FieldDefs()->Update();
    ASSERT_EQ(f.Table->FieldDefs()->Count(), 3);
    EXPECT_EQ(f.Table->FieldDefs()->Items(0).Name(), "A");
    EXPECT_EQ(f.Table->FieldDefs()->Items(1).Name(), "B");
    EXPECT_EQ(f.Table->FieldDefs()->Items(2).Name(), "");
    EXPECT_EQ(f.Table->FieldDefs()->Items(2).Size(), TextFieldSize);
}

TEST(FilterDataSet, MissingFileIsNamedAsSetAndEmptyFileNameNeedsAKnownHeader) {
    // With no Path set, the message repeats the file name as it was given.
    TFilterDataSet table(nullptr);
    table.SetFileName("nofile.dat");
    EXPECT_EQ(MessageOf([&] { table.Open(); }), "nofile.dat does not exist");
    // A folder standing at the name is named with its path.
    TProgramSubFolder data;
    // A folder, rather than a file, is created at the name the table will resolve.
    std::filesystem::create_directory(ProgramFolder() + data.Name() + "Tower.dat");
    table.SetPath(data.Name());
    table.SetFileName("Tower.dat");
    const std::string folder = ProgramFolder() + data.Name() + "Tower.dat";
    EXPECT_EQ(MessageOf([&] { table.Open(); }),
              "Tower.dat does not exist (" + folder + " is a folder)");
    // Named by its full path, it is not named twice.
    table.SetPath("");
    // A file name that is already a full path makes the table ignore the empty Path, so the
    // message does not repeat the name.
    table.SetFileName(folder);
    EXPECT_EQ(MessageOf([&] { table.Open(); }), folder + " does not exist (it is a folder)");
    // With no file and no earlier successful open, there is no header to reuse. The test at
    // EmptyFileNameReopens covers the case where one exists.
    table.SetFileName("");
    EXPECT_EQ(MessageOf([&] { table.Open(); }),
              "Error encountered opening file : Missing Field Names");
}

TEST(FilterDataSet, UnreadableFileNamesTheResolvedPath) {
    // A socket is a file that exists but cannot be opened for reading, whoever asks.
    TempDir dir;
    const std::string name = dir.File("socket.dat");
    const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(handle, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, which is why the size must be strictly smaller
    // and the copy takes size + 1 bytes.
    ASSERT_LT(name.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    // bind creates the socket entry at the name, so the path exists but is not a regular file.
    ASSERT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    TFilterDataSet table(nullptr);
    table.SetFileName(name);
    EXPECT_EQ(MessageOf([&] { table.Open(); }),
              "Cannot open file " + name + ": Is a socket, not a regular file");
    close(handle);
}

TEST(FilterDataSet, PathNamesAFolderBelowTheProgramsFolder) {
    TProgramSubFolder data;
    data.Write("Tower.dat", "Antenna_Type|A\nF,P|12\n");
    TFilterDataSet table(nullptr);
    table.SetPath(data.Name());
    table.SetFileName("Tower.dat");
    table.Open();
    // FullFileName joins ProgramFolder, the relative Path and the file name.
    EXPECT_EQ(table.FullFileName(), ProgramFolder() + data.Name() + "Tower.dat");
    // The comma is plain text here because the delimiter is "|".
    EXPECT_EQ(AllRecords(table), (TTexts{"F,P|12"}));
    table.Close();

    // The Path from before stays in force, but the message names only the file as it was set.
    table.SetFileName("Windload.dat");
    EXPECT_EQ(MessageOf([&] { table.Open(); }), "Windload.dat does not exist");
}

TEST(FilterDataSet, EmptyFileNameReopensWithTheLastHeaderAndNoRecords) {
    TTableFixture f("A|B\nLa|Lb\n1|2\n");
    f.Table->SetHasDisplayLabels(true);
    f.Table->Open();
    f.Table->Close();
    f.Table->SetFileName("");
    // An empty file name after a successful open keeps the header and labels from that open but
    // loads no records.
    f.Table->Open();
    EXPECT_EQ(FieldNames(*f.Table), "A|B");
    EXPECT_EQ(f.Table->FieldByName("B")->DisplayLabel(), "Lb");
    EXPECT_EQ(f.Table->RecordCount(), 0);
}

TEST(FilterDataSet, DisplayLabelsComeFromTheLabelLineByPosition) {
    // Labels are taken by position, so "Third" has no field to go to. IgnoreLine 1 drops "---",
    // the first line after the label line.
    TTableFixture f("A|B\nFirst|Second|Third\n---\n1|2\n");
    f.Table->SetHasDisplayLabels(true);
    f.Table->SetIgnoreLine(1);
    f.Table->Open();
    EXPECT_EQ(f.Table->FieldByName("A")->DisplayLabel(), "First");
    EXPECT_EQ(f.Table->FieldByName("B")->DisplayLabel(), "Second");
}

TEST(FilterDataSet, PersistentFieldsReadTheColumnAtTheirOwnPosition) {
    TComponent owner(nullptr);
    TTableFixture f("Freq|PartNum|Extra\n6GHz|QZT6|x\n");
    // The fields attach in the order PARTNUM, then Freq, and that order, not their names, picks
    // the columns. The names need only match header names ignoring case: FieldByName("PartNum")
    // finds PARTNUM, which reads column 0.
    for (const char* name : {"PARTNUM", "Freq"}) {
        auto* field = new TStringField(&owner);
        field->SetFieldName(name);
        field->SetSize(TextFieldSize);
        field->SetDataSet(f.Table.get());
    }
    f.Table->Open();
    EXPECT_EQ(f.Table->FieldByName("PartNum")->AsString(), "6GHz") << "field 0 reads column 0";
    EXPECT_EQ(f.Table->FieldByName("Freq")->AsString(), "QZT6");
    f.Table->Close();

    // A persistent field whose name is not in the header fails the open. Destroying it afterwards
    // lets the next open get past that check.
    auto missing = std::make_unique<TStringField>(nullptr);
    missing->SetFieldName("Gain");
    missing->SetSize(TextFieldSize);
    missing->SetDataSet(f.Table.get());
    EXPECT_EQ(MessageOf([&] { f.Table->Open(); }),
              "T: Field 'Gain' not found in " + f.Table->FileName());
    missing.reset();

    // A field left at a size other than the one the table gives its columns fails the open, and
    // the message names both sizes.
    auto* small = new TStringField(&owner);
    small->SetFieldName("Extra");
    small->SetDataSet(f.Table.get());
    EXPECT_EQ(MessageOf([&] { f.Table->Open(); }),
              "T: Size mismatch for field 'Extra', expecting: 20 actual: 50");
}

TEST(FilterDataSet, FieldTextIsWholeAndAShortRecordFailsOnlyWhenRead) {
    const std::string longText(300, 'x');
    TTableFixture f("A|B|C\n" + longText + "|2|3\n1|2\none\n");
    f.Table->Open();
    EXPECT_EQ(f.Table->FieldByName("A")->AsString(), longText) << "not cut to the field size";
    f.Table->Next();
    EXPECT_EQ(f.Table->FieldByName("B")->AsString(), "2");
    const std::string file = f.Table->FullFileName();
    EXPECT_EQ(MessageOf([&] { f.Table->FieldByName("C")->AsString(); }),
              "Line 3 of " + file + " has 2 fields; field 3 (C) is missing");
    // While editing, writing the missing column fails on the short piece list at index 2, the
    // third field counted from 0.
    f.Table->Edit();
    EXPECT_EQ(MessageOf([&] { f.Table->FieldByName("C")->SetAsString("3"); }),
              "List index out of bounds (2)");
    // Written to, the record no longer reads from the file: the message cannot tell the line.
    f.Table->FieldByName("B")->SetAsString("two");
    EXPECT_EQ(MessageOf([&] { f.Table->FieldByName("C")->AsString(); }),
              "A line of " + file + " has 2 fields; field 3 (C) is missing");
    f.Table->Cancel();
    // Cancel returns the record to reading from the file, so the next short record, "one", again
    // gives its file line, 4.
    f.Table->Next();
    EXPECT_EQ(MessageOf([&] { f.Table->FieldByName("B")->AsString(); }),
              "Line 4 of " + file + " has 1 field; field 2 (B) is missing");
    // Short records count as records.
    EXPECT_EQ(f.Table->RecordCount(), 3);
    // A field the file lacks.
    EXPECT_EQ(MessageOf([&] { f.Table->FieldByName("D"); }), "T: Field 'D' not found in " + file);
}

// The line a short record came from counts every line of the file: the header, the label line,
// the dropped line, comments, empty lines, and each kind of line break once.
TEST(FilterDataSet, AShortRecordsMessageTellsItsLineInTheFile) {
    const std::string content = "A|B|C\r\nLa|Lb|Lc\r\nunits\r\n# note\r\n\r\n1|2|3\r2|2|3\n"
                                "; more\n3|x\n4|4|4\n";
    TSwitches all;
    all.HasDisplayLabels = true;
    all.IgnoreLine = 1;
    // With the filter and FirstMatchOnly, "3|x" is the only record loaded, yet it must report the
    // same file line.
    TSwitches first = all;
    first.Filtered = true;
    first.Filter = "B = 'x'";
    first.FirstMatchOnly = true;
    for (const TSwitches& switches : {all, first}) {
        SCOPED_TRACE(switches.Filter);
        TTableFixture f(content);
        Apply(*f.Table, switches);
        f.Table->Open();
        // Walks to the record whose A is "3". The assertion below stops the test if that record
        // was never reached.
        while (!f.Table->Eof() && f.Table->FieldByName("A")->AsString() != "3") {
            f.Table->Next();
        }
        ASSERT_FALSE(f.Table->Eof());
        EXPECT_EQ(MessageOf([&] { f.Table->FieldByName("C")->AsString(); }),
                  "Line 9 of " + f.Table->FullFileName() + " has 2 fields; field 3 (C) is missing");
    }
}

TEST(FilterDataSet, EditsStayInMemoryUntilTheNextOpen) {
    TTableFixture f("A|B\n1|one\n2|two\n");
    const std::string before = TempDir::Read(f.Table->FileName());
    f.Table->Open();
    f.Table->Edit();
    f.Table->FieldByName("B")->SetAsString("changed");
    // Cancel after SetAsString keeps the new text in memory, as the message below records.
    f.Table->Cancel();
    EXPECT_EQ(RecordText(*f.Table), "1|changed") << "cancelling does not bring the old text back";
    f.Table->Edit();
    f.Table->FieldByName("B")->SetAsString("again");
    f.Table->Post();
    EXPECT_EQ(RecordText(*f.Table), "1|again");
    f.Table->Close();
    // Reopening rereads the file: in-memory edits are gone, and the bytes on disk never changed.
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"1|one", "2|two"}));
    EXPECT_EQ(TempDir::Read(f.Table->FileName()), before);
}

TEST(FilterDataSet, DeletingMovesToTheNewLastRecord) {
    TTableFixture f("A\n1\n2\n3\n");
    f.Table->Open();
    f.Table->Last();
    // Deleting the last of three records leaves "2" current at RecNo 2. Deleting the first then
    // makes "2" current again, and one more delete empties the table.
    f.Table->Delete();
    EXPECT_EQ(RecordText(*f.Table), "2");
    EXPECT_EQ(f.Table->RecNo(), 2);
    f.Table->First();
    f.Table->Delete();
    EXPECT_EQ(RecordText(*f.Table), "2");
    f.Table->Delete();
    EXPECT_TRUE(f.Table->IsEmpty());
}

TEST(FilterDataSet, InsertAddsARecordOnPostAndLeavesTheOthersAlone) {
    TTableFixture f("A|B\n1|one\n2|two\n");
    f.Table->Open();
    f.Table->Next();
    // Insert places the new row before the current record, "2|two", so the row takes RecNo 2 and
    // "2|two" moves down.
    f.Table->Insert();
    EXPECT_EQ(RecordText(*f.Table), "|") << "a new row starts empty";
    f.Table->FieldByName("A")->SetAsString("new");
    f.Table->Post();
    EXPECT_EQ(RecordText(*f.Table), "new|");
    EXPECT_EQ(f.Table->RecNo(), 2);
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"1|one", "new|", "2|two"}));

    // Append adds after the last record, making it the fourth.
    f.Table->Append();
    f.Table->FieldByName("B")->SetAsString("end");
    f.Table->Post();
    EXPECT_EQ(f.Table->RecNo(), 4);

    f.Table->First();
    f.Table->Insert();
    f.Table->FieldByName("A")->SetAsString("dropped");
    // Cancelling an insert drops the new row and returns to the record that was current before
    // Insert.
    f.Table->Cancel();
    EXPECT_EQ(RecordText(*f.Table), "1|one");
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"1|one", "new|", "2|two", "|end"}));
}

TEST(FilterDataSet, InsertIntoAnEmptyTable) {
    TTableFixture f("A|B\n");
    f.Table->Open();
    f.Table->Insert();
    f.Table->FieldByName("B")->SetAsString("b");
    f.Table->Post();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"|b"}));
}

TEST(FilterDataSet, EveryOpenRereadsTheFileWithTheSwitchesAsTheyStand) {
    TTableFixture f("A\n1\n2\n");
    f.Table->SetFirstMatchOnly(true);
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"1"}));
    f.Table->Close();
    // After Close, the file is rewritten. IgnoreLine 2 then drops "4", the second line after the
    // header.
    f.Dir.Write("t.dat", "A\n3\n4\n5\n");
    f.Table->SetFirstMatchOnly(false);
    f.Table->SetIgnoreLine(2);
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"3", "5"}));
    // These two were never set on this table, so their defaults are empty and off.
    EXPECT_TRUE(f.Table->Filter().empty());
    EXPECT_FALSE(f.Table->Filtered());
}

TEST(FilterDataSet, FilterKeepsTheLinesThatPassIt) {
    struct TCase {
        const char* What;
        std::string Content;
        std::string Filter;
        TTexts Records;
    };
    // A file with no data lines never evaluates the filter, so even unparsable text raises
    // nothing. The filter compares raw column text, so " ABC" is not "ABC", while " 5 " still
    // converts to the number 5. Records show the trimmed text, as in "x|5".
    const TCase cases[] = {
        {"empty filter keeps every line", "A\n1\n2\n", "", {"1", "2"}},
        {"file without data lines never parses", "A\n#x\n", "not a filter (", {}},
        {"raw column with a blank does not equal the trimmed text",
         "A|N\n ABC|1\nABC|2\n",
         "A = 'ABC'",
         {"ABC|2"}},
        {"padded number column still converts", "A|N\nx| 5 \ny|6\n", "N = 5", {"x|5"}},
        {"general query", "Freq|Type\n6|F\n6|P\n7|F\n", "Freq='6' And Type='F'", {"6|F"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTableFixture f(c.Content);
        f.Table->SetFiltered(true);
        f.Table->SetFilter(c.Filter);
        f.Table->Open();
        EXPECT_EQ(AllRecords(*f.Table), c.Records);
    }
}

TEST(FilterDataSet, FilterOfBlanksFailsAtTheFirstDataLine) {
    TTableFixture f("A\n1\n");
    f.Table->SetFiltered(true);
    // Unlike the empty filter above, a filter of blanks is parsed and fails at the first data
    // line.
    f.Table->SetFilter("   ");
    EXPECT_EQ(MessageOf([&] { f.Table->Open(); }), "Field name is missing from filter statement");
}

TEST(FilterDataSet, FirstMatchOnlyWithAFilterKeepsTheFirstMatch) {
    TTableFixture f("PartNo|Desc\nQZT6|a\nQRV8|b\nQRV8|c\n");
    f.Table->SetFiltered(true);
    // FirstMatchOnly keeps the first line that passes the filter, "QRV8|b", and not the first data
    // line.
    f.Table->SetFilter("PartNo='QRV8'");
    f.Table->SetFirstMatchOnly(true);
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"QRV8|b"}));
}
