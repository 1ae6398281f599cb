/*
 * Fills the list with a title row and one row per candidate, shows it modally and turns the row
 * confirmed with OK into a candidate index: row r stands for candidate r - 1. FChoice is cleared
 * before each showing and is set only by the OK handler.
 */
#include "rpeviewer/ChooseDlg.h"

#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"
#include "platform/sysutils/CodePage.h"
#include "rpeviewer/ViewerConsts.h"

#include "ui_ChooseDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

TChooseDlg* ChooseDlg = nullptr;

TChooseDlg::TChooseDlg(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TChooseDlg>()) {
    FUi->setupUi(Dialog());
    ListBox1 = FUi->ListBox1;
    BitBtn1 = FUi->BitBtn1;
    SetPosition(poMainFormCenter);
    QObject::connect(BitBtn1, &QPushButton::clicked, Widget(), Guarded([this] { BitBtn1Click(); }));
    QObject::connect(ListBox1, &QListWidget::itemSelectionChanged, Widget(),
                     Guarded([this] { ListBox1Click(); }));
}

TChooseDlg::~TChooseDlg() = default;

std::optional<int> TChooseDlg::Execute(TCandidateList Candidates, int Count) {
    // A negative Count lists no candidates, and rows beyond MaxCandidates are never read from
    // Candidates.
    Count = std::clamp(Count, 0, MaxCandidates);
    {
        // Signals stay blocked while the list is rebuilt and the first candidate is selected, so
        // none of these changes reaches ListBox1Click.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        ListBox1->addItem(QStringLiteral("RPE File   Frequency Range  Orientation"));
        for (int i = 0; i < Count; ++i) {
            const TIndexRecord& rec = Candidates[static_cast<size_t>(i)];
            ListBox1->addItem(ToScreenQString(rec.FileName.Str() + "  " + rec.FreqRange.Str() +
                                              " GHz      " + rec.Feed.Str() + " FEED"));
        }
        ListBox1->setCurrentRow(1);
    }
    FChoice.reset();
    ShowModal();
    return FChoice;
}

void TChooseDlg::BitBtn1Click() {
    const int line = ListBox1->currentRow();
    // Row 0 is the title; row 3, say, gives candidate 2. A current row that is not selected leaves
    // the choice empty, yet the dialog still closes.
    if (line >= 1 && ListBox1->item(line)->isSelected()) {
        FChoice = line - 1;
    }
    SetModalResult(mrOk);
}

void TChooseDlg::ListBox1Click() {
    const QListWidgetItem* title = ListBox1->item(0);
    if (title != nullptr && title->isSelected()) {
        ShowMessage(SSelectAnAntenna);
    }
}
