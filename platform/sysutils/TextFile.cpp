#include "platform/sysutils/TextFile.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char CtrlZ = 26;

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

TTextFileReader::TTextFileReader(const std::string& FileName) {
    if (FileName.empty()) {
        throw OpenError(ENOENT);
    }
    // Without waiting: opening a pipe would otherwise block until something writes to it.
    FHandle = open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (FHandle < 0) {
        throw OpenError(errno);
    }
    struct stat info {};
    if (fstat(FHandle, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(FHandle);
        FHandle = -1;
        throw OpenError(EISDIR);
    }
    fcntl(FHandle, F_SETFL, fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
}

TTextFileReader::~TTextFileReader() {
    if (FHandle >= 0) {
        close(FHandle);
    }
}

int TTextFileReader::Peek() {
    if (FPosition < FBuffer.size()) {
        return static_cast<unsigned char>(FBuffer[FPosition]);
    }
    if (FAtEnd) {
        return -1;
    }
    FBuffer.resize(65536);
    FPosition = 0;
    ssize_t got = 0;
    do {
        got = read(FHandle, FBuffer.data(), FBuffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int error = errno;
        FBuffer.clear();
        throw EInOutError(Format(SInOutError, error), error);
    }
    FBuffer.resize(static_cast<size_t>(got));
    if (got == 0) {
        FAtEnd = true;
        return -1;
    }
    return static_cast<unsigned char>(FBuffer[0]);
}

std::string TTextFileReader::ReadLn() {
    std::string line;
    for (;;) {
        const int c = Peek();
        if (c < 0 || c == CtrlZ) {
            return line;
        }
        ++FPosition;
        if (c == '\n') {
            return line;
        }
        if (c == '\r') {
            if (Peek() == '\n') {
                ++FPosition;
            }
            return line;
        }
        if (line.size() == MaxTextLineLength) {
            throw EInOutError(SLineTooLong);
        }
        line += static_cast<char>(c);
    }
}

bool TTextFileReader::Eof() {
    const int c = Peek();
    return c < 0 || c == CtrlZ;
}
