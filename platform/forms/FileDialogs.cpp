#include "platform/forms/FileDialogs.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Responder.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Exceptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

namespace {

constexpr const char* SReplaceFile = "%s already exists.\r\nDo you want to replace it?";
constexpr const char* SConfirmSaveAs = "Confirm Save As";
constexpr const char* SFileNotFound = "%s\r\nFile not found.\r\nCheck the file name and try again.";
constexpr const char* SOpen = "Open";
constexpr const char* SSaveAs = "Save As";
// A responder that never settles on a file gives up here.
constexpr int MaxTurns = 100;

QString PathToQt(const std::string& Path) {
    return QFile::decodeName(QByteArray::fromStdString(Path));
}

std::string PathFromQt(const QString& Path) {
    return QFile::encodeName(Path).toStdString();
}

bool FileExists(const std::string& Path) {
    return QFileInfo::exists(PathToQt(Path));
}

// "Text Files (*.txt)|*.txt|All|*.*" as Qt's name filters.
QStringList NameFilters(const std::string& Filter) {
    QStringList parts = ToQString(Filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

} // namespace

bool ConfirmReplace(const std::string& FileName) {
    return !FileExists(FileName) ||
           ShowMessageBox(mtWarning, SConfirmSaveAs, Format(SReplaceFile, FileName.c_str()),
                          mbYes | mbNo) == mrYes;
}

void TFileDialog::AddDefaultExt() {
    std::string ext = FDefaultExt;
    while (!ext.empty() && ext.front() == '.') {
        ext.erase(ext.begin());
    }
    if (ext.empty() || FFileName.empty()) {
        return;
    }
    const size_t slash = FFileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? FFileName : FFileName.substr(slash + 1);
    if (!name.empty() && name.find('.') == std::string::npos) {
        FFileName += "." + ext;
    }
}

bool TFileDialog::Execute() {
    TResponder* responder = Responder();
    if (responder == nullptr) {
        return RunQtDialog();
    }
    const std::string proposed = FFileName;
    for (int turn = 0; turn < MaxTurns; ++turn) {
        if (!responder->FileDialog(*this)) {
            FFileName = proposed;
            return false;
        }
        AddDefaultExt();
        if (FSave && FOptions.Contains(ofOverwritePrompt) && !ConfirmReplace(FFileName)) {
            continue;
        }
        if (!FSave && FOptions.Contains(ofFileMustExist) && !FileExists(FFileName)) {
            ShowMessageBox(mtWarning, FTitle.empty() ? SOpen : FTitle,
                           Format(SFileNotFound, FFileName.c_str()), mbOK);
            continue;
        }
        return true;
    }
    FFileName = proposed;
    return false;
}

bool TFileDialog::RunQtDialog() {
    const QString title = ToQString(FTitle.empty() ? (FSave ? SSaveAs : SOpen) : FTitle);
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(FSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(FSave ? QFileDialog::AnyFile
                             : (FOptions.Contains(ofFileMustExist) ? QFileDialog::ExistingFile
                                                                   : QFileDialog::AnyFile));
    if (FSave && !FOptions.Contains(ofOverwritePrompt)) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    const QStringList filters = NameFilters(FFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = FFilterIndex >= 1 && FFilterIndex <= filters.size() ? FFilterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    std::string ext = FDefaultExt;
    while (!ext.empty() && ext.front() == '.') {
        ext.erase(ext.begin());
    }
    dialog.setDefaultSuffix(ToQString(ext));
    const QString name = PathToQt(FFileName);
    if (FFileName.find('/') != std::string::npos) {
        dialog.setDirectory(QFileInfo(name).absolutePath());
        dialog.selectFile(QFileInfo(name).fileName());
    } else {
        dialog.setDirectory(QDir::currentPath());
        if (!name.isEmpty()) {
            dialog.selectFile(name);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FFileName = PathFromQt(dialog.selectedFiles().first());
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) {
        FFilterIndex = static_cast<int>(chosen) + 1;
    }
    return true;
}
