#pragma once
// TDriveComboBox: the drive box of a folder chooser. This system has no drive letters: it lists
// the root "/" and the mounted volumes under /media, /mnt and /run/media, by the folder they are
// mounted on. Use it in a window description as a promoted QComboBox (header
// "platform/forms/DriveComboBox.h").

#include <QComboBox>
#include <functional>
#include <string>

class TDriveComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TDriveComboBox(QWidget* Parent = nullptr);

    // The folder of the chosen drive.
    std::string Drive() const;
    // Chooses the drive of that folder; a folder the box does not list changes nothing.
    void SetDrive(const std::string& Value);

    // Called after another drive was chosen.
    void SetOnChange(std::function<void()> Value) { FOnChange = std::move(Value); }

private:
    std::function<void()> FOnChange;
};
