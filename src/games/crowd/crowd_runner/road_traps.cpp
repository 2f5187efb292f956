/*
 * Runs the road's traps and side ramps from trigger volumes. The lava pit is a timed chain: a
 * runner's touch slides the covers apart, the end of the slide calls open(), and a timer calls
 * offTrap() as the covers start back. The ball and the ramp are guarded by a flag, and the pit by
 * switching its own volume off, so each goes off once.
 */
#include "games/crowd/crowd_runner/road_traps.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/enemy_chaser.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner {
namespace {

const Colour kGreen{0.1058824f, 0.6117647f, 0.1762751f, 1};
constexpr float kCoverY = -0.25f;
constexpr float kCoverShut[2] = {10.5f, 14.5f};
constexpr float kCoverOpen[2] = {5, 20};
constexpr float kCoverSeconds = 0.5f;
constexpr float kOpenSeconds = 1.5f;
constexpr float kRampVolume = 0.7f;

}  // namespace

// Puts the pit in its closed state, whatever the scene was left in: covers at their shut depths
// and the burning part hidden.
void TrapLava::onFirstFrame() {
    if (const Ref<MeshRenderer> look = object().get<MeshRenderer>()) look->tint = kGreen;
    for (int i = 0; i < 2; ++i) {
        if (trap[i]) trap[i]->setLocalPosition({0, kCoverY, kCoverShut[i]});
    }
    if (colliderTrap) colliderTrap->setActive(false);
}

void TrapLava::onTriggerEnter(Collider& other) {
    if (!other.object().getInParents<AllyRunner>()) return;
    if (const Ref<Collider> volume = object().get<Collider>()) volume->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        Tween slide = tween::moveLocalZ(*trap[i], kCoverOpen[i], kCoverSeconds).ease(Ease::Linear).ownedBy(this);
        // Both slides last equally long, so one callback, on the second, is enough to mark the pit
        // as open.
        if (i == 1) slide.onComplete({this, [this] { open(); }});
    }
}

void TrapLava::open() {
    colliderTrap->setActive(true);
    for (int i = 0; i < 2; ++i) {
        // The covers wait out the same 1.5 seconds as the timer below, then take 0.5 to shut. The
        // burning part thus goes as they begin to move, not when they meet.
        tween::moveLocalZ(*trap[i], kCoverShut[i], kCoverSeconds).ease(Ease::Linear).delay(kOpenSeconds).ownedBy(this);
    }
    after(kOpenSeconds, [this] { offTrap(); });
}

void TrapLava::offTrap() {
    colliderTrap->setActive(false);
}

void Lava::onTriggerEnter(Collider& other) {
    if (const Ref<ChaserCollider> body = other.object().get<ChaserCollider>(); body && body->enemyChaser) {
        body->enemyChaser->deadTrap();
    }
}

void RollingBall::onTriggerEnter(Collider& /*other*/) {
    // The flag is raised by the first body of any kind, even if there is no ball or path to act
    // on.
    if (std::exchange(triggered, true) || !theBall || tranPaths.empty()) return;
    tween::move(*theBall, tranPaths.front(), duration)
        .ownedBy(this)
        .onComplete({this, [this] {
                         // Each leg takes the full duration, so the default 3 gives 6 seconds in
                         // total. A path of one point ends with the first leg, as nothing is left
                         // to follow.
                         if (tranPaths.size() < 2) return;
                         tween::follow(*theBall, {tranPaths.begin() + 1, tranPaths.end()}, duration,
                                       {.curved = pathType == CatmullRom})
                             .ease(Ease::Linear)
                             .ownedBy(this);
                     }});
}

void TriggerSideOn::onTriggerEnter(Collider& other) {
    if (isTrigged || !other.object().getInParents<AllyRunner>()) return;
    isTrigged = true;
    // Fully qualified because this game has an AudioManager of its own, which the bare name would
    // find first wherever its header is included.
    if (::funfair::AudioManager::instance) ::funfair::AudioManager::instance->playOneShot("jump", kRampVolume);
    CrowdController::instance->crowdSwitchLane(!isEndJump);
    if (isEndJump && objectSideOn) objectSideOn->setActive(false);
}

}  // namespace funfair::crowd_runner
