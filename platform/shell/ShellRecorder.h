#pragma once
// The seam between the programs and the processes they start: while a TShellRecorder lives,
// ShellExecute, RunAndWait and SHChangeNotify start nothing and tell nothing; they record what
// they would have done, with the arguments resolved as they would have been started, and report
// the results the recorder is given. Without a recorder the real thing runs. Tests make one on
// the stack; recorders nest, the newest one listening.

#include <string>
#include <vector>

struct TShellRequest {
    enum class TKind {
        Open,        // ShellExecute: a program started or a document opened, not waited for
        RunAndWait,  // RunAndWait: a program started and waited for
        ChangeNotify // SHChangeNotify
    };
    TKind Kind = TKind::Open;
    std::string Verb;       // ShellExecute's operation ("open")
    std::string FileName;   // ShellExecute's file, as given
    std::string Parameters; // ShellExecute's parameter text, as given
    std::string Folder;     // the working folder as given ("" for the current one)
    int ShowCmd = 0;        // ShellExecute's show command
    // What would have been started: the program's absolute path and its arguments; for a
    // document "xdg-open" (the desktop's opener, looked up along PATH when it starts) and the
    // document's absolute path. Empty when nothing would have started.
    std::vector<std::string> Argv;
    long EventId = 0; // SHChangeNotify's event
};

class TShellRecorder {
public:
    TShellRecorder();
    ~TShellRecorder();
    TShellRecorder(const TShellRecorder&) = delete;
    TShellRecorder& operator=(const TShellRecorder&) = delete;

    const std::vector<TShellRequest>& Requests() const { return FRequests; }
    void Clear() { FRequests.clear(); }

    // What ShellExecute reports for a request that would have started (default 42, success);
    // requests that fail before starting (no such file) report their failure as usual.
    void SetShellResult(int Value) { FShellResult = Value; }
    int ShellResult() const { return FShellResult; }
    // The exit code RunAndWait reports for a program that would have started (default 0).
    void SetExitCode(int Value) { FExitCode = Value; }
    int ExitCode() const { return FExitCode; }

    void Record(const TShellRequest& Request) { FRequests.push_back(Request); }

    // The recorder listening now, or nullptr.
    static TShellRecorder* Current();

private:
    TShellRecorder* FPrevious;
    std::vector<TShellRequest> FRequests;
    int FShellResult = 42;
    int FExitCode = 0;
};
