/*
 * Each frame it eases the scroll bar towards a child's position and the children towards their
 * sizes. scrollPosition_ decides which child that is: it follows the bar while a finger is down,
 * and a button's click sets it directly.
 */
#include "shell/widgets/swipe.h"

#include "engine/input/input.h"

namespace funfair {
namespace {

constexpr float kShareEachFrame = 0.1f;
constexpr float kGlideSeconds = 1;
constexpr float kOthersScale = 0.8f;

/// The interface keeps the finger that drags the list from polled input, so this asks the raw fingers.
bool isFingerDown() {
    // With no touches at all, all_of is true, so no finger counts as down.
    return !std::ranges::all_of(Input::rawTouches(),
                                [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
}

}  // namespace

void Swipe::whichButtonClicked(const ui::Button& button) {
    targetChild_ = button.object().siblingIndex();
    glideTime_ = 0;
    // Moved to the target at once, so that the snap in onFrame() pulls the same way as the glide.
    scrollPosition_ = positionOf(targetChild_);
    isGliding_ = true;
}

float Swipe::positionOf(int child) const {
    // Five children lie at 0, 0.25, 0.5, 0.75 and 1. The lower limit of 1 avoids dividing by zero
    // for a single child.
    return static_cast<float>(child) / std::max(object().childCount() - 1, 1);
}

std::optional<int> Swipe::nearestChild() const {
    for (int child = 0; child < object().childCount(); ++child) {
        if (std::abs(scrollPosition_ - positionOf(child)) < positionOf(1) / 2) return child;
    }
    return std::nullopt;
}

void Swipe::approach(int child, float share) {
    scrollbar->setPosition(maths::lerp(scrollbar->position(), positionOf(child), share));
}

void Swipe::onFrame() {
    if (object().childCount() < 2) return;
    if (isGliding_) {
        if (nearestChild()) approach(targetChild_, Time::delta());
        glideTime_ += Time::delta();
        isGliding_ = glideTime_ <= kGlideSeconds;
    }
    // Left alone after release, so the choice of child holds still while the bar moves to it.
    if (isFingerDown()) scrollPosition_ = scrollbar->position();

    const std::optional<int> nearest = nearestChild();
    if (!nearest) return;
    if (!isFingerDown()) approach(*nearest, kShareEachFrame);
    for (int i = 0; i < object().childCount(); ++i) {
        Object& child = object().child(i);
        const Vec2 scale(i == *nearest ? 1 : kOthersScale);
        child.setLocalScale(Vec3(maths::lerp(Vec2(child.localScale()), scale, kShareEachFrame), 1));
    }
}

}  // namespace funfair
