// Whether a filter that kept no line of a table's file met a file that no line of it could
// pass: the filter's fields against the header, and against the fields its data lines hold; and
// whether a line short of fields is alone in that.

#include "platform/db/FieldDefs.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StrUtils.h"
#include "texttable/TableCache.h"
#include "texttable/TextScan.h"
#include "texttable/uExprFilter.h"
#include "texttable/uFilterDataSet.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The most fields that a data line of a table's text holds, counting no further once a line
// holds Enough; 0 when the text has no data line. The first line is the header.
int MostFields(std::string_view Text, char Delimiter, int Enough) {
    TTextLines lines(Text, 0);
    if (lines.AtEnd()) {
        return 0;
    }
    lines.Next();
    int most = 0;
    while (most < Enough && !lines.AtEnd()) {
        const std::string_view line = lines.Next();
        if (IsDataLine(line)) {
            most = std::max(most,
                            1 + static_cast<int>(std::count(line.begin(), line.end(), Delimiter)));
        }
    }
    return most;
}

} // namespace

void TFilterDataSet::CheckFilterFields() const {
    TExprFilter filter(&FFieldNames);
    filter.SetDelimiter(FDelimiter);
    filter.SetSourceName(FFullFileName);
    filter.SetFilterText(Filter());
    // Parsing looks every field up in the header, and fails with the filter's own message.
    filter.Evaluate(std::string_view());

    std::vector<int> tested; // the header positions of the fields tested, in the filter's order
    for (const TFilterItem& item : filter.Items()) {
        if (const auto* expression = std::get_if<TExpression>(&item)) {
            tested.push_back(FieldDefs()->IndexOf(expression->FieldName()));
        }
    }
    const int needed = tested.empty() ? 0 : *std::max_element(tested.begin(), tested.end()) + 1;
    const std::shared_ptr<const TTableText> text = FileText();
    if (!text) {
        return; // it cannot be read now: the next open says so
    }
    const int most = MostFields(text->View(), FDelimiter, needed);
    if (most == 0 || most >= needed) {
        return;
    }
    for (const int column : tested) {
        if (column >= most) {
            throw Exception(Format("Every line of %s after its header has at most %d %s; "
                                   "field %d (%s) is missing",
                                   FFullFileName.c_str(), most, most == 1 ? "field" : "fields",
                                   column + 1, FieldDefs()->Items(column).Name().c_str()));
        }
    }
}

bool TFilterDataSet::SomeLineHolds(int Count) const {
    const std::shared_ptr<const TTableText> text = FileText();
    if (!text) {
        return true;
    }
    const int most = MostFields(text->View(), FDelimiter, Count);
    return most == 0 || most >= Count;
}

std::shared_ptr<const TTableText> TFilterDataSet::FileText() const {
    return FTextCache != nullptr ? FTextCache->Text(FFullFileName)
                                 : TTableText::Read(FFullFileName);
}
