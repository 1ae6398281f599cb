#pragma once
// The shell's "open" and its change notice. ShellExecute starts a program file with its
// parameter text split into arguments (CommandLine.h) and hands any other file or folder to the
// desktop's opener (xdg-open); either way it returns at once and does not wait. Processes start
// from an argument vector, never through a shell command line, so blanks, quotes, ";" or "$( )"
// in a name or a parameter reach the program as data.

#include <string>

// Show commands; Linux windows are shown as their programs choose, so they are only recorded.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;

// Results of ShellExecute at or below 32 are failures.
inline constexpr int SE_ERR_OOM = 0; // the system refused to start a process
inline constexpr int SE_ERR_FNF = 2; // the file does not exist
inline constexpr int SE_ERR_PNF = 3; // the folder (of the file, or the working folder)
inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int ERROR_BAD_FORMAT = 11; // a file marked executable that cannot run
inline constexpr int SE_ERR_NOASSOC = 31;   // no opener for the verb or the document

// Performs Operation ("open", or "" for it) on FileName. A relative FileName is looked up in the
// current folder; a bare name that is not there is looked up along PATH. A regular file that may
// be executed starts with Parameters as its arguments; anything else is opened with xdg-open
// (Parameters unused). The process works in Directory ("" for the current folder) in a session
// of its own. Returns a value above 32 when the process started, else one of the codes above.
int ShellExecute(const std::string& Operation, const std::string& FileName,
                 const std::string& Parameters, const std::string& Directory, int ShowCmd);

// The shell change notice sent after file associations change. The desktop learns of the
// association through its own files, so only a recorder hears it.
inline constexpr long SHCNE_ASSOCCHANGED = 0x08000000;
inline constexpr unsigned SHCNF_IDLIST = 0x0000;
void SHChangeNotify(long EventId, unsigned Flags, const void* Item1, const void* Item2);
