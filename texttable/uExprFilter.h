#pragma once
// The filter expression language of the text tables: comparisons of a column with a value (=, <,
// >, <=, <>, >=, Like, Contains) joined by And, Or and Not, evaluated on one raw file line at a
// time.
//
// TExprFilter parses its text, at the first evaluation, into a list of items in postfix order
// (TExpression comparisons and TOperator connectives) and evaluates that list with a stack of
// Boolean values. And binds tighter than Or; Not applies to everything on its right; there are no
// parentheses. Failures are exceptions with the language's messages.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TFilterTokenizer;
class TModList;

enum class TFilterOperator : std::uint8_t {
    Equal,
    Less,
    Greater,
    LessEqual,
    NotEqual,
    GreaterEqual,
    Like,
    Contains,
    And,
    Or,
    Not,
};

enum class TFilterValueKind : std::uint8_t { String, Integer, Float };

// A comparison: the column of FieldName against Value (a quoted text without its quotes, or a
// number as written).
class TExpression {
public:
    const std::string& Value() const { return FValue; }
    const std::string& FieldName() const { return FFieldName; }
    TFilterOperator Operator() const { return FOperator; }
    TFilterValueKind ValueKind() const { return FValueKind; }

private:
    friend class TExprFilter;

    std::string FValue;
    std::string FFieldName;
    TFilterOperator FOperator = TFilterOperator::Equal;
    TFilterValueKind FValueKind = TFilterValueKind::String;
    int FColumn = -1;          // position of the first header name equal to FFieldName
    bool FNumberValid = false; // the value read as a number
    double FNumber = 0;
};

// A connective: And, Or or Not.
class TOperator {
public:
    TFilterOperator Operator() const { return FOperator; }

private:
    friend class TExprFilter;

    TFilterOperator FOperator = TFilterOperator::And;
};

using TFilterItem = std::variant<TExpression, TOperator>;

class TExprFilter {
public:
    // FieldNames: the table's header names, not owned; they must not change while the filter is
    // in use.
    explicit TExprFilter(const TModList* FieldNames);

    // Stores the text; it is parsed at the next evaluation that finds no parsed items.
    void SetFilterText(const std::string& Text) { FFilterText = Text; }
    void SetDelimiter(char Delimiter) { FDelimiter = Delimiter; }
    // The file the filter's lines come from, which the message of a field the header lacks
    // names; empty for none.
    void SetSourceName(const std::string& Value) { FSourceName = Value; }

    // True when Line passes the filter; an empty filter text passes every line.
    bool Evaluate(std::string_view Line);

    // The parsed items, in postfix order.
    const std::vector<TFilterItem>& Items() const { return FItems; }

    // Comparisons that every line this filter passes satisfies, each naming a text at least one
    // character long that the line's column holds: the text comparisons with = and Contains that
    // the filter joins with And (the column is the text, or one of its comma pieces is), and the
    // runs of plain ASCII characters of their Like patterns before any "[" (the column holds each
    // run).
    // Empty while the text is not parsed, and for a filter that promises no such text. A table
    // uses them to pass over lines that cannot match without evaluating them.
    struct TRequiredTerm {
        std::string Text;
        int Column = -1;
        TFilterOperator Operator = TFilterOperator::Equal;
        bool operator==(const TRequiredTerm&) const = default;
    };
    std::vector<TRequiredTerm> RequiredTerms() const;
    // The texts of RequiredTerms.
    std::vector<std::string> RequiredTexts() const;

private:
    void Parse();
    void ParseOr();
    void ParseAnd();
    void ParseFactor();
    void ParseComparison();
    void CheckConnective() const;
    bool IsKeyword(const char* Keyword) const;
    void NextToken();
    bool Compare(const TExpression& Expression, std::string_view Line) const;

    std::string FFilterText;
    std::vector<TFilterItem> FItems;
    std::vector<bool> FStack;
    TFilterTokenizer* FParser = nullptr; // exists only while the text is parsed
    int FNotDepth = 0;                   // Not operands being parsed, one inside the other
    std::string FTokenText;
    int FTokenKind = 0;
    const TModList* FFieldNames;
    char FDelimiter = '|';
    std::string FSourceName;
};

// The raw text (nothing trimmed) of column FieldNumber (0-based) of Line; empty beyond the last
// column. The result points into Line.
std::string_view GetDelimitedField(std::string_view Line, int FieldNumber, char Delimiter);

// True when Item is one of the comma-separated pieces of List (letter case counts, nothing is
// trimmed); an empty list holds one empty item, and the empty piece after a final comma is never
// compared.
bool ListContains(std::string_view List, std::string_view Item);

// True when Pattern matches the whole of Subject: "*" any run of characters, "?" any one
// character, "[...]" one character of a class of characters and ranges ("[^...]" one character
// outside it); every other character itself. Both texts end at their first NUL character.
// Characters are those each text shows (CodePage.h): texts in one code page match byte for byte,
// and where either shows as UTF-8 both match as characters, whatever each one's encoding.
bool WildcardMatch(std::string_view Subject, std::string_view Pattern);
