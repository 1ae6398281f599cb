#include "components/uExecuteApp.h"

#include "platform/classes/StringList.h"
#include "platform/registry/Registry.h"
#include "platform/shell/CommandLine.h"
#include "platform/shell/Process.h"
#include "platform/shell/ShellApi.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/StrUtils.h"

#include <unistd.h>

namespace {

// The exit code of a program that ends with exit(-1): the only code that counts as a failure.
constexpr int FailedExitCode = 255;

} // namespace

TCustomExecuteApp::TCustomExecuteApp(TComponent* AOwner)
    : TComponent(AOwner)
    , FRegistrySettings(std::make_unique<TStringList>()) {}

TCustomExecuteApp::~TCustomExecuteApp() = default;

void TCustomExecuteApp::SetRegistrySettings(const TStringList& Value) {
    FRegistrySettings->Assign(Value);
}

std::string TCustomExecuteApp::EnsureTrailingBackslash(const std::string& Path) {
    return IncludeTrailingPathDelimiter(Path);
}

std::string TCustomExecuteApp::Setting(const std::string& Name) const {
    for (int i = 0; i < FRegistrySettings->Count(); ++i) {
        const std::string& line = (*FRegistrySettings)[i];
        const size_t equals = line.find('=');
        if (equals != std::string::npos && SameText(line.substr(0, equals), Name)) {
            return line.substr(equals + 1);
        }
    }
    return {};
}

std::string TCustomExecuteApp::ReadRegistryFolder() const {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(Setting("Key"), true)) {
        return {};
    }
    const std::string valueName = Setting("Path");
    const std::string section = Setting("Section");
    // The section is only opened, never made.
    if (!registry.OpenKey(section, false)) {
        return {};
    }
    return registry.ReadString(valueName);
}

bool TCustomExecuteApp::Execute() {
    FFullName = FFilePath + FAppName;
    if (!FileExists(FFullName)) {
        if (FExecuteMode == emRegistry) {
            const std::string folder = ReadRegistryFolder();
            if (folder.empty()) {
                // No folder named: nothing to look in. The next run tests the current folder
                // and reads the registry again.
                FFilePath.clear();
                FFullName = FAppName;
                return false;
            }
            FFilePath = EnsureTrailingBackslash(folder);
        } else if (FFilePath.empty() || FFilePath[0] != '/') {
            // A relative folder is taken from the program's folder; an absolute one, such as
            // the folder an earlier run made, stays as it is.
            FFilePath = EnsureTrailingBackslash(ProgramFolder() + FFilePath);
        }
        FFullName = FFilePath + FAppName;
        if (!FileExists(FFullName)) {
            return false;
        }
    }
    if (FExecuteInstance == eiShell) {
        return ShellOpen(FFullName, FFilePath);
    }
    std::vector<std::string> commandLine{FFullName};
    for (std::string& parameter : SplitParameters(FParameters)) {
        commandLine.push_back(std::move(parameter));
    }
    const int exitCode = RunAndWait(commandLine, FFilePath, SW_SHOWNORMAL);
    return exitCode != -1 && exitCode != FailedExitCode;
}

bool TCustomExecuteApp::ShellOpen(const std::string& FileName, const std::string& Folder) {
    // The shell would hand a file that cannot run to the desktop's opener as a document, without
    // the parameters; that is no start of the program.
    if (access(FileName.c_str(), X_OK) != 0) {
        return false;
    }
    return ShellExecute("open", FileName, FParameters, Folder, SW_HIDE) > 32;
}

int TCustomExecuteApp::RunAndWait(const std::vector<std::string>& CommandLine,
                                  const std::string& Folder, int /*ShowCmd*/) {
    // Linux windows are shown as their programs choose; the show state has no part here.
    return ::RunAndWait(CommandLine, Folder);
}
