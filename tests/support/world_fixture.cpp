/*
 * Catches logged errors and gives tests a repeatable world, stepped frame by frame.
 */
#include "support/world_fixture.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {

ErrorTrap::ErrorTrap() {
    Log::setThreshold(LogLevel::Debug);
    // The sink holds `this`, so the destructor must put the former one back before the lists go.
    previous_ = Log::setSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors_.emplace_back(text);
        if (level == LogLevel::Warning) warnings_.emplace_back(text);
    });
}

ErrorTrap::~ErrorTrap() {
    Log::setSink(previous_);
    for (const std::string& error : errors_) ADD_FAILURE() << "an error was logged: " << error;
}

// The world is a member and ErrorTrap a base, so the world is destroyed first and errors logged
// during its teardown still fail the test.
WorldTest::WorldTest() {
    Random::seed(1);
    Time::simulateWallClock(Calendar{.year = 2026, .month = 3, .day = 2, .hour = 12}.toUnixMillis());
}

void WorldTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) world.step();
}

void WorldTest::runSeconds(double duration) {
    runFrames(maths::roundHalfAway(duration * Time::kFramesPerSecond));
}

}  // namespace engine
