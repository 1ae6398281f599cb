#include "rpeviewer/ListChoice.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <utility>

TListChoice::TListChoice(QListWidget* List, std::function<void()> OnChoose)
    : QObject(List)
    , FList(List)
    , FViewport(List->viewport())
    , FOnChoose(std::move(OnChoose)) {
    FViewport->installEventFilter(this);
    QObject::connect(List, &QListWidget::itemSelectionChanged, this,
                     [this] { SelectionChanged(); });
}

void TListChoice::SelectionChanged() {
    if (FPressed) {
        FChanged = true;
        return;
    }
    FOnChoose();
}

bool TListChoice::eventFilter(QObject* Watched, QEvent* Event) {
    // Only the mouse's events are looked at: the list may be going while its viewport gets
    // others.
    if (Watched != FViewport) {
        return false;
    }
    if (Event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(Event);
        FPressed = true;
        FChanged = false;
        FPressedRow = FList->indexAt(press->position().toPoint()).row();
    } else if (Event->type() == QEvent::MouseButtonRelease && FPressed) {
        const auto* release = static_cast<QMouseEvent*>(Event);
        FPressed = false;
        const int row = FList->indexAt(release->position().toPoint()).row();
        // A click on the item already chosen counts as a choice of it.
        const bool clicked = release->button() == Qt::LeftButton && row >= 0 &&
                             row == FPressedRow && FList->item(row)->isSelected();
        if (FChanged || clicked) {
            FChanged = false;
            // Before the list box takes the release: what is chosen is settled by now.
            FOnChoose();
        }
    }
    return false;
}
