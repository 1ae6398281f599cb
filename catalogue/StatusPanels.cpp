#include "catalogue/StatusPanels.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/StoredText.h"

#include <QHBoxLayout>
#include <QLabel>

TStatusPanels::TStatusPanels(QWidget* Parent)
    : QWidget(Parent) {
    auto* layout = new QHBoxLayout(this); // owned by this widget
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
}

void TStatusPanels::AddPanel(int Width) {
    auto* panel = new QLabel(this); // owned by this widget
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    static_cast<QHBoxLayout*>(layout())->addWidget(panel);
    FPanels.push_back(panel);
    FTexts.emplace_back();
    FWidths.push_back(Width);
    ApplyWidths();
}

void TStatusPanels::ApplyWidths() {
    auto* box = static_cast<QHBoxLayout*>(layout());
    for (size_t i = 0; i < FPanels.size(); ++i) {
        QLabel* panel = FPanels[i];
        const bool last = i + 1 == FPanels.size();
        panel->setMinimumWidth(FWidths[i]);
        panel->setMaximumWidth(last ? QWIDGETSIZE_MAX : FWidths[i]);
        box->setStretchFactor(panel, last ? 1 : 0);
    }
}

QLabel* TStatusPanels::Panel(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FPanels[static_cast<size_t>(Index)];
}

std::string TStatusPanels::Text(int Index) const {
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
}
