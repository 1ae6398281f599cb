/*
 * Lays out a row of QLabel panels by hand. AddPanel and SetWidth record a width and call
 * ApplyWidths, which resizeEvent also calls, so the last panel keeps reaching to the right edge.
 * The three vectors run in parallel, one entry per panel. Every indexed accessor checks the index
 * through Panel before it touches FTexts or FWidths.
 */
#include "catalogue/StatusPanels.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StoredText.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace {

// The gap between two panels.
constexpr int PanelSpacing = 2;

} // namespace

TStatusPanels::TStatusPanels(QWidget* Parent)
    : QWidget(Parent) {}

void TStatusPanels::AddPanel(int Width) {
    auto* panel = new QLabel(this); // owned by this widget
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    FPanels.push_back(panel);
    FTexts.emplace_back();
    FWidths.push_back(Width);
    ApplyWidths();
    updateGeometry();
}

QSize TStatusPanels::sizeHint() const {
    int width = 0;
    for (const int panel : FWidths) {
        width += panel + PanelSpacing;
    }
    // Each panel adds a gap, so the one after the last is taken off again; with no panels the
    // width is 0, not -2. Widths 150, 400 and 50 give 604.
    return {std::max(width - PanelSpacing, 0), minimumSizeHint().height()};
}

QSize TStatusPanels::minimumSizeHint() const {
    int height = 0;
    for (const QLabel* panel : FPanels) {
        height = std::max(height, panel->sizeHint().height());
    }
    return {0, height};
}

void TStatusPanels::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    ApplyWidths();
}

void TStatusPanels::ApplyWidths() {
    int left = 0;
    for (size_t i = 0; i < FPanels.size(); ++i) {
        const bool last = i + 1 == FPanels.size();
        // Only the last panel grows into the space that is left; earlier panels keep their width
        // even when that runs past the right edge.
        const int width = last ? std::max(FWidths[i], QWidget::width() - left) : FWidths[i];
        FPanels[i]->setGeometry(left, 0, width, height());
        left += width + PanelSpacing;
    }
}

QLabel* TStatusPanels::Panel(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FPanels[static_cast<size_t>(Index)];
}

std::string TStatusPanels::Text(int Index) const {
    // Called only for its index check, which throws before FTexts is read.
    Panel(Index);
    return FTexts[static_cast<size_t>(Index)].Bytes();
}

void TStatusPanels::SetText(int Index, const std::string& Value) {
    QLabel* panel = Panel(Index);
    TStoredText& text = FTexts[static_cast<size_t>(Index)];
    text = TStoredText(Value);
    panel->setText(text.Shown());
}

int TStatusPanels::Width(int Index) const {
    Panel(Index);
    return FWidths[static_cast<size_t>(Index)];
}

void TStatusPanels::SetWidth(int Index, int Value) {
    Panel(Index);
    FWidths[static_cast<size_t>(Index)] = Value;
    ApplyWidths();
    updateGeometry();
}
