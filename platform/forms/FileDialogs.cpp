#include "platform/forms/FileDialogs.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/QtSettingsAside.h"
#include "platform/forms/Responder.h"
#include "platform/sysutils/CodePage.h"
#include "platform/sysutils/Exceptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace {

constexpr const char* SReplaceFile = "%s already exists.\r\nDo you want to replace it?";
constexpr const char* SConfirmSaveAs = "Confirm Save As";
constexpr const char* SFolderNotFile = "%s is a folder.\r\nChoose a file name and try again.";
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

bool IsFolder(const std::string& Path) {
    return QFileInfo(PathToQt(Path)).isDir();
}

// The patterns of a list written with ";", "," or blanks between them.
QStringList Patterns(const QString& List) {
    static const QRegularExpression separators(QStringLiteral("[;, ]+"));
    return List.split(separators, Qt::SkipEmptyParts);
}

// "Text Files (*.txt)|*.txt|All|*.*" as Qt's name filters: Qt takes the patterns from the brackets
// at the end, so they are added there unless the description ends with them already.
QStringList NameFilters(const std::string& Filter) {
    QStringList parts = ToQString(Filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QStringList patterns = Patterns(parts[i + 1]);
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        const bool shown =
            description.endsWith(QLatin1Char(')')) && open >= 0 &&
            Patterns(description.mid(open + 1, description.size() - open - 2)) == patterns;
        filters << (shown ? description
                          : description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                                QLatin1Char(')'));
    }
    return filters;
}

} // namespace

// The real dialog, with Qt's own settings put aside from its making to its end: Qt's file dialog
// reads its history and last folder from the user's configuration folder when it is made, and
// writes them back there when it goes.
struct TFileDialog::TQtFileDialog {
    TQtFileDialog(QWidget* Parent, const QString& Title)
        : Dialog(Parent, Title) {}

    TQtSettingsAside Aside;
    QFileDialog Dialog;
};

TFileDialog::TFileDialog(TComponent* AOwner, bool Save)
    : TComponent(AOwner)
    , FSave(Save) {}

TFileDialog::~TFileDialog() = default;

bool ConfirmReplace(const std::string& FileName) {
    if (IsFolder(FileName)) {
        ShowMessageBox(mtWarning, SSaveAs, Format(SFolderNotFile, FileName.c_str()), mbOK);
        return false;
    }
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

// The person chooses in the dialog, ours or Qt's, and the name chosen is checked here in both
// cases: a save dialog asks its replace question in one style, and takes no folder.
bool TFileDialog::Execute() {
    TResponder* responder = Responder();
    const std::string proposed = FFileName;
    for (int turn = 0; responder == nullptr || turn < MaxTurns; ++turn) {
        bool chosen = false;
        if (responder != nullptr) {
            try {
                chosen = responder->FileDialog(*this);
            } catch (...) {
                FQtDialog.reset(); // the dialog the responder was given goes with its turn
                throw;
            }
            if (const std::unique_ptr<TQtFileDialog> qt = std::move(FQtDialog)) {
                // The person's answer, given in the dialog the responder acted on.
                // QFileDialog's own accept checks the name chosen, as its Save button does.
                QDialog& dialog = qt->Dialog;
                if (dialog.isVisible()) {
                    if (chosen) {
                        dialog.accept();
                    } else {
                        dialog.reject();
                    }
                }
                chosen =
                    chosen && qt->Dialog.result() == QDialog::Accepted && TakeChoice(qt->Dialog);
            }
        } else {
            chosen = RunQtDialog();
        }
        if (!chosen) {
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

QFileDialog& TFileDialog::QtDialog() {
    if (!FQtDialog) {
        FQtDialog = NewQtDialog();
        FQtDialog->Dialog.show();
    }
    return FQtDialog->Dialog;
}

bool TFileDialog::RunQtDialog() {
    const std::unique_ptr<TQtFileDialog> qt = NewQtDialog();
    return qt->Dialog.exec() == QDialog::Accepted && TakeChoice(qt->Dialog);
}

bool TFileDialog::TakeChoice(const QFileDialog& Dialog) {
    if (Dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FFileName = PathFromQt(Dialog.selectedFiles().first());
    const qsizetype chosen = NameFilters(FFilter).indexOf(Dialog.selectedNameFilter());
    if (chosen >= 0) {
        FFilterIndex = static_cast<int>(chosen) + 1;
    }
    return true;
}

std::unique_ptr<TFileDialog::TQtFileDialog> TFileDialog::NewQtDialog() const {
    const QString title = ToQString(FTitle.empty() ? (FSave ? SSaveAs : SOpen) : FTitle);
    auto qt = std::make_unique<TQtFileDialog>(QApplication::activeWindow(), title);
    QFileDialog& dialog = qt->Dialog;
    dialog.setAcceptMode(FSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(FSave ? QFileDialog::AnyFile
                             : (FOptions.Contains(ofFileMustExist) ? QFileDialog::ExistingFile
                                                                   : QFileDialog::AnyFile));
    // The replace question is asked once the dialog has closed (Execute), in the programs' style.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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
    return qt;
}

std::vector<std::string> TFileDialog::FilterNames() const {
    std::vector<std::string> names;
    for (const QString& name : NameFilters(FFilter)) {
        names.push_back(FromQString(name));
    }
    return names;
}
