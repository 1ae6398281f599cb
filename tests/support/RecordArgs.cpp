// record_args: the stand-in for outside programs in tests. Writes its working folder and then
// each of its arguments, one per line, to the file named by VARNOK_RECORD_ARGS (appending), or
// to standard output when that is unset, and ends with the exit code in VARNOK_RECORD_EXIT
// (default 0).

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    std::vector<char> folder(4096);
    std::string text = getcwd(folder.data(), folder.size()) != nullptr ? folder.data() : "";
    text += '\n';
    for (int i = 1; i < argc; ++i) {
        text += argv[i];
        text += '\n';
    }
    const char* target = std::getenv("VARNOK_RECORD_ARGS");
    int handle = STDOUT_FILENO;
    if (target != nullptr && *target != 0) {
        handle = open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (handle < 0) {
            std::perror(target);
            return 125;
        }
    }
    // One write, so records of programs started at once do not interleave.
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(handle, text.data() + done, text.size() - done);
        if (put <= 0) {
            return 125;
        }
        done += static_cast<size_t>(put);
    }
    if (handle != STDOUT_FILENO) {
        close(handle);
    }
    const char* code = std::getenv("VARNOK_RECORD_EXIT");
    return code != nullptr && *code != 0 ? std::atoi(code) : 0;
}
