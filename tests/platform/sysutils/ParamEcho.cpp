// A program for the command-line tests: with the Qt application object made first, as the
// programs make it, writes ParamCount() and then ParamStr(0) .. ParamStr(ParamCount()), one per
// line, to the file named by its environment's PARAM_ECHO_FILE.

#include "platform/forms/QtArguments.h"
#include "platform/sysutils/FileUtils.h"

#include <QApplication>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    TQtArguments arguments(argc, argv);
    QApplication app(arguments.Count(), arguments.Values());
    std::ofstream out(std::getenv("PARAM_ECHO_FILE"), std::ios::binary);
    out << ParamCount() << '\n';
    for (int i = 0; i <= ParamCount(); ++i) {
        out << ParamStr(i) << '\n';
    }
    return out ? 0 : 1;
}
