// A table given a text cache reads its file once and again only when the file changes, and finds
// the lines of a keyed filter through the cache's indexes: it keeps exactly what a table that
// reads and walks the file at every open keeps.

#include "texttable/TableCache.h"

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Waits until the clock has moved on to a later second than every file written so far, so that
// a text read from them counts as settled.
void LetFilesSettle() {
    const auto second = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::this_thread::sleep_until(second + std::chrono::milliseconds(1020));
}

struct TOpen {
    std::string Filter;
    bool FirstMatchOnly = true;
    bool HasDisplayLabels = false;
    int IgnoreLine = 0;
};

TTexts Load(const std::string& File, const TOpen& How, TTableCache* Cache) {
    TFilterDataSet table(nullptr);
    table.SetName("T");
    table.SetFileName(File);
    table.SetTextCache(Cache);
    table.SetFiltered(true);
    table.SetFilter(How.Filter);
    table.SetFirstMatchOnly(How.FirstMatchOnly);
    table.SetHasDisplayLabels(How.HasDisplayLabels);
    table.SetIgnoreLine(How.IgnoreLine);
    table.Open();
    return AllRecords(table);
}

} // namespace

TEST(TableCache, IndexedLookupsKeepWhatWalkingTheFileKeeps) {
    struct TCase {
        const char* What;
        std::string Content;
        TOpen How;
    };
    const std::string head = "Key|Type|Size\n";
    const TCase cases[] = {
        {"key near the end", head + "a|t|1\nb|t|2\nKQ|t|3\nc|t|4\nKQ|u|5\n", {"Key='KQ'"}},
        {"every line with the key", head + "KQ|t|1\nb|t|2\nKQ|t|3\nKQ|u|5\n", {"Key='KQ'", false}},
        {"first data line holds the key", head + "#c\nKQ|t|1\nKQ|t|2\n", {"Key='KQ'", false}},
        {"key in another column only", head + "x|KQ|1\nKQ x|t|2\n", {"Key='KQ'", false}},
        {"blanks around the key", head + "a|t|1\n KQ|t|2\nKQ |t|3\nKQ|t|4\n", {"Key='KQ'"}},
        {"comment and empty lines", head + "a|t|1\n#KQ|t|2\n\n;KQ|t|3\nKQ|t|4\n", {"Key='KQ'"}},
        {"Contains takes whole comma pieces",
         head + "1|FPX|6\n2|PL,FP|6\n3|FP ,X|6\n4|X,FP,|6\n5|FP,FP|6\n",
         {"Type Contains 'FP'", false}},
        {"two keys, the rarer indexed",
         head + "1|FP|6\n2|FP|8\n3|PL|8\n4|FP|6\n5|PL,FP|8\n",
         {"Type Contains 'FP' And Size = '8'", false}},
        {"a key and a number", head + "a|t|1\nKQ|t|2\nKQ|t|7\n", {"Key='KQ' And Size > 5"}},
        {"no line holds the key", head + "a|t|1\nb|t|2\n", {"Key='KQ'"}},
        {"Or and Not use no index",
         head + "a|t|1\nb|u|2\nc|t|3\n",
         {"Not Type='t' Or Key='c'", false}},
        {"Like uses no index", head + "a|t|1\nKQ9|t|2\n", {"Key Like 'KQ*'"}},
        {"label and dropped lines",
         head + "KQ|label|0\na|t|1\nKQ|dropped|1\nKQ|kept|2\n",
         {"Key='KQ'", false, true, 2}},
        {"lone CR line ends and no break at the end",
         head + "a|t|1\rKQ|t|2\r\nKQ|t|3",
         {"Key='KQ'", false}},
        {"NUL ends the text",
         head + "a|t|1\nKQ|t|2" + std::string(1, '\0') + "\nKQ|t|3\n",
         {"Key='KQ'", false}},
        {"quote in the key", head + "O'B|t|1\nOB|t|2\n", {"Key='O''B'"}},
    };
    TempDir dir;
    std::vector<std::string> files;
    for (size_t i = 0; i < std::size(cases); ++i) {
        files.push_back(dir.Write("t" + std::to_string(i) + ".dat", cases[i].Content));
    }
    LetFilesSettle();
    TTableCache cache;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].What);
        const TTexts walked = Load(files[i], cases[i].How, nullptr);
        EXPECT_EQ(Load(files[i], cases[i].How, &cache), walked);
        EXPECT_EQ(Load(files[i], cases[i].How, &cache), walked) << "with the index made";
        TOpen all = cases[i].How;
        all.FirstMatchOnly = !all.FirstMatchOnly;
        EXPECT_EQ(Load(files[i], all, &cache), Load(files[i], all, nullptr));
    }
}

TEST(TableCache, AFileIsReadAgainWhenItChanges) {
    TempDir dir;
    const std::string file = dir.Write("t.dat", "Key|Desc\nQZT6|a\nQRV8|b\n");
    LetFilesSettle();
    TTableCache cache;
    const auto first = cache.Text(file);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Settled());
    EXPECT_EQ(cache.Text(file), first) << "unchanged: the same text";
    const TOpen byKey{"Key='QRV8'"};
    EXPECT_EQ(Load(file, byKey, &cache), (TTexts{"QRV8|b"}));

    // The same size, written in place: the change time moves on.
    dir.Write("t.dat", "Key|Desc\nQZT6|a\nQRV8|c\n");
    EXPECT_EQ(Load(file, byKey, &cache), (TTexts{"QRV8|c"}));
    // Changed again within the same second: a text read in that second is never trusted.
    dir.Write("t.dat", "Key|Desc\nQZT6|a\nQRV8|d\n");
    EXPECT_EQ(Load(file, byKey, &cache), (TTexts{"QRV8|d"}));
    const auto fresh = cache.Text(file);
    EXPECT_FALSE(fresh->Settled());
    EXPECT_NE(cache.Text(file), fresh) << "an unsettled text is read at every open";

    // Another file put in its place.
    const std::string other = dir.Write("other.dat", "Key|Desc\nQRV8|e\nQZT6|a\n");
    LetFilesSettle();
    EXPECT_EQ(Load(file, byKey, &cache), (TTexts{"QRV8|d"}));
    ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
    EXPECT_EQ(Load(file, byKey, &cache), (TTexts{"QRV8|e"}));
    // Gone: the table's own message.
    ASSERT_EQ(std::remove(file.c_str()), 0);
    EXPECT_EQ(MessageOf([&] { Load(file, byKey, &cache); }), file + " does not exist");
}
