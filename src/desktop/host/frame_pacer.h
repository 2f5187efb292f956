#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace funfair::desktop {

/// Says how many logic frames real time asks for.
class FramePacer {
public:
    /// After a longer stall the game falls behind the wall clock instead of racing to catch up.
    static constexpr int kMostFrames = 5;

    /// Takes the real time since the last call.
    int framesDue(double seconds) {
        // A 60 Hz display is never exactly on time. Without the snap its noise would give some pictures two frames and
        // the next none. The difference stays owed, so the clock does not drift.
        constexpr double kSnap = 0.12;
        owed_ += seconds * engine::Time::kFramesPerSecond;
        const bool nearlyOne = std::abs(seconds * engine::Time::kFramesPerSecond - 1) < kSnap;
        const int frames = nearlyOne && std::abs(owed_ - 1) < 1 ? 1 : static_cast<int>(std::max(0.0, owed_));
        owed_ = frames > kMostFrames ? 0 : owed_ - frames;
        return std::min(frames, kMostFrames);
    }

    double secondsUntilNextFrame() const { return std::max(0.0, 1 - owed_) / engine::Time::kFramesPerSecond; }

private:
    double owed_ = 1;
};

}  // namespace funfair::desktop
