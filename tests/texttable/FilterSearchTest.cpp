// A filtered load goes straight to the lines that hold the texts its filter requires. These cases
// pin that it keeps exactly the lines that evaluating the filter on every data line keeps, and
// that a bad filter still fails at the first data line.

#include "tests/texttable/TableSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TSearchCase {
    const char* What;
    std::string Content;
    std::string Filter;
    TTexts Expected;
    bool HasDisplayLabels = false;
    int IgnoreLine = 0;
};

// Opens the table as the case says, with and without FirstMatchOnly.
void Check(const TSearchCase& c) {
    for (const bool firstOnly : {false, true}) {
        SCOPED_TRACE(std::string(c.What) + (firstOnly ? ", first match only" : ""));
        TTableFixture f(c.Content);
        f.Table->SetFiltered(true);
        f.Table->SetFilter(c.Filter);
        f.Table->SetFirstMatchOnly(firstOnly);
        f.Table->SetHasDisplayLabels(c.HasDisplayLabels);
        f.Table->SetIgnoreLine(c.IgnoreLine);
        f.Table->Open();
        TTexts expected = c.Expected;
        if (firstOnly && expected.size() > 1) {
            expected.resize(1);
        }
        EXPECT_EQ(AllRecords(*f.Table), expected);
    }
}

// A line long enough that a search crosses several of its sixteen-byte steps.
const std::string Pad(45, '.');

} // namespace

TEST(FilterSearch, KeepsWhatEvaluatingEveryLineKeeps) {
    // The first data line is evaluated in full; the lines after it are searched.
    const std::string head = "Part|Type|Size\n-|-|-\n";
    const TSearchCase cases[] = {
        {"value at line starts",
         head + "XAB|t|1\nABX|t|2\nAB|t|3\nAB|t|4\n",
         "Part='AB'",
         {"AB|t|3", "AB|t|4"}},
        {"value at line ends",
         head + "p|t|99\np|t|9 \np|t|9\np|t|x9\np|t|9",
         "Size='9'",
         {"p|t|9", "p|t|9"}},
        {"value in another column first", head + "X|t|X\np|X|s\n", "Type='X'", {"p|X|s"}},
        {"value in the line twice, only the second in its column",
         head + "FP|FPX|FP\nx|FP|y\n",
         "Type='FP'",
         {"x|FP|y"}},
        {"quotes doubled in the value",
         head + "O''B|t|1\nOB|t|2\nO'B|t|3\n",
         "Part='O''B'",
         {"O'B|t|3"}},
        {"values that hold the value",
         head + "QFP8-1070|t|1\nXQFP8-107|t|2\nQFP8-107|t|3\n",
         "Part='QFP8-107'",
         {"QFP8-107|t|3"}},
        {"Contains takes whole comma pieces",
         head + "1|FPX|6\n2|PL,FP|6\n3|FP ,X|6\n4|X,FP,|6\n5|FP|6\n",
         "Type Contains 'FP'",
         {"2|PL,FP|6", "4|X,FP,|6", "5|FP|6"}},
        {"every required text in its own column",
         head + "1|FP|6 (1.8)\n2|8 (2.4)|FP\n3|PL,FP|8 (2.4)x\n4|PL,FP|8 (2.4)\n",
         "Type Contains 'FP' And Size = '8 (2.4)'",
         {"4|PL,FP|8 (2.4)"}},
        {"a blank around the value does not match",
         head + "1| AB|6\n2|AB |6\n3|AB|6\n",
         "Type='AB'",
         {"3|AB|6"}},
        {"CR LF, lone CR, lone LF, no break at the end",
         "Part|Type|Size\r\n-|-|-\rAB|1|2\rx|1|2\r\nAB|1|3\nAB|1|4\r\n\r\nAB|1|5",
         "Part='AB'",
         {"AB|1|2", "AB|1|3", "AB|1|4", "AB|1|5"}},
        {"comment lines that would match",
         head + "p|q|r\n#p|X|1\n;p|X|2\n~p|X|3\n p|X|4\n",
         "Type='X'",
         {"p|X|4"}},
        {"header and label line that would match",
         "Part|Type|X\nLabel|X|Size\np|q|r\np|X|s\n",
         "Type='X'",
         {"p|X|s"},
         true},
        {"dropped line that would match",
         head + "p|q|r\np|X|1\np|X|2\n",
         "Type='X'",
         {"p|X|2"},
         false,
         3},
        {"dropped line after the match",
         head + "p|X|1\np|q|r\np|X|2\n",
         "Type='X'",
         {"p|X|1"},
         false,
         4},
        {"NUL ends the text",
         head + "p|q|r\np|X|1" + std::string(1, '\0') + "|X|2\np|X|3\n",
         "Type='X'",
         {"p|X|1"}},
        {"value with a line break matches nothing", head + "A|t|1\nB|t|2\n", "Part='A'#10'B'", {}},
        {"value with a NUL matches nothing", head + "A|t|1\n", "Part='A'#0", {}},
        {"value with the delimiter matches nothing", head + "A|B|1\n", "Part='A|B'", {}},
        {"first data line matches",
         "Part|Type|Size\n#c\nAB|t|1\nx|t|2\nAB|t|3\n",
         "Part='AB'",
         {"AB|t|1", "AB|t|3"}},
        {"Or promises nothing",
         head + "a|t|1\nb|X|2\nc|t|3\n",
         "Part='c' Or Type='X'",
         {"b|X|2", "c|t|3"}},
        {"Not promises nothing", "Part|Type|Size\na|t|1\nb|X|2\n", "Not Type='t'", {"b|X|2"}},
        {"a number beside a text",
         head + "a|X|1\nb|X|7\nc|t|9\n",
         "Type='X' And Size > 5",
         {"b|X|7"}},
        {"long lines",
         head + "p|" + Pad + "|1\np|" + Pad + "FP|1\np|" + Pad + "|FP" + Pad + "\np|FP|" + Pad +
             "\n",
         "Type Contains 'FP'",
         {"p|FP|" + Pad}},
    };
    for (const TSearchCase& c : cases) {
        Check(c);
    }
}

// The filter is parsed and evaluated at the first data line, whether or not that line, or any
// line, holds the texts the filter requires.
TEST(FilterSearch, BadFilterStillFailsAtTheFirstDataLine) {
    struct TCase {
        std::string Content;
        std::string Filter;
        std::string Message;
    };
    const std::string head = "Part|Type\n#c\n";
    const TCase cases[] = {
        {head + "a|b\nAB|c\n", "Part='AB' And Type > 'c'", "String: Invalid operator"},
        {head + "a|b\n", "Part='AB' And Type <> 'c'", "String: Invalid operator"},
        {head + "a|b\n", "Part='AB' And Q = 1", "Field 'Q' not found in {file}."},
        {head + "AB|b\n", "Part='AB' And", "Field name is missing from filter statement"},
        {head, "Part='AB' And Type > 'c'", "(no exception)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        TTableFixture f(c.Content);
        f.Table->SetFiltered(true);
        f.Table->SetFilter(c.Filter);
        f.Table->SetFirstMatchOnly(true);
        std::string message = c.Message;
        if (const size_t at = message.find("{file}"); at != std::string::npos) {
            message.replace(at, 6, f.Table->FileName());
        }
        EXPECT_EQ(MessageOf([&] { f.Table->Open(); }), message);
    }
}

// Each open reads the file as it stands: a changed line is found, a removed one is gone.
TEST(FilterSearch, EveryOpenSearchesTheFileAsItStands) {
    TTableFixture f("PartNo|Desc\nQZT6|a\nQRV8|b\n");
    f.Table->SetFiltered(true);
    f.Table->SetFilter("PartNo='QRV8'");
    f.Table->SetFirstMatchOnly(true);
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"QRV8|b"}));
    f.Table->Close();
    f.Dir.Write("t.dat", "PartNo|Desc\nQRV8|changed\n");
    f.Table->Open();
    EXPECT_EQ(AllRecords(*f.Table), (TTexts{"QRV8|changed"}));
    f.Table->Close();
    f.Dir.Write("t.dat", "PartNo|Desc\nQZT6|a\n");
    f.Table->Open();
    EXPECT_TRUE(f.Table->IsEmpty());
}
