#pragma once
// TfrmQuery: the query dialog ("Query Options"). Its three pages make a general query (band,
// type, size), a system query (band and thresholds of midband gain, VSWR, front-to-back ratio
// and cross-polar discrimination) or a part-number query (a part-number prefix). OK turns the
// filled controls of the active page into query terms and reloads the antenna list through
// the data module; the dialog closes only when the list found antennas. Made once at start-up;
// its controls keep their values between openings.

#include "platform/forms/Form.h"

#include <memory>
#include <string>

class QWidget;
class TDataSource;
namespace Ui {
class TfrmQuery;
}

class TfrmQuery : public TForm {
public:
    explicit TfrmQuery(TComponent* AOwner);
    ~TfrmQuery() override;

    // Shows the dialog modally; true when it closed with OK.
    bool Execute();

    // OK: the terms of the active page, then the load.
    void btnQueryClick();
    // The data module's QueryType from the active page.
    void SetQueryType();
    // Appends the term of one control to the data module's FilterList, or nothing when the
    // control is empty (a spin edit: not above 0). FieldName is used by the spin edits only.
    void AddFilterTerm(QWidget* Control, const std::string& FieldName);

    // The data sources of the band, type and size combo boxes; the second band list has its own.
    TDataSource* dsFreqData;
    TDataSource* dsTypeData;
    TDataSource* dsAntSize;
    TDataSource* dsFreqData2;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmQuery> FUi;
};

// The catalogue's query dialog.
extern TfrmQuery* frmQuery;
