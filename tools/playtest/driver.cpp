/*
 * Runs script commands against one simulation and answers each with JSON. execute parses a line
 * and hands it to dispatch, which finds the command in a table, checks it against the boot state
 * and calls its method with the remaining words. An exception from any of these becomes an answer
 * with the error, so later lines can still run, and finish reports the overall result.
 */
#include "playtest/driver.h"

#include "playtest/arguments.h"

namespace funfair::playtest {

// The monkey's seed is the complement of the simulation's: a different number, but fixed by the
// same options.
Driver::Driver(const SimulationOptions& options) : simulation_(options), monkeyLuck_(~options.seed) {}

std::optional<Json> Driver::execute(std::string_view line) {
    Arguments arguments(line);
    // Blank lines and comments get no answer and do not count as failures.
    if (arguments.isEmpty()) return std::nullopt;
    try {
        Answer answer = dispatch(arguments);
        // Placed ahead of the command's own fields. The time is read after the command has run and
        // rounded to milliseconds, so 1.23456 becomes 1.235.
        answer.insert(answer.begin(), {{"ok", true}, {"t", std::round(Time::sinceStart() * 1000) / 1000}});
        return Json::object(std::move(answer));
    } catch (const std::exception& failure) {
        // Stays set, so one failed command makes finish return false whatever succeeds later.
        anyFailed_ = true;
        // The line is parsed again for its first word, since the arguments above have been partly
        // consumed. That word exists, as empty lines have already returned.
        return Json::object(
            {{"ok", false}, {"error", fmt::format("{}: {}", Arguments(line).word(""), failure.what())}});
    }
}

bool Driver::finish() {
    // Quits before reading the count, so errors raised while quitting are included.
    simulation_.quit();
    return !anyFailed_ && simulation_.errorCount() == 0;
}

Driver::Answer Driver::dispatch(Arguments& arguments) {
    enum class When { Always, BeforeBoot, AfterBoot };
    struct Command {
        std::string_view name;
        When when;
        Answer (Driver::*run)(Arguments&);
    };
    static constexpr Command kCommands[] = {
        {"device", When::Always, &Driver::device},
        {"set", When::Always, &Driver::set},
        {"get", When::Always, &Driver::get},
        {"games", When::Always, &Driver::games},
        {"journal", When::Always, &Driver::journal},
        {"stats", When::Always, &Driver::stats},
        {"level", When::BeforeBoot, &Driver::level},
        {"boot", When::BeforeBoot, &Driver::boot},
        {"wait", When::AfterBoot, &Driver::wait},
        {"until", When::AfterBoot, &Driver::until},
        {"open", When::AfterBoot, &Driver::open},
        {"start", When::AfterBoot, &Driver::start},
        {"pilot", When::AfterBoot, &Driver::pilot},
        {"monkey", When::AfterBoot, &Driver::monkey},
        {"ui", When::AfterBoot, &Driver::ui},
        {"tap", When::AfterBoot, &Driver::tap},
        {"press", When::AfterBoot, &Driver::press},
        {"move", When::AfterBoot, &Driver::move},
        {"release", When::AfterBoot, &Driver::release},
        {"type", When::AfterBoot, &Driver::type},
        {"key", When::AfterBoot, &Driver::key},
        {"pause", When::AfterBoot, &Driver::pause},
        {"resume", When::AfterBoot, &Driver::resume},
        {"message", When::AfterBoot, &Driver::message},
        {"shot", When::AfterBoot, &Driver::shot},
    };

    const auto command = std::ranges::find(kCommands, arguments.word("a command"), &Command::name);
    // Must come before the checks below, which read through the iterator.
    if (command == std::end(kCommands)) throw std::invalid_argument("there is no such command");
    if (command->when == When::BeforeBoot && simulation_.isBooted())
        throw std::logic_error("the app has booted already");
    if (command->when == When::AfterBoot && !simulation_.isBooted()) throw std::logic_error("boot the app first");
    // The name has been consumed, so the method starts at its first argument.
    return (this->*command->run)(arguments);
}

}  // namespace funfair::playtest
