#pragma once

#include <set>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair::playtest {

/// Fingers on the screen: all that a pilot or the monkey may act with. Points are virtual pixels, y up, and are kept
/// on the screen. What they do takes effect from the next frame.
class Hands {
public:
    Hands() = default;
    Hands(const Hands&) = delete;
    ~Hands() { letGo(); }

    /// Puts a finger down here, or slides it here if it is down.
    void hold(Vec2 point, int finger = 0);
    /// Puts a finger down at `centre`, and from the next call on keeps it `offset` away: how a stick is worked.
    void push(Vec2 centre, Vec2 offset, int finger = 0);
    /// Works a stick whose ring comes up at `centre`, as far towards `way` (y up, at most 1 long) as a thumb pushes.
    void steer(Vec2 centre, Vec2 way, int finger = 0);
    void lift(int finger = 0);
    void letGo();
    bool isDown(int finger = 0) const { return down_.contains(finger); }

    /// A press and a release. Like a person's, taps are a moment apart: false, doing nothing, if the last was too
    /// recent.
    bool tap(Vec2 point, int finger = 0);
    /// The same for the control of this name; false too if no finger can reach it now.
    bool tap(std::string_view control, int finger = 0);
    /// Types on the keyboard, into whatever field has the focus: '\b' deletes and '\n' is Enter.
    void type(std::string_view text);

private:
    bool isReadyToTap() const;

    std::set<int> down_;
    std::int64_t nextTapFrame_ = 0;
};

}  // namespace funfair::playtest
