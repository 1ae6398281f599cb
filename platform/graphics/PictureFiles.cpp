#include "platform/graphics/PictureFiles.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"
#include "platform/sysutils/FileUtils.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadPictureFile(const std::string& FileName) {
    std::string bytes;
    std::string reason;
    if (!ReadFileBytes(FileName, bytes, &reason)) {
        throw EFOpenError(Format(SFOpenErrorReason, FileName.c_str(), reason.c_str()));
    }
    return QByteArray::fromStdString(bytes);
}

void WritePictureFile(const std::string& FileName, const QByteArray& Bytes) {
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(FileName)));
    if (FileName.empty() || !file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() ||
        !file.commit()) {
        throw EFCreateError(Format(SFCreateError, FileName.c_str()));
    }
}
