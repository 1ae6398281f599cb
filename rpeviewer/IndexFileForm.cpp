#include "rpeviewer/IndexFileForm.h"

#include "platform/classes/Streams.h"
#include "platform/forms/Application.h"
#include "platform/sysutils/CodePage.h"
#include "rpeviewer/IndexFile.h"
#include "rpeviewer/ViewerSettings.h"

#include "ui_IndexFileForm.h"

#include <QFont>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <exception>
#include <string>

TIndexFileForm* IndexFileForm = nullptr;

namespace {

QTableWidgetItem* NewCell(const std::string& Text, bool Fixed) {
    auto* item = new QTableWidgetItem(ToQString(Text)); // the grid takes it
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (Fixed) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    return item;
}

} // namespace

TIndexFileForm::TIndexFileForm(TComponent* AOwner, const TViewerSettings& Settings)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TIndexFileForm>())
    , FSettings(Settings) {
    FUi->setupUi(Dialog());
    StringGrid1 = FUi->StringGrid1;
    QFont oem(QStringLiteral("8514oem"));
    oem.setPixelSize(13);
    StringGrid1->setFont(oem);
    // A cell's text is clipped at its border, not shortened.
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    SetPosition(poScreenCenter);
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
    QObject::connect(FUi->Button1, &QPushButton::clicked, Widget(),
                     Guarded([this] { Button1Click(); }));

    QHeaderView* titles = StringGrid1->horizontalHeader();
    titles->setSectionsMovable(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The file name column stays first, as a fixed column does.
    QObject::connect(titles, &QHeaderView::sectionMoved, Widget(), [titles] {
        if (titles->visualIndex(0) != 0) {
            const QSignalBlocker blocker(titles);
            titles->moveSection(titles->visualIndex(0), 0);
        }
    });
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    titles->setDefaultSectionSize(100);
    StringGrid1->setColumnCount(IndexColumnCount);
    RunGuarded([this] { FormCreate(); });
}

TIndexFileForm::~TIndexFileForm() = default;

void TIndexFileForm::FormCreate() {
    for (size_t col = 0; col < IndexColumnWidths.size(); ++col) {
        StringGrid1->setColumnWidth(static_cast<int>(col), IndexColumnWidths[col]);
    }
}

void TIndexFileForm::FormShow() {
    TFileStream index(FSettings.IndexFileName(), fmOpenRead);
    for (size_t col = 0; col < IndexColumnTitles.size(); ++col) {
        StringGrid1->setHorizontalHeaderItem(static_cast<int>(col),
                                             NewCell(IndexColumnTitles[col], true));
    }
    int row = 0;
    ForEachIndexRecord(index, [&](const TIndexRecord& Rec) {
        if (StringGrid1->rowCount() <= row) {
            StringGrid1->setRowCount(row + 1);
        }
        const auto cells = IndexRecordCells(Rec);
        for (size_t col = 0; col < cells.size(); ++col) {
            StringGrid1->setItem(row, static_cast<int>(col), NewCell(cells[col], col == 0));
        }
        ++row;
    });
    StringGrid1->setRowCount(row);
}

void TIndexFileForm::ShowIndex() {
    FormShow();
    ShowModal();
}

void TIndexFileForm::Button1Click() {
    Close();
}

void TIndexFileForm::FormClose(TCloseAction&) {
    // A cell still being edited keeps its new text.
    StringGrid1->setCurrentItem(nullptr);
    try {
        SaveTextIndex();
    } catch (const std::exception& E) {
        Application->ShowException(E);
    }
}

std::vector<std::string> TIndexFileForm::RowCells(int Row) const {
    std::vector<std::string> cells;
    const QHeaderView* titles = StringGrid1->horizontalHeader();
    for (int visual = 0; visual < StringGrid1->columnCount(); ++visual) {
        const int col = titles->logicalIndex(visual);
        const QTableWidgetItem* item =
            Row < 0 ? StringGrid1->horizontalHeaderItem(col) : StringGrid1->item(Row, col);
        cells.push_back(item != nullptr ? FromQString(item->text()) : std::string());
    }
    return cells;
}

void TIndexFileForm::SaveTextIndex() {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        rows.push_back(RowCells(row));
    }
    WriteTextIndex("FileIndx.txt", RowCells(-1), rows);
}
