#pragma once

#include <array>

#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::marbles {

/// The start screen, the hint, the marbles left in reserve, and the report of the result to the shell.
class MarblesScreens : public Component {
public:
    /// Icons 1 to 4 are the marbles in reserve; icon 0 has none to show.
    static constexpr int kIcons = 5;

    // Wired by the template.

    Ref<Object> startScreen;
    Ref<Object> inPlay;
    Ref<Object> tutorial;
    /// Shown for a moment after a swipe that threw nothing.
    Ref<Object> wrongFlick;
    Ref<Object> tutorialCircle;
    std::array<Ref<Object>, kIcons> reserveIcons;
    /// How hard the swipe under way would throw, shown while the finger is down.
    Ref<Object> power;
    Ref<ui::Image> powerFill;
    Colour throwsColour, throwsNothingColour;

    /// The level's screens at its start: the hint, the reserve and the first marble in hand.
    void init();
    /// Shows icon k, for k from 1 to 4, when k is at most `amount`.
    void showReserve(int amount);
    void showResult(bool isWin);
    void showWrongFlick();
    /// The swipe so far would throw with `amount` of the gauge's top, or, when `throws` is false, not at all.
    void showPower(float amount, bool throws);
    void hidePower();
    /// The same level from the start, without loading it again.
    void resetGame();

private:
    void onFrame() override;
    Routine showingWrongFlick();
    RoutineSlot wrongFlick_;
};

}  // namespace funfair::marbles
