#pragma once
// TChooseDlg: the choice dialog ("Choose RPE and Date"). When several pattern files share one
// model number it lists them under a title line, file name, frequency range and feed, and the
// candidate confirmed with OK becomes the selection window's Choice.

#include "platform/forms/Form.h"
#include "rpeviewer/MainUnit.h"

#include <memory>

class QListWidget;
class QPushButton;

namespace Ui {
class TChooseDlg;
}

class TChooseDlg : public TForm {
public:
    explicit TChooseDlg(TComponent* AOwner);
    ~TChooseDlg() override;

    // Lists the first Count candidates under the title line, selects the first candidate and
    // shows the dialog modally.
    void Execute(TCandidateList Candidates, int Count);
    // True when the last Execute ended with a candidate confirmed; closed any other way (the
    // close box, or OK on the title line) it confirmed none.
    bool Confirmed() const { return FConfirmed; }

    // OK: a selected candidate line becomes the selection window's Choice; the dialog closes.
    void BitBtn1Click();
    // The title line chosen: "Please select an antenna"; the dialog stays open.
    void ListBox1Click();

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    std::unique_ptr<Ui::TChooseDlg> ui;
    bool FConfirmed = false;
};

extern TChooseDlg* ChooseDlg;
