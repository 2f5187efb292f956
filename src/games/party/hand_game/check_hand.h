#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::HandGame {

enum class TypeHand { Scissors = 0, Rock = 1, Paper = 2 };

/// One side's pointer: it sweeps to and fro over paper, rock and scissors until it is stopped, and its panel shows the
/// hand under it.
class BaseCheckHand : public Component {
public:
    /// Degrees: the pointer turns back at this angle either way.
    static constexpr float ANGLE_ARROW_MAX = 76;
    /// Where rock gives way to paper (below) and scissors (above).
    static constexpr float kRockEdge = 32;

    /// Extra speed for both sides: none at the start of a match, more after each draw.
    static inline float SPEED_BONUS_TIME = 0;

    // Wired by the template.

    /// The pointer; its turn about z is the angle.
    Ref<Object> Arrow;
    /// Scissors, rock and paper, in the order of `TypeHand`.
    std::array<Ref<ui::Image>, 3> IconTypeHands;
    /// Shows the icon of the sector under the pointer.
    Ref<ui::Image> CurrentIconHand;
    Ref<ui::Label> TextCurrentHand;

    // The state of play, for the rules and the pilot to read.

    /// Degrees per second.
    float m_Speed = 0;
    /// The pointer's angle in degrees.
    float m_CurrentPoin = 0;
    bool m_IsStop = false;
    bool m_IsMoveRight = false;
    TypeHand typeHand = TypeHand::Rock;

    /// The sector that an angle shows, or nothing at or beyond the turning points.
    static std::optional<TypeHand> sectorAt(float angle);
    /// The base speed of a difficulty level, 0 to 6.
    static float baseSpeed(int level);

    virtual void init();
    virtual void SetupLevelDifficult();
    virtual void CheckHandType();
    virtual void HandTypeScissors();
    virtual void HandTypeRock();
    virtual void HandTypePaper();
    virtual void MoveArrow();
    virtual void CheckAngleMaxArrow();
    virtual void StopArowCheckHand();
    /// Hides the side.
    void DisablePanel();

protected:
    void onPhysicsStep() override;
    /// Shows one hand on the panel.
    void showHand(TypeHand hand, std::string_view name);
};

/// The player's side, stopped by its button.
class CheckHandPlayer : public BaseCheckHand {
public:
    Ref<ui::Button> m_BtnCheckHandType;

    void init() override;
    /// Stops the pointer, and compares the hands 2 s later. Only the first press of a turn counts.
    void StopArowCheckHand() override;

private:
    void onCreate() override;
    Routine checkAfterStop();
    RoutineSlot checking_;
};

/// The bot's side, which stops itself a few seconds into its turn and then hands the turn to the player.
class CheckHandBot : public BaseCheckHand {
public:
    /// The bot's bar, shown while the bot plays.
    Ref<Object> bar;

    void init() override;
    void SetupLevelDifficult() override;
    /// Stops the bot's routine when it runs.
    void StopCheckHang();
    void Enable();
    void Disable();
    /// The seconds that the pointer sweeps before the bot stops it.
    static int delayBeforeStop();

private:
    void onEnable() override;
    Routine stopCheckHandType(float delay);
    RoutineSlot Cor_StopCheckHandType;
};

}  // namespace funfair::HandGame
