/*
 * Runs a sink and a fade side by side; the end of the fade hides the notice and puts it back.
 */
#include "shell/widgets/text_notify.h"

#include "engine/ui/tweens.h"

namespace funfair {
namespace {

constexpr float kDrop = 50;
constexpr float kFadeSeconds = 1;

}  // namespace

void TextNotify::display(std::string message) {
    // Completing the old fade runs finish(), which hides the object and restores its place, so
    // this must precede both steps below.
    fading_.complete();
    object().setActive(true);
    startPosition_ = object().localPosition();
    text->text = std::move(message);

    ui::Group& group = object().getOrAdd<ui::Group>();
    group.alpha = 1;
    sinking_ = tween::moveLocalY(object(), startPosition_.y - kDrop, seconds);
    // With 3 seconds, the fade waits 2 and ends together with the sinking.
    fading_ = tween::alpha(group, 0, kFadeSeconds)
                  .delay(std::max(0.0f, seconds - kFadeSeconds))
                  .onComplete({this, &TextNotify::finish});
}

void TextNotify::finish() {
    sinking_.kill();
    object().setActive(false);
    object().setLocalPosition(startPosition_);
}

}  // namespace funfair
