#pragma once
// The open and save dialogs. A filter is written "description|pattern|description|pattern", with
// several patterns of one entry separated by ";"; FilterIndex counts its entries from 1. A file
// name with a folder makes the dialog open in that folder with that name proposed. After Execute
// returns true, FileName holds the chosen file and FilterIndex the chosen entry.

#include "platform/classes/Component.h"

#include <memory>
#include <string>
#include <vector>

class QFileDialog;

enum TOpenOption : unsigned {
    ofOverwritePrompt = 1, // a save dialog asks before an existing file is replaced
    ofHideReadOnly = 2,
    ofEnableSizing = 4,
    ofFileMustExist = 8, // an open dialog takes only an existing file
};

class TOpenOptions {
public:
    constexpr TOpenOptions() = default;
    constexpr TOpenOptions(TOpenOption Option)
        : FBits(Option) {}
    constexpr bool Contains(TOpenOption Option) const { return (FBits & Option) != 0; }
    constexpr TOpenOptions& operator<<(TOpenOption Option) {
        FBits |= Option;
        return *this;
    }
    friend constexpr TOpenOptions operator|(TOpenOptions A, TOpenOption B) { return A << B; }

private:
    unsigned FBits = 0;
};

class TFileDialog : public TComponent {
public:
    ~TFileDialog() override;

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    void SetFilter(const std::string& Value) { FFilter = Value; }
    // The filter's entries as the dialog lists them: each description followed by its patterns
    // in brackets, unless the description ends with them already.
    std::vector<std::string> FilterNames() const;
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int Value) { FFilterIndex = Value; }
    // Appended, after a full stop, to a chosen name that has no extension ("txt" or ".txt").
    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& Value) { FDefaultExt = Value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& Value) { FFileName = Value; }
    void SetOptions(TOpenOptions Value) { FOptions = Value; }

    bool IsSaveDialog() const { return FSave; }
    // Shows the dialog; true when a file was chosen.
    bool Execute();
    // For a responder: the real dialog a person would see, set up as Execute shows it and shown.
    // Choose in it as a person would (a file, a filter, accept) and return true to take what it
    // holds, or return false to cancel; without it, the responder's SetFileName is the choice.
    QFileDialog& QtDialog();

protected:
    TFileDialog(TComponent* AOwner, bool Save);

private:
    struct TQtFileDialog;
    std::unique_ptr<TQtFileDialog> NewQtDialog() const;
    bool RunQtDialog();
    // Takes the file and the filter chosen in the dialog; false when it holds no file.
    bool TakeChoice(const QFileDialog& Dialog);
    void AddDefaultExt();

    bool FSave = false;
    std::string FTitle;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FDefaultExt;
    std::string FFileName;
    TOpenOptions FOptions;
    // The real dialog a responder acts on, while Execute asks it.
    std::unique_ptr<TQtFileDialog> FQtDialog;
};

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(TComponent* AOwner)
        : TFileDialog(AOwner, false) {}
};

// Asks, as a save dialog with ofOverwritePrompt does, whether an existing file may be replaced:
// true when there is no such file or the person answers Yes. A folder of that name is never
// offered for replacing: the person is told it is a folder, and the answer is false.
bool ConfirmReplace(const std::string& FileName);

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(TComponent* AOwner)
        : TFileDialog(AOwner, true) {}
};
