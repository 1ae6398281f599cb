#pragma once
// TListChoice: follows the chosen item of a list box as the class library's list box tells its
// click event: once for every change of the chosen item, however it comes (a click, a press on
// one item and a release on another, the keys), and once for a click on the item already
// chosen. A change made with a mouse button down is told when the button is released, so that a
// drag across the list is one choice, of the item it ends on.

#include <QObject>
#include <functional>

class QListWidget;
class QWidget;

class TListChoice : public QObject {
public:
    // Follows List, which owns it, and calls OnChoose for every choice.
    TListChoice(QListWidget* List, std::function<void()> OnChoose);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SelectionChanged();

    QListWidget* FList;
    QWidget* FViewport;
    std::function<void()> FOnChoose;
    // A mouse button went down on the list and is not released yet.
    bool FPressed = false;
    // The chosen item changed while the button was down.
    bool FChanged = false;
    // The row the press fell on, -1 when it fell on no item.
    int FPressedRow = -1;
};
