#pragma once
// The command line that main() gives Qt's application object: the program's name and nothing
// more. Every parameter stays the program's own (ParamStr), so that no parameter, such as a part
// number taken from a table, is ever read as one of Qt's options ("-platformpluginpath",
// "-style", "-stylesheet", "-reverse") and chooses what the program loads or how it looks. Qt
// still takes its settings from the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...).
//
//   TQtArguments arguments(argc, argv);
//   QApplication qt(arguments.Count(), arguments.Values());

#include "platform/sysutils/FileUtils.h"

class TQtArguments {
public:
    // Hands argv[1] onwards to SetParamStrings. The object must outlive the application object.
    TQtArguments(int argc, char** argv)
        : FValues{argc > 0 && argv[0] != nullptr ? argv[0] : FNoName, nullptr} {
        SetParamStrings(argc > 1 ? argc - 1 : 0, argc > 1 ? argv + 1 : nullptr);
    }
    TQtArguments(const TQtArguments&) = delete;
    TQtArguments& operator=(const TQtArguments&) = delete;

    int& Count() { return FCount; }
    char** Values() { return FValues; }

private:
    char FNoName[1] = {'\0'};
    int FCount = 1;
    char* FValues[2];
};
