#include "rpeviewer/IndexFileForm.h"

#include "platform/classes/Streams.h"
#include "platform/forms/Application.h"
#include "rpeviewer/IndexFile.h"
#include "rpeviewer/IndexTableModel.h"
#include "rpeviewer/ViewerSettings.h"

#include "ui_IndexFileForm.h"

#include <QFont>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <exception>
#include <string>
#include <utility>

TIndexFileForm* IndexFileForm = nullptr;

TIndexFileForm::TIndexFileForm(TComponent* AOwner, const TViewerSettings& Settings)
    : TForm(AOwner, fkDialog)
    , FUi(std::make_unique<Ui::TIndexFileForm>())
    , FSettings(Settings) {
    FUi->setupUi(Dialog());
    StringGrid1 = FUi->StringGrid1;
    QFont oem(QStringLiteral("8514oem"));
    oem.setPixelSize(13);
    StringGrid1->setFont(oem);
    // The model after the font: given before it, the titles would be drawn in the application's
    // font.
    FModel = new TIndexTableModel(StringGrid1); // owned by the grid
    StringGrid1->setModel(FModel);
    // A cell's text stands on one line, clipped at the cell's border, not shortened; the titles'
    // too.
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    StringGrid1->horizontalHeader()->setTextElideMode(Qt::ElideNone);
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
    // Every row 24 pixels high, the title row too.
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    titles->setFixedHeight(24);
    titles->setDefaultSectionSize(100);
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
    std::vector<TIndexRecord> records;
    records.reserve(static_cast<size_t>(index.Size() / IndexRecordSize));
    ForEachIndexRecord(index, [&](const TIndexRecord& Rec) { records.push_back(Rec); });
    FModel->SetRecords(std::move(records));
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
    StringGrid1->setCurrentIndex(QModelIndex());
    try {
        SaveTextIndex();
    } catch (const std::exception& E) {
        Application->ShowException(E);
    }
}

void TIndexFileForm::SaveTextIndex() {
    // The columns in the order they stand on screen.
    const QHeaderView* titles = StringGrid1->horizontalHeader();
    std::vector<int> columns;
    std::vector<std::string> header;
    for (int visual = 0; visual < IndexColumnCount; ++visual) {
        columns.push_back(titles->logicalIndex(visual));
        header.emplace_back(IndexColumnTitles[static_cast<size_t>(columns.back())]);
    }
    WriteTextIndex(FSettings.TextIndexFileName(), header, FModel->rowCount(),
                   [&](int Row, int Column) {
                       return FModel->Cell(Row, columns[static_cast<size_t>(Column)]);
                   });
}
