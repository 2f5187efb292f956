#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

/// Where in a clip a player is, and what its last step passed over.
class Playhead {
public:
    Playhead() : Playhead(false) {}
    explicit Playhead(bool loops, float phase = 0) : loops_(loops), from_(phase), to_(phase) {}

    /// Moves on by a fraction of the clip.
    void advance(double fraction) {
        from_ = std::exchange(fresh_, false) ? to_ - 2 * kSlack : to_;
        to_ += fraction;
    }

    /// 0 to 1 within the clip.
    float phase() const { return static_cast<float>(loops_ ? to_ - std::floor(to_) : std::min(to_, 1.0)); }
    /// How many times over the clip has been played: 2.5 is halfway through its third loop.
    float progress() const { return static_cast<float>(to_); }
    bool loops() const { return loops_; }
    bool hasReachedEnd() const { return to_ + kSlack >= 1; }

    /// How often the last step passed a phase. Each loop passes every phase once, 0 and 1 included.
    int timesPassed(float phase) const { return passesUpTo(to_, phase) - passesUpTo(from_, phase); }

private:
    /// Forgives the rounding in a sum of frame times.
    static constexpr double kSlack = 1e-5;

    int passesUpTo(double progress, float phase) const {
        const int passes = static_cast<int>(std::floor(progress + kSlack - phase)) + 1;
        return std::max(loops_ ? passes : std::min(passes, 1), 0);
    }

    bool loops_;
    bool fresh_ = true;
    double from_;
    double to_;
};

}  // namespace engine
