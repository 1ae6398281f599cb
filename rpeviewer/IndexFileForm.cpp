#include "rpeviewer/IndexFileForm.h"

#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"
#include "platform/forms/Application.h"
#include "platform/sysutils/CodePage.h"
#include "rpeviewer/IndexRecord.h"
#include "rpeviewer/MainUnit.h"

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

constexpr std::array<const char*, 14> ColumnTitles = {
    "File Name", "Mod Num",   "Ser",        "Sz",    "Polar", "Date", "RPE#",
    "Low Freq",  "High Freq", "Freq Range", "Mid F", "Gain",  "Feed", "Rev."};

std::array<std::string, 14> RecordCells(const TIndexRecord& Rec) {
    return {Rec.FileName.Str(),
            Rec.ModNum.Str(),
            Rec.Series.Str(),
            Rec.Size.Str(),
            Rec.Polar.Str(),
            Rec.Date.Str(),
            Rec.RpeNum.Str(),
            IndexNumberText(Rec.LowFreq, 3),
            IndexNumberText(Rec.HighFreq, 3),
            Rec.FreqRange.Str(),
            Rec.MidFreq.Str(),
            Rec.Gain.Str(),
            Rec.Feed.Str(),
            Rec.Descr1.Str()};
}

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

TIndexFileForm::TIndexFileForm(TComponent* AOwner)
    : TForm(AOwner, fkDialog)
    , ui(std::make_unique<Ui::TIndexFileForm>()) {
    ui->setupUi(Dialog());
    StringGrid1 = ui->StringGrid1;
    QFont oem(QStringLiteral("8514oem"));
    oem.setPixelSize(13);
    StringGrid1->setFont(oem);
    // A cell's text is clipped at its border, not shortened.
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    SetPosition(poScreenCenter);
    SetOnClose([this](TCloseAction& Action) { FormClose(Action); });
    QObject::connect(ui->Button1, &QPushButton::clicked, Widget(),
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
    StringGrid1->setColumnCount(static_cast<int>(ColumnTitles.size()));
    RunGuarded([this] { FormCreate(); });
}

TIndexFileForm::~TIndexFileForm() = default;

void TIndexFileForm::FormCreate() {
    for (size_t col = 0; col < IndexColumnWidths.size(); ++col) {
        StringGrid1->setColumnWidth(static_cast<int>(col), IndexColumnWidths[col]);
    }
}

void TIndexFileForm::FormShow() {
    TFileStream index(Select->ExeDir + "FileIndx.dat", fmOpenRead);
    for (size_t col = 0; col < ColumnTitles.size(); ++col) {
        StringGrid1->setHorizontalHeaderItem(static_cast<int>(col),
                                             NewCell(ColumnTitles[col], true));
    }
    int row = 0;
    TIndexRecord rec;
    while (ReadIndexRecord(index, rec)) {
        if (StringGrid1->rowCount() <= row) {
            StringGrid1->setRowCount(row + 1);
        }
        const auto cells = RecordCells(rec);
        for (size_t col = 0; col < cells.size(); ++col) {
            StringGrid1->setItem(row, static_cast<int>(col), NewCell(cells[col], col == 0));
        }
        ++row;
    }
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

std::unique_ptr<TStringList> TIndexFileForm::RowCells(int Row) const {
    auto cells = std::make_unique<TStringList>();
    const QHeaderView* titles = StringGrid1->horizontalHeader();
    for (int visual = 0; visual < StringGrid1->columnCount(); ++visual) {
        const int col = titles->logicalIndex(visual);
        const QTableWidgetItem* item =
            Row < 0 ? StringGrid1->horizontalHeaderItem(col) : StringGrid1->item(Row, col);
        cells->Add(item != nullptr ? FromQString(item->text()) : std::string());
    }
    return cells;
}

void TIndexFileForm::WriteHeaderLine(TStringList& Lines) {
    std::string header = RowCells(-1)->CommaText();
    std::erase(header, '"');
    std::erase(header, ' ');
    Lines.Add(header);
}

void TIndexFileForm::SaveTextIndex() {
    TStringList lines;
    WriteHeaderLine(lines);
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        lines.Add(RowCells(row)->CommaText());
    }
    lines.SaveToFile("FileIndx.txt");
}
