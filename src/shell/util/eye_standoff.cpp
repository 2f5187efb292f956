#include "shell/util/eye_standoff.h"

namespace funfair {

void EyeStandoff::onLateFrame() {
    const Ref<Object> pivot = object().parent();
    if (!pivot) return;
    const Vec3 from = pivot->position();
    const Vec3 ahead = pivot->forward();
    float wanted = 0;
    if (const auto hit = physics::raycast({from, ahead}, keep, filter)) wanted = std::min(keep - hit->distance, reach);
    if (wanted > 0) {
        if (const auto behind = physics::raycast({from, -ahead}, wanted + kClearBehind, filter)) {
            wanted = std::max(behind->distance - kClearBehind, 0.0f);
        }
    }
    back_ += (wanted - back_) * std::min(rate * Time::delta(), 1.0f);
    object().setLocalPosition({0, 0, -back_});
}

}  // namespace funfair
