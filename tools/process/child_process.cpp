/*
 * Runs a function in a forked process and, on top of that, a program whose output the parent reads
 * through a pipe. The pipe is made before the fork so that both sides share it; the child points
 * its output and errors at the write end, then replaces itself with the program. An id above zero
 * marks a process that wait() has not yet collected.
 */
#include "process/child_process.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void become(std::vector<std::string>& arguments, std::vector<std::string>& settings, int output) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // putenv keeps the pointer itself, so these strings must live until execvp.
    for (std::string& setting : settings) putenv(setting.data());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execvp(pointers[0], pointers.data());
    fail("cannot run " + arguments[0]);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& body) {
    // Text still buffered would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) fail("cannot fork");
    if (id_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int code = 1;
    try {
        code = body();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
    std::fflush(nullptr);
    // Skips the exit handlers inherited from the parent, so the flush above has to be explicit.
    _exit(code);
}

ChildProcess::~ChildProcess() {
    if (id_ > 0) stop();
}

int ChildProcess::wait() {
    if (id_ <= 0) throw std::logic_error("the process has ended already");
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    // Exit code 3 gives 3, and SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int ChildProcess::stop(int signal) {
    if (id_ > 0) kill(id_, signal);
    return wait();
}

Program::Pipe::Pipe() {
    if (pipe2(ends, O_CLOEXEC) != 0) fail("cannot make a pipe");
}

Program::Program(std::vector<std::string> arguments, std::vector<std::string> settings)
    : child_([&]() -> int { become(arguments, settings, output_.ends[1]); }) {
    // While the parent held this end open, read would never see the output end.
    close(output_.ends[1]);
}

Program::~Program() {
    close(output_.ends[0]);
}

std::string Program::awaitLine(const std::string& text) {
    constexpr int kPatienceMillis = 60'000;
    std::string before;
    std::string line;
    pollfd readable{.fd = output_.ends[0], .events = POLLIN};
    // Reads single bytes, so nothing past the found line is consumed and the next call starts
    // right after it.
    for (char c = 0; poll(&readable, 1, kPatienceMillis) > 0 && read(readable.fd, &c, 1) == 1;) {
        if (c != '\n') {
            line += c;
        } else if (line.find(text) != line.npos) {
            return line;
        } else {
            before += std::exchange(line, {}) + '\n';
        }
    }
    throw std::runtime_error("the program never printed \"" + text + "\", only:\n" + before + line);
}

}  // namespace engine
