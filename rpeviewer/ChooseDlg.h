#pragma once
// TChooseDlg: the choice dialog ("Choose RPE and Date"). When several pattern files share one
// model number it lists them under a title line, file name, frequency range and feed, and answers
// with the candidate confirmed with OK.

#include "platform/forms/Form.h"
#include "rpeviewer/IndexFile.h"

#include <memory>
#include <optional>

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
    // shows the dialog modally. Returns the index, from 0, of the candidate confirmed with OK;
    // nothing when the dialog closed without one (the close box, or OK on the title line).
    std::optional<int> Execute(TCandidateList Candidates, int Count);

    // OK: a selected candidate line becomes the choice; the dialog closes.
    void BitBtn1Click();
    // The title line chosen: "Please select an antenna"; the dialog stays open.
    void ListBox1Click();

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    std::unique_ptr<Ui::TChooseDlg> FUi;
    std::optional<int> FChoice;
};

extern TChooseDlg* ChooseDlg;
