/*
 * Runs two endless tweens of equal length on one image, so that each ripple is fully faded just as
 * it reaches full size.
 */
#include "shell/widgets/notify_button.h"

#include "engine/ui/tweens.h"

namespace funfair {
namespace {

constexpr float kSeconds = 2;
constexpr float kGrowth = 20;

}  // namespace

void NotifyButton::onFirstFrame() {
    tween::scale(target->object(), {kGrowth, kGrowth, 1}, kSeconds).loops(Tween::kForever).ambient();
    tween::alpha(*target, 0, kSeconds).ease(Ease::OutCubic).loops(Tween::kForever).ambient();
}

}  // namespace funfair
