#include "catalogue/StatusPanels.h"

#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <QHBoxLayout>
#include <QLabel>

TStatusPanels::TStatusPanels(QWidget* Parent)
    : QWidget(Parent) {
    auto* layout = new QHBoxLayout(this); // owned by this widget
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addStretch(1);
}

void TStatusPanels::AddPanel(int Width) {
    auto* panel = new QLabel(this); // owned by this widget
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setFixedWidth(Width);
    auto* box = static_cast<QHBoxLayout*>(layout());
    box->insertWidget(Count(), panel);
    FPanels.push_back(panel);
}

QLabel* TStatusPanels::Panel(int Index) const {
    if (Index < 0 || Index >= Count()) {
        throw EListError(Format(SListIndexError, Index));
    }
    return FPanels[static_cast<size_t>(Index)];
}

std::string TStatusPanels::Text(int Index) const {
    return FromQString(Panel(Index)->text());
}

void TStatusPanels::SetText(int Index, const std::string& Value) {
    Panel(Index)->setText(ToQString(Value));
}

int TStatusPanels::Width(int Index) const {
    return Panel(Index)->minimumWidth();
}

void TStatusPanels::SetWidth(int Index, int Value) {
    Panel(Index)->setFixedWidth(Value);
}
