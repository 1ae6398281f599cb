#include "platform/forms/QtSettingsAside.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// A folder that no file can be made in, whoever asks: the device file that discards writes is no
// folder.
const char* const Nowhere = "/dev/null";

// The folder where Qt keeps the user's settings of that format now.
QString UserSettingsFolder(QSettings::Format Format) {
    const QSettings probe(Format, QSettings::UserScope, QStringLiteral("QtProject"));
    return QFileInfo(probe.fileName()).absolutePath();
}

} // namespace

TQtSettingsAside::TQtSettingsAside()
    : FNativePath(UserSettingsFolder(QSettings::NativeFormat))
    , FIniPath(UserSettingsFolder(QSettings::IniFormat)) {
    const QString nowhere = QString::fromLatin1(Nowhere);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

TQtSettingsAside::~TQtSettingsAside() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FNativePath);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FIniPath);
}
