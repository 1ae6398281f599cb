#pragma once
// TSelect: the viewer's main window, the selection window. At start-up it fills the settings
// every window of the viewer works with (program, shared tools, pattern data and export folders,
// and the registry key Software\Varnok, open for the whole run) from section QLXRPE, registers
// the .zpt association once, and writes the settings back when it closes. It lists the indexed
// patterns in three cascading lists (frequency range, type, model); choosing a model, or naming a
// pattern on the command line, opens it in the graph window.

#include "platform/forms/Form.h"
#include "rpeviewer/IndexFile.h"

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QListWidget;
class TFileStream;
class TStringList;
struct TViewerSettings;

namespace Ui {
class TSelect;
}

// The first item of the range list: no range chosen.
inline constexpr const char* AllRanges = "   ALL   ";

class TSelect : public TForm {
public:
    // Runs FormCreate, which fills the settings; a failure there is shown and the window is
    // still made.
    TSelect(TComponent* AOwner, TViewerSettings& Settings);
    ~TSelect() override;

    // Sources of the three list boxes: sorted, each distinct text once.
    std::unique_ptr<TStringList> ModelList;
    std::unique_ptr<TStringList> RangeList;
    std::unique_ptr<TStringList> TypeList;
    // The model number last chosen in the model list.
    std::string SelectedModel;
    // The candidate last confirmed in the choice dialog, from 0.
    int Choice = 0;
    // The .zpt association has been registered.
    bool Associated = false;
    // FileIndx.dat, open for reading while the window is idle; nullptr while no index is open.
    std::unique_ptr<TFileStream> IndexStream;
    // The folders and the registry key of the run.
    TViewerSettings& Settings() const { return FSettings; }

    // Start-up: hint, hint handler, folders, registry, association.
    void FormCreate();
    // Once, when the window first shows: opens the index and acts on the command line.
    void FormShow();
    // Writes the settings.
    void FormClose(TCloseAction& Action);
    // The shared tools folder, with a "/" appended: the registry value "Path" of
    // "Software\Varnok\Common Files", in the program folder when it is relative; the program
    // folder when the value is missing.
    std::string GetCommonFilesPath();
    void ReadRegistry();
    // The twelve values of section QLXRPE, the graph window's options as its menu checks stand.
    void WriteRegistry();
    // Writes the .zpt association into HKEY_CLASSES_ROOT and sets Associated.
    void RegisterFileType();
    // The application's hint handler: the hint into the status bar's panel.
    void DoShowHint();

    // Opens FileIndx.dat (rebuilding it when it cannot be opened) and fills the three lists.
    void LoadIndex();
    void ListBox1Click(); // a frequency range chosen
    void ListBox2Click(); // a type chosen
    void ListBox3Click(); // a model chosen
    // Acts on the first command-line parameter.
    void OpenFromCommandLine();
    // The lookup of OpenFromCommandLine for one parameter: with a full stop a pattern file path,
    // found by its file name; otherwise a part number, found by its model number.
    void OpenParameter(const std::string& Param);
    void SetChoice(int Value) { Choice = Value; }

    void Refresh1Click();  // File > Refresh
    void Location1Click(); // File > Location
    void Exit1Click();     // File > Exit
    void Button1Click();   // Exit

private:
    void ConnectControls();
    // Calls Action for every record of the open index, from its start; nothing while none is open.
    void ForEachRecord(const std::function<void(const TIndexRecord&)>& Action);
    // The range chosen in the range list as lo and hi in GHz; false when none is chosen.
    bool ChosenRange(double& Lo, double& Hi) const;
    // The first records of the index whose model number is Model, in index order.
    void CollectModel(const std::string& Model, TCandidateList& Candidates, int& Count);
    // Opens one record, or the one the person chooses among several; nothing when the choice
    // dialog closes without a candidate confirmed.
    void OpenCandidates(const TCandidateList& Candidates, int Count);
    // Shows the record's pattern in the graph window until the person returns to the selection.
    void OpenPattern(const TIndexRecord& Rec);
    // The row of the list box's selected item, -1 when none is selected.
    static int SelectedRow(const QListWidget* ListBox);
    // Replaces the list box's items with the list's texts as shown, without running its click
    // handler. A chosen item is read back from the list by its row, which keeps its bytes.
    static void FillListBox(QListWidget* ListBox, const TStringList& Items);

    std::unique_ptr<Ui::TSelect> FUi;
    TViewerSettings& FSettings;
    QLabel* FStatusPanel = nullptr;
    bool FShown = false;
};

// The selection window of the run.
extern TSelect* Select;
