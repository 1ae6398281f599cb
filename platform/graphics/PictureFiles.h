#pragma once
// Reading and writing the bytes of picture files for the picture classes. Internal.

#include <QByteArray>
#include <string>

// The whole file; fails with EFOpenError "Cannot open file %s: reason", also for what is no
// regular file (a pipe is not waited on).
QByteArray ReadPictureFile(const std::string& FileName);

// Replaces the file in one step with the bytes; fails with EFCreateError "Cannot create file %s"
// and leaves the old file as it was.
void WritePictureFile(const std::string& FileName, const QByteArray& Bytes);
