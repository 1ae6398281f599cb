#pragma once
// TReadOnlyFile: a file opened by name for reading in a way that cannot block. The name is opened
// without waiting (a named pipe would otherwise wait in open() for a writer, for ever), what it
// stands for is looked at on the open handle, and only a regular file is kept, switched back to
// ordinary reading; a named pipe, a device, a socket or a folder at the name is refused with a
// reason a person can read. Every reader of a file the programs name goes through it.

#include <string>
#include <sys/stat.h>

class TReadOnlyFile {
public:
    // Opens FileName (relative names against the current folder).
    explicit TReadOnlyFile(const std::string& FileName);
    // Opens Name in the open folder Folder (its handle, as dirfd gives it).
    TReadOnlyFile(int Folder, const std::string& Name);
    ~TReadOnlyFile();
    TReadOnlyFile(const TReadOnlyFile&) = delete;
    TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;

    bool IsOpen() const { return FHandle >= 0; }
    // The handle of the open file, -1 when it is not open.
    int Handle() const { return FHandle; }
    // Hands the handle over: the caller closes it from now on.
    int Release();
    // The status of the open file.
    const struct stat& Info() const { return FInfo; }

    // Why the file is not open: the system's error number (ENOENT, EACCES, ...), or 0 when
    // something other than a regular file stands at the name.
    int Error() const { return FError; }
    // Something other than a regular file stands at the name; Kind gives its type bits
    // (S_IFDIR, S_IFIFO, ...), 0 otherwise.
    bool NotRegular() const { return FKind != 0; }
    mode_t Kind() const { return FKind; }
    // Why the file is not open, in the system's words: "No such file or directory", "Permission
    // denied", "Is a directory", "Is a named pipe, not a regular file", ...
    std::string Reason() const;

    // Reads the rest of the open file into Bytes; false (errno set) when a read fails.
    bool ReadAll(std::string& Bytes);

private:
    void Open(int Folder, const std::string& Name);

    int FHandle = -1;
    int FError = 0;
    // The type bits of what stands at the name, when it is no regular file.
    mode_t FKind = 0;
    struct stat FInfo {};
};
