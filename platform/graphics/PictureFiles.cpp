#include "platform/graphics/PictureFiles.h"

#include "platform/sysutils/Consts.h"
#include "platform/sysutils/Exceptions.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadPictureFile(const std::string& FileName) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(FileName)));
    if (FileName.empty() || !file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(Format(SFOpenError, FileName.c_str()));
    }
    return file.readAll();
}

void WritePictureFile(const std::string& FileName, const QByteArray& Bytes) {
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(FileName)));
    if (FileName.empty() || !file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() ||
        !file.commit()) {
        throw EFCreateError(Format(SFCreateError, FileName.c_str()));
    }
}
