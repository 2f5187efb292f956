#pragma once

#include <optional>
#include <string_view>

#include "playtest/simulation.h"

namespace funfair::playtest {

class Arguments;

/// Runs the app by one-line commands, and answers each with a JSON object. docs/playtest.md lists them.
class Driver {
public:
    /// Throws if the data folder cannot be used.
    explicit Driver(const SimulationOptions& options = {});

    /// None for a blank line or a comment. A command that fails answers {"ok":false,"error":...} and throws nothing.
    std::optional<Json> execute(std::string_view line);

    /// Quits the app. True if every command succeeded and no error was logged.
    bool finish();

    Simulation& simulation() { return simulation_; }

private:
    using Answer = Json::Members;

    Answer dispatch(Arguments& arguments);

    // The state of the app and the device: state_commands.cpp.
    Answer device(Arguments&);
    Answer set(Arguments&);
    Answer get(Arguments&);
    Answer games(Arguments&);
    Answer level(Arguments&);
    Answer pause(Arguments&);
    Answer resume(Arguments&);
    Answer message(Arguments&);
    Answer journal(Arguments&);
    Answer shot(Arguments&);
    Answer stats(Arguments&);

    // Time and touches: play_commands.cpp.
    Answer boot(Arguments&);
    Answer wait(Arguments&);
    Answer until(Arguments&);
    Answer open(Arguments&);
    Answer start(Arguments&);
    Answer pilot(Arguments&);
    Answer monkey(Arguments&);
    Answer ui(Arguments&);
    Answer tap(Arguments&);
    Answer press(Arguments&);
    Answer move(Arguments&);
    Answer release(Arguments&);
    Answer type(Arguments&);
    Answer key(Arguments&);

    /// Runs the frames in which lifted fingers leave the screen.
    void settleTouches();

    Simulation simulation_;
    RandomStream monkeyLuck_;
    bool anyFailed_ = false;
};

}  // namespace funfair::playtest
