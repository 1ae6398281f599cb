#pragma once
// Files and folders as the programs see them on Linux: the program's own file and folder, the
// command line, the current folder, existence tests and the parts of a file name. Names join with
// "/", a folder given with its trailing delimiter ends in "/". Paths are 8-bit strings passed to
// the system as they are.

#include "platform/sysutils/DateTime.h"

#include <string>

// The program's full file name (the target of /proc/self/exe).
std::string ParamStr0();
// ParamStr(0) is the program's full file name, ParamStr(1) .. ParamStr(ParamCount()) the
// parameters of the command line, as bytes; any other index gives an empty text. They are those
// that main() handed to SetParamStrings, every one of them; without that, the words of the
// system's command line that the Qt application object kept.
std::string ParamStr(int Index);
int ParamCount();
// Makes the Count texts of Values (argv[1] onwards) the program's parameters.
void SetParamStrings(int Count, const char* const* Values);
// The folder of the program's file, ending in "/".
std::string ProgramFolder();
// The seam for tests: while one lives, ProgramFolder() is Folder (a "/" added when it lacks one),
// so that a test can lay out a program folder of its own. The folder before comes back at its end.
class TProgramFolderScope {
public:
    explicit TProgramFolderScope(const std::string& Folder);
    ~TProgramFolderScope();
    TProgramFolderScope(const TProgramFolderScope&) = delete;
    TProgramFolderScope& operator=(const TProgramFolderScope&) = delete;

private:
    std::string FPrevious;
};

// The process's current folder, without a trailing "/" (except the root "/").
std::string GetCurrentDir();
// Makes Dir the current folder; false when it cannot be entered.
bool SetCurrentDir(const std::string& Dir);

// True for an existing file that is no folder (a link counts as what it points to).
bool FileExists(const std::string& FileName);
// True for an existing folder.
bool DirectoryExists(const std::string& Directory);

// The folder part of a file name, up to and including its last "/"; empty when there is none.
std::string ExtractFilePath(const std::string& FileName);
// The folder part without the last "/" (except for the root "/").
std::string ExtractFileDir(const std::string& FileName);
// The part after the last "/".
std::string ExtractFileName(const std::string& FileName);
// The extension of the file name part, from its last "." on ("" when it has none).
std::string ExtractFileExt(const std::string& FileName);
// The file name with its extension replaced by Extension (which carries its "."; empty removes
// the extension).
std::string ChangeFileExt(const std::string& FileName, const std::string& Extension);
// The folder name with a "/" at its end (unchanged when it has one; "" stays "").
std::string IncludeTrailingPathDelimiter(const std::string& Path);
// A name the programs give relative to a folder of their own, the program folder, whatever the
// current folder: a relative FileName lies in Folder (which ends in "/"); a full name, or "",
// stays as it is.
std::string ExpandFileNameIn(const std::string& Folder, const std::string& FileName);

// The time of the file's last change, in local time; false when the file cannot be examined.
bool FileAge(const std::string& FileName, TDateTime& FileDateTime);

// The whole content of a file as bytes; false when it cannot be opened or read, with the reason
// in Reason when one is given. Only a regular file is read, and the open never waits (a named
// pipe, a device, a socket or a folder is refused).
bool ReadFileBytes(const std::string& FileName, std::string& Bytes, std::string* Reason = nullptr);
