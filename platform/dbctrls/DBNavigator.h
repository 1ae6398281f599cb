#pragma once
// TDBNavigator: a row of buttons that move the cursor of its data source's dataset to the first,
// prior, next and last record. A button is enabled only where its move can go somewhere: first
// and prior while the dataset is not at its beginning, next and last while it is not at its end;
// all are disabled while the dataset is closed or there is no data source. Each button has its
// hint ("First record", ...), shown as a tooltip while ShowHint is on and as the application's
// hint in any case. It keeps its size when the window around it grows. Use it in a window
// description as a promoted QWidget (header "platform/dbctrls/DBNavigator.h") and bind it in the
// window's constructor with SetDataSource.

#include "platform/db/DataLink.h"

#include <QWidget>
#include <array>
#include <string>

class QToolButton;
class TDataSource;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast };

class TDBNavigator : public QWidget {
    Q_OBJECT

public:
    explicit TDBNavigator(QWidget* Parent = nullptr);
    ~TDBNavigator() override;

    void SetDataSource(TDataSource* Value);

    // Whether the buttons' hints show as tooltips; on unless set off.
    void SetShowHint(bool Value);

    // Does what the button does, as a click on it; a failure of the move reaches the caller.
    void BtnClick(TNavigateBtn Index);
    // The button itself, to read its state.
    QToolButton* Buttons(TNavigateBtn Index) const { return FButtons[Index]; }
    // The button's hint.
    std::string Hint(TNavigateBtn Index) const;

private:
    class TNavDataLink : public TDataLink {
    public:
        explicit TNavDataLink(TDBNavigator& Navigator)
            : FNavigator(Navigator) {}

    protected:
        void ActiveChanged() override { FNavigator.UpdateButtons(); }
        void DataSetChanged() override { FNavigator.UpdateButtons(); }
        void EditingChanged() override { FNavigator.UpdateButtons(); }

    private:
        TDBNavigator& FNavigator;
    };

    void UpdateButtons();
    void UpdateHints();

    TNavDataLink FDataLink{*this};
    std::array<QToolButton*, 4> FButtons{}; // children of the navigator
    bool FShowHint = true;
};
