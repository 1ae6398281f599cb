#include "platform/sysutils/TextFile.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/ReadOnlyFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CtrlZ = 26;
constexpr size_t BufferSize = 65536;
constexpr size_t FirstBlockSize = 4096;
// A remembered position of the buffer that has not been searched for yet.
constexpr size_t Unknown = static_cast<size_t>(-1);

EInOutError OpenError(int error) {
    switch (error) {
    case ENOENT:
        return EInOutError(SFileNotFound, 2);
    case ENOTDIR:
    case ENAMETOOLONG:
        return EInOutError(SInvalidFilename, 3);
    case EMFILE:
    case ENFILE:
        return EInOutError(STooManyOpenFiles, 4);
    case EACCES:
    case EPERM:
    case EISDIR:
        return EInOutError(SAccessDenied, 5);
    default:
        return EInOutError(Format(SInOutError, error), error);
    }
}

} // namespace

TTextFileReader::TTextFileReader(const std::string& FileName, TFileCheck Check) {
    Open(AT_FDCWD, FileName, Check);
}

TTextFileReader::TTextFileReader(int Folder, const std::string& Name, TFileCheck Check) {
    Open(Folder, Name, Check);
}

void TTextFileReader::Open(int Folder, const std::string& Name, TFileCheck Check) {
    if (Check == TFileCheck::Open) {
        TReadOnlyFile file(Folder, Name);
        if (!file.IsOpen()) {
            throw OpenError(file.NotRegular() ? EISDIR : file.Error());
        }
        FHandle = file.Release();
        return;
    }
    if (Name.empty()) {
        throw OpenError(ENOENT);
    }
    // Without waiting, and reading so: a name that came to stand for a pipe since it was listed
    // is read as far as it holds anything, never waited on.
    FHandle = openat(Folder, Name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (FHandle < 0) {
        throw OpenError(errno);
    }
}

TTextFileReader::~TTextFileReader() {
    if (FHandle >= 0) {
        close(FHandle);
    }
}

bool TTextFileReader::Fill() {
    if (FPosition < FLength) {
        return true;
    }
    if (FAtEnd) {
        return false;
    }
    FPosition = 0;
    FLength = 0;
    // The first block is one page: a reader of the header lines alone seldom needs more, and the
    // buffer takes its full size only when a second block is read.
    const size_t block = FFilled ? BufferSize : FirstBlockSize;
    if (FCapacity < block) {
        FBuffer = std::make_unique_for_overwrite<char[]>(block);
        FCapacity = block;
    }
    ssize_t got = 0;
    do {
        got = read(FHandle, FBuffer.get(), block);
    } while (got < 0 && errno == EINTR);
    FFilled = true;
    if (got < 0) {
        const int error = errno;
        throw EInOutError(Format(SInOutError, error), error);
    }
    if (got == 0) {
        FAtEnd = true;
        return false;
    }
    FLength = static_cast<size_t>(got);
    FNextCR = FNextLF = Unknown;
    return true;
}

int TTextFileReader::Peek() {
    return Fill() ? static_cast<unsigned char>(FBuffer[FPosition]) : -1;
}

size_t TTextFileReader::NextOf(char C, size_t& Known) {
    if (Known == Unknown || Known < FPosition) {
        const char* from = FBuffer.get() + FPosition;
        const void* hit = std::memchr(from, C, FLength - FPosition);
        Known = hit != nullptr ? static_cast<size_t>(static_cast<const char*>(hit) - FBuffer.get())
                               : FLength;
    }
    return Known;
}

size_t TTextFileReader::LineEndInBlock() {
    // The line ends at the first carriage return or line feed, unless the file ends before.
    size_t stop = std::min(NextOf('\r', FNextCR), NextOf('\n', FNextLF));
    if (const void* end = std::memchr(FBuffer.get() + FPosition, CtrlZ, stop - FPosition)) {
        stop = static_cast<size_t>(static_cast<const char*>(end) - FBuffer.get());
    }
    return stop;
}

std::string TTextFileReader::ReadLn() {
    std::string line;
    ReadLn(line);
    return line;
}

void TTextFileReader::ReadLn(std::string& Line) {
    Line.clear();
    while (Fill()) {
        const size_t stop = LineEndInBlock();
        const size_t length = stop - FPosition;
        if (Line.size() + length > MaxTextLineLength) {
            throw EInOutError(SLineTooLong);
        }
        Line.append(FBuffer.get() + FPosition, length);
        FPosition = stop;
        if (stop == FLength) {
            continue; // the line goes on in the next block
        }
        const char c = FBuffer[stop];
        if (c == CtrlZ) {
            return; // the end of the file, left for Eof to see
        }
        ++FPosition;
        if (c == '\r' && Peek() == '\n') {
            ++FPosition;
        }
        return;
    }
}

std::string_view TTextFileReader::ReadLnView() {
    if (Fill()) {
        const size_t stop = LineEndInBlock();
        // A line that goes on in the next block is put together by ReadLn.
        if (stop < FLength) {
            const std::string_view line(FBuffer.get() + FPosition, stop - FPosition);
            const char c = FBuffer[stop];
            FPosition = stop;
            if (c == CtrlZ) {
                return line; // the end of the file, left for Eof to see
            }
            ++FPosition;
            if (c == '\r' && FPosition == FLength) {
                // Its line feed may start the next block, which takes the place of this one.
                FLine.assign(line);
                if (Peek() == '\n') {
                    ++FPosition;
                }
                return FLine;
            }
            if (c == '\r' && FBuffer[FPosition] == '\n') {
                ++FPosition;
            }
            return line;
        }
    }
    ReadLn(FLine);
    return FLine;
}

bool TTextFileReader::Eof() {
    const int c = Peek();
    return c < 0 || c == CtrlZ;
}
