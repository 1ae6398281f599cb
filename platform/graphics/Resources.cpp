#include "platform/graphics/Resources.h"

#include "platform/graphics/GraphicsConsts.h"
#include "platform/sysutils/StrUtils.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

std::string FindResource(const std::string& Name) {
    std::string found;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt keeps resources of its own under this prefix.
        if (path.startsWith(QStringLiteral(":/qt-project.org/"))) {
            continue;
        }
        const std::string base = QFileInfo(path).completeBaseName().toStdString();
        // Of several files of one name, the first path in order, so the choice never varies.
        const std::string candidate = path.toStdString();
        if (SameText(base, Name) && (found.empty() || candidate < found)) {
            found = candidate;
        }
    }
    if (found.empty()) {
        throw EResNotFound(Format(SResNotFound, Name.c_str()));
    }
    return found;
}

QByteArray ReadResource(const std::string& Name) {
    QFile file(QString::fromStdString(FindResource(Name)));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EResNotFound(Format(SResNotFound, Name.c_str()));
    }
    return file.readAll();
}
