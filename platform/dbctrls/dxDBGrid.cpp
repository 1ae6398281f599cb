#include "platform/dbctrls/dxDBGrid.h"

#include "platform/dbctrls/dxDBGridIndicator.h"
#include "platform/dbctrls/dxDBGridModel.h"
#include "platform/forms/Application.h"
#include "platform/sysutils/Rounding.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

namespace {

// Sets a flag for the lifetime of a scope.
class TFlagScope {
public:
    explicit TFlagScope(bool& Flag)
        : FFlag(Flag)
        , FSaved(Flag) {
        FFlag = true;
    }
    ~TFlagScope() { FFlag = FSaved; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FSaved;
};

} // namespace

TdxDBGrid::TdxDBGrid(QWidget* Parent)
    : QTableView(Parent)
    , FModel(new TdxDBGridModel(this))           // a child of the grid
    , FIndicator(new TdxDBGridIndicator(this)) { // a child of the grid
    setVerticalHeader(FIndicator);
    setModel(FModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Rows are one line high and never sized to their contents, which keeps a long table cheap.
    FIndicator->setSectionResizeMode(QHeaderView::Fixed);
    FIndicator->setDefaultSectionSize(fontMetrics().height() + 6);
    FIndicator->setFixedWidth(fontMetrics().height());
    FIndicator->setSectionsClickable(false);

    QHeaderView* columns = horizontalHeader();
    columns->setHighlightSections(false);
    columns->setSectionsMovable(false);
    columns->setStretchLastSection(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(FModel, &TdxDBGridModel::CurrentRowChanged, this, &TdxDBGrid::FollowCursor);
    connect(FModel, &QAbstractItemModel::modelReset, this, &TdxDBGrid::LayoutColumns);
    connect(FModel, &QAbstractItemModel::columnsInserted, this, &TdxDBGrid::LayoutColumns);
    connect(FModel, &TdxDBGridModel::ColumnWidthsChanged, this, &TdxDBGrid::LayoutColumns);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Current, const QModelIndex&) { RowChosen(Current); });
    connect(columns, &QHeaderView::sectionResized, this, &TdxDBGrid::SectionResized);

    ApplyOptions();
    SetLookAndFeel(FLookAndFeel);
}

TdxDBGrid::~TdxDBGrid() {
    // The model goes with the grid's children, after the grid: it hears nothing more from here on.
    disconnect(FModel, nullptr, this, nullptr);
    FModel->SetDataSource(nullptr);
}

TDataSource* TdxDBGrid::DataSource() const {
    return FModel->DataSource();
}

void TdxDBGrid::SetDataSource(TDataSource* Value) {
    FModel->SetDataSource(Value);
}

TdxDBGridColumn* TdxDBGrid::CreateColumn() {
    return FModel->CreateColumn();
}

int TdxDBGrid::ColumnCount() const {
    return FModel->ColumnCount();
}

TdxDBGridColumn* TdxDBGrid::Columns(int Index) const {
    return FModel->Columns(Index);
}

// ----- options and look -----

void TdxDBGrid::SetOptions(TdxDBGridOptions Value) {
    if (Value != FOptions) {
        FOptions = Value;
        ApplyOptions();
    }
}

void TdxDBGrid::ApplyOptions() {
    FIndicator->setVisible(FOptions.Contains(egoIndicator));
    setTextElideMode(FOptions.Contains(egoDrawEndEllipsis) ? Qt::ElideRight : Qt::ElideNone);
    setTabKeyNavigation(FOptions.Contains(egoTabThrough));
    LayoutColumns();
}

void TdxDBGrid::SetLookAndFeel(TdxLookAndFeel Value) {
    FLookAndFeel = Value;
    switch (Value) {
    case lfStandard:
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    case lfFlat:
        setFrameStyle(QFrame::Panel | QFrame::Plain);
        setLineWidth(1);
        break;
    case lfUltraFlat:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    }
}

// ----- column widths -----

void TdxDBGrid::LayoutColumns() {
    if (FLayingOut) {
        return;
    }
    TFlagScope layingOut(FLayingOut);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(FOptions.Contains(egoColumnSizing) ? QHeaderView::Interactive
                                                                    : QHeaderView::Fixed);
    const int count = FModel->ColumnCount();
    if (!FOptions.Contains(egoAutoWidth)) {
        for (int i = 0; i < count; ++i) {
            setColumnWidth(i, FModel->Columns(i)->Width());
        }
        return;
    }
    // Each column ends where its share of the widths so far ends, so that the shares add up to
    // the whole width exactly.
    const double available = viewport()->width();
    double total = 0;
    for (int i = 0; i < count; ++i) {
        total += std::max(FModel->Columns(i)->Width(), 0);
    }
    double sum = 0;
    std::int64_t left = 0;
    for (int i = 0; i < count; ++i) {
        sum += total > 0 ? std::max(FModel->Columns(i)->Width(), 0) : 1;
        const std::int64_t right = Round(available * sum / (total > 0 ? total : count));
        setColumnWidth(i, static_cast<int>(right - left));
        left = right;
    }
}

void TdxDBGrid::SectionResized(int Section, int OldSize, int NewSize) {
    if (FLayingOut || Section < 0 || Section >= FModel->ColumnCount()) {
        return;
    }
    TFlagScope layingOut(FLayingOut);
    if (!FOptions.Contains(egoAutoWidth)) {
        FModel->Columns(Section)->SetWidth(NewSize);
        return;
    }
    // With automatic width the columns keep filling the grid: the right neighbour gives what the
    // column takes, and the last column keeps the width the fit gave it.
    QHeaderView* header = horizontalHeader();
    const int next = Section + 1;
    if (next >= FModel->ColumnCount()) {
        header->resizeSection(Section, OldSize);
        return;
    }
    const int minimum = header->minimumSectionSize();
    int nextSize = header->sectionSize(next) - (NewSize - OldSize);
    if (nextSize < minimum) {
        NewSize -= minimum - nextSize;
        nextSize = minimum;
    }
    header->resizeSection(Section, NewSize);
    header->resizeSection(next, nextSize);
    // The widths as the person left them are the shares of later fits.
    for (int i = 0; i < FModel->ColumnCount(); ++i) {
        FModel->Columns(i)->SetWidth(header->sectionSize(i));
    }
}

void TdxDBGrid::resizeEvent(QResizeEvent* Event) {
    QTableView::resizeEvent(Event);
    if (FOptions.Contains(egoAutoWidth)) {
        LayoutColumns();
    }
}

// ----- the current row and the cursor -----

void TdxDBGrid::FollowCursor(int Row) {
    TFlagScope following(FFollowing);
    FIndicator->SetRow(Row);
    QItemSelectionModel* selection = selectionModel();
    if (Row < 0 || FModel->ColumnCount() == 0) {
        selection->clear();
        return;
    }
    const QModelIndex current = currentIndex();
    const QModelIndex target = FModel->index(Row, current.isValid() ? current.column() : 0);
    if (current != target) {
        selection->setCurrentIndex(target,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (!selection->isRowSelected(Row)) {
        selection->select(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    scrollTo(target);
}

void TdxDBGrid::RowChosen(const QModelIndex& Current) {
    if (FFollowing || !Current.isValid() || Current.row() == FModel->CurrentRow()) {
        return;
    }
    RunGuarded([&] { FModel->MoveTo(Current.row()); });
    if (FModel->CurrentRow() != Current.row()) {
        // The cursor did not get there (the move failed, or a scroll event moved it on): the row
        // goes back to the cursor once the view is done with this change.
        QMetaObject::invokeMethod(
            this, [this] { FollowCursor(FModel->CurrentRow()); }, Qt::QueuedConnection);
    }
}

// ----- the pop-up menu -----

void TdxDBGrid::contextMenuEvent(QContextMenuEvent* Event) {
    if (FPopupMenu.isNull()) {
        QTableView::contextMenuEvent(Event);
        return;
    }
    FPopupMenu->popup(Event->globalPos());
    Event->accept();
}
