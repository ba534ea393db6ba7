#include "support/resetting_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

namespace kollo2 {

ResettingXServer::ResettingXServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO); // its notes about keyboard maps are no test's business
        const std::string fd = std::to_string(ready[1]);
        // No -noreset: that is the point of this server.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    // Xvfb writes its display number once it takes connections; the pipe
    // ends without one when it cannot start.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wait, 1, 30000) == 1 && read(ready[0], &c, 1) == 1 && std::isdigit(c))
        number += c;
    close(ready[0]);
    if (!number.empty())
        name_ = ":" + number;
}

ResettingXServer::~ResettingXServer()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

} // namespace kollo2
