/*
 * Fades props that block a camera's view. Props enter a shared roster when constructed; each late
 * frame `ClearSight` boxes what its camera draws of each working prop, rates from 0 to 1 how far
 * that is in the way, and passes the rating to `fade`. The prop then moves its alpha one step
 * towards the matching value, so a rating of 0 is what brings it back.
 */
#include "shell/util/clear_sight.h"

#include "engine/core/segment_entry.h"
#include "engine/render/camera.h"
#include "engine/render/roster.h"

namespace funfair {
namespace {

Bounds grown(Bounds box, float by) {
    box.min -= Vec3(by);
    box.max += Vec3(by);
    return box;
}

// The clamp gives the box's nearest point, so the distance is 0 inside. For a box from 0 to 2 on
// each axis, the point (5, 1, 1) clamps to (2, 1, 1), at distance 3.
float distanceTo(const Bounds& box, Vec3 point) {
    return glm::distance(glm::clamp(point, box.min, box.max), point);
}

}  // namespace

SeeThrough::SeeThrough() {
    service<Roster<SeeThrough>>().add(*this);
}

Bounds SeeThrough::bounds(LayerMask layers) const {
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : object().getAllInChildren<MeshRenderer>()) {
        if (layers.contains(renderer->object().layer())) box.include(renderer->bounds());
    }
    return box;
}

void SeeThrough::fade(float inWay, LayerMask layers) {
    // With `fadedAlpha` at 0.3, a rating of 0.5 asks for 0.65. The step below is cut off at
    // `wanted`, so the exact comparison holds once it is reached and the tints are left alone. At
    // a rate of 5, going from 1 to 0.3 takes about 0.14 s.
    const float wanted = glm::mix(1.0f, fadedAlpha, maths::clamp01(inWay));
    if (shown_ == wanted) return;
    const float step = fadeRate * Time::delta();
    shown_ = shown_ < wanted ? std::min(shown_ + step, wanted) : std::max(shown_ - step, wanted);
    apply(layers);
}

void SeeThrough::apply(LayerMask layers) {
    // Every look is collected, shown or not, so that one shown later fades with the rest; each keeps its own alpha.
    if (!isCollected_) {
        // Done once, before any dimming, so the alphas kept are the original ones. The layers of
        // this first call decide which meshes ever fade.
        isCollected_ = true;
        for (const Ref<MeshRenderer>& renderer : object().getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (!layers.contains(renderer->object().layer())) continue;
            parts_.push_back({renderer, renderer->tint.a});
            if (fadesWhole) renderer->fadesWhole = true;
        }
    }
    for (const Part& part : parts_) {
        // Scaled from the kept alpha, not the current one, so repeated steps do not compound:
        // glass of 0.5 at a share of 0.3 shows 0.15.
        if (part.renderer) part.renderer->tint.a = part.alpha * shown_;
    }
}

float ClearSight::inWay(const SeeThrough& prop, const Bounds& box, Vec3 eye) const {
    if (box.isEmpty()) return 0;
    float near = 0;
    const float reach = prop.nearReach.value_or(nearReach);
    const float beyond = prop.solidBeyond.value_or(solidBeyond);
    if (reach > 0) {
        const float distance = distanceTo(box, eye);
        if (distance < reach) return 1;
        // With a reach of 1 and `beyond` at 3, a prop 2 away rates 0.5. This partial rating is
        // returned only if no line of sight is blocked.
        if (beyond > reach) near = 1 - glm::smoothstep(reach, beyond, distance);
    }
    if (prop.hiding == SeeThrough::Hiding::Never) return near;
    const Bounds wide = grown(box, sightRadius);
    const auto hides = [&](Vec3 end) {
        if (prop.hiding == SeeThrough::Hiding::WhenBetweenOrWithin)
            return whereSegmentEnters(wide, eye, end).has_value();
        // What holds the target, such as the wardrobe it hides in, is not in the way of it; nor is a prop that it
        // stands just in front of, unless the line goes through the prop itself.
        return !box.contains(end) && whereSegmentEnters(wide.contains(end) ? box : wide, eye, end).has_value();
    };
    if (target) {
        for (const Vec3& offset : sightPoints) {
            if (hides(target->position() + offset)) return 1;
        }
    }
    for (const Ref<Object>& other : alsoInView) {
        if (other && other->isActiveInTree() && hides(other->position())) return 1;
    }
    return near;
}

void ClearSight::onLateFrame() {
    const Vec3 eye = object().position();
    const Ref<Camera> camera = object().get<Camera>();
    const LayerMask shown = camera ? camera->cullingMask : LayerMask::all();
    for (const Ref<SeeThrough>& prop : service<Roster<SeeThrough>>().working()) {
        // One mask serves both the box and the fade, so a mesh that this camera does not draw
        // neither blocks its view nor sets off a fade.
        prop->fade(inWay(*prop, prop->bounds(shown), eye), shown);
    }
}

}  // namespace funfair
