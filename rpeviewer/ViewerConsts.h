#pragma once
// The viewer's own messages, word for word, and the registry names it keeps its settings under.

// Software\Varnok\ under HKEY_CURRENT_USER, and the viewer's section of it.
inline constexpr const char* SViewerKey = "Software\\Varnok\\";
inline constexpr const char* SViewerSection = "QLXRPE";

// The selection window and its choice dialog.
inline constexpr const char* SCreatedHint = "QLX RPE Viewer Created: ";
inline constexpr const char* SSelectValidLocation =
    "To recover you must select a valid file location";
inline constexpr const char* SModelFileNotFound = "The file was not found!!!";
inline constexpr const char* SSpecifiedFileNotFound = "The specified file could not be found";
inline constexpr const char* SModelNotFound = "Sorry, that model number was not found";
inline constexpr const char* SSelectAnAntenna = "Please select an antenna";

// The index rebuild.
inline constexpr const char* SNoDataFiles = "No NSMA data files were found in this directory";
inline constexpr const char* SFolderUnreadable = "Cannot read the folder %s: %s";
inline constexpr const char* SNoPointsLine = "the file ends before its NUPOIN line";
inline constexpr const char* SNoPointsLineAsWritten =
    "the file has no NUPOIN line, only \"%s\": header keywords must be written exactly, in "
    "capitals";
inline constexpr const char* SOneFileLeftOut =
    "1 pattern file could not be read and was left out of the index:";
inline constexpr const char* SFilesLeftOut =
    "%d pattern files could not be read and were left out of the index:";
inline constexpr const char* SMoreFilesLeftOut = "... and %d more.";

// What the data page's files add to the RPE number that names a graph page's files.
inline constexpr const char* DataPageFileSuffix = "dat";

// The graph window: loading, printing and exporting.
inline constexpr const char* SPatternFileNotFound = "File was not found";
inline constexpr const char* SPauseBetweenJobs = "Press Ok when ready to print second side";
inline constexpr const char* SFileCreated = "%s successfully created.";
inline constexpr const char* SFileNotWritten = "Cannot write file %s: the disk may be full";
inline constexpr const char* SNoHtmlFile = "Unable to create HTML file for PDF";
inline constexpr const char* SNoPdfFile = "Unable to create PDF file.";
inline constexpr const char* SCreatingFailed = "Creating %s failed";
// The copy of the converter's output, with the system's reason.
inline constexpr const char* SRenamingFailed = "Renaming %s to %s Failed: %s";
