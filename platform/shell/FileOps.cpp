/*
 * Wraps system calls for copying, deleting and waiting. CopyFile streams the source through a
 * TSafeFileWriter in 64 KiB reads and turns a caught stream exception into an errno value for its
 * caller.
 */
#include "platform/shell/FileOps.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/ReadOnlyFile.h"
#include "platform/sysutils/SafeFile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

bool CopyFile(const std::string& ExistingFileName, const std::string& NewFileName,
              bool FailIfExists) {
    struct stat info {};
    // lstat, so a dangling symbolic link at the target counts as existing too.
    if (FailIfExists && lstat(NewFileName.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    TReadOnlyFile file(ExistingFileName);
    if (!file.IsOpen()) {
        // A source that is not a regular file reports EISDIR for a folder and EINVAL for anything
        // else.
        errno = !file.NotRegular() ? file.Error() : (file.Kind() == S_IFDIR ? EISDIR : EINVAL);
        return false;
    }
    const int source = file.Handle();
    int error = 0;
    try {
        TSafeFileWriter target(NewFileName);
        char buffer[65536];
        for (;;) {
            const ssize_t got = read(source, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw EReadError(SReadError, errno);
            }
            if (got == 0) {
                break;
            }
            target.Write(buffer, static_cast<size_t>(got));
        }
        // Commit is reached only after the whole source was read; any read or write failure throws
        // past it.
        target.Commit();
    } catch (const EStreamError& e) {
        error = e.ErrorCode() != 0 ? e.ErrorCode() : EIO;
    }
    errno = error;
    return error == 0;
}

bool DeleteFile(const std::string& FileName) {
    struct stat info {};
    // lstat, so a symbolic link is removed itself, even one that leads to a folder.
    if (FileName.empty() || lstat(FileName.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return false;
    }
    return unlink(FileName.c_str()) == 0;
}

void Sleep(unsigned Milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
