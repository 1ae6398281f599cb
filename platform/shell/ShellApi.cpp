/*
 * Implements the shell's open. Resolve turns a file name into the argument vector to start, or
 * into a failure code. ShellExecute then either records that request with the current shell
 * recorder or spawns it in a new session without waiting. FailureOf maps the spawn's error number
 * to the shell's codes, and SHChangeNotify reaches only a recorder.
 */
#include "platform/shell/ShellApi.h"

#include "platform/shell/CommandLine.h"
#include "platform/shell/ShellRecorder.h"
#include "platform/shell/Spawn.h"
#include "platform/sysutils/FileUtils.h"
#include "platform/sysutils/StrUtils.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

int FailureOf(int error) {
    switch (error) {
    case ENOENT:
        return SE_ERR_FNF;
    case ENOTDIR:
        return SE_ERR_PNF;
    case EACCES:
    case EPERM:
        return SE_ERR_ACCESSDENIED;
    case ENOEXEC:
        return ERROR_BAD_FORMAT;
    default:
        // Any other error number, such as ENOMEM or EAGAIN, is reported as SE_ERR_OOM.
        return SE_ERR_OOM;
    }
}

// What ShellExecute starts for a file: the program with its arguments, or the opener with the
// document. Sets Failure when there is nothing to start.
std::vector<std::string> Resolve(const std::string& FileName, const std::string& Parameters,
                                 const std::string& Directory, int& Failure) {
    Failure = 0;
    if (FileName.empty()) {
        Failure = SE_ERR_FNF;
        return {};
    }
    if (!Directory.empty() && !DirectoryExists(Directory)) {
        Failure = SE_ERR_PNF;
        return {};
    }
    const std::string file = ResolveProgram(FileName);
    struct stat info {};
    if (file.empty() || stat(file.c_str(), &info) != 0) {
        const std::string folder = ExtractFileDir(file.empty() ? FileName : file);
        // Tells a missing folder from a missing file: /no/such/dir/x gives SE_ERR_PNF when
        // /no/such/dir does not exist.
        Failure = !folder.empty() && !DirectoryExists(folder) ? SE_ERR_PNF : SE_ERR_FNF;
        return {};
    }
    if (S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0) {
        std::vector<std::string> argv{file};
        for (const std::string& item : SplitParameters(Parameters)) {
            argv.push_back(item);
        }
        return argv;
    }
    // stat follows links and lets folders through, so a folder, a non-executable file or a device
    // goes to the opener.
    return {"xdg-open", file};
}

} // namespace

int ShellExecute(const std::string& Operation, const std::string& FileName,
                 const std::string& Parameters, const std::string& Directory, int ShowCmd) {
    if (!Operation.empty() && !SameText(Operation, "open")) {
        // Other verbs fail before any lookup, so a recorder never hears them.
        return SE_ERR_NOASSOC;
    }
    int failure = 0;
    const std::vector<std::string> argv = Resolve(FileName, Parameters, Directory, failure);
    if (TShellRecorder* recorder = TShellRecorder::Current()) {
        TShellRequest request;
        request.Kind = TShellRequest::TKind::Open;
        request.Verb = Operation;
        request.FileName = FileName;
        request.Parameters = Parameters;
        request.Folder = Directory;
        request.ShowCmd = ShowCmd;
        request.Argv = argv;
        recorder->Record(request);
        // A failed request is still recorded, with an empty Argv, and its own failure code wins
        // over the recorder's result.
        return failure != 0 ? failure : recorder->ShellResult();
    }
    if (failure != 0) {
        return failure;
    }
    std::vector<std::string> start = argv;
    // The opener is looked up only here, so a recorder sees the bare name xdg-open. No opener on
    // PATH counts as no association.
    if (start[0] == "xdg-open") {
        start[0] = ResolveProgram("xdg-open");
        if (start[0].empty()) {
            return SE_ERR_NOASSOC;
        }
    }
    int error = 0;
    const pid_t pid = SpawnProcess(start, Directory, true, error);
    if (pid < 0) {
        return FailureOf(error);
    }
    // Nothing waits for the program; this thread only collects its exit status when it ends.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // Any value above 32 counts as started; 42 matches the recorder's default.
    return 42;
}

void SHChangeNotify(long EventId, unsigned, const void*, const void*) {
    if (TShellRecorder* recorder = TShellRecorder::Current()) {
        TShellRequest request;
        request.Kind = TShellRequest::TKind::ChangeNotify;
        request.EventId = EventId;
        recorder->Record(request);
    }
}
