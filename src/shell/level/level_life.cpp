/*
 * Moves a level through its phases: start, decide and restart refuse a call that comes in the
 * wrong phase, while begin and revive set theirs unconditionally.
 */
#include "shell/level/level_life.h"

#include <utility>

namespace funfair {

void LevelLife::onCreate() {
    instance.set(*this);
}

void LevelLife::start() {
    if (phase_ != LevelPhase::Ready) {
        Log::error("a level started that was not ready to");
        return;
    }
    phase_ = LevelPhase::Playing;
}

bool LevelLife::decide() {
    if (isDecided()) return false;
    phase_ = LevelPhase::Decided;
    return true;
}

void LevelLife::restart() {
    if (isReported()) {
        Log::error("a game restarted a level that it had reported");
        return;
    }
    phase_ = LevelPhase::Ready;
}

void LevelLife::begin() {
    phase_ = LevelPhase::Ready;
    hadSecondChance_ = false;
}

bool LevelLife::report() {
    // Marks and tests in one step. A level may be reported without decide having been called; a
    // second report returns false.
    return std::exchange(phase_, LevelPhase::Reported) != LevelPhase::Reported;
}

void LevelLife::revive() {
    phase_ = LevelPhase::Playing;
    hadSecondChance_ = true;
}

}  // namespace funfair
