#pragma once
// Copying and deleting files and fixed waits, as the system's file functions give them.

#include <string>

// Copies the file ExistingFileName to NewFileName; with FailIfExists an existing target is left
// alone and the copy fails, otherwise the target is replaced in one step (never half written).
// False when the source cannot be read or the target cannot be written; errno then holds the
// system's reason, as the system's copy leaves its last error.
bool CopyFile(const std::string& ExistingFileName, const std::string& NewFileName,
              bool FailIfExists);

// Removes a file (not a folder); false when there is none or it cannot be removed.
bool DeleteFile(const std::string& FileName);

// Suspends the calling thread for the given number of milliseconds.
void Sleep(unsigned Milliseconds);
