#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace funfair::desktop {

/// The options of a program. Each is bound to a variable, which keeps its value when the option is not given.
class CommandLine {
public:
    CommandLine(std::string program, std::string summary);
    ~CommandLine();

    /// A name without dashes is a positional argument.
    void option(std::string name, std::string placeholder, std::string& value, std::string help);
    void option(std::string name, std::string placeholder, std::uint64_t& value, std::string help);
    void choice(std::string name, std::vector<std::string> choices, std::string& value, std::string help);
    void flag(std::string name, bool& value, std::string help);

    /// False if it answered --help, and the program has nothing more to do. Throws one line for a bad argument.
    bool parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> parser_;
};

}  // namespace funfair::desktop
