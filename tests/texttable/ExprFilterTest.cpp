// The filter expression language: grammar, evaluation on raw lines, failures, and the column
// routines GetDelimitedField, ListContains and WildcardMatch.

#include "texttable/uExprFilter.h"

#include "platform/sysutils/FormatSettings.h"
#include "tests/texttable/TableSupport.h"
#include "texttable/ModList.h"

#include <gtest/gtest.h>

namespace {

// A filter over the header "A|B|C|Name|Num".
struct TFilterFixture {
    // Split gives five column names, so A is column 0 and Num is column 4, whatever the evaluated
    // line holds.
    TFilterFixture() { Names.Split("A|B|C|Name|Num"); }
    bool Evaluate(const std::string& Text, const std::string& Line) {
        // A fresh filter on every call, so no parsed items carry over between cases.
        TExprFilter filter(&Names);
        filter.SetFilterText(Text);
        return filter.Evaluate(Line);
    }
    TModList Names{"|"};
};

} // namespace

TEST(ExprFilter, EvaluatesComparisonsAndConnectives) {
    struct TCase {
        std::string Filter;
        std::string Line;
        bool Expected;
    };
    // The cases fix the grammar. And binds tighter than Or, so "0|2|0" fails only because C is not
    // 3. Not negates everything after it: in "1|2|1" it turns B = 2 And C = 3 from false to true.
    // Keywords ignore case, while quoted values compare case-sensitively. A doubled quote inside
    // quotes is one quote. A column past the line's end reads as empty, so the line may hold fewer
    // columns than the header.
    const TCase cases[] = {
        {"A = 1 Or B = 2 And C = 3", "1|0|0", true},
        {"A = 1 Or B = 2 And C = 3", "0|2|3", true},
        {"A = 1 Or B = 2 And C = 3", "0|2|0", false},
        {"A = 1 And Not B = 2 And C = 3", "0|2|1", false},
        {"A = 1 And Not B = 2 And C = 3", "1|2|1", true},
        {"A = 1 And Not B = 2 And C = 3", "1|2|3", false},
        {"not A = 1", "2", true},
        {"a = 1 AND b = 2", "1|2", true},
        {"Name = 'abc'", "0|0|0|ABC", false},
        {"Name = 'ABC'", "0|0|0|ABC", true},
        {"Name = 'O''B'", "0|0|0|O'B", true},
        {"Name = ''", "0|0|0|", true},
        {"Name = 'x'", "0|0|0|x|", true},
        {"Name = ''", "0", true},
        {"Num <> 1", "0|0|0|x|2", true},
        {"Num <> 0", "0|0|0|x|", false},
        {"Num = 0", "0|0|0|x|abc", false},
        {"Num > -1", "0|0|0|x|$10", false},
        {"Num = 1", "0|0|0|x|1e", true},
        {"Num = 1.5e0", "0|0|0|x| +1.5 ", true},
        {"Num < = 5", "0|0|0|x|5", true},
        {"Num >< 5", "0|0|0|x|6", true},
        {"Num >< 5", "0|0|0|x|5", false},
        {"Num Like 5", "0|0|0|x|5", false},
        {"Num Contains 5", "0|0|0|x|5", false},
        {"Num = 5c", "0|0|0|x|5", false},
        {"A = 1 B = 2", "1|9", true},
        {"A = 1 And B = 2 Foo = (", "1|2", true},
        {"Name Like 'AB*'", "0|0|0|ABC", true},
        {"Name Like '[A-]'", "0|0|0|-", true},
        {"Name Like '[A-]'", "0|0|0|B", false},
        {std::string("A = 1\0", 6) + std::string(4095, 'x'), "1|9", true},
        {"Name Contains 'X'", "0|0|0|X,Y", true},
        {"Name Contains 'X'", "0|0|0|X,Y|", true},
        {"Name Contains 'X'", "0|0|0|XY,Z", false},
    };
    // For numbers, "1e" compares as 1 and " +1.5 " as 1.5, while a column such as abc or $10 fails
    // the comparison. "< =" reads as <= and "><" as >. Like and Contains fail against an unquoted
    // number. A field name where a connective should be ends the statement, so "A = 1 B = 2"
    // passes on A alone and a trailing "Foo = (" is never read. A NUL also ends the text, however
    // much follows it.
    TFilterFixture f;
    // Contains looks at comma-separated pieces, so X is in "X,Y" but not in "XY,Z", and a
    // delimiter after the column makes no difference.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter + " on " + c.Line);
        EXPECT_EQ(f.Evaluate(c.Filter, c.Line), c.Expected);
    }
}

TEST(ExprFilter, ReadsNumbersWithTheRegionalDecimalSeparator) {
    TFilterFixture f;
    EXPECT_TRUE(f.Evaluate("Num >= 38", "0|0|0|x|38.5"));
    // Under a comma separator "38.5" no longer passes Num >= 38, "38,5" does, and the constant in
    // Num < 40.5 no longer gives a pass on 38.
    TDecimalSeparatorScope comma(',');
    EXPECT_FALSE(f.Evaluate("Num >= 38", "0|0|0|x|38.5"));
    EXPECT_TRUE(f.Evaluate("Num >= 38", "0|0|0|x|38,5"));
    EXPECT_FALSE(f.Evaluate("Num < 40.5", "0|0|0|x|38"));
}

TEST(ExprFilter, EmptyTextPassesEveryLineWithoutParsing) {
    TModList names("|");
    TExprFilter filter(&names);
    // With no filter text set, Evaluate passes any line and parses nothing, so Items stays empty.
    EXPECT_TRUE(filter.Evaluate("anything"));
    EXPECT_TRUE(filter.Items().empty());
}

TEST(ExprFilter, ParsesIntoPostfixOrderOnce) {
    TFilterFixture f;
    TExprFilter filter(&f.Names);
    // The postfix list holds the three comparisons in text order, then And, Not and Or: Or(A = 1,
    // Not(B <= 2 And C > 3)). "><" is stored as Greater.
    filter.SetFilterText("A = 1 Or Not B < = 2 And C >< 3");
    EXPECT_TRUE(filter.Evaluate("1|2|3"));
    const std::vector<TFilterItem>& items = filter.Items();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(std::get<TExpression>(items[0]).FieldName(), "A");
    EXPECT_EQ(std::get<TExpression>(items[0]).ValueKind(), TFilterValueKind::Integer);
    EXPECT_EQ(std::get<TExpression>(items[1]).Operator(), TFilterOperator::LessEqual);
    EXPECT_EQ(std::get<TExpression>(items[2]).Operator(), TFilterOperator::Greater);
    EXPECT_EQ(std::get<TExpression>(items[2]).Value(), "3");
    EXPECT_EQ(std::get<TOperator>(items[3]).Operator(), TFilterOperator::And);
    EXPECT_EQ(std::get<TOperator>(items[4]).Operator(), TFilterOperator::Not);
    EXPECT_EQ(std::get<TOperator>(items[5]).Operator(), TFilterOperator::Or);

    // Parsing happens only on the first Evaluate, so new text is ignored afterwards. The old
    // filter fails "0|2|9": A is 0, and B <= 2 And C > 3 is true, which Not turns false.
    filter.SetFilterText("replaced text is not parsed again");
    EXPECT_FALSE(filter.Evaluate("0|2|9"));
}

TEST(ExprFilter, FailsWithTheLanguagesMessages) {
    struct TCase {
        std::string Filter;
        std::string Message;
    };
    const std::string noField = "Field name is missing from filter statement";
    const std::string noOperator =
        "An Operator (=, <, <=, <>, >, >=, Like, Contains) is missing from the filter statement";
    const std::string noConnective = "Operator (And, Or, Not) is missing from Expression";
    // Each case throws on its first Evaluate. A statement may neither start nor end without a
    // comparison. A parenthesis is not a field name. A value must be quoted or numeric, so a bare
    // name or "#300" is refused, and an empty value leaves a blank in the message. A quoted
    // operator is no operator. "38,5" ends the number at the comma under the default separator.
    // Comparing against a quoted string refuses <, <> and >=.
    const TCase cases[] = {
        {"   ", noField},
        {"A = 1 And", noField},
        {"A = 1 Or", noField},
        {"Not", noField},
        {"5 = 1", noField},
        {"'A' = 1", noField},
        {"A = 1 And (B = 2)", noField},
        {"Q = 1", "Field 'Q' not found."},
        {"A", noOperator},
        {"A ! 1", noOperator},
        {"A '<=' 1", noOperator},
        {"A <", "Value:  must be a string, integer or float."},
        {"A = B", "Value: B must be a string, integer or float."},
        {"A = #300", "Value: #300 must be a string, integer or float."},
        {"A = 1 'x'", noConnective},
        {"A = 38,5", noConnective},
        {"A = 1 Or B = 2 5", noConnective},
        {"A = 'x", "Invalid string constant on line 1"},
        {"Name < 'x'", "String: Invalid operator"},
        {"Name <> 'x'", "String: Invalid operator"},
        {"A = 1 Or Name >= 'x'", "String: Invalid operator"},
    };
    TFilterFixture f;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        EXPECT_EQ(MessageOf([&] { f.Evaluate(c.Filter, "1|2|3|x|5"); }), c.Message);
    }
}

TEST(ExprFilter, BoundsTheNestingOfNot) {
    const std::string tooMany =
        "Too many Not operators in filter statement: at most 1000 are allowed";
    // One Not a line: the tokenizer takes no line of 4096 characters or more.
    const auto nots = [](int Count, const std::string& Between) {
        std::string text;
        for (int i = 0; i < Count; ++i) {
            text += "Not " + Between + "\n";
        }
        return text + "A = 1";
    };
    TFilterFixture f;
    // 1000 Nots is the limit; an even count leaves A = 1 unchanged, so the line passes.
    EXPECT_TRUE(f.Evaluate(nots(1000, ""), "1"));
    // Each of the 999 Nots negates "B = 2 Or" everything after it. The innermost Not(B = 2 Or A =
    // 1) is false, and each outer Not negates true Or false, so the line fails.
    EXPECT_FALSE(f.Evaluate(nots(999, "B = 2 Or "), "1|2"));
    EXPECT_EQ(MessageOf([&] { f.Evaluate(nots(1001, ""), "1"); }), tooMany);
    // Far beyond the limit, the message is the same.
    EXPECT_EQ(MessageOf([&] { f.Evaluate(nots(200000, ""), "1"); }), tooMany);

    // A failed parse leaves the depth where it began.
    TExprFilter filter(&f.Names);
    filter.SetFilterText(nots(1001, ""));
    EXPECT_THROW(filter.Evaluate("1"), Exception);
    filter.SetFilterText(nots(1000, ""));
    EXPECT_TRUE(filter.Evaluate("1"));
}

TEST(ExprFilter, FailedParseLeavesNothingToEvaluate) {
    TFilterFixture f;
    TExprFilter filter(&f.Names);
    filter.SetFilterText("A = 1 And Q = 2");
    // After a failed parse, the next Evaluate throws again instead of passing every line with an
    // empty item list.
    EXPECT_THROW(filter.Evaluate("1"), Exception);
    EXPECT_TRUE(filter.Items().empty());
    EXPECT_THROW(filter.Evaluate("1"), Exception);
}

TEST(ExprFilter, UsesTheDelimiterItIsGiven) {
    TFilterFixture f;
    TExprFilter filter(&f.Names);
    // The delimiter splits only the evaluated line, since the header names were already split by
    // '|'. So "1|2" is a single column and B reads as empty.
    filter.SetDelimiter(',');
    filter.SetFilterText("B = 2");
    EXPECT_TRUE(filter.Evaluate("1,2"));
    EXPECT_FALSE(filter.Evaluate("1|2"));
}

TEST(ExprRoutines, GetDelimitedFieldGivesTheRawColumn) {
    struct TCase {
        std::string Line;
        int Column;
        std::string Expected;
    };
    const TCase cases[] = {
        {"a|b|c", 0, "a"}, {"a|b|c", 2, "c"}, {"a|b|c", 3, ""}, {"a| b |c", 1, " b "}, {"", 0, ""},
        {"a||", 2, ""},    {"abc", 0, "abc"}, {"abc", 1, ""},   {"a|b", -1, ""},
    };
    // Columns count from 0. A column past the end, or a negative one, gives an empty string, and
    // blanks around a value are kept.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line + " #" + std::to_string(c.Column));
        EXPECT_EQ(GetDelimitedField(c.Line, c.Column, '|'), c.Expected);
    }
}

TEST(ExprRoutines, ListContainsComparesThePiecesBetweenCommas) {
    struct TCase {
        std::string List;
        std::string Item;
        bool Expected;
    };
    const TCase cases[] = {
        {"X,Y", "X", true},  {"X,Y", "Y", true}, {"XY,Z", "X", false}, {" X,Y", "X", false},
        {"x,Y", "X", false}, {"", "", true},     {",X", "", true},     {"X,", "", false},
        {"X", "X", true},    {"A,,B", "", true}, {"", "X", false},     {"F,P,VH", "VH", true},
    };
    // Pieces compare whole, case-sensitive and untrimmed. An empty item matches an empty list or
    // an empty piece between or before commas, but not a trailing comma in "X,".
    for (const TCase& c : cases) {
        SCOPED_TRACE("'" + c.List + "' / '" + c.Item + "'");
        EXPECT_EQ(ListContains(c.List, c.Item), c.Expected);
    }
}

TEST(ExprRoutines, WildcardMatchMatchesTheWholeSubject) {
    struct TCase {
        std::string Subject;
        std::string Pattern;
        bool Expected;
    };
    const TCase cases[] = {
        {"AB", "AB*", true},
        {"ABC", "AB*", true},
        {"XAB", "AB*", false},
        {"ABC", "A?C", true},
        {"AC", "A?C", false},
        {"B1", "[A-C]1", true},
        {"D1", "[^A-C]1", true},
        {"B1", "[^A-C]1", false},
        {"B1", "[]1", false},
        {"A", "[AB", false},
        {"A", "[[A]", false},
        {"A", "[", false},
        {"b", "[abc]", true},
        {"", "[abc]", false},
        {"", "?", false},
        {"", "", true},
        {"x", "", false},
        {"", "*", true},
        {"", "**", true},
        {"abc", "*c", true},
        {"abc", "*b", false},
        {"abcbc", "a*bc", true},
        {"ab", "a*?*", true},
        {"a", "a*?*", false},
        {"AB12-34", "AB12*", true},
        {"ab12", "AB12*", false},
        {std::string("AB\0zz", 5), "AB", true},
        {"AB", std::string("AB\0zz", 5), true},
        {"x-", "x[-]", true},
        // A hyphen before the closing bracket is a member, as is one after the opening bracket.
        {"A", "[A-]", true},
        {"-", "[A-]", true},
        {"B", "[A-]", false},
        {"]", "[A-]", false},
        {"-", "[^A-]", false},
        {"-", "[-A]", true},
        {"B", "[A-", false},
        {"x]", "x[^a]", true},
        {std::string(60, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", false},
        // Characters as each text shows them: an en dash typed in Windows-1252 and one in UTF-8.
        {"QPL3\xe2\x80\x93"
         "59",
         "QPL3\x96*", true},
        {"QPL3\x96"
         "59",
         "QPL3\xe2\x80\x93*", true},
        {"QPL3\x96"
         "59",
         "QPL3\x96*", true},
        {"QPL4\xc2\xb0"
         "59",
         "QPL4?59", true},
        {"QPL4\xc2\xb0"
         "59",
         "*\xb0*", true},
        {"QPL\xc3\xb0"
         "59",
         "*\xb0*", false}, // "ð": no byte of a character matches by itself
        {"\xe2\x80\x93", "[\x96]", true},
        {"\xe2\x80\x93", "[^\x96]", false},
        {"A\x96", "A[\x80-\x9f]", true}, // one code page: byte codes, as ever
    };
    // * matches any run, including none, and ? matches exactly one character; the match always
    // spans the whole subject. A set may hold ranges or start with ^, and an empty or unclosed set
    // matches nothing. A NUL ends either text. Across encodings, a character matches whether it is
    // written in Windows-1252 or UTF-8, and ? takes a whole multi-byte UTF-8 character. When both
    // texts are single-byte, ranges compare byte codes.
    for (const TCase& c : cases) {
        SCOPED_TRACE("'" + c.Subject + "' Like '" + c.Pattern + "'");
        EXPECT_EQ(WildcardMatch(c.Subject, c.Pattern), c.Expected);
    }
}

// A table passes over lines that lack one of these texts, so a text given here that a passing line
// may lack would lose records.
TEST(ExprFilter, RequiredTextsAreThoseEveryPassingLineHolds) {
    struct TCase {
        std::string Filter;
        TTexts Expected;
    };
    // Any Or empties the list, and so does a Not over the only comparison. Numbers and empty
    // strings add nothing. A doubled quote gives one quote. A Like pattern gives its literal runs
    // between wildcards, but a run after a bracket set is left out. Non-ASCII bytes are dropped
    // and split a run, because their bytes differ between encodings.
    const TCase cases[] = {
        {"Name = 'QFP8'", {"QFP8"}},
        {"Name = 'O''B'", {"O'B"}},
        {"A Contains 'FP' And B = '8 (2.4)' And C = 'Y'", {"FP", "8 (2.4)", "Y"}},
        {"A = 'x' And Num > 5", {"x"}},
        {"A = 'x' Or B = 'y'", {}},
        {"A = 'x' And B = 'y' Or C = 'z'", {}},
        {"A = 'x' And Not B = 'y'", {"x"}},
        {"Not A = 'x'", {}},
        {"A = 'x' Or B = 'y' And C = 'z'", {}},
        {"Name Like 'AB*'", {"AB"}},
        {"Name Like '*A?BC*D'", {"A", "BC", "D"}},
        {"Name Like 'A*[B-C]X*'", {"A"}},
        {"Name Like '*?*'", {}},
        {"Name Like 'AB' Or Name = 'C'", {}},
        {"Name Like 'QPL3\x96*'", {"QPL3"}}, // "–" has other bytes in the other encoding
        {"Name Like '*\xc2\xb0"
         "59*'",
         {"59"}},
        {"Name = ''", {}},
        {"Name Contains ''", {}},
        {"Num = 5", {}},
        {"A = 'x' B = 'y'", {"x"}},
    };
    TFilterFixture f;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        TExprFilter filter(&f.Names);
        filter.SetFilterText(c.Filter);
        EXPECT_TRUE(filter.RequiredTexts().empty()) << "nothing before the text is parsed";
        // Evaluate is called only to make the filter parse its text; its result is not checked.
        filter.Evaluate("1|2|3|x|5");
        EXPECT_EQ(filter.RequiredTexts(), c.Expected);
    }
}
