#pragma once
// TQtSettingsAside: while it lives, the settings Qt keeps for itself in the user's configuration
// folder (QtProject.conf, where a file dialog would keep its history and last folder) are neither
// read nor written there. The programs save no settings of their own but the registry's, so every
// Qt dialog that would remember something runs inside one. Scopes may nest; each puts back what
// it found.

#include <QString>

class TQtSettingsAside {
public:
    TQtSettingsAside();
    ~TQtSettingsAside();
    TQtSettingsAside(const TQtSettingsAside&) = delete;
    TQtSettingsAside& operator=(const TQtSettingsAside&) = delete;

private:
    // The folder of the user's settings before, for both formats Qt writes them in.
    QString FNativePath;
    QString FIniPath;
};
