/*
 * Implements the exact reads and writes and the size of the stream base on top of a derived Read,
 * Write and Seek, and a file stream over a POSIX file descriptor. A file opened for reading alone
 * goes through TReadOnlyFile; other modes use open and reject folders. The destructor closes the
 * handle.
 */
#include "platform/classes/Streams.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void TStream::ReadBuffer(void* Buffer, int Count) {
    auto* bytes = static_cast<char*>(Buffer);
    int done = 0;
    while (done < Count) {
        const int got = Read(bytes + done, Count - done);
        // A read of 0 before Count bytes means the end came early, so it fails like an error:
        // asking for 10 bytes with 6 left reads 6, then gets 0 and throws.
        if (got <= 0) {
            throw EReadError(SReadError);
        }
        done += got;
    }
}

void TStream::WriteBuffer(const void* Buffer, int Count) {
    const auto* bytes = static_cast<const char*>(Buffer);
    int done = 0;
    while (done < Count) {
        const int put = Write(bytes + done, Count - done);
        if (put <= 0) {
            throw EWriteError(SWriteError);
        }
        done += put;
    }
}

std::int64_t TStream::Size() {
    // The position is saved and restored around the seek to the end, so measuring does not move
    // the stream.
    const std::int64_t position = Position();
    const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return size;
}

TFileStream::TFileStream(const std::string& FileName, unsigned Mode) {
    const bool create = (Mode & fmCreate) == fmCreate;
    // fmCreate has its low two bits clear, so without the create test first it would pass for
    // fmOpenRead; sharing bits lie above those two bits and are ignored.
    if (!create && (Mode & 3) == fmOpenRead) {
        TReadOnlyFile file(FileName);
        if (!file.IsOpen()) {
            throw EFOpenError(Format(SFOpenErrorReason, FileName.c_str(), file.Reason().c_str()));
        }
        FHandle = file.Release();
        return;
    }
    // O_CLOEXEC keeps the handle out of programs that this process starts.
    int flags = O_CLOEXEC;
    if (create) {
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    } else if ((Mode & 3) == fmOpenWrite) {
        flags |= O_WRONLY;
    } else if ((Mode & 3) == fmOpenReadWrite) {
        flags |= O_RDWR;
    } else {
        flags |= O_RDONLY;
    }
    FHandle = open(FileName.c_str(), flags, 0666);
    // errno is saved at once because fstat and close below may change it.
    int error = errno;
    struct stat info {};
    if (FHandle >= 0 && (fstat(FHandle, &info) != 0 || S_ISDIR(info.st_mode))) {
        // A folder can be opened read-only, so it is caught here and reported as EISDIR.
        error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        close(FHandle);
        FHandle = -1;
    }
    if (FHandle < 0) {
        const std::string reason = std::strerror(error);
        if (create) {
            throw EFCreateError(Format(SFCreateErrorReason, FileName.c_str(), reason.c_str()));
        }
        throw EFOpenError(Format(SFOpenErrorReason, FileName.c_str(), reason.c_str()));
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) {
        close(FHandle);
    }
}

int TFileStream::Read(void* Buffer, int Count) {
    if (Count <= 0) {
        return 0;
    }
    ssize_t got = 0;
    do {
        // The call is retried when a signal interrupts it; any other failure returns -1.
        got = read(FHandle, Buffer, static_cast<size_t>(Count));
    } while (got < 0 && errno == EINTR);
    return got < 0 ? -1 : static_cast<int>(got);
}

int TFileStream::Write(const void* Buffer, int Count) {
    if (Count <= 0) {
        return 0;
    }
    ssize_t put = 0;
    do {
        put = write(FHandle, Buffer, static_cast<size_t>(Count));
    } while (put < 0 && errno == EINTR);
    return put < 0 ? -1 : static_cast<int>(put);
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const int whence = Origin == TSeekOrigin::soBeginning
                           ? SEEK_SET
                           : (Origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END);
    const off_t result = lseek(FHandle, static_cast<off_t>(Offset), whence);
    return result < 0 ? -1 : static_cast<std::int64_t>(result);
}
