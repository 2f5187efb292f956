#pragma once

#include <cstdint>

namespace engine {

/// A moment as a calendar shows it.
struct Calendar {
    int year = 1970;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  ///< 1..366
    int dayOfWeek = 4;  ///< 0 is Sunday

    static Calendar fromUnixMillis(std::int64_t millis, int utcOffsetMinutes = 0);
    /// Reads the fields from `year` to `second`.
    std::int64_t toUnixMillis(int utcOffsetMinutes = 0) const;
};

/// The one clock. Logic advances in fixed frames whatever the display does.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    /// Scaled seconds of this frame; inside a physics step, the length of that step.
    static float delta();
    static float unscaledDelta() { return kFrameSeconds; }
    /// Scaled seconds since the app started.
    static double now();
    /// Unscaled seconds since the app started.
    static double sinceStart();
    /// Scaled seconds since the current scene was loaded.
    static double sinceSceneLoad();
    static std::int64_t frameCount();

    /// Cosmetic loops that need not move at the full rate, such as a bob or a pulse, move only on these frames, all of
    /// them together: a screen on which nothing else moves is then drawn this many times a second, not sixty.
    static constexpr int kAmbientFramesPerSecond = 20;
    static bool isAmbientFrame() { return frameCount() % (kFramesPerSecond / kAmbientFramesPerSecond) == 0; }

    /// Takes effect with the next frame. At 0 frame steps, input and the dispatcher still run.
    static void setScale(float scale);
    static float scale();

    static void setPhysicsStep(float seconds);
    static float physicsStep();
    /// How far this frame lies from the last physics step towards the next, 0..1.
    static float physicsStepFraction();

    /// Whether a clock that shows `current` has reached `due`, forgiving the rounding of 1/60. Waits and tweens both
    /// use it, so that those of equal length end in the same frame.
    static bool hasReached(double current, double due) { return current >= due - 1e-4; }

    /// The wall clock. Safe to read from any thread.
    static std::int64_t unixMillis();
    static int utcOffsetMinutes();
    static Calendar local() { return Calendar::fromUnixMillis(unixMillis(), utcOffsetMinutes()); }
    static Calendar utc() { return Calendar::fromUnixMillis(unixMillis()); }

    /// From now on the wall clock shows this moment and advances with the frames instead of with real time.
    static void simulateWallClock(std::int64_t unixMillis, int utcOffsetMinutes = 0);

private:
    friend class World;
    static void reset();
    static void beginFrame();
    static void markSceneLoad();
    /// Enters the next physics step that is due; false, leaving the steps, when none is.
    static bool nextPhysicsStep();
};

/// While one exists, game time stands still whatever the time scale says.
class TimeHalt {
public:
    TimeHalt();
    TimeHalt(const TimeHalt&) = delete;
    TimeHalt& operator=(const TimeHalt&) = delete;
    ~TimeHalt();
};

}  // namespace engine
