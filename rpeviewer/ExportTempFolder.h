#pragma once
// TExportTempFolder: a folder of the viewer's own for the temporary files of one export (the
// page's picture and HTML page, the converter's output). It is made afresh inside a given folder
// under a name that nobody can know beforehand, open to its owner alone, so that no file or link
// that someone placed at one of its names can be followed, and no name the person chose in a save
// dialog before it was made can be one of its files. When it goes it removes the files it named,
// and itself, except the files it was asked to keep.

#include <string>
#include <vector>

class TExportTempFolder {
public:
    // Makes the folder inside Parent (which ends in "/"). Fails with EFCreateError "Cannot create
    // file %s" naming the folder to be when Parent takes no new folder.
    explicit TExportTempFolder(const std::string& Parent);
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
    std::vector<std::string> FFiles;
    std::vector<std::string> FKept;
};
