/*
 * Runs pdfinfo on the file and scans its output for the "Pages:" and "Page size:" lines; a line
 * that is absent leaves the zero default in the returned TPdfInfo.
 */
#include "tests/support/PdfInfo.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>

TPdfInfo PdfInfo(const std::string& File) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QString::fromStdString(File)});
    // A pdfinfo that cannot start yields empty output, so every field stays zero.
    process.waitForFinished(30000);
    const std::string text = process.readAllStandardOutput().toStdString();
    TPdfInfo info;
    const size_t pages = text.find("Pages:");
    if (pages != std::string::npos) {
        std::sscanf(text.c_str() + pages, "Pages: %d", &info.Pages);
    }
    const size_t size = text.find("Page size:");
    if (size != std::string::npos) {
        // For example, "Page size: 595.276 x 841.89 pts (A4)" gives a Width of 595.276 and a
        // Height of 841.89; the text after "pts" is not read.
        std::sscanf(text.c_str() + size, "Page size: %lf x %lf pts", &info.Width, &info.Height);
    }
    return info;
}
