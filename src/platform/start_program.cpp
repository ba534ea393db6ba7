#include "platform/start_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kollo2 {

namespace {
bool Refuse(std::string* whyNot, int error)
{
    if (whyNot)
        *whyNot = std::strerror(error);
    return false;
}
} // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, std::string* whyNot)
{
    // Everything the child needs is built before fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The pipe closes on a successful exec; a failed one writes its errno.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return Refuse(whyNot, errno);
    pid_t child = fork();
    if (child < 0) {
        int error = errno;
        close(report[0]);
        close(report[1]);
        return Refuse(whyNot, error);
    }
    if (child == 0) {
        // Fork twice so that the program is adopted by init and never waits
        // as a zombie on a parent that does not reap it.
        pid_t program = fork();
        if (program > 0)
            _exit(0);
        if (program == 0)
            execvp(argv[0], argv.data());
        // The second fork or the exec failed.
        int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    int readError = errno;
    close(report[0]);
    waitpid(child, nullptr, 0);
    return got == 0 || Refuse(whyNot, got > 0 ? error : readError);
}

} // namespace kollo2
