#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::hand_game {

enum class Hand { Scissors = 0, Rock = 1, Paper = 2 };

/// One side's pointer: it sweeps to and fro over paper, rock and scissors until it is stopped, and its panel shows the
/// hand under it.
class HandDial : public Component {
public:
    /// Degrees: the pointer turns back at this angle either way.
    static constexpr float kTurnBack = 76;
    /// Where rock gives way to paper (below) and scissors (above).
    static constexpr float kRockEdge = 32;

    /// Extra speed for both sides: none at the start of a match, more after each draw.
    static inline float speedBonus = 0;

    // Wired by the template.

    /// The pointer; its turn about z is the angle.
    Ref<Object> pointer;
    /// Scissors, rock and paper, in the order of `Hand`.
    std::array<Ref<ui::Image>, 3> handIcons;
    /// Shows the icon of the sector under the pointer.
    Ref<ui::Image> currentIcon;
    Ref<ui::Label> currentName;

    // The state of play, for the rules and the pilot to read.

    /// Degrees per second.
    float sweepSpeed = 0;
    /// The pointer's angle in degrees.
    float pointerAngle = 0;
    bool isStopped = false;
    bool isSweepingRight = false;
    Hand chosen = Hand::Rock;

    /// The sector that an angle shows, or nothing at or beyond the turning points.
    static std::optional<Hand> sectorAt(float angle);
    /// The base speed of a difficulty level, 0 to 6.
    static float baseSpeed(int level);

    virtual void init();
    virtual void setUpDifficulty();
    virtual void readSector();
    virtual void showScissors();
    virtual void showRock();
    virtual void showPaper();
    virtual void movePointer();
    virtual void turnAtEdge();
    virtual void stopPointer();
    /// Hides the side.
    void hidePanel();

protected:
    void onPhysicsStep() override;
    /// Shows one hand on the panel.
    void showHand(Hand hand, std::string_view name);
};

/// The player's side, stopped by its button.
class PlayerDial : public HandDial {
public:
    Ref<ui::Button> stopButton;

    void init() override;
    /// Stops the pointer, and compares the hands 2 s later. Only the first press of a turn counts.
    void stopPointer() override;

private:
    void onCreate() override;
    Routine checkAfterStop();
    RoutineSlot checking_;
};

/// The bot's side, which stops itself a few seconds into its turn and then hands the turn to the player.
class BotDial : public HandDial {
public:
    /// The bot's bar, shown while the bot plays.
    Ref<Object> bar;

    void init() override;
    void setUpDifficulty() override;
    /// Stops the bot's routine when it runs.
    void stopBot();
    void showBar();
    void hideBar();
    /// The seconds that the pointer sweeps before the bot stops it.
    static int delayBeforeStop();

private:
    void onEnable() override;
    Routine stopAfter(float delay);
    RoutineSlot stopping;
};

}  // namespace funfair::hand_game
