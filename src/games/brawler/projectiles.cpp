#include "games/brawler/projectiles.h"

#include "games/brawler/character.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/map.h"
#include "games/brawler/pooling.h"

namespace funfair::Thudrik {
namespace {

constexpr float kBulletLife = 3;
constexpr float kBurstHeight = 0.2f;

Ref<HealthController> receiverOf(const Collider& other) {
    return other.object().get<HealthController>();
}

}  // namespace

void MoveController::Move(Vec3 direction) {
    object().translate(object().rotation() * direction * speed * Time::delta());
}

bool isOffScreen(Vec3 point) {
    const Ref<CameraController> rig = CameraController::Instance();
    if (!rig || !rig->cameraMain) return false;
    const Vec3 seen = rig->cameraMain->worldToViewport(point);
    return seen.z < 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1;
}

void BulletController::onEnable() {
    lifetime_.stop();
    lifetime_ = after(kBulletLife, [this] { object().setActive(false); });
}

void BulletController::onTriggerEnter(Collider& other) {
    if (!object().isActive()) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->TakeHit(damage, other);
        // The player's own hurt has a sound of its own.
        if (!other.hasTag("Player")) playSound(kSoundHit);
        if (const Ref<CreateController> factory = CreateController::Instance()) {
            factory->CreateBlood(object().position());
        }
        end();
    } else if (other.hasTag("Block") || other.hasTag("Ground")) {
        end();
    }
}

void BulletController::end() {
    lifetime_.stop();
    object().setActive(false);
}

void BulletBomb2::onFrame() {
    Move(axis::forward);
    if (isOffScreen(object().position())) Explode();
}

void BulletBomb2::onTriggerEnter(Collider& other) {
    if (other.hasTag("Ground") || other.hasTag("Block")) return Explode();
    if (!other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->TakeHit(static_cast<float>(damage), other);
        playSound(kSoundHurt);
    }
    Explode();
}

void BulletBomb2::Explode() {
    if (std::exchange(hasExploded_, true)) return;
    playSound(kSoundBomb);
    if (bombExplotion) {
        const Vec3 at = object().position();
        const Ref<GameManager> game = GameManager::Instance();
        const Ref<MapController> map = game ? game->MapCtrl() : Ref<MapController>();
        Ref<Object> parent = map ? Ref<Object>(map->object()) : object().parent();
        instantiate(bombExplotion, parent, {.position = Vec3(at.x, kBurstHeight, at.z), .rotation = Quat()});
    }
    object().destroy();
}

void BulletMagic1::onTriggerEnter(Collider& other) {
    if (hasEnded_) return;
    if (other.hasTag("Ground") || other.hasTag("Block")) return end();
    if (!other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        receiver->TakeHit(static_cast<float>(damage), other);
        playSound(kSoundHurt);
        shakeCamera(0.1f, 0.35f, 10, false);
    }
    end();
}

void BulletMagic1::end() {
    hasEnded_ = true;
    if (impactPrefab) {
        const Ref<GameManager> game = GameManager::Instance();
        instantiate(impactPrefab, game ? Ref<Object>(game->object()) : object().parent(),
                    {.position = object().position(), .rotation = Quat()});
    }
    object().destroy();
}

void Blast::onFirstFrame() {
    object().destroy(life);
}

void Blast::onTriggerEnter(Collider& other) {
    if (hasHurt_ || !other.hasTag("Player")) return;
    if (const Ref<HealthController> receiver = receiverOf(other)) {
        hasHurt_ = true;
        receiver->TakeHit(damage, other);
        playSound(kSoundHurt);
    }
}

}  // namespace funfair::Thudrik
