/*
 * Moves the shots and bombs and settles what each does on contact. A touch is sorted by tag or by
 * whether the object has a HealthController, which receives the damage. Bullets, darts and
 * force-driven bombs end by deactivating themselves, which frees them for the pool; the other
 * bombs and the first magic shot are destroyed. Because several contacts can arrive for one shot,
 * an active check or a flag guards most of the handlers.
 */
#include "games/brawler/projectiles.h"

#include "games/brawler/character.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/map.h"
#include "games/brawler/pooling.h"

namespace funfair::brawler {
namespace {

constexpr float kBulletLife = 3;
constexpr float kBurstHeight = 0.2f;

// Comes back empty when the touched object has no health, which callers take to mean that there is
// nothing to hurt.
Ref<HealthController> receiverOf(const Collider& other) {
    return other.object().get<HealthController>();
}

}  // namespace

void MoveController::move(Vec3 direction) {
    // Turns the direction from the object's own space into the world's, so `axis::forward` means
    // wherever the shot is facing.
    object().translate(object().rotation() * direction * speed * Time::delta());
}

// The visible part of the viewport runs from 0 to 1 on both axes, and a negative z lies behind the
// camera. Without a camera nothing counts as off screen, so shots are not ended by this test.
bool isOffScreen(Vec3 point) {
    const Ref<CameraController> rig = CameraController::instance.get();
    if (!rig || !rig->cameraMain) return false;
    const Vec3 seen = rig->cameraMain->worldToViewport(point);
    return seen.z < 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;
}

// Runs again on each reuse from the pool. The old timer is stopped first, or it could cut the new
// flight short.
void BulletController::onEnable() {
    lifetime_.stop();
    lifetime_ = after(kBulletLife, [this] { object().setActive(false); });
}

void BulletController::onTriggerEnter(Collider& other) {
    // The first hit deactivates the bullet, so a further contact is ignored and one bullet hurts
    // at most one receiver.
    if (!object().isActive()) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->takeHit(damage, other);
        // The player's own hurt has a sound of its own.
        if (!other.hasTag("Player")) playSound(kSoundHit);
        if (const Ref<CreateController> factory = CreateController::instance.get()) {
            factory->createBlood(object().position());
        }
        end();
    } else if (other.hasTag("Block") || other.hasTag("Ground")) {
        end();
    }
}

void BulletController::end() {
    // Stopped together with the bullet, so that no timer is left to switch off a copy already in
    // use again.
    lifetime_.stop();
    object().setActive(false);
}

void BulletBomb2::onFrame() {
    move(axis::forward);
    if (isOffScreen(object().position())) explode();
}

// Ground and blocks set it off at once, and so does the player, even without a receiver. Other
// contacts are passed through.
void BulletBomb2::onTriggerEnter(Collider& other) {
    if (other.hasTag("Ground") || other.hasTag("Block")) return explode();
    if (!other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->takeHit(static_cast<float>(damage), other);
        playSound(kSoundHurt);
    }
    explode();
}

void BulletBomb2::explode() {
    // `exchange` returns the old value, so only the first call gets past, whether it came from a
    // contact or from leaving the screen.
    if (std::exchange(hasExploded_, true)) return;
    playSound(kSoundBomb);
    if (bombExplosion) {
        const Vec3 at = object().position();
        const Ref<GameManager> game = GameManager::instance.get();
        const Ref<MapController> map = game ? game->mapController() : Ref<MapController>();
        // The burst hangs below the map, or below the bomb's parent when there is no map, because
        // the bomb itself is destroyed right after.
        Ref<Object> parent = map ? Ref<Object>(map->object()) : object().parent();
        instantiate(bombExplosion, parent, {.position = Vec3(at.x, kBurstHeight, at.z), .rotation = Quat()});
    }
    object().destroy();
}

void BulletMagic1::onTriggerEnter(Collider& other) {
    // Destruction may not take effect at once, so the flag keeps a second contact from hurting
    // again or adding another impact.
    if (hasEnded_) return;
    if (other.hasTag("Ground") || other.hasTag("Block")) return end();
    if (!other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->takeHit(static_cast<float>(damage), other);
        playSound(kSoundHurt);
        shakeCamera(0.1f, 0.35f, 10, false);
    }
    end();
}

void BulletMagic1::end() {
    hasEnded_ = true;
    if (impactPrefab) {
        const Ref<GameManager> game = GameManager::instance.get();
        instantiate(impactPrefab, game ? Ref<Object>(game->object()) : object().parent(),
                    {.position = object().position(), .rotation = Quat()});
    }
    object().destroy();
}

float BulletBomb::bounceForce(int bouncesLeft) {
    if (bouncesLeft <= 2) return 1000;
    return bouncesLeft == 3 ? 1400 : 800;
}

void BulletBomb::onFrame() {
    move(axis::forward);
    constexpr float kGravity = 9.8f;
    // Gravity is taken off the upward speed before the move, so each frame already uses the slower
    // rise.
    rise -= kGravity * Time::delta();
    object().translate(axis::up * rise * Time::delta());
    if (isOffScreen(object().position())) explode();
}

void BulletBomb::onTriggerEnter(Collider& other) {
    if (hasExploded_) return;
    if (other.hasTag("Ground")) {
        // The count is tested before it is lowered: a bomb with 2 left bounces twice and explodes
        // on the third landing.
        if (bounceTime < 1) return explode();
        // The floor's push, as the upward speed that it gives a bomb of this weight.
        constexpr float kPushPerSpeed = 200;
        // With 3 bounces left the push is 1400, which gives an upward speed of 7; with 2 or 1 left
        // it is 1000, which gives 5; with 4 left it is 800, which gives 4.
        rise = bounceForce(bounceTime) / kPushPerSpeed;
        --bounceTime;
        return;
    }
    if (other.hasTag("Block")) return explode();
    if (!other.hasTag("Player")) return;
    // A part of the player without a receiver does not set this bomb off; it flies on.
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->takeHit(static_cast<float>(damage), other);
        playSound(kSoundHurt);
        explode();
    }
}

void BulletBomb::explode() {
    if (std::exchange(hasExploded_, true)) return;
    playSound(kSoundBomb);
    if (bombExplosion) {
        const Vec3 at = object().position();
        instantiate(bombExplosion, mapObject(), {.position = Vec3(at.x, kBurstHeight, at.z), .rotation = Quat()});
    }
    object().destroy();
}

void BulletAddForce::onEnable() {
    lifetime_.stop();
    lifetime_ = after(5, [this] { deActive(); });
}

void BulletAddForce::deActive() {
    lifetime_.stop();
    // The body is reused with the object, so the speed of this flight is cleared before the next
    // one.
    if (rb) rb->setVelocity(Vec3(0));
    object().setActive(false);
}

void BulletAddForce::onTriggerEnter(Collider& other) {
    if (!object().isActive()) return;
    if (other.hasTag("Player")) {
        if (const Ref<HealthController> receiver = receiverOf(other)) {
            receiver->takeHit(damage, other);
            playSound(kSoundHurt);
            shakeCamera(0.1f, 0.35f, 10, false);
        }
        onHitObject();
    } else if (other.hasTag("Ground")) {
        onHitObject();
    }
}

// Leaves its effect at floor height, directly below or above the point of contact, and then
// returns the bomb to the pool.
void BulletAddForce::onHitObject() {
    if (poisonExplo) {
        const Vec3 at = object().position();
        instantiate(poisonExplo, mapObject(), {.position = Vec3(at.x, 0, at.z), .rotation = Quat()});
    }
    deActive();
}

// There is no once-only flag here: each new entry of the player hurts again, and a block removes
// the cloud.
void ToxicBombDamageOverTime::onTriggerEnter(Collider& other) {
    if (other.hasTag("Block")) return object().destroy();
    if (!other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->takeHit(damage, other);
        playSound(kSoundHurt);
    }
}

// The object has 5 seconds in all. The fall starts after 2 and lasts `speed` seconds, but at least
// 0.05, so a speed of 1 lands at 3 seconds. Without a falling body only the time limit applies.
void BulletMagic2::onEnable() {
    object().destroy(5);
    if (!thienThach) return;
    // The mover's speed is how long the fall takes.
    tween::moveLocalY(*thienThach, 0, std::max(0.05f, speed))
        .delay(2)
        .ease(Ease::InExpo)
        .onComplete({this, [this] {
                         if (warningCircle) warningCircle->setActive(false);
                         shakeCamera(0.25f, 0.5f, 10, true);
                     }});
}

void BulletMagic2::strike(Collider& other) {
    if (hasStruck_ || !other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        // Set only once a receiver is found, so a contact without one does not use up the strike.
        hasStruck_ = true;
        receiver->takeHit(static_cast<float>(damage), other);
        playSound(kSoundHurt);
        object().setActive(false);
    }
}

void Darts::onFrame() {
    move(axis::forward);
    if (isOffScreen(object().position())) object().setActive(false);
}

// Whatever it touches ends the dart, with no check of tags; only something with health takes
// damage and splashes.
void Darts::onTriggerEnter(Collider& other) {
    if (!object().isActive()) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->takeHit(damage, other);
        if (const Ref<CreateController> factory = CreateController::instance.get()) {
            factory->createBlood(object().position());
        }
    }
    object().setActive(false);
}

void Blast::onFirstFrame() {
    object().destroy(life);
}

void Blast::onTriggerEnter(Collider& other) {
    // A blast hurts the player once, however often the player enters it before its life runs out.
    if (hasHurt_ || !other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        hasHurt_ = true;
        receiver->takeHit(damage, other);
        playSound(kSoundHurt);
    }
}

}  // namespace funfair::brawler
