/*
 * Fills a combo box once, at construction, with the root and the valid, ready volumes mounted
 * under the listed folders. Each item holds its mount folder as data, and Drive and SetDrive
 * convert that data to and from file-name bytes.
 */
#include "platform/forms/DriveComboBox.h"

#include "platform/forms/Application.h"

#include <QFile>
#include <QStorageInfo>

TDriveComboBox::TDriveComboBox(QWidget* Parent)
    : QComboBox(Parent) {
    addItem(QStringLiteral("/"), QStringLiteral("/"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        const bool listed = root.startsWith(QStringLiteral("/media/")) ||
                            root.startsWith(QStringLiteral("/mnt/")) ||
                            root.startsWith(QStringLiteral("/run/media/"));
        if (listed && volume.isValid() && volume.isReady()) {
            // A volume named STICK on /media/usb shows as "/media/usb [STICK]"; one without a name
            // shows only its folder.
            const QString name = volume.name().isEmpty() ? root
                                                         : root + QStringLiteral(" [") +
                                                               volume.name() + QLatin1Char(']');
            addItem(name, root);
        }
    }
    // Connected after filling, so the items added above do not call FOnChange, while a change of
    // index made by SetDrive does.
    connect(this, &QComboBox::currentIndexChanged, this, Guarded([this] {
                if (FOnChange) {
                    FOnChange();
                }
            }));
}

std::string TDriveComboBox::Drive() const {
    return QFile::encodeName(currentData().toString()).toStdString();
}

void TDriveComboBox::SetDrive(const std::string& Value) {
    const int index = findData(QFile::decodeName(QByteArray::fromStdString(Value)));
    if (index >= 0) {
        setCurrentIndex(index);
    }
}
