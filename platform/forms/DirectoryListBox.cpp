/*
 * Keeps one open folder as an encoded path and rebuilds the list from it. The list has a row for
 * each folder from the root down, then the folders inside, and each row holds its full path in
 * Qt::UserRole. SetDirectory checks a folder, makes it current and refills the list; OpenItem
 * feeds it a row's stored path.
 */
#include "platform/forms/DirectoryListBox.h"

#include "platform/forms/Application.h"
#include "platform/sysutils/Exceptions.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <algorithm>

namespace {

constexpr const char* SCannotOpenFolder = "Cannot open folder %s";

QString PathToQt(const std::string& Path) {
    return QFile::decodeName(QByteArray::fromStdString(Path));
}

std::string PathFromQt(const QString& Path) {
    return QFile::encodeName(Path).toStdString();
}

} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* Parent)
    : QListWidget(Parent) {
    FDirectory = PathFromQt(QDir::cleanPath(QDir::currentPath()));
    Fill();
    // Guarded, so a folder that cannot be opened from a double click shows its EInOutError in the
    // error box instead of escaping through Qt.
    connect(this, &QListWidget::itemActivated, this,
            Guarded([this](QListWidgetItem* Item) { OpenItem(row(Item)); }));
}

void TDirectoryListBox::SetDirectory(const std::string& Value) {
    const QString path = QDir::cleanPath(QDir(PathToQt(Value)).absolutePath());
    const QDir folder(path);
    // Every check comes before FDirectory or the rows change, so a failure leaves both as they
    // were. A relative Value is resolved against the current folder first.
    if (!folder.exists() || !folder.isReadable() || !QDir::setCurrent(path)) {
        throw EInOutError(Format(SCannotOpenFolder, Value.c_str()));
    }
    FDirectory = PathFromQt(path);
    Fill();
    if (FOnChange) {
        FOnChange();
    }
}

void TDirectoryListBox::OpenItem(int Index) {
    QListWidgetItem* entry = item(Index);
    if (entry != nullptr) {
        SetDirectory(PathFromQt(entry->data(Qt::UserRole).toString()));
    }
}

void TDirectoryListBox::Fill() {
    clear();
    const QString current = PathToQt(FDirectory);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The path from the root down to the open folder.
    QStringList parts = current.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    // Each level indents two spaces. For "/home/ann" the rows are "/", "  home" holding /home and
    // "    ann" holding /home/ann, and that last row becomes current before the children are
    // added.
    auto add = [this](const QIcon& icon, int depth, const QString& text, const QString& full) {
        auto* entry = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + text, this);
        entry->setData(Qt::UserRole, full);
    };
    add(open, 0, path, path);
    for (int i = 0; i < parts.size(); ++i) {
        // Only the root path ends in "/", so a separator goes in before every part but the first.
        path =
            path.endsWith(QLatin1Char('/')) ? path + parts[i] : path + QLatin1Char('/') + parts[i];
        add(open, i + 1, parts[i], path);
    }
    setCurrentRow(count() - 1);

    // The folders inside it, in name order.
    QStringList children = QDir(current).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(children.begin(), children.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    // Avoids "//" under the root. The children sit one level below the open folder, six spaces in
    // for /home/ann.
    const QString prefix =
        current.endsWith(QLatin1Char('/')) ? current : current + QLatin1Char('/');
    for (const QString& child : children) {
        add(closed, static_cast<int>(parts.size()) + 1, child, prefix + child);
    }
}
