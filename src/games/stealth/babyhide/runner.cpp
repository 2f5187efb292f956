#include "games/stealth/babyhide/runner.h"

#include "engine/physics/collider.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/screens.h"
#include "games/stealth/babyhide/sound.h"

namespace funfair::BHAS {
namespace {

constexpr float kStill = 1e-5f;

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Unsigned, in degrees; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) <= kStill || glm::length(b) <= kStill) return 0;
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void BHAS_EnemyAI::onFirstFrame() {
    game = BHAS_GameController::instance.get();
    isDeath = false;
    pickTarget();
    player = game->playerManager;
    RandomCharacter();
}

void BHAS_EnemyAI::pickTarget() {
    target = listMovePos.empty() ? Ref<Object>{} : Random::pick(listMovePos);
}

void BHAS_EnemyAI::RandomCharacter() {
    for (const Ref<Animator>& look : anims) look->object().setActive(false);
    if (anims.empty()) return;
    variant_ = Random::below(0, static_cast<int>(anims.size()));
    mainAnim = anims[variant_];
    mainAnim->object().setActive(true);
    fxDeath = variant_ < std::ssize(fxDeaths) ? fxDeaths[variant_] : Ref<ParticleSystem>{};
    speed = Random::range(3.0f, 3.5f);
}

void BHAS_EnemyAI::onFrame() {
    if (isDeath || !game || game->state == kOver) {
        agent->stop();
        return;
    }
    if (isCare) {
        agent->stop();
    } else if (target && glm::length(flat(target->position() - object().position())) > kArrived) {
        agent->speed = speed;
        agent->setDestination(target->position());
        CheckPlayer();
        return;
    } else {
        pickTarget();
    }
    CheckPlayer();
}

void BHAS_EnemyAI::CheckPlayer() {
    if (!player || !mainAnim) return;
    const Vec3 toBaby = flat(player->object().position() - object().position());
    const float distance = glm::length(toBaby);
    if (distance < maxDistanceScare) {
        if (angleBetween(flat(object().forward()), toBaby) < kFacingDegrees) {
            isCare = true;
            mainAnim->setFloat("distance", 0);
            return;
        }
    } else {
        mainAnim->setFloat("distance", 2);
        isCare = false;
        agent->resume();
    }
    if (distance < maxDistanceView && target &&
        angleBetween(toBaby, flat(target->position() - object().position())) < kFacingDegrees) {
        pickTarget();
    }
}

void BHAS_EnemyAI::onTriggerEnter(Collider& other) {
    if (other.hasTag("HandAtk")) Death();
}

void BHAS_EnemyAI::Death() {
    // A catch after the time ran out, or after the last one, must not count: the level has been decided.
    if (isDeath || !game || game->state != kPlaying) return;
    BHAS_SoundManager& sound = *game->soundManager;
    const bool isGirl = variant_ == 0 || variant_ == std::ssize(anims) - 1;
    sound.playSoundFx(isGirl ? sound.effFemaleDie : sound.effMaleDie);
    if (mainAnim) mainAnim->crossFade("SweepFall", kFallFade);
    if (fxDeath) fxDeath->play();
    game->uiManager->UpdateSkull();
    isDeath = true;
    object().destroy(kRemoveSeconds);
    after(kRemoveSeconds - kShrinkSeconds, [this] { tween::scale(object(), 0.0f, kShrinkSeconds); });
    BHAS_MapController& map = *game->mapManager->curMap;
    map.enemyAmount -= 1;
    if (map.enemyAmount <= 0) game->Win();
}

}  // namespace funfair::BHAS
