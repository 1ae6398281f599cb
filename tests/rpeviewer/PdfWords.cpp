/*
 * Runs pdftotext with -bbox on the first page only, with its HTML sent to standard output, and
 * picks each word element's box and text out of it with a regular expression. If the program
 * cannot start there is no output, and the list comes back empty.
 */
#include "tests/rpeviewer/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

std::vector<TBox> PdfWords(const std::string& File) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                   QString::fromStdString(File), QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Static, so it is compiled once. It needs the four attributes in exactly this order, and it
    // takes the word text as it stands in the HTML, without undoing character escapes.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" )re"
                       R"re(xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    std::vector<TBox> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(),
                         m.captured(5).toStdString()});
    }
    return words;
}
