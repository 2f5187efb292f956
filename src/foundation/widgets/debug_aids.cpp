/*
 * Holds two diagnostic components that share no state. One builds its own canvas and label on
 * creation and rewrites the label each frame from a running average of the frame time. The other
 * answers a press by casting a ray from the deepest camera and logging what it hits.
 */
#include "foundation/widgets/debug_aids.h"

#include <limits>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/build.h"

namespace funfair {
namespace {

std::string nameOfAncestor(Ref<Object> object, int generations) {
    // For an object whose parent is the root, 1 gives the root's name and 2 gives "_".
    for (; object && generations > 0; --generations) object = object->parent();
    return object ? object->name : "_";
}

}  // namespace

void FPSController::onCreate() {
    constexpr Colour kYellow{1, 0.9372549f, 0};
    auto& canvas = ui::canvas(object(), "FrameTime", {.order = std::numeric_limits<int>::max()});
    label_ = ui::label(canvas, "", {}, {.colour = kYellow, .align = ui::Align::Start, .vertical = ui::Align::Start});
}

void FPSController::onFrame() {
    constexpr float kSmoothing = 0.1f;
    constexpr float kLabelHeight = 100;
    // Each frame closes a tenth of the gap to the newest frame time. From 0, steady frames of 0.02
    // s give 0.002, then 0.0038, so the first readings show too high a rate.
    deltaTime += (Time::delta() - deltaTime) * kSmoothing;
    label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
    label_->style.size = static_cast<float>(Screen::height() * 5 / 110);
    // `yShow` counts down from the top but anchors count up from the bottom: 0.25 becomes 0.75.
    label_->box().setPlace(ui::anchored({xShow, 1 - yShow}, {}, {Screen::size().x, kLabelHeight}).pivoted({0, 1}));
}

void CheckNative::onFrame() {
    if (Input::wasPressed()) CheckNativeAds();
}

Ref<Camera> CheckNative::GetCamera() {
    Ref<Camera> deepest;
    for (const Ref<Camera>& camera : Camera::all()) {
        if (!deepest || camera->depth >= deepest->depth) deepest = camera;
    }
    return deepest;
}

void CheckNative::CheckNativeAds() const {
    const Ref<Camera> camera = GetCamera();
    if (!camera) return;
    Log::debug("Pelwin: native ads ray CAMERA = {}, DEPTH = {}", camera->object().name, camera->depth);
    const std::optional<RayHit> hit = physics::raycast(camera->screenPointToRay(Input::position()));
    if (!hit) return;

    Object& target = hit->object();
    Ref<Object> root = target;
    while (root->parent()) root = root->parent();
    Log::debug("Pelwin: native ads ray HIT = {},ROOT = {}, PARENT = {}/{}/{}", target.name, root->name,
               nameOfAncestor(target, 3), nameOfAncestor(target, 2), nameOfAncestor(target, 1));
}

}  // namespace funfair
