#pragma once

#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"

namespace funfair::paper_flip {

class Duellist;
class Pointer;

/// One folded paper. Thrown at the other one, it knocks that one up; whether it comes down upside down decides
/// whether the thrower slaps or the turn passes.
class Paper : public Component {
public:
    /// Within this of the paper, a throw in the tweened mode can flip it.
    static constexpr float kNear = 0.6f;
    /// A paper whose z angle lies strictly between these lies flipped.
    static constexpr float kFlippedFrom = 170;
    static constexpr float kFlippedTo = 190;

    Ref<Duellist> character;
    Ref<Paper> other;
    Ref<Rigidbody> paperBody;
    /// The thrown paper reports its first contact with a paper or the floor.
    bool reportsContact = false;
    /// The flip test is armed.
    bool isFlipTestArmed = false;
    /// Half the spread, in degrees, of the turns drawn around 180 when it is hit dead on.
    int difficulty = 20;
    Vec3 push{0};
    Vec3 landingTurn{0};
    int turnedAxis = 0;
    /// The pointer was right over this paper.
    bool wasDeadOn = false;

    /// Leaves the thrower's hand for the pointer.
    void launch(const Pointer& pointer);
    /// Knocks this paper up; `hitter` is what hit it.
    void bounce(const Object& hitter, bool onTarget);
    void checkFlip(float delay);
    /// A throw at `aim` now would come down on this paper dead on, and so could flip it: what the ring shows.
    bool isDeadOn(const Object& aim) const;
    /// Lies upside down and flat, as the flip test reads it.
    bool liesFlipped() const;

private:
    static constexpr float kLaunchForce = 1000;
    static constexpr float kFlightSeconds = 0.2f;
    static constexpr float kOutForce = 150;
    static constexpr float kSettleSeconds = 0.3f;

    void onEnable() override;
    void onCollisionEnter(const Collision& contact) override;
    bool usesPhysics() const;
    void bounceByPhysics(Vec3 from, bool onTarget);
    void bounceByTween(const Object& hitter);
    /// Lays a paper that came down at a slant flat on the face that the flip test will read, so that none is left
    /// standing on its edge and what is seen is what counts.
    void settle();
    /// Tells the player what the throw that hit this paper came to. Its rotation is frozen once it comes down, so
    /// the flip test reads the same later.
    void tellThrow() const;
    Routine flipTest(float delay);
};

}  // namespace funfair::paper_flip
