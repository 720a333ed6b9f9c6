/*
 * Starts an X server as a child process and runs programs against it. The constructor forks the
 * server, reads the display number it reports through a pipe, and keeps either a name or a reason
 * for failing. run() builds on that name: it forks again, points DISPLAY at the server and waits
 * up to a time limit. The server's pid is held from the constructor to the destructor, which stops
 * and reaps it.
 */
#include "tests/platform/render/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace render_tests {

VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe";
        return;
    }
    pid_ = fork();
    if (pid_ < 0) {
        problem_ = "no fork";
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid_ == 0) {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        // The server picks a free display and writes its number to the pipe.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if exec failed. _exit skips the exit handlers and buffered output copied
        // from the test process.
        _exit(127);
    }
    // The parent must drop its write end, or read() would not see end of file when the server
    // dies.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        // Waiting in slices of 200 ms lets the deadline be checked even if the server stays
        // silent.
        if (poll(&p, 1, 200) <= 0) continue;
        char c = 0;
        const ssize_t n = read(fds[0], &c, 1);
        if (n <= 0) break;
        // The number ends with a newline: "99" and a newline give the name ":99".
        if (c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        problem_ = "Xvfb could not be started";
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        // Marks the server as reaped, so the destructor does not signal a pid that may by then
        // belong to another process.
        pid_ = -1;
        return;
    }
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

int VirtualDisplay::run(const std::vector<std::string>& args, const std::string& log, int timeoutSeconds) const {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        setenv("DISPLAY", name_.c_str(), 1);
        // The GL driver keeps memory to the end of the process; leaks are
        // looked for in the headless tests, where our own code runs the same.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv does not search PATH, so args must begin with the program's path.
        execv(argv[0], argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A program ended by a signal also gives -1, like a timeout; 127 means it could not be
    // executed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace render_tests
