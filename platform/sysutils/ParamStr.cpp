// The program's parameters (ParamStr, ParamCount of FileUtils.h), apart from the rest of the
// file helpers because they ask the Qt application object which words it took: what reads and
// names files links without Qt.

#include "platform/sysutils/FileUtils.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace {

// The words of the command line as the system started the program, less the options the Qt
// application object took for itself ("-platform offscreen", "-style fusion"): those are not the
// program's parameters. The words keep their bytes as the system gave them.
std::vector<std::string> CommandLine() {
    std::string bytes;
    ReadFileBytes("/proc/self/cmdline", bytes);
    std::vector<std::string> words;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        words.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (QCoreApplication::instance() == nullptr || words.empty()) {
        return words;
    }
    const QStringList kept = QCoreApplication::arguments();
    std::vector<std::string> result{words[0]};
    qsizetype next = 1;
    for (size_t i = 1; i < words.size() && next < kept.size(); ++i) {
        if (QString::fromLocal8Bit(words[i].data(), static_cast<qsizetype>(words[i].size())) ==
            kept[next]) {
            result.push_back(words[i]);
            ++next;
        }
    }
    return result;
}

} // namespace

std::string ParamStr(int Index) {
    if (Index == 0) {
        return ParamStr0();
    }
    const std::vector<std::string> words = CommandLine();
    return Index > 0 && static_cast<size_t>(Index) < words.size()
               ? words[static_cast<size_t>(Index)]
               : std::string();
}

int ParamCount() {
    const std::vector<std::string> words = CommandLine();
    return words.empty() ? 0 : static_cast<int>(words.size()) - 1;
}
