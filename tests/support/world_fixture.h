#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

/// Collects the errors that are logged while it exists, and fails the test for each one that nobody took.
class ErrorTrap {
public:
    ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ~ErrorTrap();

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

private:
    Log::Sink previous_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

/// A test in a fresh, seeded world whose simulated wall clock starts at 2026-03-02 12:00 UTC.
class WorldTest : public testing::Test, public ErrorTrap {
protected:
    WorldTest();

    void runFrames(int count = 1);
    void runSeconds(double duration);

    World world;
};

}  // namespace engine
