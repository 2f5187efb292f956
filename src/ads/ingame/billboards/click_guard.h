#pragma once

#include <string>

#include "prelude/prelude.h"

namespace funfair {

/// Keeps the app-open advertisement from greeting a player who comes back from an advertiser's page.
class ClickGuard : public Component {
public:
    /// `mask` picks the bits of the stored click switch that arm this guard.
    ClickGuard(std::string eventName, int mask) : eventName_(std::move(eventName)), mask_(mask) {}

    /// Logs the click, and bans the advertisement until it is clear that no page opened, or the player is back.
    void click();

    void onPause(bool paused) override;

private:
    enum class State { Idle, Clicked, Away };

    std::string eventName_;
    int mask_;
    State state_ = State::Idle;
};

}  // namespace funfair
