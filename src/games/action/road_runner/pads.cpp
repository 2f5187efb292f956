/*
 * Answers the player's touch on springboards and coins, ignoring whatever lacks the Player tag.
 */
#include "games/action/road_runner/pads.h"

#include "games/action/road_runner/runner.h"
#include "shell/sound/audio_manager.h"

namespace funfair::road_runner {

void JumpPath::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player")) return;
    tween::jump(other.object(), landing->position(), kSeconds, {.height = kHeight}).ease(Ease::Linear);
    // A tagged object without a Runner is still thrown, only without the jump animation.
    if (const auto runner = other.object().get<Runner>()) {
        runner->animator->crossFade("Jump", Runner::kFade);
    }
    AudioManager::instance->playOneShot("Jump");
}

void CoinPickup::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player")) return;
    // Switched off, not destroyed, so the object still exists afterwards.
    object().setActive(false);
    AudioManager::instance->playOneShot("Coin");
}

}  // namespace funfair::road_runner
