/*
 * Plays an attack in which the arms themselves are the weapon. They stretch for half a second,
 * then scaleBack deals the damage and draws them in, hiding each arm once it is back to normal
 * size.
 */
#include "games/crowd/crowd_runner/battle/long_hand.h"

#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/audio_manager.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kStretchSeconds = 0.5f;
constexpr float kShortStretch = 0.5f;

}  // namespace

void LongHand::playAttackAnimation() {
    playAnimation("Attack", 0.1f, Animator::kUpperLayer);
    AudioManager::instance->playOneShot(activeSound, 1, 0);
    float stretch = kShortStretch;
    // Half the distance serves as the scale: a target 6 away stretches the arms to 3.
    if (target) stretch = glm::distance(object().position(), target->object().position()) / 2;
    for (const Ref<Object>& arm : hand) {
        arm->setActive(true);
        tween::scale(*arm, Vec3(1, stretch, 1), kStretchSeconds);
    }
    after(kStretchSeconds, [this] { scaleBack(); });
}

void LongHand::scaleBack() {
    // The target is looked up only now, so the blow falls on whoever is aimed at when the stretch
    // ends.
    if (target) target->onTakeDamage({.damage = controller->stats.damage});
    for (const Ref<Object>& arm : hand) {
        // The callback holds its own reference and checks it, since the arm may be gone by then.
        const Ref<Object> shown = arm;
        tween::scale(*arm, Vec3(1), kStretchSeconds).onComplete({this, [shown] {
                                                                     if (shown) shown->setActive(false);
                                                                 }});
    }
}

void LongHand::deactivateCharacter() {
    AnimatorHandle::deactivateCharacter();
    for (const Ref<Object>& arm : hand) arm->setActive(false);
}

}  // namespace funfair::crowd_runner::battle
