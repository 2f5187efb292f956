#pragma once

#include <functional>

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair {

/// All of a wheel that is only for show: the flapper that its pegs strike, the bulbs, the cheer when it stops, and a
/// title that makes way for the shell's notices, which drop in where it hangs.
class WheelShow : public Component {
public:
    /// What it watches of the wheel that it dresses, the shell's or a game's own: the turning face, the views of the
    /// pieces on it, and whether it turns.
    Ref<Object> wheelCircle, pieceHolder;
    std::function<bool()> isSpinning;
    /// Whether the pegs tick as they strike the flapper.
    bool ticks = true;
    /// Degrees between the pegs. One stands on each line between two pieces.
    float pegAngle = 45;
    Ref<Object> flapper;
    /// Clockwise.
    std::vector<Ref<ui::Image>> bulbs;
    /// Covers all of the face but the top piece.
    Ref<ui::Image> shade;
    Ref<ParticleSystem> confetti;
    Ref<ui::Button> close;
    Ref<Object> title;

private:
    void onEnable() override;
    float pieceAngle() const;
    void onFrame() override;

    void swingFlapper(float angle);
    void lightBulbs();
    void keepWordsUpright();
    void celebrate(float angle);

    bool wasSpinning_ = false;
    float lastAngle_ = 0;
    float flap_ = 0;
    float flapSpeed_ = 0;
    /// How many bulbs the lights have run round.
    float chase_ = 0;
    float cheerLeft_ = 0;
};

}  // namespace funfair
