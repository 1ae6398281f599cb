#include "platform/sysutils/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

TReadOnlyFile::TReadOnlyFile(const std::string& FileName) {
    Open(AT_FDCWD, FileName);
}

TReadOnlyFile::TReadOnlyFile(int Folder, const std::string& Name) {
    Open(Folder, Name);
}

TReadOnlyFile::~TReadOnlyFile() {
    if (FHandle >= 0) {
        close(FHandle);
    }
}

void TReadOnlyFile::Open(int Folder, const std::string& Name) {
    if (Name.empty()) {
        FError = ENOENT;
        return;
    }
    // Without waiting: for a regular file the flag changes nothing, a pipe is opened at once
    // instead of waiting for a writer, and a terminal does not become the process's own.
    const int handle = openat(Folder, Name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (handle < 0) {
        FError = errno;
        // A socket cannot be opened at all; say what it is rather than "No such device".
        struct stat info {};
        if (fstatat(Folder, Name.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode)) {
            FKind = info.st_mode & S_IFMT;
            FError = 0;
        }
        return;
    }
    if (fstat(handle, &FInfo) != 0) {
        FError = errno;
        close(handle);
        return;
    }
    if (!S_ISREG(FInfo.st_mode)) {
        FKind = FInfo.st_mode & S_IFMT;
        close(handle);
        return;
    }
    // A regular file is read as any other.
    const int flags = fcntl(handle, F_GETFL);
    if (flags == -1 || fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        FError = errno;
        close(handle);
        return;
    }
    FHandle = handle;
}

int TReadOnlyFile::Release() {
    const int handle = FHandle;
    FHandle = -1;
    return handle;
}

std::string TReadOnlyFile::Reason() const {
    switch (FKind) {
    case 0:
        return std::strerror(FError != 0 ? FError : EBADF);
    case S_IFDIR:
        return std::strerror(EISDIR);
    case S_IFIFO:
        return "Is a named pipe, not a regular file";
    case S_IFCHR:
    case S_IFBLK:
        return "Is a device, not a regular file";
    case S_IFSOCK:
        return "Is a socket, not a regular file";
    default:
        return "Not a regular file";
    }
}

bool TReadOnlyFile::ReadAll(std::string& Bytes) {
    if (FHandle < 0) {
        errno = EBADF;
        return false;
    }
    std::string result;
    result.reserve(static_cast<size_t>(FInfo.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(FHandle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        result.append(buffer, static_cast<size_t>(got));
    }
    Bytes = std::move(result);
    return true;
}
