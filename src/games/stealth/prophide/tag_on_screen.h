#pragma once

#include <functional>
#include <optional>

#include "engine/render/camera.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

/// Keeps a tag in the world, such as the player's YOU, whole on the screen: where its place nears a side of the
/// picture, or leaves it, the tag slides across towards the middle until it is in from that side, so that it still
/// tells on which side the player is; and likewise from the top and the bottom. A tag too wide for the screen is not
/// drawn.
class TagOnScreen : public Component {
public:
    /// The point, in the space of the tag's parent, that it stands over when it is well in view.
    Vec3 localAt{0};
    /// Half its width in the world, and how far it keeps from a side, as a share of the screen's width.
    float halfWidth = 0.8f;
    float margin = 0.02f;
    /// How far it keeps from the bottom, and from the top, as a share of the screen's height.
    float upright = 0.02f;
    float belowTop = 0.02f;
    /// While this says so, the tag is not drawn: while an arrow at the screen's edge points the way to its player, a
    /// tag left over empty floor at that edge would only float there.
    std::function<bool()> isPointedAt;

    /// Where it stands on the screen, in virtual pixels, as wide as `halfWidth` says and half as high; none while it
    /// is not drawn.
    std::optional<Rect> screenRect() const;

    /// Half its width in the world as drawn from `camera`, grown as its canvas grows from afar.
    float shownHalfWidth(const Camera& camera) const;

private:
    void onLateFrame() override;
};

}  // namespace funfair::prophide
