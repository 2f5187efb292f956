#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "prelude/prelude.h"

namespace funfair {

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick, which takes the touches on its object's box. This one's ring stays where it is; see
/// joystick_variants.h for the others.
class Joystick : public ui::Element, public ui::PointerHandler, public ui::DragHandler {
public:
    /// Follows the first finger wherever it is, at each physics step, instead of its own touches.
    bool isCheckUpdate = false;
    /// How far the knob travels, and the deflection up to which there is no input, in radii of the ring.
    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    /// Whether a finger that came down elsewhere works it once it slides onto it. Off where a drag pad beside the stick
    /// turns the view: a drag that strays over the stick then turns the view alone, and the ring stays at rest.
    bool takesStrayFingers = true;
    /// Whether an axis reports only -1, 0 or 1.
    bool snapX = false;
    bool snapY = false;
    /// The ring and the knob.
    Ref<ui::Box> background, knob;
    /// Optional: a faint ring where the stick rests, shown while the ring itself is hidden, so that a player sees that
    /// there is a stick, and where, until they first work it.
    Ref<ui::Box> restMark;
    /// Whether the rest mark shows whenever the ring is hidden, not only until the stick is first worked: in a view
    /// that moves under it, the thumb looks for where the stick is each time it comes back.
    bool keepsRestMark = false;

    /// From -1 to 1, and 0 while it is let go.
    float horizontal() const { return snapX ? snapFloat(input_.x, AxisOptions::Horizontal) : input_.x; }
    float vertical() const { return snapY ? snapFloat(input_.y, AxisOptions::Vertical) : input_.y; }
    Vec2 direction() const { return {horizontal(), vertical()}; }

    /// Drops its value until the finger next moves.
    void reset();

protected:
    /// Lays out the ring and the knob, once, before the first touch it takes, even when that comes before its first
    /// frame: a stick that appears under a finger already down sees that finger first.
    virtual void setUp();
    void setUpOnce() {
        if (!std::exchange(isSetUp_, true)) setUp();
    }
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerEnter(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
    /// The game steers by the same finger.
    bool sharesTouches() const override { return true; }
    /// Limits `input_`, given its length and direction and the radius of the ring.
    virtual void handleInput(float magnitude, Vec2 normalised, Vec2 radius);
    /// The finger that slid onto it, rather than coming down on it, has lifted.
    virtual void onSlidOff() {}

    /// The anchored position that puts the middle of the ring at this point of the screen.
    Vec2 screenPointToAnchoredPosition(Vec2 screenPosition) const;

    /// At most 1 long.
    Vec2 input_{0};

private:
    void onCreate() override;
    void onFirstFrame() final { setUpOnce(); }
    void onDrag(const ui::Pointer& pointer) final;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;
    void onPhysicsStep() override;

    /// Stops it once the level is decided, and puts it back in play when the level is played again.
    void followLevel();
    /// Lets go of the finger that works it, as if it had lifted.
    void letGo();

    void deflectTowards(Vec2 screenPosition);
    float snapFloat(float value, AxisOptions snapAxis) const;

    /// A finger that came down elsewhere. The stick gets none of its events, so it watches it until it lifts.
    std::optional<int> slidOn_;
    std::optional<int> pressedBy_;
    /// Hides it and lets touches through while it is stopped: out of play from the moment the running level is won or
    /// lost until it is played again.
    Ref<ui::Group> group_;
    bool isStopped_ = false;
    /// Whether it has been moved since it was made: the rest mark is then no longer needed.
    bool wasWorked_ = false;
    bool isSetUp_ = false;
};

}  // namespace funfair
