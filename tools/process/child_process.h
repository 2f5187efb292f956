#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Runs a function in a process of its own, and kills that at the latest when this goes.
class ChildProcess {
public:
    /// What `body` returns is the exit code. One that throws says why on standard error, and exits with 1.
    explicit ChildProcess(const std::function<int()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the end. Gives the exit code, or minus the signal that ended it.
    int wait();
    /// Sends a signal, then waits.
    int stop(int signal = SIGKILL);
    /// The process's id while it runs, to read what the system says of it.
    int id() const { return id_; }

private:
    int id_;
};

/// Runs a program and reads what it prints. Each of `settings` sets ("NAME=value") or clears ("NAME") a variable.
class Program {
public:
    explicit Program(std::vector<std::string> arguments, std::vector<std::string> settings = {});
    ~Program();

    /// Reads its output and its errors up to a line that holds `text`, and gives that line. Throws, with what it read,
    /// if the output ends or goes quiet for a minute first.
    std::string awaitLine(const std::string& text);
    int wait() { return child_.wait(); }
    int stop(int signal = SIGKILL) { return child_.stop(signal); }
    int id() const { return child_.id(); }

private:
    struct Pipe {
        Pipe();
        int ends[2];
    };

    Pipe output_;
    ChildProcess child_;
};

}  // namespace engine
