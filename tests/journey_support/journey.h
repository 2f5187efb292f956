#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "support/temporary_folder.h"

namespace funfair {

/// A test that plays the whole app through the playtest driver. It fails if the app logs an error.
///
///     play("boot; wait 6; tap wheel");
///     EXPECT_THAT(controls(), Contains("close"));
class Journey : public testing::Test {
protected:
    ~Journey() override;

    /// Read when the first command runs.
    std::uint64_t seed = 1;

    /// Runs commands, one a line or separated by "; ", and gives the last answer. One that fails ends the test.
    Json play(std::string_view commands);
    /// Runs one command that may fail.
    Json attempt(std::string_view command);

    /// Runs `earlier` as a run of the app of its own, in another process on the same data folder. The commands that
    /// follow are then a restart. It must come before any of them.
    void inEarlierRun(const std::function<void()>& earlier);

    std::vector<std::string> texts();
    /// The names of the controls that a finger can reach.
    std::vector<std::string> controls();
    /// The stored value; null if there is none.
    Json setting(std::string_view key);
    /// The journal's entries of one kind since the start or `forgetJournal`, and the names of those.
    Json::Items journal(std::string_view kind);
    std::vector<std::string> journalNames(std::string_view kind = "event");
    /// "win" or "lose" for each level of the game of this id that has been added to its record, in order: through the
    /// shell's panels, or straight from a game that keeps its own flow.
    std::vector<std::string> reports(int gameId);
    void forgetJournal();

    const std::string& dataFolder() const { return folder_.path(); }
    /// For stepping frame by frame, once a command has run.
    playtest::Simulation& simulation() { return driver_.value().simulation(); }

private:
    void quit();

    TemporaryFolder folder_;
    std::optional<playtest::Driver> driver_;
    Json::Items journal_;
};

}  // namespace funfair
