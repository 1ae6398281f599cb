/*
 * Turns the query dialog's controls into filter terms for the data module. The constructor binds
 * the band, type and size combo boxes to the data module's lists, through data sources that the
 * dialog owns. OK runs btnQueryClick, which clears FilterList, sets QueryType from the active
 * page, adds one TFilterObj for each filled control of that page through AddFilterTerm, and then
 * asks the data module to reload the list. Only when LoadAntennaList returns true is the OK result
 * set, so otherwise the dialog stays open.
 */
#include "catalogue/uQuery.h"

#include "catalogue/CatalogueConsts.h"
#include "catalogue/CatalogueResources.h"
#include "catalogue/FilterText.h"
#include "catalogue/UpperCaseValidator.h"
#include "catalogue/uDataMod.h"
#include "components/FSpin.h"
#include "components/qdDBCombo.h"
#include "platform/classes/StringList.h"
#include "platform/db/DataSource.h"
#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/StoredText.h"
#include "texttable/uFilterDataSet.h"
#include "ui_uQuery.h"

TfrmQuery* frmQuery = nullptr;

TfrmQuery::TfrmQuery(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TfrmQuery>()) {
    InitCatalogueResources();
    SetName("frmQuery");
    FUi->setupUi(Dialog());
    SetPosition(poMainFormCenter);
    FUi->txtPartNumber->setValidator(new TUpperCaseValidator(FUi->txtPartNumber));
    // OK has no modal result of its own, so the dialog closes only through SetModalResult in
    // btnQueryClick.
    QObject::connect(FUi->btnQuery, &QPushButton::clicked, Widget(),
                     Guarded([this] { btnQueryClick(); }));
    SetButtonModalResult(FUi->btnCancel, mrCancel);
    SetCancelButton(FUi->btnCancel);

    // The combo boxes fill from the data module's lists as they are bound.
    const auto source = [this](const char* Name, TFilterDataSet* DataSet) {
        auto* dataSource = new TDataSource(this); // owned by the dialog
        dataSource->SetName(Name);
        dataSource->SetDataSet(DataSet);
        return dataSource;
    };
    dsFreqData = source("dsFreqData", DataMod->FreqData);
    dsTypeData = source("dsTypeData", DataMod->TypeData);
    dsAntSize = source("dsAntSize", DataMod->AntSizeData);
    dsFreqData2 = source("dsFreqData2", DataMod->FreqData);
    const auto bind = [](TqdDBCombo* Combo, TDataSource* Source, const char* Field) {
        Combo->SetDataSource(Source);
        Combo->SetDataField(Field);
    };
    bind(FUi->cboFreqList, dsFreqData, "Freq");
    bind(FUi->cboTypeList, dsTypeData, "Type");
    bind(FUi->cboAntSizeList, dsAntSize, "Diameter_FT_M");
    bind(FUi->cboFreqList2, dsFreqData2, "Freq");
    FormCreate();
}

TfrmQuery::~TfrmQuery() {
    // The global is cleared only when it points at this dialog, so it never refers to a destroyed
    // one.
    if (frmQuery == this) {
        frmQuery = nullptr;
    }
}

void TfrmQuery::FormCreate() {
    // Binding the second band list to the same table has emptied it while refilling the
    // first: it takes the first one's items.
    FUi->cboFreqList2->AssignItems(*FUi->cboFreqList);
    for (QComboBox* op : {FUi->cboMidGain, FUi->cboVSWR, FUi->cboFB, FUi->cboXPol}) {
        op->setCurrentIndex(0);
    }
    FUi->PageControl1->setCurrentIndex(0);
}

bool TfrmQuery::Execute() {
    return ShowModal() == mrOk;
}

void TfrmQuery::btnQueryClick() {
    // Terms from an earlier query are dropped first, so the filter is made only of the active
    // page's controls.
    DataMod->FilterList()->Clear();
    SetQueryType();
    const TQueryType queryType = DataMod->QueryType();
    if (queryType == TQueryType(qtGeneral)) {
        AddFilterTerm(FUi->cboFreqList, "");
        AddFilterTerm(FUi->cboTypeList, "");
        AddFilterTerm(FUi->cboAntSizeList, "");
    } else if (queryType == TQueryType(qtSystem)) {
        AddFilterTerm(FUi->cboFreqList2, "");
        AddFilterTerm(FUi->spMidGain, "Gain_Med");
        AddFilterTerm(FUi->spVSWR, "VSWR");
        AddFilterTerm(FUi->spFB, "F_B");
        AddFilterTerm(FUi->spXPol, "X_pol");
    } else if (queryType == TQueryType(qtPartNumber)) {
        if (FUi->txtPartNumber->text().isEmpty()) {
            ShowMessage(SEnterPartNumber);
        } else {
            AddFilterTerm(FUi->txtPartNumber, "");
        }
    }
    if (DataMod->LoadAntennaList()) {
        SetModalResult(mrOk);
    }
}

void TfrmQuery::SetQueryType() {
    // Page 0 is general, 1 is system and 2 is part number; any other index leaves the data
    // module's QueryType as it was.
    switch (FUi->PageControl1->currentIndex()) {
    case 0:
        DataMod->SetQueryType(qtGeneral);
        break;
    case 1:
        DataMod->SetQueryType(qtSystem);
        break;
    case 2:
        DataMod->SetQueryType(qtPartNumber);
        break;
    default:
        break;
    }
}

void TfrmQuery::AddFilterTerm(QWidget* Control, const std::string& FieldName) {
    std::string field, op, value;
    // The casts are tried in this order. A data-aware combo box takes its field from its own
    // DataField and ignores FieldName, a spin edit uses FieldName, and the part-number edit always
    // tests PartNum; any other control adds nothing.
    if (auto* combo = dynamic_cast<TqdDBCombo*>(Control)) {
        if (combo->Text().empty()) {
            return;
        }
        field = combo->DataField();
        op = "=";
        value = QuotedStr(combo->Text());
    } else if (auto* spin = dynamic_cast<TFSpinEdit*>(Control)) {
        // A threshold of 0 or below adds no term, so a spin edit left at zero filters nothing.
        if (spin->Text().empty() || !(spin->Value() > 0)) {
            return;
        }
        // The operator combo box of the same criterion.
        QComboBox* opCombo = spin == FUi->spMidGain ? FUi->cboMidGain
                             : spin == FUi->spVSWR  ? FUi->cboVSWR
                             : spin == FUi->spFB    ? FUi->cboFB
                                                    : FUi->cboXPol;
        field = FieldName;
        // The operator is the current text of the spin edit's paired operator combo box; any spin
        // edit other than the first three is paired with the cross-polar one.
        op = FromQString(opCombo->currentText());
        value = FilterNumber(spin->Text());
    } else if (Control == FUi->txtPartNumber) {
        // The table's part numbers match the characters typed, in either encoding (the filter's
        // Like compares characters).
        const std::string text = TypedBytes(FUi->txtPartNumber->text());
        if (text.empty()) {
            return;
        }
        field = "PartNum";
        op = " Like ";
        // The trailing * makes the term a prefix match: typing ABC gives PartNum Like 'ABC*'.
        value = QuotedStr(text + "*");
    } else {
        return;
    }
    auto term = std::make_unique<TFilterObj>();
    // The pointer is kept before release so the term can still be filled in after the list has
    // taken ownership; the list's key is the field name.
    TFilterObj* stored = term.get();
    DataMod->FilterList()->AddObject(field, term.release()); // the list owns its terms
    stored->FieldName = field;
    stored->Value = value;
    stored->Operator = op;
}
