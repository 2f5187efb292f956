#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair {

/// A prop that may be seen through: while it stands in a camera's way (see `ClearSight`) all that it draws fades to
/// `fadedAlpha`, and once out of the way it comes back. A wardrobe between a camera and the runner it follows, a toy
/// or a door leaf that a first-person eye walks into. A game whose rule of what is in the way is its own, and whose
/// camera has no `ClearSight`, calls `fade` itself each frame.
class SeeThrough : public Component {
public:
    /// When it counts as hiding a camera's target, besides being near the camera.
    enum class Hiding {
        /// While it stands between the camera and the target; not while it holds the target, as a wardrobe that a
        /// runner hides in.
        WhenBetween,
        /// An open frame, such as a gantry, that the target passes through: while it stands between them, and while
        /// the target is within it.
        WhenBetweenOrWithin,
        /// Never: what the player must watch coming, such as a hazard that swings across the way, stays solid there,
        /// and fades only when the camera comes near.
        Never,
    };

    /// How much of it still shows while it is in the way, so that it is seen to be there.
    float fadedAlpha = 0.3f;
    /// Of alpha a second.
    float fadeRate = 5;
    Hiding hiding = Hiding::WhenBetween;
    /// While faded, each of its meshes shows only its nearest faces (see `MeshRenderer::fadesWhole`): a capped wall's
    /// dark rim and foot line, or a cupboard's dark inside, would otherwise show through its faces as a dark slab.
    bool fadesWhole = false;
    /// Its own near reach and fading stretch beyond it, in place of the camera's: a figure that comes up to a
    /// first-person eye, say, which must fade sooner and over a longer way than a door leaf does. Unset, the camera's.
    std::optional<float> nearReach;
    std::optional<float> solidBeyond;

    /// The box round what it draws on these layers, in the world, as its meshes stand at rest.
    Bounds bounds(LayerMask layers = LayerMask::all()) const;
    /// Now less than whole.
    bool isFaded() const { return shown_ < 1; }
    /// One step of this frame's time towards faded, or back to whole, of what it draws on these layers: what another
    /// camera shows, such as its mark on a map, stays as it is. `inWay` is how far: 1 wholly faded, 0 whole.
    void fade(float inWay, LayerMask layers = LayerMask::all());

    SeeThrough();

private:
    void apply(LayerMask layers);

    struct Part {
        Ref<MeshRenderer> renderer;
        float alpha = 1;
    };
    std::vector<Part> parts_;
    bool isCollected_ = false;
    float shown_ = 1;
};

/// Keeps a camera's view clear of `SeeThrough` props: one that stands between it and what it follows, or that it has
/// come within `nearReach` of, fades while it is there. A third-person camera is given its target and the points on it
/// that must show; a first-person eye only a near reach, so that what it walks into does not fill the screen. A camera
/// that passes close over tall props, as one following a runner under gantries does, may also be given `solidBeyond`,
/// so that they fade gradually as it nears them rather than at once. One camera at a time keeps the view clear. Only
/// what the camera on its object draws counts.
class ClearSight : public Component {
public:
    /// What must stay in view; none for a first-person eye.
    Ref<Object> target;
    /// Where on the target the lines of sight end, from its position: its middle and its head, say.
    std::vector<Vec3> sightPoints{Vec3(0)};
    /// Besides the target, what else must stay in view, each seen at its position: the two ends of a portal, say,
    /// wherever the player puts them.
    std::vector<Ref<Object>> alsoInView;
    /// The thickness of a line of sight: a prop that comes this near it is in the way.
    float sightRadius = 0.3f;
    /// A prop nearer the camera than this is in the way.
    float nearReach = 0;
    /// Beyond the near reach, a prop is partly in the way, the less the further it is, up to this distance; at 0, a
    /// prop just beyond the near reach is clear.
    float solidBeyond = 0;

    /// How far `prop`, whose box is `box`, is in the way of a camera at `eye`: 1 while it hides the target or is
    /// within near reach, 0 once clear.
    float inWay(const SeeThrough& prop, const Bounds& box, Vec3 eye) const;

private:
    void onLateFrame() override;
};

}  // namespace funfair
