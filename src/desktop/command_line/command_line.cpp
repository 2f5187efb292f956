/*
 * Wraps CLI11 so that the programs using it need not include it. Options are bound to the caller's
 * variables by reference, so those must still exist when parse runs, which is when they are
 * filled.
 */
#include "desktop/command_line/command_line.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace funfair::desktop {

// CLI::App takes the description first and the name second, the reverse of this constructor.
CommandLine::CommandLine(std::string program, std::string summary)
    : parser_(std::make_unique<CLI::App>(std::move(summary), std::move(program))) {}

// Defined here because destroying the unique_ptr needs the complete CLI::App, which the header
// only declares.
CommandLine::~CommandLine() = default;

void CommandLine::option(std::string name, std::string placeholder, std::string& value, std::string help) {
    parser_->add_option(std::move(name), value, std::move(help))->option_text(std::move(placeholder));
}

void CommandLine::option(std::string name, std::string placeholder, std::uint64_t& value, std::string help) {
    parser_->add_option(std::move(name), value, std::move(help))->option_text(std::move(placeholder));
}

void CommandLine::choice(std::string name, std::vector<std::string> choices, std::string& value, std::string help) {
    std::string placeholder;
    // The choices "high" and "low" are shown in the help as "high|low".
    for (const std::string& choice : choices) placeholder += (placeholder.empty() ? "" : "|") + choice;
    parser_->add_option(std::move(name), value, std::move(help))
        ->check(CLI::IsMember(choices))
        ->option_text(placeholder);
}

void CommandLine::flag(std::string name, bool& value, std::string help) {
    parser_->add_flag(std::move(name), value, std::move(help));
}

bool CommandLine::parse(int argc, char** argv) {
    try {
        parser_->parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a kind of ParseError, so it must be caught first or asking for
        // help would be reported as a mistake.
        std::fputs(parser_->help().c_str(), stdout);
        return false;
    } catch (const CLI::ParseError& mistake) {
        throw std::invalid_argument(std::string(mistake.what()) + " (see --help)");
    }
}

}  // namespace funfair::desktop
