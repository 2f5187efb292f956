#pragma once

#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::bowls {

/// One upturned bowl. A tap opens it: the marbles under it win the level, an empty bowl loses it.
class Bowl : public Component {
public:
    /// Units a second at which an opened bowl moves aside.
    static constexpr float kOpenSpeed = 2;

    // Wired by the template.

    /// Where an opened bowl goes.
    Ref<Object> openPlace;
    Ref<Collider> collider;

    bool isChecked = false;
    Vec3 positionOrigin{0};
    Quat rotationOrigin;

    /// True while it hides the marbles: any child counts as them.
    bool holdsMarbles() const { return object().childCount() > 0; }
    /// Back to where it was made, upside down, closed.
    void resetPlace();
    /// After a wrong tap: lifts where it stands, leaving the marbles on the table, so that the player sees where they
    /// were.
    void reveal(Object& table);

private:
    void onCreate() override;
    void onPress() override;
    Routine moving();
    Routine revealing(Ref<Object> table);
    RoutineSlot moving_, revealing_;
};

}  // namespace funfair::bowls
