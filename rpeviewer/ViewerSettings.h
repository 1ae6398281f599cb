#pragma once
// TViewerSettings: the folders and the open registry key that the viewer's windows and units work
// with. The selection window fills it at start-up from the program's place and from section
// QLXRPE of Software\Varnok, and writes it back when it closes; every other window is handed it
// by reference and reads it (the folder chooser's choice becomes its SourceDir).

#include <memory>
#include <string>

class TRegIniFile;

struct TViewerSettings {
    TViewerSettings();
    ~TViewerSettings();
    TViewerSettings(const TViewerSettings&) = delete;
    TViewerSettings& operator=(const TViewerSettings&) = delete;

    // The program's folder, ending in "/".
    std::string ExeDir;
    // The shared tools folder (the HTML-to-PDF converter's), ending in "/".
    std::string CommonFilesPath;
    // The NSMA pattern data folder, as stored (no trailing "/").
    std::string SourceDir;
    // Folders proposed for JPEG, GIF and PDF exports.
    std::string JPGfiles;
    std::string GIFfiles;
    std::string PDFfiles;
    // HKEY_CURRENT_USER Software\Varnok\, open for the whole run; the graph window reads its
    // options through it (section "QLXRPE"). nullptr while the registry store could not be opened;
    // readers then keep their defaults.
    std::unique_ptr<TRegIniFile> RegIni;

    // A file or folder the viewer names relative to itself: a relative Path lies inside the
    // program folder, wherever the viewer was started; a full path or "" stays as it is.
    std::string InProgramFolder(const std::string& Path) const;
    // The folder the pattern files are read from and indexed: SourceDir, in the program folder
    // when relative.
    std::string PatternFolder() const;
    // FileIndx.dat and FileIndx.txt in the program folder.
    std::string IndexFileName() const;
    std::string TextIndexFileName() const;
};
