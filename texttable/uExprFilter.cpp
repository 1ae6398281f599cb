#include "texttable/uExprFilter.h"

#include "platform/sysutils/Conversions.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StrUtils.h"
#include "texttable/FilterTokenizer.h"
#include "texttable/ModList.h"

#include <iterator>

namespace {

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool IsSign(char c) {
    return c == '<' || c == '=' || c == '>';
}

// The texts a column holds whenever a text comparison is True (see RequiredTerms).
std::vector<std::string> PromisedTexts(const TExpression& Expression) {
    const std::string& value = Expression.Value();
    switch (Expression.Operator()) {
    case TFilterOperator::Equal:
    case TFilterOperator::Contains:
        return value.empty() ? std::vector<std::string>() : std::vector<std::string>{value};
    case TFilterOperator::Like: {
        std::vector<std::string> runs;
        std::string run;
        for (const char c : value) {
            if (c == '\0' || c == '[') {
                break;
            }
            // A character beyond ASCII has other bytes in the other encoding (see WildcardMatch).
            if (c == '*' || c == '?' || static_cast<unsigned char>(c) >= 0x80) {
                if (!run.empty()) {
                    runs.push_back(std::move(run));
                }
                run.clear();
            } else {
                run += c;
            }
        }
        if (!run.empty()) {
            runs.push_back(std::move(run));
        }
        return runs;
    }
    default:
        return {};
    }
}

// The parser goes one level deeper for each Not, as every Not takes the rest of the filter for
// its operand; the bound keeps a filter of very many of them from exhausting the stack.
constexpr int MaxNotDepth = 1000;

} // namespace

TExprFilter::TExprFilter(const TModList* FieldNames)
    : FFieldNames(FieldNames) {}

bool TExprFilter::Evaluate(std::string_view Line) {
    if (FFilterText.empty()) {
        return true;
    }
    if (FItems.empty()) {
        Parse();
    }
    FStack.clear();
    for (const TFilterItem& item : FItems) {
        if (const auto* expression = std::get_if<TExpression>(&item)) {
            FStack.push_back(Compare(*expression, Line));
            continue;
        }
        const TFilterOperator op = std::get<TOperator>(item).Operator();
        const bool right = FStack.back();
        FStack.pop_back();
        if (op == TFilterOperator::Not) {
            FStack.push_back(!right);
            continue;
        }
        const bool left = FStack.back();
        FStack.pop_back();
        FStack.push_back(op == TFilterOperator::And ? (left && right) : (left || right));
    }
    const bool result = FStack.back();
    FStack.pop_back();
    return result;
}

bool TExprFilter::Compare(const TExpression& Expression, std::string_view Line) const {
    const std::string_view column = GetDelimitedField(Line, Expression.FColumn, FDelimiter);
    if (Expression.FValueKind == TFilterValueKind::String) {
        switch (Expression.FOperator) {
        case TFilterOperator::Equal:
            return column == Expression.FValue;
        case TFilterOperator::Like:
            return WildcardMatch(column, Expression.FValue);
        case TFilterOperator::Contains:
            return ListContains(column, Expression.FValue);
        default:
            throw Exception("String: Invalid operator");
        }
    }
    double number = 0;
    if (!TryStrToFloat(std::string(column), number) || !Expression.FNumberValid) {
        return false;
    }
    const double value = Expression.FNumber;
    switch (Expression.FOperator) {
    case TFilterOperator::Equal:
        return number == value;
    case TFilterOperator::Less:
        return number < value;
    case TFilterOperator::Greater:
        return number > value;
    case TFilterOperator::LessEqual:
        return number <= value;
    case TFilterOperator::NotEqual:
        return number != value;
    case TFilterOperator::GreaterEqual:
        return number >= value;
    default:
        return false;
    }
}

// Why a line that passes the filter holds every text this gives:
// - A text comparison with = and the value V is True only when the column text equals V byte for
//   byte. The column text is a part of the raw line (GetDelimitedField cuts it out of the line, or
//   gives the empty text beyond the last column), so when V is not empty, V stands in the line.
// - Contains with the item I is True only when I equals one of the comma pieces of the column
//   text, or the whole of it; each is a part of the column text and so of the line. When I is not
//   empty, I stands in the line.
// - Like is True only when the pattern matches the whole column text. Every character of the
//   pattern but "*", "?" and a class matches exactly itself, one subject character for one, so a
//   run of such characters between wildcards matches a run of the column text. An ASCII
//   character is the same byte in either encoding, one beyond ASCII may not be (a pattern in
//   Windows-1252 matches a column in UTF-8 by its characters), so runs hold ASCII only. Runs
//   after the first "[" are left out, and so is everything after a NUL, where the pattern ends.
// - And is True only when both its sides are True, so the line holds the texts of both.
// - Or, Not, number comparisons and empty values promise nothing: they give no text.
// Evaluating the postfix list with a stack of term lists in place of Booleans follows the same
// shape as Evaluate, so the result is the promise of the filter as a whole.
std::vector<TExprFilter::TRequiredTerm> TExprFilter::RequiredTerms() const {
    std::vector<std::vector<TRequiredTerm>> stack;
    for (const TFilterItem& item : FItems) {
        if (const auto* expression = std::get_if<TExpression>(&item)) {
            std::vector<TRequiredTerm> terms;
            if (expression->FValueKind == TFilterValueKind::String) {
                for (const std::string& text : PromisedTexts(*expression)) {
                    terms.push_back(
                        TRequiredTerm{text, expression->FColumn, expression->FOperator});
                }
            }
            stack.push_back(std::move(terms));
            continue;
        }
        const TFilterOperator op = std::get<TOperator>(item).Operator();
        std::vector<TRequiredTerm> right = std::move(stack.back());
        stack.pop_back();
        if (op == TFilterOperator::Not) {
            stack.emplace_back();
            continue;
        }
        std::vector<TRequiredTerm>& left = stack.back();
        if (op == TFilterOperator::And) {
            left.insert(left.end(), std::make_move_iterator(right.begin()),
                        std::make_move_iterator(right.end()));
        } else {
            left.clear();
        }
    }
    return stack.empty() ? std::vector<TRequiredTerm>() : std::move(stack.back());
}

std::vector<std::string> TExprFilter::RequiredTexts() const {
    std::vector<std::string> texts;
    for (TRequiredTerm& term : RequiredTerms()) {
        texts.push_back(std::move(term.Text));
    }
    return texts;
}

// ----- parsing -----

void TExprFilter::Parse() {
    FItems.clear();
    TFilterTokenizer parser(FFilterText);
    struct TParsing {
        TExprFilter* Filter;
        bool Done = false;
        ~TParsing() {
            Filter->FParser = nullptr;
            if (!Done) {
                // A failed parse leaves nothing half-built to evaluate.
                Filter->FItems.clear();
            }
        }
    } parsing{this};
    FParser = &parser;
    NextToken();
    ParseOr();
    parsing.Done = true;
}

void TExprFilter::NextToken() {
    FTokenKind = FParser->NextToken();
    FTokenText = FParser->TokenString();
}

bool TExprFilter::IsKeyword(const char* Keyword) const {
    return FTokenKind == toSymbol && SameText(FTokenText, Keyword);
}

void TExprFilter::ParseOr() {
    ParseAnd();
    while (IsKeyword("Or")) {
        NextToken();
        ParseAnd();
        TOperator item;
        item.FOperator = TFilterOperator::Or;
        FItems.emplace_back(item);
    }
}

void TExprFilter::ParseAnd() {
    ParseFactor();
    while (IsKeyword("And")) {
        NextToken();
        ParseFactor();
        TOperator item;
        item.FOperator = TFilterOperator::And;
        FItems.emplace_back(item);
    }
}

// Not takes everything on its right, And and Or included.
void TExprFilter::ParseFactor() {
    if (SameText(FTokenText, "Not")) {
        if (FNotDepth == MaxNotDepth) {
            throw Exception("Too many Not operators in filter statement: at most " +
                            std::to_string(MaxNotDepth) + " are allowed");
        }
        struct TLevel {
            int& Depth;
            ~TLevel() { --Depth; }
        } level{++FNotDepth};
        NextToken();
        ParseOr();
        TOperator item;
        item.FOperator = TFilterOperator::Not;
        FItems.emplace_back(item);
    } else {
        ParseComparison();
    }
    CheckConnective();
}

// After a comparison an identifier (And and Or continue, any other ends the filter) or the end of
// the text must follow.
void TExprFilter::CheckConnective() const {
    if (FTokenKind != toSymbol && FTokenKind != toEOF) {
        throw Exception("Operator (And, Or, Not) is missing from Expression");
    }
}

void TExprFilter::ParseComparison() {
    FItems.emplace_back(TExpression());
    const size_t index = FItems.size() - 1;
    TExpression expression;

    if (FTokenKind != toSymbol) {
        throw Exception("Field name is missing from filter statement");
    }
    expression.FFieldName = FTokenText;
    for (int i = 0; i < FFieldNames->Count(); ++i) {
        if (SameText(FFieldNames->Piece(i), FTokenText)) {
            expression.FColumn = i;
            break;
        }
    }
    if (expression.FColumn < 0) {
        throw Exception("Field '" + FTokenText + "' not found" +
                        (FSourceName.empty() ? std::string() : " in " + FSourceName) + ".");
    }
    NextToken();

    if (FTokenText == "=") {
        expression.FOperator = TFilterOperator::Equal;
        NextToken();
    } else if (FTokenText == "<" || FTokenText == ">") {
        const std::string first = FTokenText;
        expression.FOperator = first == "<" ? TFilterOperator::Less : TFilterOperator::Greater;
        NextToken();
        if (!FTokenText.empty() && IsSign(FTokenText[0])) {
            const std::string pair = first + FTokenText;
            if (pair == "<=") {
                expression.FOperator = TFilterOperator::LessEqual;
            } else if (pair == "<>") {
                expression.FOperator = TFilterOperator::NotEqual;
            } else if (pair == ">=") {
                expression.FOperator = TFilterOperator::GreaterEqual;
            }
            NextToken();
        }
    } else if (SameText(FTokenText, "Like")) {
        expression.FOperator = TFilterOperator::Like;
        NextToken();
    } else if (SameText(FTokenText, "Contains")) {
        expression.FOperator = TFilterOperator::Contains;
        NextToken();
    } else {
        throw Exception("An Operator (=, <, <=, <>, >, >=, Like, Contains) is missing from the "
                        "filter statement");
    }

    switch (FTokenKind) {
    case toString:
        expression.FValueKind = TFilterValueKind::String;
        break;
    case toInteger:
        expression.FValueKind = TFilterValueKind::Integer;
        break;
    case toFloat:
        expression.FValueKind = TFilterValueKind::Float;
        break;
    default:
        throw Exception("Value: " + FTokenText + " must be a string, integer or float.");
    }
    expression.FValue = FTokenText;
    if (expression.FValueKind != TFilterValueKind::String) {
        expression.FNumberValid = TryStrToFloat(expression.FValue, expression.FNumber);
    }
    FItems[index] = std::move(expression);
    NextToken();
}
