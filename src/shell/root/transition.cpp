#include "shell/root/transition.h"

#include "foundation/util/sdk_helpers.h"
#include "shell/sound/audio_controller.h"

namespace funfair {
namespace {

/// The bar closes in on a point beyond its end, so it slows down but still gets there, in 239 frames.
constexpr float kAim = 1.2f;
constexpr float kShareEachFrame = 0.0075f;

}  // namespace

void Transition::onCreate() {
    canvasScaler->match = SdkHelpers::isTablet() ? 1 : 0.5f;
}

void Transition::transitionIn() {
    AudioController::instance->stopAll();
    fillImage->fillAmount = 0;
    object().setActive(true);
}

void Transition::onFrame() {
    float& fill = fillImage->fillAmount;
    fill = std::min(fill + (kAim - fill) * kShareEachFrame, 1.0f);
}

}  // namespace funfair
