/*
 * Turns a program name into an absolute file path and starts it with posix_spawn. posix_spawn does
 * no PATH search of its own, so callers resolve first and spawn second.
 */
#include "platform/shell/Spawn.h"

#include "platform/sysutils/FileUtils.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

std::string ResolveProgram(const std::string& Name) {
    if (Name.empty()) {
        return std::string();
    }
    // A relative name is made absolute here: the process resolves it only after moving to its
    // working folder.
    if (Name.find('/') != std::string::npos) {
        return Name[0] == '/' ? Name : GetCurrentDir() + "/" + Name;
    }
    // A bare name that exists in the current folder wins over PATH, without the execute check the
    // PATH search makes.
    if (FileExists(Name)) {
        return GetCurrentDir() + "/" + Name;
    }
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // Using <= lets a trailing colon yield a final empty entry, and an empty entry means the
    // current folder: "/bin:" searches /bin and then the current folder.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        const std::string folder =
            end > start ? folders.substr(start, end - start) : GetCurrentDir();
        const std::string candidate = folder + "/" + Name;
        if (FileExists(candidate) && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

pid_t SpawnProcess(const std::vector<std::string>& Argv, const std::string& Folder, bool NewSession,
                   int& Error) {
    Error = 0;
    if (Argv.empty()) {
        Error = ENOENT;
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& item : Argv) {
        // The pointers borrow Argv's buffers, which outlive the spawn; the closing nullptr ends
        // the vector as posix_spawn requires.
        argv.push_back(const_cast<char*>(item.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    if (!Folder.empty()) {
        // The child changes folder before it runs the program, which is why ResolveProgram makes
        // relative names absolute.
        posix_spawn_file_actions_addchdir_np(&actions, Folder.c_str());
    }
    // The child starts with no signal blocked and every signal at its default action, whatever
    // the caller set up for itself.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (NewSession) {
        flags |= POSIX_SPAWN_SETSID;
    }
    posix_spawnattr_setflags(&attributes, flags);

    pid_t pid = -1;
    const int result =
        posix_spawn(&pid, Argv[0].c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number rather than setting errno; the attributes are already
    // released either way.
    if (result != 0) {
        Error = result;
        return -1;
    }
    return pid;
}
