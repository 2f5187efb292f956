#pragma once

#include <functional>
#include <optional>

#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// Shows its object while a toy of the current wave is close enough to catch the player soon, so that a loss never
/// comes unannounced; and, while the nearest such toy is out of view, which way to turn to meet it.
class DangerWarning : public Component {
public:
    Ref<Object> warning;
    /// Under the warning: one says to turn left, the other right.
    Ref<Object> turnLeft, turnRight;
    /// The way on the screen from its middle towards a place out of view, as the arrows at its edge point; none while
    /// the place is in view.
    std::function<std::optional<Vec2>(Vec3)> wayTo;

private:
    void onLateFrame() override;
};

}  // namespace funfair::path_shooter
