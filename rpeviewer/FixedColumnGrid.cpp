/*
 * Lays a second table view over the left edge of the grid's viewport that shows only the model's
 * first column and shares the grid's model and selection model. The two vertical scroll bars are
 * tied both ways, so the rows stay level, and header resizes carry the first column's width and
 * each row's height across. FollowGrid, run after setModel and after each updateGeometries, copies
 * the grid's sizes, drawing settings and place to the overlay. scrollTo moves the columns across
 * so that a cell never ends up beneath the overlay.
 */
#include "rpeviewer/FixedColumnGrid.h"

#include <QHeaderView>
#include <QScrollBar>

TFixedColumnGrid::TFixedColumnGrid(QWidget* Parent)
    : QTableView(Parent)
    , FFixedColumn(new QTableView(this)) {
    FFixedColumn->setObjectName(QStringLiteral("FixedColumn"));
    // The keys stay with the grid; the overlay only shows.
    FFixedColumn->setFocusPolicy(Qt::NoFocus);
    FFixedColumn->setFrameShape(QFrame::NoFrame);
    FFixedColumn->setEditTriggers(NoEditTriggers);
    // Its rows move only through the scroll bar links below.
    FFixedColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFixedColumn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFixedColumn->verticalHeader()->hide();
    FFixedColumn->horizontalHeader()->setSectionsMovable(false);
    // Pixel by pixel, so that the rows of both stand at the same height and a column can lie
    // half beneath the fixed one.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    FFixedColumn->setVerticalScrollMode(ScrollPerPixel);
    // The overlay is drawn over the grid's own first column.
    viewport()->stackUnder(FFixedColumn);

    // The two links do not loop: setting a scroll bar to the value it already has emits no
    // valueChanged.
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged,
                     FFixedColumn->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(FFixedColumn->verticalScrollBar(), &QScrollBar::valueChanged,
                     verticalScrollBar(), &QScrollBar::setValue);
    // The width of the first column follows whichever of the two the person drags.
    QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int Column, int, int Width) {
                         if (Column == 0) {
                             FFixedColumn->setColumnWidth(0, Width);
                             FollowGrid();
                         }
                     });
    // Setting the grid's width fires the grid's handler above, which calls FollowGrid and so
    // resizes the overlay.
    QObject::connect(FFixedColumn->horizontalHeader(), &QHeaderView::sectionResized, this,
                     [this](int Column, int, int Width) {
                         if (Column == 0) {
                             setColumnWidth(0, Width);
                         }
                     });
    QObject::connect(verticalHeader(), &QHeaderView::sectionResized, this,
                     [this](int Row, int, int Height) { FFixedColumn->setRowHeight(Row, Height); });
}

void TFixedColumnGrid::setModel(QAbstractItemModel* Model) {
    QTableView::setModel(Model);
    FFixedColumn->setModel(Model);
    // QTableView::setModel makes a new selection model, so it is shared only after both models are
    // set.
    FFixedColumn->setSelectionModel(selectionModel());
    FollowGrid();
}

void TFixedColumnGrid::scrollTo(const QModelIndex& Index, ScrollHint Hint) {
    QScrollBar* across = horizontalScrollBar();
    // Kept, so that a cell of the fixed column scrolls the rows only.
    const int kept = across->value();
    QTableView::scrollTo(Index, Hint);
    if (!Index.isValid() || Index.column() == 0) {
        across->setValue(kept);
        return;
    }
    // A cell the scroll left beneath the fixed column comes out beside it.
    const int hidden = columnWidth(0) - visualRect(Index).left();
    if (hidden > 0) {
        across->setValue(across->value() - hidden);
    }
}

void TFixedColumnGrid::updateGeometries() {
    QTableView::updateGeometries();
    FollowGrid();
}

void TFixedColumnGrid::FollowGrid() {
    if (model() == nullptr) {
        return;
    }
    for (int column = 0; column < model()->columnCount(); ++column) {
        // Only a column whose state differs is changed.
        if (FFixedColumn->isColumnHidden(column) != (column != 0)) {
            FFixedColumn->setColumnHidden(column, column != 0);
        }
    }
    // Its cells drawn as the grid draws its own: wrapped and shortened, or not, alike.
    FFixedColumn->setWordWrap(wordWrap());
    FFixedColumn->setTextElideMode(textElideMode());
    FFixedColumn->horizontalHeader()->setTextElideMode(horizontalHeader()->textElideMode());
    FFixedColumn->setColumnWidth(0, columnWidth(0));
    FFixedColumn->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    FFixedColumn->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    FFixedColumn->setShowGrid(showGrid());
    // The overlay starts where the grid's viewport does and covers its header as well.
    const int left = frameWidth() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
    FFixedColumn->setGeometry(left, frameWidth(), columnWidth(0),
                              viewport()->height() + horizontalHeader()->height());
    FFixedColumn->verticalScrollBar()->setValue(verticalScrollBar()->value());
}
