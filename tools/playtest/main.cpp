/*
 * Reads commands from a script or from standard input, runs them in order through one Driver, and
 * prints each answer as a line of JSON. The exit code is 0 if `finish` answers true, and 1 if it
 * does not or an exception reaches `main`.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "desktop/command_line/command_line.h"
#include "playtest/driver.h"

namespace funfair::playtest {
namespace {

bool runScript(int argc, char** argv) {
    SimulationOptions options;
    std::string script;
    desktop::CommandLine line("playtest", "Runs Funfair by commands, on simulated time. See docs/playtest.md.");
    line.option("--data", "DIR", options.dataFolder, "Where progress is kept (default: a fresh temporary folder)");
    line.option("--seed", "N", options.seed, "The seed of all luck (default: 1)");
    line.option("script", "FILE", script, "The commands, one a line (default: standard input)");
    if (!line.parse(argc, argv)) return true;

    std::ifstream file(script);
    // A directory can open as a stream without an error and would then pass for an empty script.
    if (!script.empty() && (!file || std::filesystem::is_directory(script))) {
        throw std::runtime_error("cannot read the script " + script);
    }
    Driver driver(options);
    for (std::string command; std::getline(script.empty() ? std::cin : file, command);) {
        // The flush lets a program that feeds commands through a pipe read each answer before it
        // sends the next.
        if (const auto answer = driver.execute(command)) std::cout << answer->dump() << std::endl;
    }
    return driver.finish();
}

}  // namespace
}  // namespace funfair::playtest

int main(int argc, char** argv) {
    try {
        return funfair::playtest::runScript(argc, argv) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return 1;
    }
}
