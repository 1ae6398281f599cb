#pragma once
// TDirectoryListBox: the folder list of a folder chooser. It shows the open folder's path from
// the root down and, below, the folders inside it (hidden ones left out); a double click or Enter
// opens the folder of an item. Every folder it opens becomes the process's current folder. It
// starts on the process's current folder. Use it in a window description as a promoted
// QListWidget (header "platform/forms/DirectoryListBox.h").

#include <QListWidget>
#include <functional>
#include <string>

class TDirectoryListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TDirectoryListBox(QWidget* Parent = nullptr);

    // The open folder: a full path without a trailing "/", except the root "/".
    std::string Directory() const { return FDirectory; }
    // Opens the folder; fails with EInOutError "Cannot open folder %s" when it cannot be
    // entered, and the list then stays as it was.
    void SetDirectory(const std::string& Value);
    // Opens the folder of the item at Index, as a double click does.
    void OpenItem(int Index);

    // Called after another folder was opened.
    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

private:
    void Fill();

    std::string FDirectory;
    std::function<void()> FOnChange;
};
