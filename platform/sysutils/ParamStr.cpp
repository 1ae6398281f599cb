// The program's parameters (ParamStr, ParamCount of FileUtils.h), apart from the rest of the
// file helpers because they may ask the Qt application object which words it took: what reads and
// names files links without Qt.

#include "platform/sysutils/FileUtils.h"

#include <QCoreApplication>
#include <QStringList>
#include <optional>
#include <vector>

namespace {

// The parameters main() handed over, once it has.
std::optional<std::vector<std::string>>& GivenParameters() {
    static std::optional<std::vector<std::string>> parameters;
    return parameters;
}

// The program's name and its parameters: those main() handed over, or else the words of the
// command line as the system started the program, less those that whoever made the Qt
// application object took away before (a test harness its own options). The words keep their
// bytes as the system gave them.
std::vector<std::string> CommandLine() {
    if (GivenParameters()) {
        std::vector<std::string> words{ParamStr0()};
        words.insert(words.end(), GivenParameters()->begin(), GivenParameters()->end());
        return words;
    }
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

void SetParamStrings(int Count, const char* const* Values) {
    std::vector<std::string> parameters;
    for (int i = 0; i < Count; ++i) {
        parameters.emplace_back(Values[i] != nullptr ? Values[i] : "");
    }
    GivenParameters() = std::move(parameters);
}
