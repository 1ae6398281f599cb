#pragma once
// TdxDBGridIndicator: the indicator column of TdxDBGrid, a row header that marks the current row
// with a small triangle. Moving the mark repaints two sections and asks nothing of the model, so
// the cursor can move through a long table cheaply.

#include <QHeaderView>

class TdxDBGridIndicator : public QHeaderView {
    Q_OBJECT

public:
    explicit TdxDBGridIndicator(QWidget* Parent = nullptr);

    // The row marked; -1 for none.
    int Row() const { return FRow; }
    void SetRow(int Value);

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const override;

private:
    int FRow = -1;
};
