#include "platform/shell/Process.h"

#include "platform/shell/CommandLine.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/shell/Spawn.h"
#include "platform/sysutils/FileUtils.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

int RunAndWait(const std::vector<std::string>& Argv, const std::string& Folder) {
    std::vector<std::string> argv = Argv;
    bool startable = !argv.empty() && (Folder.empty() || DirectoryExists(Folder));
    if (startable) {
        argv[0] = ResolveProgram(argv[0]);
        startable = FileExists(argv[0]) && access(argv[0].c_str(), X_OK) == 0;
    }
    if (TShellRecorder* recorder = TShellRecorder::Current()) {
        TShellRequest request;
        request.Kind = TShellRequest::TKind::RunAndWait;
        request.Folder = Folder;
        if (startable) {
            request.Argv = argv;
        }
        recorder->Record(request);
        return startable ? recorder->ExitCode() : -1;
    }
    if (!startable) {
        return -1;
    }
    int error = 0;
    const pid_t pid = SpawnProcess(argv, Folder, false, error);
    if (pid < 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

int RunAndWait(const std::string& CommandLine, const std::string& Folder) {
    return RunAndWait(SplitCommandLine(CommandLine), Folder);
}
