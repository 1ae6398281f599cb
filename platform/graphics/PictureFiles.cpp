/*
 * Thin wrappers that turn the file helpers' results into the picture classes' exceptions,
 * converting between std::string and QByteArray.
 */
#include "platform/graphics/PictureFiles.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/SafeFile.h"

#include <cerrno>
#include <cstring>

QByteArray ReadPictureFile(const std::string& FileName) {
    std::string bytes;
    std::string reason;
    if (!ReadFileBytes(FileName, bytes, &reason)) {
        throw EFOpenError(Format(SFOpenErrorReason, FileName.c_str(), reason.c_str()));
    }
    return QByteArray::fromStdString(bytes);
}

void WritePictureFile(const std::string& FileName, const QByteArray& Bytes) {
    if (FileName.empty()) {
        // An empty name fails here with the system's text for ENOENT instead of reaching
        // SafeWriteFile.
        throw EFCreateError(Format(SFCreateErrorReason, "", std::strerror(ENOENT)));
    }
    SafeWriteFile(FileName, Bytes.toStdString());
}
