#pragma once

#include "engine/ui/button.h"
#include "prelude/prelude.h"

namespace funfair {

/// Keeps its button from taking taps for a moment each time it appears, and greyed meanwhile. A player who is tapping
/// fast at the game when a panel comes up lands a few more taps before the eye has seen the panel and the hand has
/// stopped; without it those taps would press whatever button came up under the finger.
class TapGuard : public Component {
public:
    /// About a person's reaction to something that comes up unasked, a quarter of a second, and the two or three
    /// taps that a hand mashing at seven or eight a second has under way by then and cannot hold back. Shorter than
    /// the panel's own entrance, so that nobody who reads it first is ever kept waiting.
    static constexpr float kSeconds = 0.6f;

    explicit TapGuard(ui::Button& button) : button_(button) {}

    bool isGuarding() const { return isGuarding_; }
    /// Guards it again from now, for a button that came into sight later than it was switched on.
    void restart();

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    Ref<ui::Button> button_;
    /// On the unscaled clock: a game may have slowed or stopped its own time as it ended.
    double until_ = 0;
    bool isGuarding_ = false;
};

/// Guards `button` with a TapGuard.
void guardTaps(ui::Button& button);

}  // namespace funfair
