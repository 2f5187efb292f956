#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::marbles {

class MarblesScreens;

/// The level: five marbles, flicked one after another towards the pit. One that comes to rest within reach of the
/// pit's centre wins; when the last has settled without one, the level is lost.
class MarblesController : public Component {
public:
    static inline SoleInstance<MarblesController> instance;

    /// Marbles in reserve at the start, besides the one in hand.
    static constexpr int kReserve = 4;
    /// How far the target area may move from its place in the template, after the first win.
    static constexpr float kLeastShiftX = -0.75f, kMostShiftX = 0.5f;
    static constexpr float kLeastShiftZ = 0, kMostShiftZ = 2.5f;

    // Wired by the template.

    Ref<MarblesScreens> screens;
    Ref<Animator> animatorPlayer;
    /// Where the marble in hand is put: it takes this node's local position, beside it under the same parent.
    Ref<Object> spawnPlace;
    /// In throwing order; at least five.
    std::vector<Ref<Object>> marbleObjects;
    /// The target area, which holds the pit.
    Ref<Object> targetArea;

    // The state of play, for the rules and the pilot to read.

    bool isDefeated = false;
    Vec3 targetAreaStart{0};
    std::vector<Vec3> marbleStarts;
    /// Marbles left in reserve, not counting the one in hand.
    int marblesLeft = kReserve;
    /// Of the marble in hand; -1 before the first.
    int marbleIndex = -1;
    /// Sets the level up from the start: every marble back, the target area moved once the game has been won.
    void initGame();
    /// Puts the next marble in the player's hand.
    void readyNextMarble();
    /// Called by a marble that has come to rest: wins, readies the next marble, or ends the level.
    void checkLanding();
    void win();
    void lose();
    void idle();
    void startGame() { readyNextMarble(); }
    /// The marble in hand, or none.
    Ref<Object> marbleInHand() const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    Routine winning();
    Routine losing();
    void turnPlayer(Vec3 angles);

    RoutineSlot ending_;
};

}  // namespace funfair::marbles
