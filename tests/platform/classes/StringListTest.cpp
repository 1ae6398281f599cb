/*
 * Checks TStringList: sorting under its duplicates rule and case sensitivity, index checks, owning
 * of attached objects, the CommaText and Text forms, name=value lines, Assign, and saving and
 * loading CRLF files. Failed saves must leave no partial file. Lines copies a list into a vector
 * for whole-list comparison. Counted counts its destructions so a test can see which objects an
 * owning list frees.
 */
#include "platform/classes/StringList.h"
#include "platform/sysutils/Exceptions.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {

std::vector<std::string> Lines(const TStringList& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.Count(); ++i) {
        result.push_back(list[i]);
    }
    return result;
}

// Counts its own ends, to see what an owning list frees.
class Counted : public TObject {
public:
    explicit Counted(int* freed)
        : FFreed(freed) {}
    ~Counted() override { ++*FFreed; }

private:
    int* FFreed;
};

} // namespace

TEST(StringList, SortedListIgnoresDuplicatesWithoutRegardToCase) {
    TStringList list;
    list.SetSorted(true);
    list.Add("QZT10-47");
    list.Add(" 5.925-6.425");
    list.Add("   ALL   ");
    // At this point the sorted list is '   ALL   ', ' 5.925-6.425', 'QZT10-47', so the ignored
    // duplicate returns 2, the index of the line it matches.
    EXPECT_EQ(list.Add("qzt10-47"), 2);
    list.Add("");
    list.Add("ABC");
    // Leading and trailing blanks are kept and sort by character. The empty line comes first, and
    // three blanks sort before one blank followed by a digit.
    EXPECT_EQ(Lines(list),
              (std::vector<std::string>{"", "   ALL   ", " 5.925-6.425", "ABC", "QZT10-47"}));
    int index = -1;
    EXPECT_TRUE(list.Find("abc", index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(list.Find("B", index));
    // A failed Find still sets index to where the text would go: B sorts after ABC and before
    // QZT10-47, giving 4.
    EXPECT_EQ(index, 4);
    EXPECT_EQ(list.IndexOf("Qzt10-47"), 4);
}

TEST(StringList, DuplicatesRuleAndCaseSensitivityOfASortedList) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupError);
    list.Add("b");
    try {
        list.Add("B");
        FAIL() << "a duplicate was accepted";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "String list does not allow duplicates");
    }
    // With case counted, B is no longer a duplicate of b. dupAccept then lets a second b in, and
    // the capital sorts first.
    list.SetCaseSensitive(true);
    list.Add("B");
    list.SetDuplicates(TDuplicates::dupAccept);
    list.Add("b");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"B", "b", "b"}));
    // A sorted list refuses to place a line by index, whether by insertion or by replacement.
    EXPECT_THROW(list.Insert(0, "a"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "a"), EStringListError);
}

TEST(StringList, IndexOutsideTheListFailsWithTheClassLibraryMessage) {
    TStringList list;
    list.Add("one");
    // A negative index and any index from the count up all fail, with the index quoted in the
    // message.
    for (int index : {-1, 1, 5}) {
        try {
            list.Strings(index);
            FAIL() << index;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
    // Delete and Objects are expected to raise EStringListError on a bad index, not the EListError
    // of Strings.
    EXPECT_THROW(list.Delete(1), EStringListError);
    EXPECT_THROW(list.Objects(2), EStringListError);
}

TEST(StringList, OwningListFreesItsObjectsWhenDeletedClearedReplacedOrFreed) {
    int freed = 0;
    {
        TStringList list(true);
        list.AddObject("Band", new Counted(&freed));
        list.AddObject("Type", new Counted(&freed));
        list.AddObject("Size", new Counted(&freed));
        list.Delete(0);
        EXPECT_EQ(freed, 1);
        // Replacing an object frees the old one, the one attached to Type.
        list.SetObjects(0, new Counted(&freed));
        EXPECT_EQ(freed, 2);
        list.Clear();
        // Clear frees the two objects left: Type's replacement and Size's.
        EXPECT_EQ(freed, 4);
        list.AddObject("Gain", new Counted(&freed));
        list.SetSorted(true);
        list.AddObject("gain", new Counted(&freed)); // ignored duplicate: freed at once
        EXPECT_EQ(freed, 5);
    }
    // The list's end frees the Gain object, making six in all.
    EXPECT_EQ(freed, 6);

    Counted kept(&freed);
    {
        TStringList plain;
        // A list made without the owning flag does not free kept, which lives on the stack.
        plain.AddObject("x", &kept);
        EXPECT_EQ(plain.Objects(0), &kept);
        EXPECT_EQ(plain.IndexOfObject(&kept), 0);
    }
    EXPECT_EQ(freed, 6);
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
    TStringList list;
    for (const char* cell : {"QZT10-47.zpt", "QZT10-47", "", "05 March 1998", " 5.925-6.425", "a,b",
                             "say \"hi\"", "tab\there", "Rev."}) {
        list.Add(cell);
    }
    // An item is quoted when it holds a blank, comma, quote or tab, and an inner quote is doubled.
    // An empty item among others is written as nothing between commas.
    EXPECT_EQ(list.CommaText(), "QZT10-47.zpt,QZT10-47,,\"05 March 1998\",\" 5.925-6.425\","
                                "\"a,b\",\"say \"\"hi\"\"\",\"tab\there\",Rev.");
    TStringList back;
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(Lines(back), Lines(list));

    TStringList single;
    single.Add("");
    // A lone empty item is written as a quoted pair, so it reads back as one line rather than
    // none.
    EXPECT_EQ(single.CommaText(), "\"\"");
    TStringList none;
    EXPECT_EQ(none.CommaText(), "");
}

TEST(StringList, CommaTextReadsBlanksAsSeparatorsOutsideQuotes) {
    const struct {
        const char* Text;
        std::vector<std::string> Items;
    } cases[] = {
        {"a b,c", {"a", "b", "c"}},
        {"  a , b  ", {"a", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {"\"x y\",\"\"", {"x y", ""}},
        {"\"un\"\"closed", {"un\"closed"}},
        {"\"a\"b", {"a", "b"}},
        {"", {}},
    };
    // Outside quotes, blanks and commas separate items, and blanks around a comma make no empty
    // item. An unclosed quote takes the rest of the text, and text right after a closing quote
    // starts a new item.
    for (const auto& c : cases) {
        TStringList list;
        list.SetCommaText(c.Text);
        EXPECT_EQ(Lines(list), c.Items) << c.Text;
    }
}

TEST(StringList, TextSplitsAtEveryKindOfLineBreakAndStopsAtNul) {
    TStringList list;
    // The explicit length keeps the NUL and the f after it in the string. Reading stops at the
    // NUL, and CRLF, CR and LF each end one line.
    list.SetText(std::string("a\r\nb\rc\nd\r\n\r\ne\0f", 16));
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    list.SetText("   \n");
    // A break at the very end adds no empty line, while a line of only blanks is kept.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"   "}));
    list.SetText("x\n\r");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"x", ""}));
    // LF then CR are two breaks, the second ending an empty line. Text writes each line followed
    // by CRLF.
    EXPECT_EQ(list.Text(), "x\r\n\r\n");
}

TEST(StringList, NameValueLinesMatchNamesWithoutRegardToCase) {
    TStringList settings;
    settings.Add("Key=Software\\Varnok");
    settings.Add("Section=QLXRPE");
    settings.Add("Path=Path");
    settings.Add("Note=a=b");
    EXPECT_EQ(settings.Values("KEY"), "Software\\Varnok");
    // The value is everything after the first equals sign.
    EXPECT_EQ(settings.Values("note"), "a=b");
    EXPECT_EQ(settings.Values("Missing"), "");
    EXPECT_EQ(settings.Names(1), "Section");
    settings.SetValues("section", "QLXPNB");
    // SetValues matches the name without regard to case but rewrites the line with the name as
    // given.
    EXPECT_EQ(settings[1], "section=QLXPNB");
    settings.SetValues("Path", "");
    // An empty value removes the line.
    EXPECT_EQ(settings.IndexOfName("Path"), -1);
    settings.SetValues("New", "1");
    // An unknown name is appended at the end.
    EXPECT_EQ(settings[settings.Count() - 1], "New=1");
}

TEST(StringList, AssignCopiesLinesIntoItsOwnList) {
    TStringList source;
    source.Add("b");
    source.Add("a");
    TStringList copy;
    copy.SetSorted(true);
    copy.Add("old");
    copy.Assign(source);
    source.Clear();
    // Assign drops old and takes source's lines, sorted by the copy's own rule, and the copy does
    // not follow source afterwards.
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"a", "b"}));
}

TEST(StringList, SavesCrLfLinesAndLoadsThemBack) {
    TempDir dir;
    const std::string file = dir.File("FileIndx.txt");
    TStringList list;
    list.Add("FileName,ModNum");
    list.Add("A.zpt,QZT10-47");
    list.SaveToFile(file);
    // Every line, the last included, ends with CRLF.
    EXPECT_EQ(TempDir::Read(file), "FileName,ModNum\r\nA.zpt,QZT10-47\r\n");

    TStringList back;
    back.LoadFromFile(file);
    EXPECT_EQ(Lines(back), Lines(list));
}

TEST(StringList, FileFailuresNameTheFileAndKeepTheOldContent) {
    TempDir dir;
    TStringList list;
    try {
        list.LoadFromFile(dir.File("missing.txt"));
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot open file " + dir.File("missing.txt") + ": No such file or directory");
    }
    EXPECT_THROW(list.LoadFromFile(dir.Path()), EFOpenError);
    // A pipe would keep the open waiting for a writer: it is refused at once.
    const TempDir pipes;
    ASSERT_EQ(mkfifo(pipes.File("pipe.txt").c_str(), 0600), 0);
    try {
        list.LoadFromFile(pipes.File("pipe.txt"));
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + pipes.File("pipe.txt") +
                                   ": Is a named pipe, not a regular file");
    }

    const std::string target = dir.File("missing/FileIndx.txt");
    try {
        list.SaveToFile(target);
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + target + ": No such file or directory");
    }

    // A name that cannot be replaced (a folder holds it): the failure leaves no trace beside it.
    const std::string folder = dir.Write("taken/inner.txt", "kept");
    try {
        list.SaveToFile(dir.File("taken"));
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file " + dir.File("taken") + ": Is a directory");
    }
    EXPECT_EQ(TempDir::Read(folder), "kept");
    // The one entry is taken. No file was left by the failed saves, and the missing folder was not
    // created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}
