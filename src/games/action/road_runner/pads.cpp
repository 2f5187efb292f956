#include "games/action/road_runner/pads.h"

#include "games/action/road_runner/player_controller_road.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Road {

void JumpPath::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player")) return;
    tween::jump(other.object(), jumpPos->position(), kSeconds, {.height = kHeight}).ease(Ease::Linear);
    if (const auto runner = other.object().get<PlayerControllerRoad>()) {
        runner->animator->crossFade("Jump", PlayerControllerRoad::kFade);
    }
    AudioManager::instance->playOneShot("Jump");
}

void MoneyBank::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player")) return;
    object().setActive(false);
    AudioManager::instance->playOneShot("Coin");
}

}  // namespace funfair::Road
