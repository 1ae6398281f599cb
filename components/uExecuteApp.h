#pragma once
// TExecuteApp: finds the file of an outside program and starts it with a parameter text, either
// through the shell (returning at once) or as a child process whose end it waits for. The
// program is looked for first where FilePath points; when it is not there, its folder is taken
// either relative to the running program's folder (emFilePath) or from a registry value
// (emRegistry) named by the Key, Section and Path lines of RegistrySettings. Processes start
// from an argument vector: the program, then the parameter text split at blanks (double quotes
// group), never through a shell command line.

#include "platform/classes/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStringList;

enum TExecuteMode : std::uint8_t { emFilePath = 0, emRegistry = 1 };
enum TExecuteInstance : std::uint8_t { eiShell = 0, eiWait = 1 };

// The launcher with all its state and behaviour.
class TCustomExecuteApp : public TComponent {
public:
    explicit TCustomExecuteApp(TComponent* AOwner);
    ~TCustomExecuteApp() override;

    // Finds the program and starts it as ExecuteInstance says. True when the shell started it
    // (eiShell), or when the started program has ended (eiWait) with any exit code but 255, the
    // code of a program that ends with exit(-1). False when the program file is found nowhere,
    // when the registry names no folder, when the file found may not be executed, or when the
    // start fails. A registry value of another
    // type than a string fails with ERegistryException "Invalid data type for '%s'".
    bool Execute();

    TExecuteInstance ExecuteInstance() const { return FExecuteInstance; }
    void SetExecuteInstance(TExecuteInstance Value) { FExecuteInstance = Value; }
    // The program's folder, empty or ending in "/"; Execute keeps here the folder it last found.
    const std::string& FilePath() const { return FFilePath; }
    void SetFilePath(const std::string& Value) { FFilePath = Value; }
    // The program's file name.
    const std::string& AppName() const { return FAppName; }
    void SetAppName(const std::string& Value) { FAppName = Value; }
    // Name=value lines Key (below HKEY_CURRENT_USER), Section (its subkey) and Path (the name of
    // the string value that holds the folder); names compare without regard to case. Setting it
    // copies the lines.
    TStringList* RegistrySettings() const { return FRegistrySettings.get(); }
    void SetRegistrySettings(const TStringList& Value);
    TExecuteMode ExecuteMode() const { return FExecuteMode; }
    void SetExecuteMode(TExecuteMode Value) { FExecuteMode = Value; }
    // The parameter text handed to the program.
    const std::string& Parameters() const { return FParameters; }
    void SetParameters(const std::string& Value) { FParameters = Value; }
    // FilePath and AppName as Execute last joined them.
    const std::string& FullName() const { return FFullName; }

private:
    // Path with a "/" at its end; an empty Path stays empty.
    static std::string EnsureTrailingBackslash(const std::string& Path);
    // The text after the first "=" of the first line named Name, or "".
    std::string Setting(const std::string& Name) const;
    // The folder named in the registry, without its trailing "/" added.
    std::string ReadRegistryFolder() const;
    bool ShellOpen(const std::string& FileName, const std::string& Folder);
    // The program's exit code, or -1 when it cannot be started.
    static int RunAndWait(const std::vector<std::string>& CommandLine, const std::string& Folder,
                          int ShowCmd);

    TExecuteInstance FExecuteInstance = eiShell;
    std::string FFilePath;
    std::string FAppName;
    std::unique_ptr<TStringList> FRegistrySettings;
    TExecuteMode FExecuteMode = emFilePath;
    std::string FFullName;
    std::string FParameters;
};

// The launcher as window descriptions place it.
class TExecuteApp : public TCustomExecuteApp {
public:
    using TCustomExecuteApp::TCustomExecuteApp;
};
