/*
 * Keeps game time, physics time and the wall clock, and converts moments to and from calendar
 * fields. Each beginFrame counts a frame and moves game time on by the scaled frame length;
 * nextPhysicsStep then lets physics time catch up in fixed steps, and delta answers for whichever
 * of the two is running. The wall clock is the system's unless it is simulated, when it is worked
 * out from the frame count.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

struct GameClock {
    float scale = 1;
    float delta = 0;
    double now = 0;
    double sceneLoadedAt = 0;
    float physicsStep = 0.02f;
    double physicsTime = 0;
    bool inPhysicsStep = false;
};

// Not atomic, unlike the wall clock's state below, so it must stay on one thread.
GameClock game;
int halts = 0;

// Other threads read the wall clock, which in a simulated run follows the frame count.
std::atomic<std::int64_t> frames = 0;
std::atomic<bool> simulated = false;
std::atomic<std::int64_t> millisAtFrameZero = 0;
std::atomic<int> simulatedOffset = 0;

std::int64_t millisOfFrames() {
    // Multiplying first keeps the precision: 90 frames are 1500 ms. Working from the total count
    // stops the rounding from adding up.
    return frames * 1000 / Time::kFramesPerSecond;
}

}  // namespace

Calendar Calendar::fromUnixMillis(std::int64_t millis, int utcOffsetMinutes) {
    const auto moment =
        chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(millis)) + chrono::minutes(utcOffsetMinutes);
    // Rounds down, not towards zero, so moments before 1970 work: -1 ms falls on 31 December 1969
    // at 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(clock.hours().count()),
        .minute = static_cast<int>(clock.minutes().count()),
        .second = static_cast<int>(clock.seconds().count()),
        .dayOfYear = static_cast<int>((midnight - chrono::sys_days(date.year() / 1 / 1)).count()) + 1,
        .dayOfWeek = static_cast<int>(chrono::weekday(midnight).c_encoding()),
    };
}

std::int64_t Calendar::toUnixMillis(int utcOffsetMinutes) const {
    // The offset is taken off to get back to UTC: 10:30 at +120 minutes is 08:30. Hours, minutes
    // and seconds beyond their usual range carry over into the date.
    const auto moment = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                        chrono::minutes(minute - utcOffsetMinutes) + chrono::seconds(second);
    return chrono::milliseconds(moment.time_since_epoch()).count();
}

float Time::delta() {
    return game.inPhysicsStep ? game.physicsStep : game.delta;
}

double Time::now() {
    return game.now;
}

double Time::sinceStart() {
    return static_cast<double>(frames) / kFramesPerSecond;
}

double Time::sinceSceneLoad() {
    return game.now - game.sceneLoadedAt;
}

std::int64_t Time::frameCount() {
    return frames;
}

void Time::setScale(float scale) {
    game.scale = std::max(0.0f, scale);
}

float Time::scale() {
    return game.scale;
}

void Time::setPhysicsStep(float seconds) {
    constexpr float kShortest = 0.0001f;
    // A step of zero or less would keep nextPhysicsStep from ever catching up, and
    // physicsStepFraction divides by it.
    game.physicsStep = std::max(kShortest, seconds);
}

float Time::physicsStep() {
    return game.physicsStep;
}

float Time::physicsStepFraction() {
    // With now at 0.05, physics at 0.04 and a step of 0.02 this is 0.5. Physics time can run
    // slightly ahead, because hasReached forgives a little, hence the lower clamp.
    return std::clamp(static_cast<float>(game.now - game.physicsTime) / game.physicsStep, 0.0f, 1.0f);
}

std::int64_t Time::unixMillis() {
    if (simulated) return millisAtFrameZero + millisOfFrames();
    return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

int Time::utcOffsetMinutes() {
    if (simulated) return simulatedOffset;
    const std::time_t moment = std::time(nullptr);
    std::tm fields{};
    localtime_r(&moment, &fields);
    return static_cast<int>(fields.tm_gmtoff / 60);
}

void Time::simulateWallClock(std::int64_t unixMillis, int utcOffsetMinutes) {
    // Taking off the time of the frames so far makes the clock show the given moment now: at frame
    // 120 the base is 2000 ms earlier.
    millisAtFrameZero = unixMillis - millisOfFrames();
    simulatedOffset = utcOffsetMinutes;
    // Set last, so that a thread that sees the flag also finds the values stored before it.
    simulated = true;
}

void Time::reset() {
    // The halts are left alone, since each living TimeHalt will still count itself down.
    game = {};
    frames = 0;
    simulated = false;
}

void Time::beginFrame() {
    ++frames;
    const double seconds = halts > 0 ? 0 : static_cast<double>(game.scale) / kFramesPerSecond;
    game.delta = static_cast<float>(seconds);
    game.now += seconds;
}

void Time::markSceneLoad() {
    game.sceneLoadedAt = game.now;
}

bool Time::nextPhysicsStep() {
    // Call this until it returns false, which also returns delta to the frame's length. With steps
    // of 0.02 at normal scale, the first frame runs none and the next five run one each, five
    // steps in 0.1 seconds. A halted frame has a delta of 0 and runs none.
    game.inPhysicsStep = game.delta > 0 && hasReached(game.now, game.physicsTime + game.physicsStep);
    if (game.inPhysicsStep) game.physicsTime += game.physicsStep;
    return game.inPhysicsStep;
}

TimeHalt::TimeHalt() {
    // A count rather than a flag, so that overlapping halts end only with the last.
    ++halts;
}

TimeHalt::~TimeHalt() {
    --halts;
}

}  // namespace engine
