/*
 * Builds the Wait values a routine awaits; the timed ones store an absolute due time, taken from
 * the clock when they are made.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace engine {

Wait seconds(float duration) {
    return Wait(Wait::Kind::GameTime, Time::now() + duration);
}

Wait unscaledSeconds(float duration) {
    return Wait(Wait::Kind::UnscaledTime, Time::sinceStart() + duration);
}

Wait nextFrame() {
    // Already due, but the scheduler resumes timed waits only in a later frame.
    return seconds(0);
}

Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait nextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

Wait until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

}  // namespace engine
