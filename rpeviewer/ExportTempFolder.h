#pragma once
// TExportTempFolder: a folder of the viewer's own for the temporary files of one export (the
// page's picture and HTML page, the converter's output). It is made afresh under a name that
// nobody can know beforehand, open to its owner alone, so that no file or link that someone placed
// at one of its names can be followed, and no name the person chose in a save dialog before it
// was made can be one of its files. It goes into the program folder when the user may write
// there, else into the user's temporary folder. While it lives it holds a lock on itself, which
// tells the folders of running exports from those that a killed viewer left behind. When it goes
// it removes the files it named, and itself, except the files it was asked to keep.

#include <string>
#include <vector>

class TExportTempFolder {
public:
    // Makes the folder inside ProgramFolder (which ends in "/"), or inside TemporaryFolder() when
    // ProgramFolder takes no new folder. Fails with EFCreateError "Cannot create file %s" naming
    // the folder to be in the temporary folder when neither takes one.
    explicit TExportTempFolder(const std::string& ProgramFolder);
    ~TExportTempFolder();
    TExportTempFolder(const TExportTempFolder&) = delete;
    TExportTempFolder& operator=(const TExportTempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& Path() const { return FPath; }
    // The full name of a file in the folder; the file is removed with the folder.
    std::string File(const std::string& Name);
    // Leaves that file, and so the folder, in place when the folder goes.
    void Keep(const std::string& FileName);

private:
    std::string FPath;
    // The folder, open and locked while it lives; -1 where the file system takes no lock.
    int FLock = -1;
    std::vector<std::string> FFiles;
    std::vector<std::string> FKept;
};

// The user's temporary folder, ending in "/": $TMPDIR, else /tmp.
std::string TemporaryFolder();

// Removes the export folders that viewers which ended before they could remove them (killed, or
// the machine stopped) left in ProgramFolder (which ends in "/") and in the temporary folder:
// folders of the export folders' naming, owned by the user, that no running export holds and
// that hold nothing but files of temporary pages. A folder holding a PDF (an output whose copy
// failed, which a message named) stays, and so does anything else.
void RemoveLeftoverExportFolders(const std::string& ProgramFolder);
